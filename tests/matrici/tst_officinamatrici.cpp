#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "generatorematrici.h"
#include "officinamatrici.h"
#include "verificamatrice.h"

namespace {
bool Scrivi(const QString& nome, const QByteArray& dati) {
    QFile f(nome);
    return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size();
}
QByteArray Leggi(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// C(11,10,9): the ten blocks that each leave out one of the points 1..10.
QByteArray TestoUndiciMenoUno() {
    QByteArray testo = "# C(11,10,9)\n\n";
    for (int manca = 1; manca <= 10; ++manca) {
        QStringList punti;
        for (int p = 1; p <= 11; ++p)
            if (p != manca)
                punti << QString::number(p);
        testo += punti.join(manca % 2 ? QStringLiteral(" ") : QStringLiteral(", ")).toLatin1() + "\n";
    }
    return testo;
}
} // namespace

class TstOfficinaMatrici : public QObject {
    Q_OBJECT
private slots:
    void importaUnDisegnoValido() {
        QTemporaryDir dir;
        const QString testo = dir.filePath(QStringLiteral("disegno.txt"));
        QVERIFY(Scrivi(testo, TestoUndiciMenoUno()));
        const TEsitoImportazione esito = ImportaMatrice(testo, {11, 0, 9, 9}, dir.filePath(QStringLiteral("m")));
        QVERIFY2(esito.Ok, qPrintable(esito.Errore));
        QCOMPARE(esito.File, dir.filePath(QStringLiteral("m/N11F0G9V1E9L10.Cmb")));
        const QByteArray dati = Leggi(esito.File);
        QCOMPARE(dati.size(), 100);
        QCOMPARE(dati.left(10), QByteArray("\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b"));
        QVERIFY(VerificaFileMatrice(esito.File).Valida());
    }

    void iPuntiDelDisegnoSeguonoLeFisse() {
        // With one fixed number, point p of the design is position p + 1 of the line.
        QTemporaryDir dir;
        const QString testo = dir.filePath(QStringLiteral("uno.txt"));
        QVERIFY(Scrivi(testo, "9 8 7 6 5 4 3 2 1\n"));
        const TEsitoImportazione esito = ImportaMatrice(testo, {11, 1, 9, 10}, dir.path());
        QVERIFY2(esito.Ok, qPrintable(esito.Errore));
        QCOMPARE(Leggi(esito.File), QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a"));
    }

    void importaRifiutaENonScrive_data() {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<QString>("motivo");
        QByteArray senzaUno = TestoUndiciMenoUno();
        senzaUno.chop(senzaUno.size() - senzaUno.lastIndexOf('\n', senzaUno.size() - 2) - 1);
        QTest::newRow("garanzia non rispettata") << senzaUno << QStringLiteral("scoperti");
        QTest::newRow("punto oltre v") << QByteArray("1 2 3 4 5 6 7 8 9 12\n") << QStringLiteral("riga 1");
        QTest::newRow("punto ripetuto") << QByteArray("1 2 3 4 5 6 7 8 9 9\n") << QStringLiteral("riga 1");
        QTest::newRow("troppo pochi") << QByteArray("#\n1 2 3 4 5 6 7 8 9\n") << QStringLiteral("riga 2");
        QTest::newRow("non numeri") << QByteArray("1 2 3 4 5 6 7 8 9 x\n") << QStringLiteral("riga 1");
        QTest::newRow("vuoto") << QByteArray("\n") << QStringLiteral("scoperti");
    }
    void importaRifiutaENonScrive() {
        QFETCH(QByteArray, testo);
        QFETCH(QString, motivo);
        QTemporaryDir dir;
        const QString sorgente = dir.filePath(QStringLiteral("disegno.txt"));
        QVERIFY(Scrivi(sorgente, testo));
        const QString esistente = dir.filePath(QStringLiteral("N11F0G9V1E9L10.Cmb"));
        QVERIFY(Scrivi(esistente, "vecchio"));
        const TEsitoImportazione esito = ImportaMatrice(sorgente, {11, 0, 9, 9}, dir.path());
        QVERIFY(!esito.Ok);
        QVERIFY2(esito.Errore.contains(motivo), qPrintable(esito.Errore));
        QCOMPARE(Leggi(esistente), QByteArray("vecchio"));
    }

    void generaDaZeroEMigliora() {
        QTemporaryDir dir;
        const TParametriMatrice p{13, 2, 8, 8}; // C(11,8,6)
        const QString nome = dir.filePath(p.NomeFile());

        // A valid but wasteful matrix (every 8-subset) is the start and gets replaced.
        QByteArray tutti;
        PerOgniSottoinsieme((1u << 11) - 1, 8, [&](std::uint32_t b) {
            const TRecordMatrice r = RecordDaMaschera(p, b);
            tutti.append(reinterpret_cast<const char*>(r.data()), 10);
        });
        QVERIFY(Scrivi(nome, tutti));
        const TEsitoGenerazione migliorata = GeneraMatrice(p, dir.path(), 0.5, 3);
        QVERIFY2(migliorata.Ok, qPrintable(migliorata.Errore));
        QCOMPARE(migliorata.Prima, qint64{165});
        QVERIFY(migliorata.Dopo < 165);
        const TEsitoVerifica verifica = VerificaFileMatrice(nome);
        QVERIFY(verifica.Valida());
        QCOMPARE(verifica.Record, migliorata.Dopo);
        QVERIFY(migliorata.Dopo >= TGeneratoreMatrici(p, 1).LimiteInferiore());

        // A damaged file is not a start: a new matrix replaces it.
        QVERIFY(Scrivi(nome, "rotto"));
        const TEsitoGenerazione nuova = GeneraMatrice(p, dir.path(), 0.2, 4);
        QVERIFY(nuova.Ok);
        QCOMPARE(nuova.Prima, qint64{0});
        QVERIFY(VerificaFileMatrice(nome).Valida());
    }

    void unaMatriceOttimaResta() {
        QTemporaryDir dir;
        const QString testo = dir.filePath(QStringLiteral("disegno.txt"));
        QVERIFY(Scrivi(testo, TestoUndiciMenoUno()));
        const TEsitoImportazione importata = ImportaMatrice(testo, {11, 0, 9, 9}, dir.path());
        QVERIFY(importata.Ok);
        const QByteArray prima = Leggi(importata.File);
        const TEsitoGenerazione esito = GeneraMatrice({11, 0, 9, 9}, dir.path(), 0.2, 5);
        QVERIFY(esito.Ok);
        QCOMPARE(esito.Prima, qint64{10});
        QCOMPARE(esito.Dopo, qint64{10});
        QCOMPARE(Leggi(importata.File), prima);
    }

    void generatoreSuParametriPiccoli_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("f");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("e");
        QTest::addColumn<int>("massimo"); // the known optimum or a little above
        QTest::newRow("C(11,10,7) costruzione") << 11 << 0 << 7 << 7 << 8;
        QTest::newRow("C(12,10,8)") << 12 << 0 << 8 << 8 << 18;
        QTest::newRow("C(10,8,6)") << 12 << 2 << 8 << 8 << 12;
        QTest::newRow("ridotto N12 F0 G9") << 12 << 0 << 9 << 10 << 6;
        QTest::newRow("ridotto N14 F1 G8") << 14 << 1 << 8 << 10 << 5;
        QTest::newRow("ridotto N11") << 11 << 2 << 9 << 10 << 1;
    }
    void generatoreSuParametriPiccoli() {
        QFETCH(int, n);
        QFETCH(int, f);
        QFETCH(int, g);
        QFETCH(int, e);
        QFETCH(int, massimo);
        const TParametriMatrice p{n, f, g, e};
        TGeneratoreMatrici generatore(p, 11);
        const TGeneratoreMatrici::TBlocchi blocchi = generatore.Genera(2.0);
        std::vector<TRecordMatrice> record;
        for (const std::uint32_t b : blocchi)
            record.push_back(RecordDaMaschera(p, b));
        QVERIFY(VerificaMatrice(p, record).Valida());
        QVERIFY(static_cast<std::int64_t>(blocchi.size()) >= generatore.LimiteInferiore());
        QVERIFY2(static_cast<int>(blocchi.size()) <= massimo, qPrintable(QString::number(blocchi.size())));
    }

    void limiteDiSchoenheim_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("f");
        QTest::addColumn<int>("g");
        QTest::addColumn<qint64>("limite");
        QTest::newRow("C(13,10,7)") << 13 << 0 << 7 << qint64{24};
        QTest::newRow("C(14,10,7)") << 14 << 0 << 7 << qint64{35};
        QTest::newRow("C(11,10,9)") << 11 << 0 << 9 << qint64{10};
        QTest::newRow("C(18,8,7)") << 20 << 2 << 9 << qint64{3978};
    }
    void limiteDiSchoenheim() {
        QFETCH(int, n);
        QFETCH(int, f);
        QFETCH(int, g);
        QFETCH(qint64, limite);
        QCOMPARE(TGeneratoreMatrici({n, f, g, g}, 1).LimiteInferiore(), limite);
    }
};

QTEST_GUILESS_MAIN(TstOfficinaMatrici)
#include "tst_officinamatrici.moc"
