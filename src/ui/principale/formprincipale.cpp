#include "principale/formprincipale.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "cartelle.h"
#include "contesto.h"
#include "controlli/editcruciverba.h"
#include "inserimento/finestrainserimentomanuale.h"
#include "scelta/formcustomrid.h"
#include "schemi/formeditorschemi.h"
#include "inserimento/forminserimentoautomatico.h"
#include "servizi/formsaver.h"
#include "inserimento/formselezionanumeridains.h"
#include "schemi/formselezionaschema.h"
#include "interazione.h"
#include "principale/listapassi.h"
#include "principale/pannellopasso.h"
#include "principale/sfondoaffiancato.h"
#include "valoriprocesso.h"
#include "servizi/aiuto.h"
#include "servizi/argomentiaiuto.h"

TFormPrincipale::TFormPrincipale(TContestoProcesso& contesto, QWidget* parent)
    : QMainWindow(parent), Contesto(contesto) {
    setObjectName(QStringLiteral("FormPrincipale"));
    setWindowTitle(QStringLiteral(" Tessara WinForLife ") + VersioneProgramma());
    CreaComandi();
    ImpostaAiuto(this, AiutoFinestraPrincipale);

    Sfondo = new TSfondoAffiancato(this);
    setCentralWidget(Sfondo);
    ListView = new TListaPassi(Sfondo);
    CaricaSfondo();

    CreaPasso1();
    CreaPasso2();
    PanelStampe = CreaPassoVuoto(3, QStringLiteral("PanelStampe"), QStringLiteral("Stampe"),
                                 QStringLiteral("Le stampe del sistema: prospetto, cedoline, schedine e tabulati."));
    PanelSpoglio = CreaPassoVuoto(4, QStringLiteral("PanelSpoglio"), QStringLiteral("Spoglio"),
                                  QStringLiteral("Lo spoglio del sistema in memoria e dei sistemi su disco."));
    Pannelli = {PanelTipoCruciverba, PanelSelezionaNumeri, PanelStampe, PanelSpoglio};
    for (TPannelloPasso* p : Pannelli)
        p->hide();

    FFormSaver = std::make_unique<TFormSaver>();
    const auto parametri = [this] { return Contesto.ParametriCosto(); };
    const auto aggiornaGriglia = [this] { FInsCruciverba->viewport()->update(); };
    const auto dialogo = [this](TDialogo d) -> TCreaDialogo& { return Dialoghi[static_cast<std::size_t>(d)]; };
    dialogo(TDialogo::ImpostaPersonale) = [this, parametri](QWidget* genitore) {
        return std::make_unique<TFormCustomRid>(Sistema(), parametri, genitore);
    };
    dialogo(TDialogo::InserimentoAutomatico) = [this, aggiornaGriglia](QWidget* genitore) {
        return std::make_unique<TFormInserimentoAutomatico>(Sistema(), Contesto.Archivio(), aggiornaGriglia, genitore);
    };
    dialogo(TDialogo::SelezionaNumeri) = [this, aggiornaGriglia](QWidget* genitore) {
        return std::make_unique<TFormSelezionaNumeriDaIns>(Sistema(), aggiornaGriglia, genitore);
    };
    ScegliSchema = [this, parametri](QWidget* genitore, const QString& attuale) {
        const auto editor = [this, parametri](QWidget* g, const QString& nomeFile) {
            TFormEditorSchemi::Modifica(g, Sistema(), parametri, nomeFile);
        };
        return TFormSelezionaSchema::Scegli(genitore, Sistema(), parametri, attuale, editor);
    };
    AbilitaPulsantiDialoghi();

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

    // Room for the largest panel beside the list, and never less than the documented minimum.
    QSize spazio(LarghezzaMinima, AltezzaMinima);
    for (const TPannelloPasso* p : Pannelli)
        spazio = spazio.expandedTo(QSize(TListaPassi::Larghezza + p->width() + 24, p->height() + 16));
    Sfondo->setMinimumSize(spazio);
}

TFormPrincipale::~TFormPrincipale() = default;

TSistema& TFormPrincipale::Sistema() const {
    return Contesto.Sistema();
}

TCruciverba& TFormPrincipale::Cruciverba() const {
    return Contesto.Sistema().Cruciverba;
}

TPannelloPasso* TFormPrincipale::CreaPassoVuoto(int passo, const QString& nome, const QString& intestazione,
                                                const QString& testo) {
    auto* panel = new TPannelloPasso(nome, intestazione, Sfondo);
    auto* strati = new QVBoxLayout(panel);
    strati->setContentsMargins(16, TPannelloPasso::AltezzaIntestazione + 16, 12, 12);
    auto* descrizione = new QLabel(testo, panel);
    descrizione->setWordWrap(true);
    strati->addWidget(descrizione);
    strati->addStretch();
    auto* navigazione = new QHBoxLayout;
    navigazione->addStretch();
    navigazione->addWidget(PulsanteIndietro(panel, passo));
    navigazione->addWidget(PulsanteAvanti(panel, passo));
    strati->addLayout(navigazione);
    panel->setFixedSize(520, 300);
    return panel;
}

QPushButton* TFormPrincipale::PulsanteIndietro(TPannelloPasso* panel, int passo) {
    auto* b = new QPushButton(QStringLiteral("< Indietro"), panel);
    b->setObjectName(panel->objectName() + QStringLiteral("Indietro"));
    b->setEnabled(passo > 1);
    b->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left)); // only the visible panel's button answers
    connect(b, &QPushButton::clicked, this, [this, passo] { VaiAllaSezione(passo - 1); });
    return b;
}

QPushButton* TFormPrincipale::PulsanteAvanti(TPannelloPasso* panel, int passo) {
    auto* b = new QPushButton(QStringLiteral("Avanti >"), panel);
    b->setObjectName(panel->objectName() + QStringLiteral("Avanti"));
    b->setEnabled(passo < 4);
    b->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    connect(b, &QPushButton::clicked, this, [this, passo] { VaiAllaSezione(passo + 1); });
    return b;
}

void TFormPrincipale::CaricaSfondo() {
    TConfigurazione& configurazione = Contesto.Configurazione();
    if (!QFileInfo::exists(TrovaFile(configurazione.Sfondo)))
        configurazione.Sfondo = Percorso(CartellaSfondi(), QStringLiteral("orang103.bmp"));
    if (!Sfondo->Carica(TrovaFile(configurazione.Sfondo)))
        Interazione().Messaggio(QStringLiteral("Impossibile caricare lo Sfondo"), TTipoMessaggio::Errore);
}

void TFormPrincipale::ImpostaInserimentoManuale(TFinestraInserimentoManuale* finestra) {
    InserimentoManuale = finestra;
    AbilitaPulsantiDialoghi();
}

void TFormPrincipale::ImpostaDialogo(TDialogo dialogo, TCreaDialogo crea) {
    Dialoghi[static_cast<std::size_t>(dialogo)] = std::move(crea);
    AbilitaPulsantiDialoghi();
}

void TFormPrincipale::ImpostaSceltaSchema(TScegliSchema scegli) {
    ScegliSchema = std::move(scegli);
    AbilitaPulsantiDialoghi();
}

void TFormPrincipale::AbilitaPulsantiDialoghi() {
    const auto presente = [this](TDialogo d) { return static_cast<bool>(Dialoghi[static_cast<std::size_t>(d)]); };
    BtnAutomatico->setEnabled(presente(TDialogo::InserimentoAutomatico));
    BtnSelezionaNum->setEnabled(presente(TDialogo::SelezionaNumeri));
    BtnCercaDistribuzione->setEnabled(presente(TDialogo::CercaDistribuzione));
    BtnImpPers->setEnabled(presente(TDialogo::ImpostaPersonale));
    BtnManuale->setEnabled(InserimentoManuale != nullptr);
    BtnSeleziona->setEnabled(RadioConSchema->isChecked() && ScegliSchema);
}

void TFormPrincipale::EseguiDialogo(TDialogo dialogo, bool conFormSaver) {
    const TCreaDialogo& crea = Dialoghi[static_cast<std::size_t>(dialogo)];
    if (!crea)
        return;
    std::unique_ptr<QDialog> d = crea(this);
    if (conFormSaver)
        FFormSaver->RipristinaForm(d.get());
    d->exec();
    if (conFormSaver)
        FFormSaver->SalvaForm(d.get());
}

int TFormPrincipale::SezioneCorrente() const {
    for (std::size_t i = 0; i < Pannelli.size(); ++i)
        if (Pannelli[i] == CurrentPanel && CurrentPanel != nullptr)
            return static_cast<int>(i) + 1;
    return 0;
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
    if (scelta < 0 || scelta > 3)
        return;
    if (InserimentoManuale != nullptr && InserimentoManuale->Visibile())
        InserimentoManuale->Chiudi();
    if (CurrentPanel == PanelTipoCruciverba && CurrentPanel != nullptr && scelta != 0) {
        if (!ControllaTipoCruciverba(14)) {
            Interazione().Messaggio(
                QStringLiteral("Non è possibile creare un cruciverba integrale con combinazioni di lunghezza maggiore di 14"),
                TTipoMessaggio::Avviso);
            VaiAllaSezione(1);
            return;
        }
        if (Cruciverba().CaselleNonValide != 0) {
            Interazione().Messaggio(QStringLiteral("Lo schema selezionato contiene delle caselle non valide"),
                                    TTipoMessaggio::Avviso);
            VaiAllaSezione(1);
            return;
        }
        if (!Sistema().ImpostaColonne(Colonne, false)) {
            VaiAllaSezione(1);
            return;
        }
    }
    CurrentPanel = Pannelli[static_cast<std::size_t>(scelta)];
    switch (scelta) {
    case 0: Scelta_Imposta(); break;
    case 1: Inserimento_Imposta(); break;
    case 2: Stampe_Imposta(); break;
    default: Spoglio_Imposta(); break;
    }
    CentraPanel(CurrentPanel);
    ListView->ImpostaMarcatore(scelta);
    for (TPannelloPasso* p : Pannelli)
        p->setVisible(p == CurrentPanel);
}

bool TFormPrincipale::ControllaTipoCruciverba(int maxL) const {
    const TDataElaborazione& d = Sistema().Elaborazione.Data;
    if (d.Ridotto || d.Ortogonale || !d.Preset || maxL >= TCruciverba::LatoMassimo)
        return true;
    for (int l = maxL + 1; l <= TCruciverba::LatoMassimo; ++l)
        if (Cruciverba().Lunghezze[static_cast<std::size_t>(l)] != 0)
            return false;
    return true;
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

void TFormPrincipale::Stampe_Imposta() {
    Sistema().ImpostaColonne(Colonne, false);
}

void TFormPrincipale::Spoglio_Imposta() {}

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
    FInsCruciverba->SetCruciverba(&Cruciverba());
    FInsCruciverba->SetEditSchemaMode(false);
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
    if (!riga.contains(QStringLiteral("browseurl=")))
        return;
    ApriIndirizzo(riga.mid(10));
    nota.remove();
}

int TFormPrincipale::IndiceDaUna() const {
    return ComboAbbonamento->currentIndex();
}

void TFormPrincipale::ImpostaIndiceDaUna(int indice) {
    ComboAbbonamento->setCurrentIndex(indice >= 0 && indice < ComboAbbonamento->count() ? indice : -1);
}
