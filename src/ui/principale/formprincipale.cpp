#include "ui/principale/formprincipale.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>

#include "app/configurazione.h"
#include "app/contesto.h"
#include "app/notifichesistema.h"
#include "base/cartelle.h"
#include "base/indirizzi.h"
#include "base/interazione.h"
#include "base/valoriprocesso.h"
#include "ui/controlli/editcruciverba.h"
#include "ui/inserimento/finestrainserimentomanuale.h"
#include "ui/principale/listapassi.h"
#include "ui/principale/passoinserimento.h"
#include "ui/principale/passoscelta.h"
#include "ui/principale/passospoglio.h"
#include "ui/principale/passostampe.h"
#include "ui/principale/sfondoaffiancato.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/formsaver.h"
#include "ui/servizi/layoutbarre.h"

TFormPrincipale::TFormPrincipale(TContestoProcesso& contesto, QWidget* parent)
    : QMainWindow(parent), Contesto(contesto), FFormSaver(std::make_unique<TFormSaver>()) {
    setObjectName(QStringLiteral("FormPrincipale"));
    setWindowTitle(QStringLiteral(" Tessara WinForLife ") + VersioneProgramma());
    CreaComandi();
    TLayoutBarre::Ripristina(*this, TrovaFile(TConfigurazione::PercorsoFile()));
    ImpostaAiuto(this, AiutoFinestraPrincipale);

    Sfondo = new TSfondoAffiancato(this);
    setCentralWidget(Sfondo);
    ListView = new TListaPassi(Sfondo);
    CaricaSfondo();

    PassoScelta = new TPassoScelta(Contesto, Notifiche(), Sfondo);
    PassoInserimento = new TPassoInserimento(Contesto, Notifiche(), *FFormSaver, Sfondo);
    PassoStampe = new TPassoStampe(Contesto, Sfondo);
    PassoSpoglio = new TPassoSpoglio(Contesto, *FFormSaver, Sfondo);
    Passi = {PassoScelta, PassoInserimento, PassoStampe, PassoSpoglio};
    for (TPasso* p : Passi) {
        p->hide();
        connect(p, &TPasso::RichiestaPasso, this, &TFormPrincipale::VaiAllaSezione);
    }
    connect(PassoInserimento, &TPasso::Ridimensionato, this, &TFormPrincipale::PannelloRidimensionato);
    connect(&Notifiche(), &TNotificheSistema::SistemaCambiato, this, &TFormPrincipale::ImpostaTutto);
    connect(&Notifiche(), &TNotificheSistema::SistemaSalvato, this, &TFormPrincipale::ImpostaTutto);

    // A click or the arrow keys change the step; a click on the current entry prepares it again.
    connect(ListView, &QListWidget::currentRowChanged, this, [this] {
        if (!CambiandoSezione)
            CambiaSezione();
    });
    connect(ListView, &QListWidget::itemClicked, this, [this](QListWidgetItem* voce) {
        if (!CambiandoSezione && CurrentPanel != nullptr && ListView->row(voce) == SezioneCorrente() - 1)
            CambiaSezione();
    });
    connect(Sfondo, &TSfondoAffiancato::Ridimensionato, this, &TFormPrincipale::Centra);

    // Room for the largest panel beside the list, and never less than the window's minimum.
    QSize spazio(LarghezzaMinima, AltezzaMinima);
    for (const TPasso* p : Passi)
        spazio = spazio.expandedTo(QSize(TListaPassi::Larghezza + p->width() + 24, p->height() + 16));
    Sfondo->setMinimumSize(spazio);
}

TFormPrincipale::~TFormPrincipale() = default;

TSistema& TFormPrincipale::Sistema() const {
    return Contesto.Sistema();
}

void TFormPrincipale::CaricaSfondo() {
    TConfigurazione& configurazione = Contesto.Configurazione();
    // Only a regular file is opened: a FIFO or a device named here would hold the program at start.
    if (!QFileInfo(TrovaFile(configurazione.Sfondo)).isFile())
        configurazione.Sfondo = Percorso(CartellaSfondi(), QStringLiteral("orang103.bmp"));
    if (!Sfondo->Carica(TrovaFile(configurazione.Sfondo)))
        Interazione().Messaggio(QStringLiteral("Impossibile caricare lo Sfondo"), TTipoMessaggio::Errore);
}

void TFormPrincipale::ImpostaInserimentoManuale(TFinestraInserimentoManuale* finestra) {
    PassoInserimento->ImpostaInserimentoManuale(finestra);
}

TEditCruciverba* TFormPrincipale::InsCruciverba() const {
    return PassoInserimento->InsCruciverba();
}

QComboBox* TFormPrincipale::ComboFisse() const {
    return PassoScelta->ComboFisse();
}

int TFormPrincipale::SezioneCorrente() const {
    return CurrentPanel != nullptr ? CurrentPanel->Numero() : 0;
}

void TFormPrincipale::VaiAllaSezione(int n) {
    {
        const QSignalBlocker blocco(ListView);
        CambiandoSezione = true;
        ListView->setCurrentRow(n - 1);
        CambiandoSezione = false;
    }
    CambiaSezione();
}

void TFormPrincipale::CambiaSezione() {
    const int scelta = ListView->currentRow();
    if (scelta < 0 || scelta >= static_cast<int>(Passi.size()))
        return;
    TFinestraInserimentoManuale* manuale = PassoInserimento->InserimentoManuale();
    if (manuale != nullptr && manuale->Visibile())
        manuale->Chiudi();
    TPasso* prossimo = Passi[static_cast<std::size_t>(scelta)];
    if (CurrentPanel != nullptr && CurrentPanel != prossimo &&
        !CurrentPanel->PuoLasciare(prossimo->Numero())) {
        VaiAllaSezione(CurrentPanel->Numero());
        return;
    }
    CurrentPanel = prossimo;
    CurrentPanel->Prepara();
    CentraPanel(CurrentPanel);
    ListView->ImpostaMarcatore(scelta);
    for (TPasso* p : Passi)
        p->setVisible(p == CurrentPanel);
}

TNotificheSistema& TFormPrincipale::Notifiche() {
    return Contesto.Notifiche();
}

void TFormPrincipale::AggiornaTabellaPresenze() {
    PassoInserimento->AggiornaTabellaPresenze();
}

void TFormPrincipale::Scelta_Imposta() {
    PassoScelta->Prepara();
}

void TFormPrincipale::Inserimento_Imposta() {
    PassoInserimento->Prepara();
}

void TFormPrincipale::Stampe_Imposta() {
    PassoStampe->Prepara();
}

void TFormPrincipale::Spoglio_Imposta() {
    PassoSpoglio->Prepara();
}

bool TFormPrincipale::ControllaTipoCruciverba(int maxL) const {
    return PassoScelta->ControllaTipoCruciverba(maxL);
}

void TFormPrincipale::CentraPanel(QWidget* panel) {
    if (panel == nullptr)
        return;
    // Centred in the client area right of the list; the area's minimum size keeps it clear of the
    // list and of the top edge.
    const int destraLista = ListView->x() + ListView->width();
    const int left = destraLista + (Sfondo->width() - panel->width() - ListView->width() - 4) / 2;
    const int top = (Sfondo->height() - panel->height()) / 2;
    panel->move(std::max(left, destraLista + 8), std::max(top, 8));
}

void TFormPrincipale::Centra() {
    ListView->setFixedHeight(Sfondo->height());
    CentraPanel(CurrentPanel);
}

// Step 2 grows with the grid: the window keeps at least its minimum size and the step stays centred.
void TFormPrincipale::PannelloRidimensionato() {
    if (width() < LarghezzaMinima)
        resize(LarghezzaMinima, height());
    if (height() < AltezzaMinima)
        resize(width(), AltezzaMinima);
    CentraPanel(CurrentPanel);
}

void TFormPrincipale::ImpostaTutto() {
    setWindowTitle(QStringLiteral(" Tessara WinForLife ") + VersioneProgramma() + QStringLiteral(" - ") +
                   QFileInfo(Sistema().NomeSistema).completeBaseName());
}

void TFormPrincipale::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!PrimaVolta)
        return;
    PrimaVolta = false;
    PrimaVisualizzazione();
}

void TFormPrincipale::PrimaVisualizzazione() {
    TEditCruciverba* griglia = InsCruciverba();
    griglia->SetCruciverba(&Sistema().Cruciverba);
    griglia->SetEditSchemaMode(false);
    VaiAllaSezione(1);
    ImpostaTutto();
    DoveriDiAvvio();
}

void TFormPrincipale::DoveriDiAvvio() {
    if (Argomenti.size() == 1) {
        CaricaSistema(Argomenti.first());
    }

    QFile nota(Percorso(CartellaDati(), QStringLiteral("postupdate.txt")));
    if (!nota.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QString riga = QString::fromLatin1(nota.readLine()).remove(u'\r').remove(u'\n');
    nota.close();
    // Only a web page is opened; a note naming anything else is left alone, file and all.
    const QUrl pagina = IndirizzoNotaAggiornamento(riga);
    if (pagina.isEmpty())
        return;
    ApriIndirizzo(pagina.toString());
    nota.remove();
}
