/*
 * Tests the commands of the main window by triggering its actions and reading what they leave
 * behind. Each test prepares the system, the settings or files on disk, opens the window with
 * Apri, queues the file names and answers that the command will ask for, and runs it with Esegui,
 * or with ConDialogo when a dialog has to be driven. The results are read from the recorded
 * questions and messages, the current system and the files. Answers have to be queued before the
 * command runs, since it asks for them before it returns.
 */
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "aiutidialoghi.h"
#include "ambienteprincipale.h"
#include "app/configurazione.h"
#include "base/fileini.h"
#include "base/valoriprocesso.h"
#include "ui/impostazioni/formdatiricevitoria.h"
#include "ui/principale/formprincipale.h"
#include "ui/scelta/formcommento.h"
#include "ui/servizi/formselezionapercorso.h"

namespace {

// A file that cannot be opened gives the same empty array as an empty one, so a test that cares
// about the difference has to check QFileInfo::exists.
QByteArray Contenuto(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly empties a file that already exists but creates no folders. The QFile closes on return,
// so the data are on file before a command reads them. A failed QVERIFY leaves only this function:
// the test is marked as failed but goes on.
void Scrivi(const QString& file, const QByteArray& dati) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

} // namespace

// The main window's commands on the current system, the column exports and the small dialogs.
using namespace Qt::StringLiterals;

class TstComandiPrincipale : public QObject {
    Q_OBJECT

    std::unique_ptr<TAmbientePrincipale> A;
    // The window uses the context owned by A, so it has to go first. The order of the two members
    // ensures this at destruction and cleanup() does the same after each test.
    std::unique_ptr<TFormPrincipale> F;

    // Separate from init() so that a test can change the system or the settings before the window
    // is built and reads them. F is null until this runs, so it has to precede Esegui.
    void Apri() {
        F = std::make_unique<TFormPrincipale>(*A->Contesto);
        F->show();
        QVERIFY(QTest::qWaitForWindowExposed(F.get()));
    }
    void Esegui(const char* comando) {
        auto* a = F->findChild<QAction*>(QString::fromLatin1(comando));
        // trigger() does nothing on a disabled action, so without this check a disabled command
        // would look like one that ran and had no effect.
        QVERIFY2(a != nullptr && a->isEnabled(), comando);
        a->trigger();
    }
    // Runs a command that opens a modal dialog and hands the dialog to `azione` once it is up.
    void ConDialogo(const char* comando, const std::function<void(QWidget*)>& azione) {
        // The :: is needed because this method hides the free function of the same name. The
        // action passed in has to close the dialog, since a modal command returns only after that.
        QVERIFY(::ConDialogo([&] { Esegui(comando); }, azione));
    }
    QString Sistemi(const QString& nome) const { return Percorso(CartellaSistemi(), nome); }
    // A 12 x 12 system with rows and columns saved under `nome`.
    QString SistemaDodici(const QString& nome) {
        // Works on the current system, which stays 12 x 12 after the save. A test that wants to
        // see the size come back from the file has to clear the system first.
        A->Cruciverba().SetLarghezza(12);
        A->Cruciverba().SetAltezza(12);
        const QString file = Sistemi(nome);
        // QVERIFY contains a plain return, which does not compile in a function that returns a
        // QString; the lambda gives it a void function to leave. If the save fails the test is
        // marked as failed, but the path is still returned.
        [&] { QVERIFY(A->Sistema().Salva(file)); }();
        return file;
    }

private slots:
    // Qt Test calls this before each data row too, so no row sees the system, the log or the
    // queued answers of the one before.
    void init() { A = std::make_unique<TAmbientePrincipale>(); }
    void cleanup() {
        F.reset();
        A.reset();
    }

    void nuovoChiedeSeModificato() {
        Apri();
        A->Cruciverba().SetLarghezza(12);
        A->Sistema().Modificato = true;
        // Cancel stops the command, so the width of 12 and the modified flag both survive. The
        // later No goes on without saving and brings back the default width of 10.
        A->Ui.ProssimaRisposta(TRisposta::Annulla);
        Esegui("ComNuovo");
        QCOMPARE(A->Cruciverba().Larghezza(), 12);
        QVERIFY(A->Sistema().Modificato);
        A->Ui.ProssimaRisposta(TRisposta::No);
        Esegui("ComNuovo");
        QCOMPARE(A->Cruciverba().Larghezza(), 10);
        QVERIFY(!A->Sistema().Modificato);
        QCOMPARE(A->Ui.Registro,
                 QStringList(2, QStringLiteral("Domanda: Il Sistema non è stato salvato. Vuoi salvarlo ? ")));
    }

    void salvaPrimaConNomePoiDiretto() {
        Apri();
        const QString file = Sistemi(QStringLiteral("Mio"));
        A->Ui.ProssimoFile(file); // no extension: ".TSY" is added
        A->Sistema().Modificato = true;
        Esegui("ComSalva");
        // Until a system has been saved once, PrimaVoltaSN is set and Save asks for a name,
        // proposing a default one. The save clears the flag, which is why the second Save below
        // opens no chooser.
        QCOMPARE(A->Ui.Proposte, QStringList{Sistemi(QStringLiteral("SenzaNome.TSY"))});
        QCOMPARE(A->Sistema().NomeSistema, file + QStringLiteral(".TSY"));
        QVERIFY(!A->Sistema().Modificato && !A->Sistema().PrimaVoltaSN);
        QVERIFY(F->windowTitle().endsWith(QStringLiteral(" - Mio")));

        A->Cruciverba().SetLarghezza(14);
        A->Ui.Registro.clear();
        Esegui("ComSalva");
        QVERIFY(A->Ui.Registro.isEmpty());
        // Read back into a separate system, because the current one has the width of 14 whether or
        // not the file was written.
        TSistema letto;
        QVERIFY(letto.Carica(file + QStringLiteral(".TSY")));
        QCOMPARE(letto.Cruciverba.Larghezza(), 14);
    }

    void salvaComeSuFileEsistente_data() {
        QTest::addColumn<TRisposta>("risposta");
        QTest::newRow("no") << TRisposta::No;
        QTest::newRow("si") << TRisposta::Si;
    }
    void salvaComeSuFileEsistente() {
        QFETCH(TRisposta, risposta);
        const QString esistente = Sistemi(QStringLiteral("Esistente.TSY"));
        // The text works as a marker: it is still there after No and gone after Yes, so the file
        // itself shows whether the save took place.
        Scrivi(esistente, "vecchio");
        Apri();
        const QString prima = A->Sistema().NomeSistema;
        A->Ui.ProssimoFile(esistente);
        A->Ui.ProssimaRisposta(risposta);
        Esegui("ComSalvaCome");
        QCOMPARE(A->Ui.Registro.last(),
                 QStringLiteral("Domanda: Il file esiste gia. Vuoi sovrascriverlo ? "));
        const bool si = risposta == TRisposta::Si;
        QCOMPARE(Contenuto(esistente) == "vecchio", !si);
        QCOMPARE(A->Sistema().NomeSistema, si ? esistente : prima);
    }

    void salvataggioFallitoTieneIlNome() {
        Apri();
        const QString prima = A->Sistema().NomeSistema;
        // The folder "manca" does not exist and saving does not create it, so the file cannot be
        // opened for writing.
        A->Ui.ProssimoFile(Sistemi(QStringLiteral("manca/Nuovo.TSY")));
        Esegui("ComSalvaCome");
        QCOMPARE(A->Ui.Messaggi(), QStringList{QStringLiteral("Impossibile Salvare Il Sistema")});
        // The reason the save gave is shown with the message.
        QCOMPARE(A->Ui.Motivi.size(), 1);
        QVERIFY(!A->Ui.Motivi.first().isEmpty());
        QCOMPARE(A->Sistema().NomeSistema, prima);
        // The flag must stay set after a failure, otherwise the next Save would write without
        // asking under a name that was never saved.
        QVERIFY(A->Sistema().PrimaVoltaSN);
    }

    void caricaBuonoERotto() {
        const QString buono = SistemaDodici(QStringLiteral("Dodici.TSY"));
        // Puts the current system back to its defaults, so that the width of 12 checked later can
        // only come from the file.
        A->Sistema().Clear();
        const QString rotto = Sistemi(QStringLiteral("Rotto.tsy"));
        Scrivi(rotto, "niente");
        Apri();
        A->Ui.ProssimoFile(buono);
        Esegui("ComCarica");
        // A new system's name names no file: the chooser opens on the systems folder.
        QCOMPARE(A->Ui.Proposte.last(), CartellaSistemi());
        QCOMPARE(A->Cruciverba().Larghezza(), 12);
        QCOMPARE(F->findChild<QSpinBox*>(QStringLiteral("SpinLarghezza"))->value(), 12);
        QVERIFY(F->findChild<QRadioButton*>(QStringLiteral("RadioSenzaSchema"))->isChecked());
        QCOMPARE(A->Sistema().NomeSistema, buono);
        QVERIFY(F->windowTitle().endsWith(QStringLiteral(" - Dodici")));

        // A load that fails must leave the system loaded before it whole: the width, the name and
        // the starting point of the next chooser all still belong to the good file.
        A->Ui.ProssimoFile(rotto);
        Esegui("ComCarica");
        QCOMPARE(A->Ui.Messaggi(), QStringList{QStringLiteral("Impossibile Caricare il Cruciverba")});
        QCOMPARE(A->Ui.Motivi, QStringList{QStringLiteral("File di sistema non valido o incompleto")});
        QCOMPARE(A->Cruciverba().Larghezza(), 12);
        QCOMPARE(A->Sistema().NomeSistema, buono);
        QCOMPARE(A->Ui.Proposte.last(), buono); // the dialog starts on the current file
    }

    void cancella_data() {
        QTest::addColumn<TRisposta>("risposta");
        QTest::addColumn<bool>("resta");
        QTest::newRow("si") << TRisposta::Si << false;
        QTest::newRow("no") << TRisposta::No << true;
        QTest::newRow("annulla") << TRisposta::Annulla << true;
    }
    void cancella() {
        QFETCH(TRisposta, risposta);
        QFETCH(bool, resta);
        const QString file = SistemaDodici(QStringLiteral("Via.TSY"));
        // The file to delete is also the current system's file, the case in which deleting might
        // be expected to reset the name as well.
        A->Sistema().NomeSistema = file;
        Apri();
        A->Ui.ProssimoFile(file);
        A->Ui.ProssimaRisposta(risposta);
        Esegui("ComCancella");
        QCOMPARE(A->Ui.Registro, (QStringList{QStringLiteral("ApriFile: Cancella il Cruciverba"),
                                              QStringLiteral("Domanda: Vuoi Cancellare ") + file + u'?'}));
        QCOMPARE(QFileInfo::exists(file), resta);
        QCOMPARE(A->Sistema().NomeSistema, file); // the current system is not touched
    }

    void cancellaFileIllegibile() {
        Apri();
        A->Ui.ProssimoFile(Sistemi(QStringLiteral("NonCe.TSY")));
        Esegui("ComCancella");
        QCOMPARE(A->Ui.Messaggi(), QStringList{QStringLiteral("Impossibile Cancellare il Sistema")});
        // The failure is reported before any confirmation is asked, so no answer needs to be
        // queued here.
        QVERIFY(!A->Ui.Registro.join(u'\n').contains(QStringLiteral("Domanda")));
    }

    void esporta_data() {
        QTest::addColumn<int>("lato");
        QTest::addColumn<QByteArray>("comando");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("byte"); // -1: nothing written
        // 10 x 10 rows and columns: 20 columns of 10 numbers, 10 bytes each in the Ostrella format.
        QTest::newRow("ostrella 10") << 10 << QByteArray("ComEsportaOstrella") << QStringLiteral("c.Cmb")
                                     << 200;
        QTest::newRow("ostrella 12") << 12 << QByteArray("ComEsportaOstrella") << QStringLiteral("c.Cmb")
                                     << -1;
        QTest::newRow("testo 12") << 12 << QByteArray("ComEsportaTesto") << QStringLiteral("c") << 0;
    }
    // The value of `byte` selects the check: negative for a refusal with a message that names the
    // 12, positive for the exact file size, zero for a count of lines. The cells hold (x + y) % 20
    // + 1, which stays within 1..20 and does not repeat over up to 20 steps along a line; for
    // example (10, 10) gives 1 and (12, 12) gives 5.
    void esporta() {
        QFETCH(int, lato);
        QFETCH(QByteArray, comando);
        QFETCH(QString, nome);
        QFETCH(int, byte);
        TCruciverba& c = A->Cruciverba();
        c.SetLarghezza(lato);
        c.SetAltezza(lato);
        // Distinct numbers along every row and column, so each line is a column of `lato` numbers.
        for (int x = 1; x <= lato; ++x)
            for (int y = 1; y <= lato; ++y)
                c.Caselle(x, y).Numero = static_cast<std::uint8_t>((x + y) % 20 + 1);
        Apri();
        A->Ui.ProssimoFile(Sistemi(nome));
        Esegui(comando.constData());
        // A name typed without an extension gets ".Txt", so "c" becomes "c.Txt", while "c.Cmb" is
        // kept as it is.
        const QString scritto = Sistemi(nome.contains(u'.') ? nome : nome + QStringLiteral(".Txt"));
        if (byte < 0) {
            QCOMPARE(A->Ui.Messaggi().size(), 1);
            QVERIFY(A->Ui.Messaggi().first().contains(QStringLiteral("12")));
            QVERIFY(!QFileInfo::exists(scritto));
        } else if (byte > 0) {
            QCOMPARE(QFileInfo(scritto).size(), byte);
        } else {
            // One line per column, 24 columns of 12 numbers.
            QCOMPARE(Contenuto(scritto).count('\n'), 24);
        }
        if (byte >= 0)
            QVERIFY(A->Ui.Messaggi().isEmpty());
    }

    void esportaSuFileEsistenteNo() {
        const QString file = Sistemi(QStringLiteral("c.Cmb"));
        Scrivi(file, "vecchio");
        Apri();
        A->Ui.ProssimoFile(file);
        // No answer is queued, so the question gets the recorder's default, which leaves the file
        // alone. The question is also the last entry in the log: nothing more is reported after
        // the refusal.
        Esegui("ComEsportaOstrella");
        QCOMPARE(A->Ui.Registro.last(),
                 QStringLiteral("Domanda: Il File è già Presente su Disco. Vuoi Sovrascriverlo ?"));
        QCOMPARE(Contenuto(file), QByteArray("vecchio"));
    }

    void commento_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("atteso");
        // Text made only of blank lines counts as no comment and gives an empty list. As soon as
        // one line has content, everything is kept as typed, including the empty line in the
        // middle and the space after "due".
        QTest::newRow("righe vuote") << QStringLiteral("\n  \n") << QStringList();
        QTest::newRow("con vuote in mezzo")
            << QStringLiteral("uno\n\ndue ")
            << QStringList{QStringLiteral("uno"), QString(), QStringLiteral("due ")};
    }
    void commento() {
        QFETCH(QString, testo);
        QFETCH(QStringList, atteso);
        A->Sistema().Commento = {QStringLiteral("prima")};
        Apri();
        ConDialogo("ComCommento", [&](QWidget* d) {
            auto* memo = d->findChild<QPlainTextEdit*>(QStringLiteral("MemoCommento"));
            QCOMPARE(memo->toPlainText(), QStringLiteral("prima"));
            memo->setPlainText(testo);
            static_cast<QDialog*>(d)->accept();
        });
        QCOMPARE(A->Sistema().Commento, atteso);
        // A changed comment alone does not mark the system as modified.
        QVERIFY(!A->Sistema().Modificato);
    }

    // The dialog is given the list itself but writes to it only on accept, so the edited text is
    // lost with reject().
    void commentoAnnullato() {
        QStringList commento{QStringLiteral("resta")};
        TFormCommento d(commento);
        d.findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("altro"));
        d.reject();
        QCOMPARE(commento, QStringList{QStringLiteral("resta")});
    }

    void datiRicevitoria() {
        T_DatiRicevitoria& dati = A->Contesto->Configurazione().DatiRicevitoria;
        dati.Intestazione = QString(60, u'x'); // longer than the box takes from the keyboard
        Apri();
        ConDialogo("ComDatiRicevitoria", [&](QWidget* d) {
            // The stored heading must be shown whole and come back whole on accept: a limit meant
            // for typing must not shorten what the settings already hold.
            QCOMPARE(d->findChild<QLineEdit*>(QStringLiteral("EditInt"))->text(), QString(60, u'x'));
            auto* tel = d->findChild<QLineEdit*>(QStringLiteral("EditTel"));
            // Sends real key events, 25 digits, of which the box keeps the first 20.
            QTest::keyClicks(tel, QStringLiteral("0123456789012345678901234"));
            QCOMPARE(tel->text().size(), 20);
            d->findChild<QLineEdit*>(QStringLiteral("EditCitta"))->setText(QStringLiteral("Città Alta"));
            static_cast<QDialog*>(d)->accept();
        });
        QCOMPARE(dati.Intestazione, QString(60, u'x'));
        QCOMPARE(dati.Telefono, QStringLiteral("01234567890123456789"));
        // Stored in the settings file at once.
        TConfigurazione letta(A->Segreti, A->Stampanti);
        // A second configuration reads the settings back, so what is checked is the file and not
        // the values held in memory by the window.
        letta.Carica();
        QCOMPARE(letta.DatiRicevitoria.Citta, QStringLiteral("Città Alta"));
        QCOMPARE(letta.DatiRicevitoria.Intestazione, QString(60, u'x'));

        ConDialogo("ComDatiRicevitoria", [](QWidget* d) {
            d->findChild<QLineEdit*>(QStringLiteral("EditCitta"))->setText(QStringLiteral("altrove"));
            static_cast<QDialog*>(d)->reject();
        });
        // `dati` refers to the live settings, so this shows that a rejected dialog did not write
        // to them.
        QCOMPARE(dati.Citta, QStringLiteral("Città Alta"));
    }

    void ripristinoDaCartellaSenzaArchivi() {
        const QString archivio = Percorso(CartellaConcorsi(), QStringLiteral("EstrazioniWinForLifeC.dat"));
        QTemporaryDir vuota;
        Apri();
        // The folder chooser takes its answer from the same queue as the file choosers.
        A->Ui.ProssimoFile(vuota.path());
        Esegui("ComRipristino");
        QCOMPARE(A->Ui.Registro.first(),
                 QStringLiteral("ScegliCartella: Selezionare la cartella contenente gli archivi"));
        QCOMPARE(A->Ui.Proposte, QStringList{CartellaDati() + u'/'});
        QCOMPARE(A->Ui.Messaggi().size(), 1);
        QVERIFY(!A->Ui.Messaggi().first().contains(QStringLiteral("correttamente")));
        // The current archive must still be there: a restore that finds nothing to copy may not
        // remove what it was going to replace.
        QVERIFY(QFileInfo::exists(archivio));
    }

    void backupNellaCartellaScelta() {
        QTemporaryDir destinazione;
        Apri();
        A->Ui.ProssimoFile(destinazione.path());
        Esegui("ComBackup");
        QCOMPARE(A->Ui.Messaggi(), QStringList{QStringLiteral("Backup effettuato con successo.")});
        QVERIFY(QFileInfo::exists(destinazione.filePath(QStringLiteral("EstrazioniWinForLifeC.dat"))));
    }

    // "Impostazioni > Stampante" sets up the printer of the printing step; with no printer
    // installed it says where the prints go instead.
    void comandoStampante() {
        Apri();
        // The entry stays enabled with no printer installed, since the message is the only way the
        // user learns where the prints go.
        QVERIFY(F->findChild<QAction*>(QStringLiteral("ComStampante"))->isEnabled());
        Esegui("ComStampante");
        QCOMPARE(A->Ui.Messaggi(),
                 QStringList{QStringLiteral(
                     "Nessuna stampante è installata: le stampe vengono salvate in un file PDF.")});
    }

    // Each archive, records and about entry opens its own dialog; closing it leaves the system as it was.
    void comandiApronoLaFinestra_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("finestra");
        QTest::newRow("manutenzione") << u"ComAggiornamentoEstrazioni"_s << u"TFormAggArchivo"_s;
        QTest::newRow("analisi") << u"ComAnalisi"_s << u"TForm20Numeri"_s;
        QTest::newRow("impostazioni") << u"ComVarie"_s << u"TFrmImpostazioni"_s;
        QTest::newRow("partecipanti") << u"ComPartecipanti"_s << u"TFormPartecipanti"_s;
        QTest::newRow("agenda") << u"ComAgenda"_s << u"TFormAgendaGiocate"_s;
        QTest::newRow("about") << u"ComAbout"_s << u"TFormAbout"_s;
        QTest::newRow("tabella integrali") << u"ComTabellaIntegrali"_s << u"TAnteprima"_s;
        QTest::newRow("sistemi automatici") << u"ComSistemiAutomatici"_s << u"TFormGenerazioneAutomatica"_s;
    }
    void comandiApronoLaFinestra() {
        QFETCH(QString, comando);
        QFETCH(QString, finestra);
        Apri();
        // Set after the window is open, so a flag found set at the end can come only from the
        // command or its dialog.
        A->Sistema().Modificato = false;
        QString aperta;
        ConDialogo(qPrintable(comando), [&](QWidget* d) {
            // The name is taken from the dialog's meta-object while it is open. `aperta` stays
            // empty if nothing opens, and then the comparison after the command fails.
            aperta = QString::fromLatin1(d->metaObject()->className());
            d->close();
        });
        QCOMPARE(aperta, finestra);
        QVERIFY(!A->Sistema().Modificato);
    }

    // The maker's pages come from the settings; "Ordinazioni" prefers the first reseller line.
    void pagineDelProduttore() {
        // These values have to be in place before Apri(), because the window decides from them
        // which entries are enabled.
        TPagineProduttore& pagine = A->Contesto->Configurazione().PagineProduttore;
        pagine.PaginaPrincipale = u"https://www.valdoria.example/"_s;
        pagine.Ordinazioni = u"https://www.valdoria.example/ordini"_s;
        pagine.EMail = u"assistenza@valdoria.example"_s;
        // Addresses that are not web pages are never opened.
        pagine.Download = u"file:///etc/passwd"_s;
        pagine.AreaPersonale = u"/usr/bin/xterm"_s;
        Rivenditori() = QStringList{u"https://rivenditore.example/"_s};
        Apri();
        // The list is shared by the whole process, so it is emptied to keep it from the other
        // tests. "Ordinazioni" still opens the reseller's page afterwards, so the window has taken
        // the line while it was being built.
        Rivenditori().clear();
        const auto voce = [this](const char* nome) {
            return F->findChild<QAction*>(QString::fromLatin1(nome));
        };
        QVERIFY(!voce("ComWebDownload")->isEnabled());
        QVERIFY(!voce("ComWebAreaPersonale")->isEnabled());
        for (const char* nome : {"ComWebPrincipale", "ComWebOrdinazioni", "ComWebEMail"})
            Esegui(nome);
        // Addresses are recorded in the order of the commands. The mail entry is stored as a bare
        // address and gets its "mailto:" when it is opened.
        QCOMPARE(A->Ui.IndirizziAperti,
                 (QStringList{u"https://www.valdoria.example/"_s, u"https://rivenditore.example/"_s,
                              u"mailto:assistenza@valdoria.example"_s}));
    }

    void selezionaPercorso_data() {
        QTest::addColumn<bool>("mostraFile");
        QTest::newRow("con file") << true;
        QTest::newRow("senza file") << false;
    }
    void selezionaPercorso() {
        QFETCH(bool, mostraFile);
        QTemporaryDir radice;
        // mkpath creates both levels at once; "archivi" has to exist before the files are written
        // into it.
        QDir(radice.path()).mkpath(QStringLiteral("archivi/vecchi"));
        Scrivi(radice.filePath(QStringLiteral("archivi/EstrazioniWinForLifeC.dat")), "x");
        Scrivi(radice.filePath(QStringLiteral("archivi/altro.txt")), "y");
        // A folder that does not exist starts at the nearest one above it.
        TFormSelezionaPercorso f(radice.filePath(QStringLiteral("archivi/manca/")), QStringLiteral("Titolo"),
                                 mostraFile);
        QCOMPARE(f.windowTitle(), QStringLiteral("Titolo"));
        QCOMPARE(f.width(), mostraFile ? TFormSelezionaPercorso::LarghezzaConFile
                                       : TFormSelezionaPercorso::LarghezzaSenzaFile);
        // cleanPath drops the trailing slash, which Cartella() does not return even when the
        // folder was given with one.
        QCOMPARE(f.Cartella(), QDir::cleanPath(radice.filePath(QStringLiteral("archivi"))));
        auto* lista = f.findChild<QListWidget*>(QStringLiteral("ListaFile"));
        f.show();
        QCOMPARE(lista->isVisible(), mostraFile);
        if (mostraFile) {
            // Only the two files are listed, not the subfolder "vecchi". "altro.txt" comes before
            // "EstrazioniWinForLifeC.dat" because the order ignores case; by character code the
            // capital E would come first.
            QCOMPARE(lista->count(), 2);
            QCOMPARE(lista->item(0)->text(), QStringLiteral("altro.txt"));
        }
        QVERIFY(f.findChild<QComboBox*>(QStringLiteral("ComboDrive"))->currentIndex() >= 0);
        f.ImpostaCartella(radice.filePath(QStringLiteral("archivi/vecchi/")));
        QCOMPARE(f.Cartella(), QDir::cleanPath(radice.filePath(QStringLiteral("archivi/vecchi"))));
        if (mostraFile)
            QCOMPARE(lista->count(), 0);
        // Moving to another folder is not yet a choice: Scelto() turns true only when the dialog
        // is accepted.
        QVERIFY(!f.Scelto());
        f.accept();
        QVERIFY(f.Scelto());
    }
};

QTEST_MAIN(TstComandiPrincipale)
#include "tst_comandiprincipale.moc"
