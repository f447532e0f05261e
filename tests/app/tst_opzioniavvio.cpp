/*
 * These tests cover the command line from raw arguments to the files to open. The arguments are
 * first sorted into an action and, for a bad one, the offending option. File names are then made
 * absolute against the start-up folder, which has to happen before the program moves the current
 * folder to its own. The last test checks how the version and usage texts begin.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/opzioniavvio.h"
#include "base/cartelle.h"

using namespace Qt::StringLiterals;

// Lets the enum be stored in a QVariant, which is how the data table hands its values to QFETCH.
Q_DECLARE_METATYPE(TAzioneAvvio)

class TstOpzioniAvvio : public QObject {
    Q_OBJECT

private slots:
    void analisi_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::addColumn<TAzioneAvvio>("azione");
        QTest::addColumn<QString>("errore");
        const auto A = TAzioneAvvio::Avvia;
        QTest::newRow("nulla") << QStringList() << A << QString();
        QTest::newRow("un sistema") << QStringList{u"Primo.TSY"_s} << A << QString();
        QTest::newRow("due parole") << QStringList{u"a.TSY"_s, u"b.TSY"_s} << A << QString();
        QTest::newRow("versione") << QStringList{u"--version"_s} << TAzioneAvvio::Versione << QString();
        // An option counts even after a file name, so the action here is the version and not a
        // start.
        QTest::newRow("versione breve")
            << QStringList{u"x.TSY"_s, u"-v"_s} << TAzioneAvvio::Versione << QString();
        QTest::newRow("aiuto") << QStringList{u"--help"_s} << TAzioneAvvio::Aiuto << QString();
        QTest::newRow("aiuto breve") << QStringList{u"-h"_s} << TAzioneAvvio::Aiuto << QString();
        QTest::newRow("sconosciuta") << QStringList{u"--stampa"_s} << TAzioneAvvio::Errore << u"--stampa"_s;
        // "offscreen" is the value of -platform and must not be taken for a file or an unknown
        // option.
        QTest::newRow("qt con valore")
            << QStringList{u"-platform"_s, u"offscreen"_s, u"a.TSY"_s} << A << QString();
        QTest::newRow("qt con uguale") << QStringList{u"-style=fusion"_s} << A << QString();
        // With nothing after it the option lacks its value, and the error names the option itself.
        QTest::newRow("qt senza valore")
            << QStringList{u"-platform"_s} << TAzioneAvvio::Errore << u"-platform"_s;
        QTest::newRow("qt semplice") << QStringList{u"-reverse"_s} << A << QString();
        // After "--" the rest are file names, even those with a leading dash, so "--help" no
        // longer asks for help.
        QTest::newRow("dopo il doppio trattino")
            << QStringList{u"--"_s, u"--help"_s, u"-strano.TSY"_s} << A << QString();
    }
    void analisi() {
        QFETCH(QStringList, argomenti);
        QFETCH(TAzioneAvvio, azione);
        QFETCH(QString, errore);
        const TOpzioniAvvio o = AnalizzaOpzioniAvvio(argomenti);
        QCOMPARE(o.Azione, azione);
        QCOMPARE(o.Errore, errore);
    }

    // A name typed in a terminal still names the same file after start-up has moved the current
    // folder to the program's.
    void fileRelativiAllaCartellaDiAvvio() {
        QTemporaryDir avvio;
        QTemporaryDir programma;
        QFile sistema(avvio.filePath(u"mio.TSY"_s));
        QVERIFY(sistema.open(QIODevice::WriteOnly));
        sistema.close();
        // The current folder belongs to the whole process, so it is kept here and put back at the
        // end.
        const QString prima = QDir::currentPath();
        QVERIFY(QDir::setCurrent(avvio.path()));
        const QStringList file =
            FileDaAprire({u"mio.TSY"_s, u"./sotto/../mio.TSY"_s, u"/assoluto/a.TSY"_s}, QDir::currentPath());
        DeterminaCartellaProgramma(programma.filePath(u"tessara"_s));
        // The canonical path is compared because a temporary folder may be reached through a
        // symbolic link.
        QCOMPARE(QDir::currentPath(), QDir(programma.path()).canonicalPath());
        // Proves that the relative name no longer resolves, so the next check passes only thanks
        // to the absolute path.
        QVERIFY(!QFile::exists(u"mio.TSY"_s));
        QVERIFY(QFile::exists(file[0]));
        // The folder "sotto" does not exist; the path is simplified as text, and both spellings
        // give one name.
        QCOMPARE(file[1], file[0]);
        QCOMPARE(file[2], u"/assoluto/a.TSY"_s);
        QDir::setCurrent(prima);
    }

    void testi() {
        QVERIFY(RigaVersione().startsWith(u"tessara 1."));
        QVERIFY(UsoProgramma().startsWith(u"Uso: tessara "));
    }
};

QTEST_GUILESS_MAIN(TstOpzioniAvvio)
#include "tst_opzioniavvio.moc"
