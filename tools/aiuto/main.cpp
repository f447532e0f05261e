// genera_immagini_aiuto CARTELLA [DATI]: the pictures of the help pages, taken from the program's
// own windows under the offscreen platform. The program runs on a temporary data root with the
// shipped data (DATI, by default the source tree's data folder), goes through the first two steps
// of a system and the checks of step 4, and grabs each window into CARTELLA as a PNG. Run it again
// whenever a window changes.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QToolButton>

#include <cstdio>
#include <functional>

#include "app/configurazione.h"
#include "app/contesto.h"
#include "app/depositosegreti.h"
#include "base/cartelle.h"
#include "base/interazione.h"
#include "printing/stampantisistema.h"
#include "ui/controlli/casselector.h"
#include "ui/generazione/formgenerazioneautomatica.h"
#include "ui/impostazioni/formdatiricevitoria.h"
#include "ui/inserimento/forminserimentoautomatico.h"
#include "ui/inserimento/forminserimentomanuale.h"
#include "ui/inserimento/formselezionanumeridains.h"
#include "ui/principale/formprincipale.h"
#include "ui/principale/programma.h"
#include "ui/scelta/formcustomrid.h"
#include "ui/schemi/formeditorschemi.h"
#include "ui/schemi/formselezionaschema.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/finestraaiuto.h"
#include "ui/spoglio/formcercadistribuzione.h"
#include "ui/spoglio/formprobabilita.h"
#include "ui/spoglio/formspoglio.h"
#include "ui/stampa/formselezionalogo.h"

namespace {

bool CopiaCartella(const QString& da, const QString& a) {
    QDirIterator it(da, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString destinazione = a + u'/' + QDir(da).relativeFilePath(file);
        QDir().mkpath(QFileInfo(destinazione).path());
        if (!QFile::copy(file, destinazione))
            return false;
    }
    return true;
}

// Lets the window lay itself out and paint before it is grabbed.
void Attendi() {
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

class TFoto {
public:
    explicit TFoto(QString cartella) : Cartella(std::move(cartella)) {}
    bool Scatta(QWidget* w, const QString& nome) {
        w->show();
        Attendi();
        const QString file = QDir(Cartella).filePath(nome + QStringLiteral(".png"));
        const bool ok = w->grab().save(file, "PNG");
        QTextStream(stdout) << (ok ? "scritta " : "impossibile scrivere ") << file << '\n';
        Riuscite = Riuscite && ok;
        return ok;
    }
    bool Riuscite = true;

private:
    QString Cartella;
};

QAbstractButton* Pulsante(QWidget* w, const QString& nome) {
    auto* b = w->findChild<QAbstractButton*>(nome);
    if (!b)
        std::fprintf(stderr, "manca il pulsante %s\n", qPrintable(nome));
    return b;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList argomenti = QApplication::arguments();
    if (argomenti.size() < 2 || argomenti.size() > 3) {
        std::fputs("uso: genera_immagini_aiuto CARTELLA [DATI]\n", stderr);
        return 2;
    }
    // Start-up moves the current folder, so both paths are made absolute first.
    const QString uscita = QFileInfo(argomenti.at(1)).absoluteFilePath();
    const QDir dati(
        QFileInfo(argomenti.size() == 3 ? argomenti.at(2) : QStringLiteral(WFL_DATI)).absoluteFilePath());
    if (!QDir().mkpath(uscita)) {
        std::fprintf(stderr, "impossibile creare %s\n", qPrintable(uscita));
        return 1;
    }

    // A fresh installation on a temporary root, so the pictures never show the user's own data.
    QTemporaryDir radice;
    ImpostaRadici({radice.filePath(QStringLiteral("local")), radice.filePath(QStringLiteral("roaming")),
                   radice.filePath(QStringLiteral("documenti"))});
    const QString programma = radice.filePath(QStringLiteral("programma"));
    ImpostaCartellaProgramma(programma);
    for (const auto& [da, a] : {std::pair{QStringLiteral("matrici"), QStringLiteral("Matrici")},
                                std::pair{QStringLiteral("Schemi"), QStringLiteral("Schemi")},
                                std::pair{QStringLiteral("Immagini"), QStringLiteral("Immagini")}})
        if (!CopiaCartella(dati.filePath(da), programma + u'/' + a)) {
            std::fprintf(stderr, "impossibile copiare %s\n", qPrintable(dati.filePath(da)));
            return 1;
        }
    QFile::copy(dati.filePath(QStringLiteral("language.txt")), programma + QStringLiteral("/language.txt"));
    // An empty archive: the pictures show the windows, not somebody's draws.
    QDir().mkpath(CartellaConcorsi());
    QFile archivio(CartellaConcorsi() + QStringLiteral("/EstrazioniWinForLifeC.dat"));
    archivio.open(QIODevice::WriteOnly);
    archivio.close();

    TInterazioneConsole interazione;
    InstallaInterazione(&interazione);
    TDepositoMemoria segreti;
    TStampantiElenco stampanti({QStringLiteral("Stampante")});
    TContestoProcesso contesto(segreti, stampanti);
    const TEsitoAvvio esito = contesto.Avvia(programma + QStringLiteral("/tessara"));
    if (!esito.Ok) {
        std::fprintf(stderr, "avvio non riuscito: %s\n", qPrintable(esito.Errore));
        return 1;
    }
    const auto parametri = [&contesto] { return contesto.ParametriCosto(); };
    TSistema& sistema = contesto.Sistema();
    TFoto foto(uscita);

    TFinestreProgramma finestre(contesto, {});
    for (const auto& crea : finestre.Creatori())
        crea();
    TFormPrincipale* principale = finestre.FormPrincipale();
    principale->setWindowState(Qt::WindowNoState);
    principale->show();
    principale->resize(900, 620);
    Attendi();

    // Step 1: a 10 x 10 grid, rows and columns, reduced with the guarantee of eight.
    if (auto* ridotto = Pulsante(principale, QStringLiteral("SpeedRidotto")))
        ridotto->click();
    if (auto* garanzia = principale->findChild<QComboBox*>(QStringLiteral("ComboGaranzia"))) {
        const int otto = garanzia->findText(QStringLiteral("Otto con 10 Estratti"));
        garanzia->setCurrentIndex(otto);
        emit garanzia->activated(otto);
    }
    foto.Scatta(principale, QStringLiteral("passo1"));

    // Step 2 through the automatic insertion, as a user would fill the grid.
    const auto aggiorna = [principale] { principale->AggiornaTabellaPresenze(); };
    {
        TFormInserimentoAutomatico automatico(sistema, contesto.Archivio(), aggiorna, principale);
        foto.Scatta(&automatico, QStringLiteral("inserimento-automatico"));
        if (auto* inserisci = Pulsante(&automatico, QStringLiteral("BtnInserisci")))
            inserisci->click();
    }
    principale->VaiAllaSezione(2);
    Attendi();
    foto.Scatta(principale, QStringLiteral("passo2"));
    {
        TFormSelezionaNumeriDaIns seleziona(sistema, aggiorna, principale);
        foto.Scatta(&seleziona, QStringLiteral("seleziona-numeri"));
    }
    if (TFormInserimentoManuale* manuale = finestre.FormInserimentoManuale()) {
        foto.Scatta(manuale, QStringLiteral("inserimento-manuale"));
        manuale->hide();
    }

    // Step 3 on both pages, the logo chooser and the automatic generation, on the filled grid.
    principale->VaiAllaSezione(3);
    Attendi();
    foto.Scatta(principale, QStringLiteral("passo3"));
    if (auto* pagine = principale->findChild<QTabWidget*>(QStringLiteral("PageControlStampe"))) {
        pagine->setCurrentIndex(1);
        Attendi();
        foto.Scatta(principale, QStringLiteral("passo3-schedine"));
        pagine->setCurrentIndex(0);
    }
    {
        TLogoProspetto logo = sistema.LogoProspetto;
        TFormSelezionaLogo scelta(logo, AiutoSelezionaLogo, principale);
        foto.Scatta(&scelta, QStringLiteral("seleziona-logo"));
    }
    {
        TFormGenerazioneAutomatica generazione(contesto, stampanti, principale);
        generazione.Prepara();
        foto.Scatta(&generazione, QStringLiteral("generazione"));
    }

    // Step 4 with the system saved in the systems folder, the check of the current system against
    // one winning combination, and the best-distribution search before it starts.
    sistema.Salva(Percorso(CartellaSistemi(), QStringLiteral("Esempio.TSY")));
    principale->VaiAllaSezione(4);
    Attendi();
    foto.Scatta(principale, QStringLiteral("passo4"));
    {
        TFormSpoglio spoglio(sistema, contesto.Configurazione().ColonnePerSchedina(), QString(), principale);
        TCombinazione vincente;
        for (int n : {2, 3, 5, 7, 9, 11, 13, 15, 17, 19})
            vincente.Aggiungi(static_cast<std::uint8_t>(n));
        spoglio.Entrata()->ImpostaValori(vincente);
        foto.Scatta(&spoglio, QStringLiteral("spoglio"));
    }
    {
        TFormCercaDistribuzione cerca(sistema, contesto.Archivio(), QString(), principale);
        foto.Scatta(&cerca, QStringLiteral("cerca-distribuzione"));
    }
    {
        T_GestoreListaColonne colonne;
        sistema.SviluppaColonne(colonne);
        TFormProbabilita probabilita(colonne.Maschere(),
                                     TCalcoloProbabilita::NumeriDelSistema(sistema.Cruciverba),
                                     sistema.NomeSistema, nullptr, 0.0, principale);
        probabilita.Avvia();
        while (!probabilita.Calcolato() && probabilita.InCorso())
            Attendi();
        foto.Scatta(&probabilita, QStringLiteral("probabilita"));
    }

    // The dialogs of step 1 and the shop data.
    {
        TFormSelezionaSchema scelta(
            sistema, parametri, [](QWidget*, const QString&) {}, principale);
        scelta.resize(scelta.sizeHint());
        foto.Scatta(&scelta, QStringLiteral("seleziona-schema"));
    }
    {
        TFormEditorSchemi editor(sistema, parametri, principale);
        editor.NomeFile = Percorso(CartellaSchemi(), QStringLiteral("Diamante.Tsk"));
        foto.Scatta(&editor, QStringLiteral("editor-schemi"));
        editor.Modificato = false;
    }
    {
        TFormCustomRid personale(sistema, parametri, principale);
        foto.Scatta(&personale, QStringLiteral("personalizzazione"));
    }
    {
        T_DatiRicevitoria& negozio = contesto.Configurazione().DatiRicevitoria;
        negozio.Intestazione = QStringLiteral("Ricevitoria del Corso");
        negozio.Indirizzo = QStringLiteral("Corso Garibaldi 12");
        negozio.Citta = QStringLiteral("Valdoria");
        negozio.Telefono = QStringLiteral("0123 456789");
        TFormDatiRicevitoria ricevitoria(contesto.Configurazione(), principale);
        foto.Scatta(&ricevitoria, QStringLiteral("dati-ricevitoria"));
    }

    // The help window itself, on the page of the main window.
    {
        TFinestraAiuto aiuto(dati.filePath(QStringLiteral("aiuto")));
        aiuto.resize(760, 560);
        aiuto.Apri(14);
        foto.Scatta(&aiuto, QStringLiteral("finestra-aiuto"));
    }
    principale->hide();
    sistema.Modificato = false;
    return foto.Riuscite ? 0 : 1;
}
