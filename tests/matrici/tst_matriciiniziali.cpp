/*
 * Checks how the initial matrices are copied from the program's folder to the user's.
 * CopiaMatriciIniziali acts only when the user's folder does not exist yet, and having nothing to
 * copy is a success with a count of 0. Each test creates its TRadiciTemporanee before it asks for
 * any folder.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "base/cartelle.h"
#include "model/matriciiniziali.h"
#include "radicitemporanee.h"

namespace {
// The parent folder is created first, because opening the file would fail without it.
bool Scrivi(const QString& nome, const QByteArray& dati) {
    QFile f(nome);
    return QDir().mkpath(QFileInfo(nome).absolutePath()) && f.open(QIODevice::WriteOnly) &&
           f.write(dati) == dati.size();
}
// A failed read also gives empty bytes, so compare the result with non-empty content.
QByteArray Leggi(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TstMatriciIniziali : public QObject {
    Q_OBJECT
private slots:
    void primaEsecuzioneCopiaLeMatrici() {
        TRadiciTemporanee radici;
        QVERIFY(
            Scrivi(Percorso(CartellaMatriciProgramma(), QStringLiteral("N11F0G7V1E7L10.Cmb")), "0123456789"));
        QVERIFY(
            Scrivi(Percorso(CartellaMatriciProgramma(), QStringLiteral("N12F0G7V1E7L10.Cmb")), "abcdefghij"));
        QVERIFY(Scrivi(Percorso(CartellaMatriciProgramma(), QStringLiteral("leggimi.txt")), "altro"));
        QVERIFY(!QFileInfo::exists(CartellaMatrici()));

        const TEsitoCopiaMatrici esito = CopiaMatriciIniziali();
        QVERIFY2(esito.Ok, qPrintable(esito.Errore));
        // leggimi.txt is not counted: only the two .Cmb files are taken.
        QCOMPARE(esito.Copiati, 2);
        QCOMPARE(QDir(CartellaMatrici()).entryList(QDir::Files),
                 (QStringList{QStringLiteral("N11F0G7V1E7L10.Cmb"), QStringLiteral("N12F0G7V1E7L10.Cmb")}));
        QCOMPARE(Leggi(Percorso(CartellaMatrici(), QStringLiteral("N12F0G7V1E7L10.Cmb"))),
                 QByteArray("abcdefghij"));
        // Nothing is left beside the matrix folder.
        QCOMPARE(QDir(CartellaDati()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Matrici")});
    }

    void unaCartellaEsistenteNonSiTocca() {
        TRadiciTemporanee radici;
        QVERIFY(
            Scrivi(Percorso(CartellaMatriciProgramma(), QStringLiteral("N11F0G7V1E7L10.Cmb")), "0123456789"));
        QVERIFY(QDir().mkpath(CartellaMatrici())); // the user emptied it on purpose
        const TEsitoCopiaMatrici esito = CopiaMatriciIniziali();
        QVERIFY(esito.Ok);
        // The existence of the folder decides, not its content, so deleted matrices do not come
        // back.
        QCOMPARE(esito.Copiati, 0);
        QVERIFY(QDir(CartellaMatrici()).entryList(QDir::Files).isEmpty());
    }

    void senzaMatriciDelProgrammaNonCreaNulla() {
        TRadiciTemporanee radici;
        const TEsitoCopiaMatrici esito = CopiaMatriciIniziali();
        QVERIFY(esito.Ok);
        QCOMPARE(esito.Copiati, 0);
        // An empty folder left here would stop a later run from copying.
        QVERIFY(!QFileInfo::exists(CartellaMatrici()));
    }
};

QTEST_GUILESS_MAIN(TstMatriciIniziali)
#include "tst_matriciiniziali.moc"
