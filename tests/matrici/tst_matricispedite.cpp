/*
 * Runs the verifier over the shipped matrix files, one test row for each set of parameters, then
 * counts the files in the folder and checks their names. The build must define WFL_MATRICI as a
 * string literal naming that folder.
 */
#include <QDir>
#include <QTest>

#include "model/verificamatrice.h"

// Every matrix the program ships is checked exhaustively, and the set is complete: N = 11..20,
// F = 0..2, G = 7..9, reduced and orthogonal, and nothing else.
class TstMatriciSpedite : public QObject {
    Q_OBJECT
private slots:
    void ogniMatriceRispettaLaGaranzia_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("f");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("e");
        // 10 x 3 x 3 x 2 gives 180 rows, the count laRaccoltaECompleta expects; g stays below 10,
        // so the two values of e differ.
        for (int n = 11; n <= 20; ++n)
            for (int f = 0; f <= 2; ++f)
                for (int g = 7; g <= 9; ++g)
                    for (const int e : {10, g}) {
                        const TParametriMatrice p{n, f, g, e};
                        QTest::newRow(qPrintable(p.NomeFile())) << n << f << g << e;
                    }
    }
    void ogniMatriceRispettaLaGaranzia() {
        QFETCH(int, n);
        QFETCH(int, f);
        QFETCH(int, g);
        QFETCH(int, e);
        const TParametriMatrice p{n, f, g, e};
        const TEsitoVerifica esito =
            VerificaFileMatrice(QDir(QStringLiteral(WFL_MATRICI)).filePath(p.NomeFile()));
        QVERIFY2(esito.Errore.isEmpty(), qPrintable(esito.Errore));
        QVERIFY2(esito.Valida(), qPrintable(QStringLiteral("%1 scoperti").arg(esito.Scoperti)));
    }

    void laRaccoltaECompleta() {
        const QStringList file = QDir(QStringLiteral(WFL_MATRICI)).entryList(QDir::Files);
        QCOMPARE(file.size(), 180);
        for (const QString& nome : file) {
            const std::optional<TParametriMatrice> p = TParametriMatrice::DaNomeFile(nome);
            // The name has to survive parsing and rebuilding, so a second spelling of the same
            // parameters cannot take a place in the count.
            QVERIFY2(p && p->NomeFile() == nome && p->N >= 11, qPrintable(nome));
        }
    }
};

QTEST_GUILESS_MAIN(TstMatriciSpedite)
#include "tst_matricispedite.moc"
