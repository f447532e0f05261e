/*
 * These tests cover loading and saving the archive of draws, stored as records of 221 bytes each.
 * Most write a file, load it into an object, change the object or the disk and compare bytes
 * afterwards. They separate the plain save, which writes whatever is on disk, from the guarded
 * one, which first checks that the file is still as last loaded or saved. Both saves respect a
 * lock file beside the archive.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTest>

#include "aiutiarchivio.h"
#include "archive/archivio.h"
#include "archive/bloccoarchivio.h"
#include "base/cartelle.h"
#include "base/orologio.h"
#include "interazioneregistrata.h"
#include "radicitemporanee.h"

using namespace AiutiArchivio;

class TstArchivio : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, so all of them see the same fixed time.
    void init() {
        ImpostaOrologio([] { return QDateTime(QDate(2026, 12, 13), QTime(15, 42)); });
    }
    // Runs after each test, even a failed one, so the fixed clock does not outlive it.
    void cleanup() { ImpostaOrologio({}); }

    void caricaESalvaRiproduconoIlFile() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        Scrivi(FileArchivio(), Fixture());
        TArchivio archivio = Caricato();
        QCOMPARE(archivio.Estrazioni.size(), std::size_t(3));
        QCOMPARE(archivio.Estrazioni.back().Numero, 65535);
        // The next number is the last one plus 1, and it may pass 65535, the largest value that 16
        // bits can hold.
        QCOMPARE(archivio.ProssimoNumero(), 65536);
        // With the file gone, the bytes compared below can only come from Salva, which does not
        // object to a missing file.
        QFile::remove(FileArchivio());
        QVERIFY(archivio.Salva());
        QCOMPARE(Leggi(FileArchivio()), Fixture());
        QVERIFY(ui.Registro.isEmpty());
    }

    void fileVuotoEUnSuccesso() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        Scrivi(FileArchivio(), {});
        TArchivio archivio = Caricato();
        QVERIFY(archivio.Estrazioni.empty());
        QVERIFY(ui.Registro.isEmpty());
        QCOMPARE(archivio.ProssimoNumero(), 1);
    }

    void recordParziale() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        // Two whole records and five bytes: the number and three numbers of a third draw.
        Scrivi(FileArchivio(), Fixture().left(2 * 221 + 5));
        TArchivio archivio = Caricato();
        QCOMPARE(archivio.Estrazioni.size(), std::size_t(3));
        // The fields beyond the five bytes keep the values of a new draw, so a cut record is
        // loaded as a draw and not dropped.
        TEstrazione atteso;
        atteso.Numero = 65535;
        atteso.Comb[0] = 1;
        atteso.Comb[1] = 2;
        atteso.Comb[2] = 3;
        QVERIFY(archivio.Estrazioni.back() == atteso);
    }

    void fileMancanteEUnArchivioVuoto() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        TArchivio archivio = Caricato();
        QVERIFY(archivio.Estrazioni.empty());
        QVERIFY(ui.Registro.isEmpty());
        QCOMPARE(archivio.ProssimoNumero(), 1);
    }

    void fileIlleggibile() {
        // A file that exists and cannot be read: the message and the one default draw.
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        // The path exists but cannot be opened as a file, which sets this case apart from a
        // missing archive.
        QVERIFY(QDir().mkpath(FileArchivio())); // a folder where the file should be
        TArchivio archivio(TArchivio::Vuoto{});
        QCOMPARE(archivio.Carica().Errore, QStringLiteral("Impossibile caricare gli archivi."));
        QVERIFY(ui.Registro.isEmpty()); // the caller shows the message
        QCOMPARE(archivio.Estrazioni.size(), std::size_t(1));
        QVERIFY(archivio.Estrazioni.front() == TEstrazione());
        // The default draw has number 1, so the next one is 2; an archive without draws gives 1.
        QCOMPARE(archivio.ProssimoNumero(), 2);
    }

    void nonScriveSopraUnArchivioCambiatoSuDisco() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        Scrivi(FileArchivio(), Fixture());
        TArchivio archivio = Caricato();
        archivio.Estrazioni.pop_back();
        // A successful save also becomes the new reference, or the object's own write would later
        // look like a change by others.
        QCOMPARE(archivio.SalvaSeInvariato(), TArchivio::TSalvataggio::Salvato);
        QCOMPARE(Leggi(FileArchivio()), Fixture().left(2 * 221));

        // Another program appends a draw: this archive's next save must not drop it.
        Scrivi(FileArchivio(), Fixture());
        // The object now holds one draw and the file three, so writing would lose two of them.
        archivio.Estrazioni.pop_back();
        QCOMPARE(archivio.SalvaSeInvariato(), TArchivio::TSalvataggio::CambiatoSuDisco);
        QCOMPARE(Leggi(FileArchivio()), Fixture());
        QVERIFY(ui.Registro.isEmpty());

        // Reloaded, it may save again; a file removed behind its back counts as a change too.
        QVERIFY(archivio.Carica());
        QCOMPARE(archivio.SalvaSeInvariato(), TArchivio::TSalvataggio::Salvato);
        QFile::remove(FileArchivio());
        QCOMPARE(archivio.SalvaSeInvariato(), TArchivio::TSalvataggio::CambiatoSuDisco);
        QVERIFY(!QFile::exists(FileArchivio()));
    }

    void archivioBloccatoNonSiTocca() {
        TRadiciTemporanee radici;
        TInterazioneRegistrata ui;
        Scrivi(FileArchivio(), Fixture());
        TArchivio archivio = Caricato();
        archivio.Estrazioni.pop_back();
        QLockFile altro(FileArchivio() + QStringLiteral(".lock"));
        // Another holder takes the lock; a wait of 0 means one attempt, without waiting.
        QVERIFY(altro.tryLock(0));
        const int attesa = TBloccoArchivio::Attesa;
        // The wait is a static value shared by all locks, so it is cut to 50 ms for the two
        // failing saves and then restored.
        TBloccoArchivio::Attesa = 50;
        QString errore;
        QCOMPARE(archivio.SalvaSeInvariato(&errore), TArchivio::TSalvataggio::Fallito);
        QCOMPARE(errore, TBloccoArchivio::TestoInUso);
        QCOMPARE(archivio.Salva().Errore, TBloccoArchivio::TestoInUso);
        TBloccoArchivio::Attesa = attesa;
        QVERIFY(ui.Registro.isEmpty());
        QCOMPARE(Leggi(FileArchivio()), Fixture());
        altro.unlock();
        // The failed saves left the object's change in place, so the same object now writes its
        // two draws.
        QVERIFY(archivio.Salva());
        QCOMPARE(Leggi(FileArchivio()), Fixture().left(2 * 221));
    }

    void datiCasualiNonRompono() {
        QByteArray rumore(221 * 7 + 100, '\0');
        // A fixed seed gives the same noise in each run, so a failure can be repeated. The
        // unsigned product wraps by rule, and the top byte is taken.
        quint32 x = 12345;
        for (char& c : rumore) {
            x = x * 1664525u + 1013904223u;
            c = static_cast<char>(x >> 24);
        }
        QBuffer b(&rumore);
        b.open(QIODevice::ReadOnly);
        // The 1647 bytes are seven whole records and 100 bytes over, which count as an eighth.
        QCOMPARE(TArchivio::Leggi(b).size(), std::size_t(8));
    }
};

QTEST_GUILESS_MAIN(TstArchivio)
#include "tst_archivio.moc"
