/*
 * Checks how the program's folders are located and created, and how a file is found whatever the
 * case of its name. Most tests first build a TRadiciTemporanee, which makes the folder functions
 * resolve below a temporary directory, so it must exist before they are called. Shared folders are
 * prepared before the data folders, and both calls report what they created or why they failed.
 * The program folder is worked out from the executable's path and kept for later queries.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "base/cartelle.h"
#include "radicitemporanee.h"

class TstCartelle : public QObject {
    Q_OBJECT
private slots:
    void primoAvvioCreaLeCartelleInOrdine() {
        TRadiciTemporanee radici;
        // Only the two maker folders under the application-data roots exist.
        QVERIFY(QDir().mkpath(radici.Percorso(QStringLiteral("local/Valdoria"))));
        QVERIFY(QDir().mkpath(radici.Percorso(QStringLiteral("roaming/Valdoria"))));
        QVERIFY(QDir().mkpath(radici.Percorso(QStringLiteral("documenti"))));

        const TEsitoCartelle prime = PreparaCartelleCondivise();
        const TEsitoCartelle seconde = PreparaCartelleDati();
        QVERIFY(prime.Ok);
        QVERIFY(seconde.Ok);
        const QString r = radici.Dir.path();
        // The lists are compared in order, and a parent comes before its children because a folder
        // can be made only inside an existing one. The maker folders made above are absent from
        // the list, since just the newly created ones are reported.
        QCOMPARE(prime.Create + seconde.Create,
                 (QStringList{r + QStringLiteral("/local/Valdoria/Shared"),
                              r + QStringLiteral("/local/Valdoria/Shared/Agenda Delle Giocate"),
                              r + QStringLiteral("/local/Valdoria/Shared/DBClienti"),
                              r + QStringLiteral("/documenti/Valdoria"),
                              r + QStringLiteral("/roaming/Valdoria/Tessara WinForLife"),
                              r + QStringLiteral("/documenti/Valdoria/Tessara WinForLife"),
                              r + QStringLiteral("/documenti/Valdoria/Tessara WinForLife/Sistemi"),
                              r + QStringLiteral("/documenti/Valdoria/Tessara WinForLife/Sistemi Automatici"),
                              r + QStringLiteral("/documenti/Valdoria/Tessara WinForLife/Schemi")}));
        // Asking for these paths does not create them, and neither preparation call does so
        // either.
        QVERIFY(!QFileInfo::exists(CartellaMatrici()));
        QVERIFY(!QFileInfo::exists(CartellaImmagini()));
        QVERIFY(!QFileInfo::exists(CartellaConcorsi()));
        QCOMPARE(CartellaSfondi(), r + QStringLiteral("/local/Valdoria/Shared/Immagini/Sfondi"));
        QCOMPARE(CartellaConcorsi(), r + QStringLiteral("/local/Valdoria/Shared/Concorsi/WinForLife"));

        // A second start finds everything in place and makes nothing.
        QVERIFY(PreparaCartelleCondivise().Create.isEmpty());
        // Creation must be repeatable: a folder already present is no error and is not listed.
        QVERIFY(PreparaCartelleDati().Create.isEmpty());
    }

    void cartellaNonCreabileFermaLAvvio() {
        TRadiciTemporanee radici;
        // A file where the documents root should be.
        QFile intralcio(radici.Percorso(QStringLiteral("documenti")));
        // A plain file cannot contain subfolders, so creating anything below this path fails. The
        // error text must name the path, so that the user can tell what is in the way.
        QVERIFY(intralcio.open(QIODevice::WriteOnly));
        intralcio.close();
        const TEsitoCartelle esito = PreparaCartelleCondivise();
        QVERIFY(!esito.Ok);
        QVERIFY(esito.Errore.contains(radici.Percorso(QStringLiteral("documenti"))));
    }

    void cartellaProgramma_data() {
        QTest::addColumn<QString>("eseguibile");
        QTest::addColumn<QString>("cartella");
        // The root keeps its slash, while other folders come back without a trailing one. That is
        // why the image path below is built differently for this row.
        QTest::newRow("radice") << QStringLiteral("/tessara") << QStringLiteral("/");
        QTest::newRow("sottocartella") << QStringLiteral("/tmp/tessara") << QStringLiteral("/tmp");
        // When the executable's folder does not exist, or the path is empty as in the next row,
        // the result falls back to the current directory, written as a dot.
        QTest::newRow("inesistente") << QStringLiteral("/non/esiste/tessara") << QStringLiteral(".");
        QTest::newRow("vuoto") << QString() << QStringLiteral(".");
    }
    void cartellaProgramma() {
        QFETCH(QString, eseguibile);
        QFETCH(QString, cartella);
        // The current directory belongs to the whole process, so it is saved here and put back
        // after the call, keeping one row from affecting the next.
        const QString corrente = QDir::currentPath();
        DeterminaCartellaProgramma(eseguibile);
        QCOMPARE(CartellaProgramma(), cartella);
        QDir::setCurrent(corrente);
        QCOMPARE(CartellaImmaginiProgramma(),
                 cartella == u"/" ? QStringLiteral("/Immagini") : cartella + QStringLiteral("/Immagini"));
    }

    // Installed, the executable sits in bin/ and its data in share/tessara-winforlife/.
    void cartellaProgrammaInstallata() {
        TRadiciTemporanee radici;
        QVERIFY(QDir().mkpath(radici.Percorso(QStringLiteral("usr/bin"))));
        QVERIFY(QDir().mkpath(radici.Percorso(QStringLiteral("usr/share/tessara-winforlife"))));
        const QString corrente = QDir::currentPath();
        // No executable is created: the bin folder and the data folder beside it under share are
        // enough for the data folder to be chosen over bin.
        DeterminaCartellaProgramma(radici.Percorso(QStringLiteral("usr/bin/tessara")));
        // Restored before the comparison, because a failing QCOMPARE returns from the function at
        // once.
        QDir::setCurrent(corrente);
        // The expected path is canonical because the temporary directory may itself be reached
        // through a symbolic link. canonicalPath gives an empty string for a missing folder, so
        // the folder has to exist by now.
        QCOMPARE(CartellaProgramma(),
                 QDir(radici.Percorso(QStringLiteral("usr/share/tessara-winforlife"))).canonicalPath());
    }

    void fileCercatoSenzaRiguardoAlleMaiuscole() {
        TRadiciTemporanee radici;
        QFile f(radici.Percorso(QStringLiteral("Reseller.TXT")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The result carries the spelling found on disk, not the one asked for.
        QCOMPARE(TrovaFile(radici.Percorso(QStringLiteral("reseller.txt"))),
                 radici.Percorso(QStringLiteral("Reseller.TXT")));
        // With no match the requested path comes back unchanged rather than empty.
        QCOMPARE(TrovaFile(radici.Percorso(QStringLiteral("altro.txt"))),
                 radici.Percorso(QStringLiteral("altro.txt")));
    }
};

QTEST_GUILESS_MAIN(TstCartelle)
#include "tst_cartelle.moc"
