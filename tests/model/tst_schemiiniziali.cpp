/*
 * Checks the schema files in two ways: the shipped set is compared with freshly generated files
 * and loaded, and the first-run copy from the program's folder to the user's folder is tried with
 * different contents already there. Scrivi prepares the files for the copy tests.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "base/cartelle.h"
#include "generatoreschemi.h"
#include "model/schemiiniziali.h"
#include "radicitemporanee.h"

namespace {
// The folder is created first because QFile does not create missing directories. The file closes
// when f goes out of scope, so its bytes are on disk before the copy under test reads it.
void Scrivi(const QString& percorso, const QByteArray& byte) {
    QDir().mkpath(QFileInfo(percorso).path());
    QFile f(percorso);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(byte);
}
} // namespace

class TstSchemiIniziali : public QObject {
    Q_OBJECT
private slots:
    // The generator writes again exactly the files of data/Schemi, and every shipped schema is
    // usable: it loads, has lines and no cell outside them.
    void schemiSpediti() {
        QTemporaryDir dir;
        QString errore;
        QVERIFY2(GeneraSchemi(dir.path(), errore), qPrintable(errore));
        const QDir spediti(QStringLiteral(WFL_SCHEMI));
        const QStringList nomi = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        // Comparing the sorted name lists first catches a missing file as well as an extra one;
        // the loop below would see only the generated names.
        QCOMPARE(spediti.entryList(QDir::Files, QDir::Name), nomi);
        QVERIFY(nomi.contains(QStringLiteral("Schema01.Tsk")));
        for (const QString& nome : nomi) {
            QFile a(dir.filePath(nome)), b(spediti.filePath(nome));
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QCOMPARE(a.readAll(), b.readAll());
            TCruciverba c;
            QVERIFY(c.CaricaSchema(spediti.filePath(nome)).Ok);
            QCOMPARE(c.CaselleNonValide, 0);
            QVERIFY(!c.Combinazioni.isEmpty());
        }
    }

    void copiaSoloSenzaSchemi_data() {
        QTest::addColumn<QString>("esistente");
        QTest::addColumn<int>("copiati");
        QTest::newRow("cartella vuota") << QString() << 2;
        QTest::newRow("altro file") << QStringLiteral("note.txt") << 2;
        // One schema is enough to stop the whole copy, and the upper-case extension must count as
        // a schema. An unrelated file such as "note.txt" does not.
        QTest::newRow("schema dell'utente") << QStringLiteral("MIO.TSK") << 0;
    }
    void copiaSoloSenzaSchemi() {
        QFETCH(QString, esistente);
        QFETCH(int, copiati);
        TRadiciTemporanee radici;
        Scrivi(Percorso(CartellaSchemiProgramma(), QStringLiteral("Uno.Tsk")), "uno");
        Scrivi(Percorso(CartellaSchemiProgramma(), QStringLiteral("Due.TSK")), "due");
        // The destination exists even in the row that puts nothing in it, so that row tests an
        // empty folder, not a missing one.
        QDir().mkpath(CartellaSchemi());
        if (!esistente.isEmpty())
            Scrivi(Percorso(CartellaSchemi(), esistente), "mio");
        const TEsitoCopiaIniziale esito = CopiaSchemiIniziali();
        QVERIFY(esito.Ok);
        QCOMPARE(esito.Copiati, copiati);
        QCOMPARE(QFile::exists(Percorso(CartellaSchemi(), QStringLiteral("Uno.Tsk"))), copiati > 0);
        QCOMPARE(QFile::exists(Percorso(CartellaSchemi(), QStringLiteral("Due.TSK"))), copiati > 0);
        // A second run finds schemas and copies nothing.
        QCOMPARE(CopiaSchemiIniziali().Copiati, 0);
    }
};

QTEST_GUILESS_MAIN(TstSchemiIniziali)
#include "tst_schemiiniziali.moc"
