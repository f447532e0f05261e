/*
 * Drives backup, restore and CSV exchange of the draw archive through FlussoArchivio, in temporary
 * folders and with the user's answers queued in advance. The outcome is read from three places
 * that must agree: the bytes on disk, the draws in memory and the log of choosers, questions and
 * messages. The temporary roots are set up before any path is asked for, and the log is cleared
 * between steps so that each check sees only its own step.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "aiutiarchivio.h"
#include "archive/archivio.h"
#include "archive/csvarchivio.h"
#include "base/cartelle.h"
#include "interazioneregistrata.h"
#include "radicitemporanee.h"
#include "ui/servizi/flussoarchivio.h"

using namespace AiutiArchivio;

class TstFlussoArchivio : public QObject {
    Q_OBJECT
private slots:
    void backupERipristino() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        Scrivi(FileArchivio(), Fixture());
        TArchivio archivio = Caricato();
        const QString copie = radici.Percorso(QStringLiteral("copie"));
        QVERIFY(QDir().mkpath(copie));

        ui.ProssimoFile(copie);
        QVERIFY(FlussoArchivio::Backup(archivio));
        QCOMPARE(Leggi(copie + QStringLiteral("/EstrazioniWinForLifeC.dat")), Fixture());
        // The whole log is compared, so the order, chooser first and message after, is checked
        // too, and nothing else may have been shown.
        QCOMPARE(ui.Registro,
                 (QStringList{QStringLiteral("ScegliCartella: Selezionare la directory di destinazione"),
                              QStringLiteral("Messaggio: Backup effettuato con successo.")}));

        // Restore from a copy holding only the first draw, named as a Windows copy might be.
        ui.Registro.clear();
        const QString altra = radici.Percorso(QStringLiteral("altra"));
        // The first 221 bytes of the fixture hold one draw. The upper-case name has to be found
        // even where file names are case-sensitive, and the content must end up under the
        // archive's usual name.
        Scrivi(altra + QStringLiteral("/ESTRAZIONIWINFORLIFEC.DAT"), Fixture().left(221));
        ui.ProssimoFile(altra);
        QVERIFY(FlussoArchivio::Ripristina(archivio));
        QCOMPARE(archivio.Estrazioni.size(), std::size_t(1));
        QCOMPARE(Leggi(FileArchivio()), Fixture().left(221));
        QCOMPARE(ui.Messaggi(),
                 QStringList{QStringLiteral("Gli archivi sono stati ripristinati correttamente.")});
    }

    void ripristinoFallitoRicaricaLArchivio() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        Scrivi(FileArchivio(), Fixture());
        TArchivio archivio = Caricato();
        // Memory now holds two draws and the disk three; finding three again after the failure
        // shows that the archive was reloaded.
        archivio.Estrazioni.pop_back(); // memory differs from disk
        // This folder is never created, so there is nothing to restore from.
        ui.ProssimoFile(radici.Percorso(QStringLiteral("vuota")));
        QVERIFY(!FlussoArchivio::Ripristina(archivio));
        QCOMPARE(ui.Messaggi(), QStringList{QStringLiteral("Impossibile ripristinare gli archivi.")});
        QCOMPARE(archivio.Estrazioni.size(), std::size_t(3));
        QCOMPARE(Leggi(FileArchivio()), Fixture());
    }

    void salvataggioFallito() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        TArchivio archivio(TArchivio::Vuoto{});
        archivio.Estrazioni.resize(2);
        ui.ProssimoFile(radici.Percorso(QStringLiteral("non/esiste")));
        QVERIFY(!FlussoArchivio::Backup(archivio));
        QCOMPARE(ui.Messaggi(), QStringList{QStringLiteral("Impossibile Salvare gli archivi")});
        ui.Registro.clear();
        // The queued path was used up by the first call, so this chooser returns nothing: false
        // again, but without an error message.
        QVERIFY(!FlussoArchivio::Backup(archivio)); // the user cancels the chooser
        QCOMPARE(ui.Messaggi(), QStringList{});
    }

    void esportazioneEImportazioneCsv() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        QVERIFY(QDir().mkpath(CartellaDati()));
        Scrivi(TArchivio::PercorsoFile({}), Fixture());
        TArchivio archivio = Caricato();
        const QString csv = CartellaDati() + QStringLiteral("/EstrazioniWinForLife.csv");
        ui.ProssimoFile(csv);
        QVERIFY(FlussoArchivio::EsportaCsv(archivio));
        QCOMPARE(ui.Messaggi(), QStringList{QStringLiteral("Esportati 3 concorsi in %1.").arg(csv)});

        // A table whose only draw conflicts: the question; No leaves everything, Yes replaces.
        QList<QByteArray> righe = TCsvArchivio::Esporta(archivio.Estrazioni).split('\n');
        QList<QByteArray> campi = righe[1].split(';');
        campi[14] = "5";
        Scrivi(csv, righe[0] + '\n' + campi.join(';') + '\n');
        ui.Registro.clear();
        ui.ProssimoFile(csv);
        ui.ProssimaRisposta(TRisposta::No);
        QVERIFY(!FlussoArchivio::ImportaCsv(archivio));
        QCOMPARE(ui.Registro.filter(QStringLiteral("Domanda: riga 2:")).size(), 1);
        QCOMPARE(Leggi(TArchivio::PercorsoFile({})), Fixture());
        ui.Registro.clear();
        ui.ProssimoFile(csv);
        ui.ProssimaRisposta(TRisposta::Si);
        QVERIFY(FlussoArchivio::ImportaCsv(archivio));
        QCOMPARE(ui.Messaggi(), QStringList{QStringLiteral("Archivio sostituito: 1 concorsi.")});
        // Yes replaces the whole archive instead of merging into it: three draws become the single
        // one of the table.
        QCOMPARE(archivio.Estrazioni.size(), std::size_t(1));
        QCOMPARE(archivio.Estrazioni[0].Quote.Montepremi, 5.0);
    }
};

// The interaction is recorded rather than shown, so no widget is created and a core application is
// enough.
QTEST_GUILESS_MAIN(TstFlussoArchivio)
#include "tst_flussoarchivio.moc"
