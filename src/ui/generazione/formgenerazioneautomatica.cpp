/*
 * Drives a dialog that generates a series of systems and prints them, and that prints or deletes
 * systems already stored under a numeric code. The constructor builds both pages, and Prepara
 * fills them from the current system on each show. A run goes from the controls to
 * TParametriGenerazione, through Verifica and the printer choice, then to Esegui, with callbacks
 * set here to print or record a system and to report progress. Both printing paths share
 * PreparaStampa, which in a run must follow the printer choice. Logo is a working copy, taken from
 * the context at construction and written back in done.
 */
#include "ui/generazione/formgenerazioneautomatica.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/contesto.h"
#include "base/cartelle.h"
#include "base/interazione.h"
#include "model/costi.h"
#include "printing/disegnaanteprima.h"
#include "printing/formstampabollette.h"
#include "printing/generazioneautomatica.h"
#include "printing/registratorepagine.h"
#include "printing/scritturapdf.h"
#include "printing/stampantisistema.h"
#include "ui/controlli/graphnumselector.h"
#include "ui/controlli/sceltafile.h"
#include "ui/servizi/adattaform.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/flussostampa.h"
#include "ui/servizi/mostraesito.h"
#include "ui/stampa/formgeneraschstampa.h"
#include "ui/stampa/formselezionalogo.h"

namespace {

// Shown both for a malformed code and for a well-formed one that has no file.
const QString MessaggioCodice = QStringLiteral("Il codice del sistema non è esatto");
// Side in pixels of the label, of its pixmap and of the drawing rectangle; the three must agree
// for the picture to fill the label without clipping or a margin.
constexpr int LatoAnteprima = 78;

QString SiNo(bool si) {
    return si ? QStringLiteral("Si") : QStringLiteral("No");
}

// Tests the two diagonal bits on their own, because uso also carries the row and column bits. The
// case with both bits set has to come first: otherwise a grid using both diagonals would be
// reported as Principali.
QString Diagonali(std::uint8_t uso) {
    const bool principali = uso & TCruciverba::UsaDiagonaliPrincipali;
    const bool secondarie = uso & TCruciverba::UsaDiagonaliSecondarie;
    if (principali && secondarie)
        return QStringLiteral("Tutte");
    if (principali)
        return QStringLiteral("Principali");
    if (secondarie)
        return QStringLiteral("Secondarie");
    return QStringLiteral("Nessuna");
}

} // namespace

TFormGenerazioneAutomatica::TFormGenerazioneAutomatica(TContestoProcesso& contesto,
                                                       TStampantiSistema& stampanti, QWidget* genitore)
    : QDialog(genitore), Contesto(contesto), Stampanti(stampanti) {
    setObjectName(QStringLiteral("FormGenerazioneAutomatica"));
    setWindowTitle(QStringLiteral("Generazione automatica dei cruciverba"));
    Logo.Copia(Contesto.LogoGenerazione());

    Pagine = new QTabWidget(this);
    Pagine->setObjectName(QStringLiteral("PageControl1"));
    Pagine->addTab(CreaPaginaStampa(), QStringLiteral("Cruciverba da Stampare"));
    Pagine->addTab(CreaPaginaMemorizzati(), QStringLiteral("Cruciverba Memorizzati"));
    Pagine->setCurrentIndex(0);
    // Connected after the tabs are added and the first is selected, so building the pages does not
    // call it. Index 1 is the stored page, whose list is read again from the folder each time the
    // user turns to it.
    connect(Pagine, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            RiempiCodici();
    });

    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("BtnChiudi"));
    chiudi->setAutoDefault(false);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::accept);
    auto* aiuto = new QPushButton(QStringLiteral("Aiuto"), this);
    aiuto->setObjectName(QStringLiteral("BtnHelp"));
    aiuto->setAutoDefault(false);
    auto* basso = new QHBoxLayout;
    basso->addStretch(1);
    basso->addWidget(chiudi);
    basso->addWidget(aiuto);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pagine);
    layout->addLayout(basso);

    // Creates the folder with its missing parents and succeeds if it is already there. The second
    // page lists, checks and deletes its codes in this folder.
    QDir().mkpath(CartellaSistemiAutomatici());
    ImpostaAiuto(this, AiutoGenerazioneAutomatica, aiuto);
    // The slip type is passed by reference: GeneraStampaClick hands over the configuration's own
    // Tiposchedina, so a change made through it is what PreparaStampa reads afterwards. The answer
    // is the dialog's Stampato, not the result of exec.
    ScegliStampante = [this](qint32& tipo) {
        TFormGeneraSchStampa dialogo(Stampanti, tipo, this);
        dialogo.exec();
        return dialogo.Stampato;
    };
    MostraLogo();
    AdattaForm(this);
}

TFormGenerazioneAutomatica::~TFormGenerazioneAutomatica() = default;

QWidget* TFormGenerazioneAutomatica::CreaPaginaStampa() {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabSheet1"));

    NumSist = new QSpinBox(pagina);
    NumSist->setObjectName(QStringLiteral("NumSist"));
    NumSist->setRange(TParametriGenerazione::MinimoSistemi, TParametriGenerazione::MassimoSistemi);
    NumSist->setValue(5);
    // Must exist before the radio buttons are made, because the caption of RadioScelta is built
    // from its value, 18 at the start.
    SpinNumNum = new QSpinBox(pagina);
    SpinNumNum->setObjectName(QStringLiteral("SpinNumNum"));
    SpinNumNum->setRange(TParametriGenerazione::MinimoNumeri, TParametriGenerazione::MassimoNumeri);
    SpinNumNum->setValue(18);
    CheckSoloCed = new QCheckBox(QStringLiteral("Stampa solo la cedola e memorizza lo sviluppo"), pagina);
    CheckSoloCed->setObjectName(QStringLiteral("CheckSoloCed"));
    auto* quantita = new QFormLayout;
    auto* etichettaSist = new QLabel(QStringLiteral("Cruciverba da &generare"), pagina);
    etichettaSist->setBuddy(NumSist);
    auto* etichettaNum = new QLabel(QStringLiteral("&Quantità di numeri da inserire nello schema"), pagina);
    etichettaNum->setBuddy(SpinNumNum);
    quantita->addRow(etichettaSist, NumSist);
    quantita->addRow(etichettaNum, SpinNumNum);
    quantita->addRow(CheckSoloCed);

    // The grid's characteristics and its picture.
    auto* caratteristiche =
        new QGroupBox(QStringLiteral("Caratteristiche dei cruciverba da generare"), pagina);
    // Makes a value label with no text yet; Prepara writes the text on each show, so nothing about
    // the system is read while the page is being built.
    const auto valore = [caratteristiche](const char* nome) {
        auto* l = new QLabel(caratteristiche);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    LabelDim = valore("LabelDim");
    LabelFisse = valore("LabelFisse");
    LabelOriz = valore("LabelOriz");
    LabelVert = valore("LabelVert");
    LabelDiag = valore("LabelDiag");
    LabelCosto = valore("LabelCosto");
    LabelSv = valore("LabelSv");
    auto* etichette = new QFormLayout;
    etichette->addRow(QStringLiteral("Dimensioni : "), LabelDim);
    etichette->addRow(QStringLiteral("Fisse :"), LabelFisse);
    etichette->addRow(QStringLiteral("Combinazioni Orizzontali :"), LabelOriz);
    etichette->addRow(QStringLiteral("Combinazioni verticali :"), LabelVert);
    etichette->addRow(QStringLiteral("Diagonali utilizzate : "), LabelDiag);
    etichette->addRow(QStringLiteral("Costo : "), LabelCosto);
    etichette->addRow(QStringLiteral("Sviluppo :"), LabelSv);
    auto* cornice = new QFrame(caratteristiche);
    cornice->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Anteprima = new QLabel(cornice);
    Anteprima->setObjectName(QStringLiteral("Anteprima"));
    Anteprima->setFixedSize(LatoAnteprima, LatoAnteprima);
    auto* layoutCornice = new QVBoxLayout(cornice);
    layoutCornice->setContentsMargins(2, 2, 2, 2);
    layoutCornice->addWidget(Anteprima);
    auto* layoutCar = new QHBoxLayout(caratteristiche);
    layoutCar->addLayout(etichette, 1);
    layoutCar->addWidget(cornice, 0, Qt::AlignTop);

    // The techniques and the board of numbers.
    auto* tecniche = new QGroupBox(QStringLiteral("Tecnica di estrazione dei numeri"), pagina);
    RadioCasuale = new QRadioButton(QStringLiteral("Casuale"), tecniche);
    RadioCasuale->setObjectName(QStringLiteral("RadioCasuale"));
    RadioCasuale->setChecked(true);
    RadioScelta = new QRadioButton(TGenerazioneAutomatica::TestoScelta(SpinNumNum->value()), tecniche);
    RadioScelta->setObjectName(QStringLiteral("RadioScelta"));
    RadioStatistica = new QRadioButton(QStringLiteral("Statistica"), tecniche);
    RadioStatistica->setObjectName(QStringLiteral("RadioStatistica"));
    ProSelector = new TGraphNumSelector(tecniche);
    ProSelector->setObjectName(QStringLiteral("ProSelector"));
    ProSelector->SetColCount(5);
    ProSelector->SetRowCount(4);
    ProSelector->SetDefaultColWidth(34);
    ProSelector->SetDefaultRowHeight(32);
    ProSelector->SetMaxNumeri(NumeriDelGioco);
    ProSelector->SetColoreSelezionati(Qt::white);
    ProSelector->SetColoreSfondoSelezionati(QColor(0, 128, 255));
    ProSelector->SetColoreSelezionabili(Qt::black);
    ProSelector->SetColoreDisabilitati(QColor(128, 128, 128));
    ProSelector->SetColoreSfondo(Qt::white);
    ProSelector->SetUsaCursore(false);
    ProSelector->setFont(QFont(QStringLiteral("Times New Roman"), 11));
    // Numbers start at 1, so the loop includes NumeriDelGioco itself. The whole set is made
    // selectable once here; later the board is switched on and off as a whole and this set is not
    // touched again.
    TCombinazione tutti;
    for (int n = 1; n <= NumeriDelGioco; ++n)
        tutti.Aggiungi(static_cast<std::uint8_t>(n));
    ProSelector->ImpostaSelezionabili(tutti);
    LabelNum = new QLabel(tecniche);
    LabelNum->setObjectName(QStringLiteral("LabelNum"));
    auto* radio = new QVBoxLayout;
    radio->addWidget(RadioCasuale);
    radio->addWidget(RadioScelta);
    radio->addWidget(RadioStatistica);
    radio->addStretch(1);
    auto* inseriti = new QHBoxLayout;
    inseriti->addWidget(new QLabel(QStringLiteral("Inseriti :"), tecniche));
    inseriti->addWidget(LabelNum, 1);
    radio->addLayout(inseriti);
    auto* layoutTec = new QHBoxLayout(tecniche);
    layoutTec->addLayout(radio, 1);
    layoutTec->addWidget(ProSelector, 0, Qt::AlignTop);

    // The stubs' logo and the run.
    auto* gruppoLogo = new QGroupBox(QStringLiteral("Logo sulle cedoline"), pagina);
    EditLogo = new QLineEdit(gruppoLogo);
    EditLogo->setObjectName(QStringLiteral("EditLogo"));
    EditLogo->setReadOnly(true);
    BtnSelLogo = new QPushButton(QStringLiteral("..."), gruppoLogo);
    BtnSelLogo->setObjectName(QStringLiteral("BtnSelLogo"));
    BtnSelLogo->setAutoDefault(false);
    BtnSelLogo->setToolTip(QStringLiteral("Scegli il logo delle cedoline"));
    auto* layoutLogo = new QHBoxLayout(gruppoLogo);
    layoutLogo->addWidget(EditLogo, 1);
    layoutLogo->addWidget(BtnSelLogo);
    GeneraStampa = new QPushButton(QStringLiteral("Stampa"), pagina);
    GeneraStampa->setObjectName(QStringLiteral("GeneraStampa"));
    GeneraStampa->setAutoDefault(false);
    auto* riga = new QHBoxLayout;
    riga->addWidget(gruppoLogo, 1);
    riga->addWidget(GeneraStampa, 0, Qt::AlignBottom);

    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(quantita);
    layout->addWidget(caratteristiche);
    layout->addWidget(tecniche);
    layout->addLayout(riga);

    // The signals are connected after the initial values are set, so building the page runs none
    // of these handlers. Prepara calls the first three by hand to bring the labels and the board
    // into line.
    connect(ProSelector, &TGraphNumSelector::OnChange, this, &TFormGenerazioneAutomatica::ProSelectorChange);
    connect(SpinNumNum, &QSpinBox::valueChanged, this, &TFormGenerazioneAutomatica::SpinNumNumChange);
    // Moving from one radio to another sends toggled twice, once for the button released and once
    // for the button chosen. The handler ignores the argument and reads RadioScelta again, so the
    // repeated call does no harm.
    for (QRadioButton* r : {RadioCasuale, RadioScelta, RadioStatistica})
        connect(r, &QRadioButton::toggled, this, &TFormGenerazioneAutomatica::RadioCasualeClick);
    connect(BtnSelLogo, &QPushButton::clicked, this, &TFormGenerazioneAutomatica::BtnSelLogoClick);
    connect(GeneraStampa, &QPushButton::clicked, this, &TFormGenerazioneAutomatica::GeneraStampaClick);
    return pagina;
}

// Builds the page of stored systems. The list stays empty here: it is filled when the page is
// opened, when the code text changes, or by Prepara if this page is already in front.
QWidget* TFormGenerazioneAutomatica::CreaPaginaMemorizzati() {
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TabMemorizzati"));
    EditCodiceSist = new QLineEdit(pagina);
    EditCodiceSist->setObjectName(QStringLiteral("EditCodiceSist"));
    // Limits what can be typed or set to six characters; whether they are digits is checked later,
    // in CodiceEsistente.
    EditCodiceSist->setMaxLength(6);
    QFont courier(QStringLiteral("Courier New"), 12);
    courier.setBold(true);
    EditCodiceSist->setFont(courier);
    auto* etichetta = new QLabel(QStringLiteral("&Codice del sistema "), pagina);
    etichetta->setBuddy(EditCodiceSist);
    ListBoxSistMem = new QListWidget(pagina);
    ListBoxSistMem->setObjectName(QStringLiteral("ListBoxSistMem"));
    ListBoxSistMem->setFont(courier);
    BtnStampaMemorizzati = new QPushButton(QStringLiteral("Stampa"), pagina);
    BtnStampaMemorizzati->setObjectName(QStringLiteral("BtnStampaMemorizzati"));
    BtnStampaMemorizzati->setAutoDefault(false);
    BtnDelete = new QPushButton(QStringLiteral("Elimina"), pagina);
    BtnDelete->setObjectName(QStringLiteral("BtnDelete"));
    BtnDelete->setAutoDefault(false);
    CheckEliminaDopoStampa = new QCheckBox(QStringLiteral("Elimina i sistemi dopo la stampa"), pagina);
    CheckEliminaDopoStampa->setObjectName(QStringLiteral("CheckEliminaDopoStampa"));
    CheckEliminaDopoStampa->setChecked(true);

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(etichetta);
    sinistra->addWidget(EditCodiceSist);
    sinistra->addWidget(ListBoxSistMem, 1);
    auto* destra = new QVBoxLayout;
    destra->addWidget(BtnStampaMemorizzati);
    destra->addWidget(BtnDelete);
    destra->addStretch(1);
    auto* sopra = new QHBoxLayout;
    sopra->addLayout(sinistra, 1);
    sopra->addLayout(destra);
    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(sopra, 1);
    layout->addWidget(CheckEliminaDopoStampa);

    // textChanged also fires for changes made by code, unlike textEdited. ListBoxSistMemClick and
    // EliminaCodice therefore refresh the list just by setting or clearing the text.
    connect(EditCodiceSist, &QLineEdit::textChanged, this, &TFormGenerazioneAutomatica::RiempiCodici);
    connect(ListBoxSistMem, &QListWidget::itemClicked, this,
            &TFormGenerazioneAutomatica::ListBoxSistMemClick);
    connect(BtnDelete, &QPushButton::clicked, this, &TFormGenerazioneAutomatica::BtnDeleteClick);
    connect(BtnStampaMemorizzati, &QPushButton::clicked, this,
            &TFormGenerazioneAutomatica::BtnStampaMemorizzatiClick);
    return pagina;
}

// Fills the labels before the base class handles the event, so a dialog that is hidden and shown
// again takes in any change made to the system in between.
void TFormGenerazioneAutomatica::showEvent(QShowEvent* e) {
    Prepara();
    QDialog::showEvent(e);
}

// Both accept and reject end here, so the logo is kept whichever way the dialog is closed, with
// Chiudi or with Esc.
void TFormGenerazioneAutomatica::done(int r) {
    // The logo chosen here serves the next run.
    Contesto.LogoGenerazione().Copia(Logo);
    QDialog::done(r);
}

// Can be called at any time after construction and repeated freely: it sets the texts and the
// picture anew from the context and leaves the numbers picked, the quantities and the chosen
// technique as they are.
void TFormGenerazioneAutomatica::Prepara() {
    MostraLogo();
    ProSelectorChange();
    SpinNumNumChange();
    RadioCasualeClick();
    const TSistema& s = Contesto.Sistema();
    const TCruciverba& c = s.Cruciverba;
    LabelDim->setText(QString::number(c.Larghezza()) + u'x' + QString::number(c.Altezza()));
    LabelFisse->setText(QString::number(c.NumFisse));
    // The bit test gives an integer that is zero or not, and its conversion to bool picks Si or
    // No; the value of the bit does not matter.
    LabelOriz->setText(SiNo(c.UtilizzoCombinazioni & TCruciverba::UsaRighe));
    LabelVert->setText(SiNo(c.UtilizzoCombinazioni & TCruciverba::UsaColonne));
    LabelDiag->setText(Diagonali(c.UtilizzoCombinazioni));
    LabelCosto->setText(QStringLiteral("€ ") +
                        FormattaImporto(Costo(c, s.Elaborazione, Contesto.ParametriCosto())));
    const TDataElaborazione& e = s.Elaborazione.Data;
    // This text stands for a development that is not a preset. With Preset set, NomeSviluppo
    // receives the same string to write the name into.
    QString sviluppo = QStringLiteral("Riduzione personalizzata");
    if (e.Preset)
        NomeSviluppo(e.Ridotto, e.Ortogonale, e.GaranziaRid, e.GaranziaOrto, sviluppo);
    LabelSv->setText(sviluppo);
    DisegnaAnteprima();
    if (Pagine->currentIndex() == 1)
        RiempiCodici();
}

// Draws on a new pixmap each time. The fill is needed because a new QPixmap has undefined content,
// and the painter is ended before the pixmap is handed to the label. The leading :: on the drawing
// call reaches the free function, which this method's own name would otherwise hide.
void TFormGenerazioneAutomatica::DisegnaAnteprima() {
    QPixmap immagine(LatoAnteprima, LatoAnteprima);
    immagine.fill(QColor(0, 255, 255));
    QPainter p(&immagine);
    TOpzioniAnteprima opzioni;
    opzioni.Rect = QRect(0, 0, LatoAnteprima, LatoAnteprima);
    opzioni.AColori = true;
    ::DisegnaAnteprima(p, Contesto.Sistema().Cruciverba, opzioni);
    p.end();
    Anteprima->setPixmap(immagine);
}

void TFormGenerazioneAutomatica::ProSelectorChange() {
    LabelNum->setText(QString::number(ProSelector->NumeriSelezionati().NumeroDiNumeri));
}

void TFormGenerazioneAutomatica::SpinNumNumChange() {
    RadioScelta->setText(TGenerazioneAutomatica::TestoScelta(SpinNumNum->value()));
}

void TFormGenerazioneAutomatica::RadioCasualeClick() {
    // The picks stay while the board is disabled.
    ProSelector->setEnabled(RadioScelta->isChecked());
}

// ScegliSegno runs before the description is read, so the text describes the logo as that call
// leaves it. Logo itself may be changed by it, not just the text box.
void TFormGenerazioneAutomatica::MostraLogo() {
    Logo.ScegliSegno();
    EditLogo->setText(Logo.Descrizione());
}

void TFormGenerazioneAutomatica::BtnSelLogoClick() {
    // The chooser edits the generation's own logo; the system's logo is left alone.
    SelezionaLogo(Logo, AiutoSelezionaLogo, this);
    MostraLogo();
}

// Fills an existing printing object with what the run and the stored systems have in common. It
// keeps pointers to the context's system and to the cost matrix, not copies, so both must outlive
// stampa. It is const for the dialog, yet it hands out a modifiable system.
void TFormGenerazioneAutomatica::PreparaStampa(TFormStampaBollette& stampa) const {
    TConfigurazione& conf = Contesto.Configurazione();
    TSistema& s = Contesto.Sistema();
    stampa.Sistema = &s;
    stampa.Matrice = &conf.MatriceCostiRO;
    TOpzioniStampa& o = stampa.Opzioni;
    o.TipoSchedina = conf.Tiposchedina;
    // Taken from the slip type and not from a stored setting, so each slip is filled with as many
    // columns as its type allows.
    o.ColonnePerSchedina = TOpzioniStampa::MassimoColonne(conf.Tiposchedina);
    o.Puntata1Euro = s.Puntata1Euro;
    o.Abbonamento = s.Abbonamento;
    o.Pausa = false;
    o.Tutte = true;
    o.CostoGrande = conf.CostoGrande;
    o.StampaConcorso = conf.StampaConcorso;
    o.IntestazioneRicevitoria = conf.DatiRicevitoria.Intestazione;
    o.TelefonoRicevitoria = conf.DatiRicevitoria.Telefono;
    // A PDF choice is stored as a special printer value in the same field. The callers compare
    // against StampantePdf() to tell the two cases apart, so a printer with that same value would
    // be treated as PDF.
    o.Stampante = Stampanti.PdfScelto() ? TOpzioniStampa::StampantePdf() : Stampanti.Selezionata();
}

// Runs the whole series in one call and returns when it ends, fails or is stopped. The order is
// parameters, check, printer, destination file, generation, PDF and report; until Esegui is
// reached, each refusal returns without generating a system.
void TFormGenerazioneAutomatica::GeneraStampaClick() {
    TParametriGenerazione p;
    p.Quanti = NumSist->value(); // read once, before the first system
    p.Numeri = SpinNumNum->value();
    // The radios share a parent and exclude one another, so two tests are enough and Casuale is
    // what remains when neither is checked.
    p.Tecnica = RadioScelta->isChecked()       ? TTecnicaGenerazione::Scelta
                : RadioStatistica->isChecked() ? TTecnicaGenerazione::Statistica
                                               : TTecnicaGenerazione::Casuale;
    // Copied whatever the technique is: picks made earlier stay on the disabled board and are
    // passed along even with Casuale or Statistica, where Tecnica tells that they are not the
    // choice.
    p.Scelti = ProSelector->NumeriSelezionati();
    p.SoloCedola = CheckSoloCed->isChecked();

    TFormStampaBollette stampa(Contesto.Configurazione().TaraturaSchedine);
    TGenerazioneAutomatica generazione(Contesto.Sistema(), stampa, Contesto.Archivio());
    generazione.Logo = Logo;
    // Checked before the printer dialog, so wrong parameters are reported without first asking for
    // a printer and a file.
    const TEsito verifica = generazione.Verifica(p);
    if (!verifica) {
        Interazione().Messaggio(verifica.Errore, TTipoMessaggio::Avviso);
        return;
    }
    // An empty function counts as a refusal; calling it would throw std::bad_function_call.
    // PreparaStampa has to wait until after this call, since it reads the slip type and the
    // selected printer.
    if (!ScegliStampante || !ScegliStampante(Contesto.Configurazione().Tiposchedina))
        return;
    PreparaStampa(stampa);

    // On a printer each system is its own job; without one, the whole run goes into one PDF.
    const bool pdf = stampa.Opzioni.Stampante == TOpzioniStampa::StampantePdf();
    QString filePdf;
    // Collects the pages of the whole series. It is declared outside the branch because the
    // recording callback uses it during Esegui and the PDF is written from it afterwards.
    TRegistratorePagine tutte;
    if (pdf) {
        // Asked before generating, so that cancelling costs nothing: an empty name ends the run
        // with no system made.
        filePdf = ScegliFilePdf(QStringLiteral("Sistemi Automatici.pdf"));
        if (filePdf.isEmpty())
            return;
        // Shows the outcome at once and also returns it, so the generation learns of a failure on
        // this system as well as the user. The printer branch does the same.
        generazione.StampaSistema = [registra =
                                         TGenerazioneAutomatica::RegistraIn(tutte)](TFormStampaBollette& f) {
            const TEsito esito = registra(f);
            MostraEsito(esito);
            return esito;
        };
    } else {
        // The process's printer object, with the properties set in the printer dialog.
        stampa.StampanteScelta = Stampanti.Printer();
        generazione.StampaSistema = [](TFormStampaBollette& f) {
            const TEsito esito = f.Stampa(false);
            MostraEsito(esito);
            return esito;
        };
    }

    // The range runs from 0 to Quanti, so with 5 systems a report of 2 puts the bar at two fifths.
    // The zero minimum duration makes the window appear at once instead of after Qt's usual delay.
    QProgressDialog avanzamento(QStringLiteral("Generazione dei cruciverba..."),
                                QStringLiteral("Ferma dopo questo"), 0, p.Quanti, this);
    avanzamento.setObjectName(QStringLiteral("Avanzamento"));
    avanzamento.setWindowTitle(windowTitle());
    avanzamento.setWindowModality(Qt::WindowModal);
    avanzamento.setMinimumDuration(0);
    avanzamento.setValue(0);
    // processEvents lets the bar repaint and a click on the stop button arrive while the run holds
    // the main thread. The callback answers false after such a click. It captures avanzamento by
    // reference, which works because the dialog lives until the end of this method.
    generazione.Avanzamento = [&avanzamento](int fatti, int quanti) {
        avanzamento.setValue(fatti);
        avanzamento.setLabelText(QStringLiteral("Cruciverba ") + QString::number(fatti) +
                                 QStringLiteral(" di ") + QString::number(quanti));
        QApplication::processEvents();
        return !avanzamento.wasCanceled();
    };
    TRisultatoGenerazione risultato;
    // Events are processed during the run, so the button is disabled to keep a second run from
    // starting inside the first. It is enabled again before the outcome is looked at, which covers
    // the failure return too.
    GeneraStampa->setEnabled(false);
    const TEsito esito = generazione.Esegui(p, risultato);
    GeneraStampa->setEnabled(true);
    avanzamento.reset();
    // A failure of the run as a whole ends here: pages already recorded for the PDF are dropped
    // and no file is written. Failures of single systems are reported further down instead.
    if (!esito) {
        Interazione().Messaggio(esito.Errore, TTipoMessaggio::Errore);
        return;
    }
    // With no page recorded, no file is written and no saved message appears. Otherwise the
    // recorded pages are replayed on the PDF printer in one go, giving a single document for the
    // series.
    if (pdf && tutte.NumeroPagine() > 0) {
        const TEsito scritto = ScriviPdf(filePdf, [&tutte](QPrinter& s) { return tutte.Stampa(s); });
        if (!scritto)
            Interazione().Errore(QStringLiteral("Impossibile Stampare le schedine."), scritto.Errore);
        else
            Interazione().Avviso(MessaggioPdfSalvato(filePdf));
    }
    // An empty summary means there is nothing to tell. Otherwise each failed system adds a line:
    // if the third of five failed, the text gains "Sistema 3: " and its error, while the other
    // four add nothing.
    if (!risultato.Riepilogo().isEmpty()) {
        QString dettagli;
        for (const TSistemaGenerato& g : risultato.Sistemi)
            if (!g.Ok())
                dettagli += QStringLiteral("\nSistema ") + QString::number(g.Progressivo) +
                            QStringLiteral(": ") + g.Errore;
        Interazione().Messaggio(risultato.Riepilogo() + dettagli, TTipoMessaggio::Avviso);
    }
    // Stub-only runs store their columns under new codes, so the list of the second page is
    // refreshed even though that page is not in front.
    if (p.SoloCedola)
        RiempiCodici();
}

// Rebuilds the list from the folder, passing the text typed so far to Codici. Clearing deletes the
// items, so a QListWidgetItem pointer taken before this call is no longer valid after it.
void TFormGenerazioneAutomatica::RiempiCodici() {
    ListBoxSistMem->clear();
    ListBoxSistMem->addItems(
        TGenerazioneAutomatica::Codici(CartellaSistemiAutomatici(), EditCodiceSist->text()));
}

// Copies the clicked code into the edit box. That change refills the list through RiempiCodici and
// deletes voce, so voce must not be used after setText. The refill also loses the selection, which
// is put back when a single code remains.
void TFormGenerazioneAutomatica::ListBoxSistMemClick() {
    QListWidgetItem* voce = ListBoxSistMem->currentItem();
    if (voce == nullptr)
        return;
    EditCodiceSist->setText(voce->text());
    if (ListBoxSistMem->count() == 1)
        ListBoxSistMem->setCurrentRow(0);
}

// Accepts the typed code if it is all digits and its file exists; an empty text fails the pattern,
// which asks for at least one digit. The path is written to file in either case, so callers must
// go by the returned value and not by file.
bool TFormGenerazioneAutomatica::CodiceEsistente(QString& file) {
    // A code is digits only: the text never reaches outside the folder.
    const QString codice = EditCodiceSist->text();
    static const QRegularExpression cifre(QStringLiteral("^\\d+$"));
    file = TGenerazioneAutomatica::FileCodice(CartellaSistemiAutomatici(), codice);
    if (cifre.match(codice).hasMatch() && QFile::exists(file))
        return true;
    Interazione().Messaggio(MessaggioCodice, TTipoMessaggio::Avviso);
    return false;
}

// Deletes the file first, so the refilled list no longer shows it. On failure the code stays in
// the box, where the message takes it from and where the user can try again.
bool TFormGenerazioneAutomatica::EliminaCodice(const QString& file) {
    if (!QFile::remove(file)) {
        Interazione().Messaggio(QStringLiteral("Impossibile eliminare il sistema ") + EditCodiceSist->text(),
                                TTipoMessaggio::Errore);
        return false;
    }
    EditCodiceSist->clear();
    RiempiCodici();
    return true;
}

void TFormGenerazioneAutomatica::BtnDeleteClick() {
    QString file;
    if (CodiceEsistente(file))
        EliminaCodice(file);
}

// Prints one stored system with the columns read from its file and the grid and costs taken from
// the current context. It does not call ScegliStampante: PreparaStampa takes the slip type and the
// printer as they stand.
void TFormGenerazioneAutomatica::BtnStampaMemorizzatiClick() {
    QString file;
    if (!CodiceEsistente(file))
        return;
    TFormStampaBollette stampa(Contesto.Configurazione().TaraturaSchedine);
    PreparaStampa(stampa);
    // The lambda limits the life of attesa to the loading, so it is destroyed before any message
    // box opens. Columns are loaded after PreparaStampa and replace no option set there.
    const TEsito caricato = [&] {
        TCursoreAttesa attesa;
        return stampa.Colonne.CaricaDaFileFN(file);
    }();
    // Two messages follow one another: the first gives the reason, the second names the code.
    // Nothing is printed and the file is kept, whatever the delete box says.
    if (!caricato) {
        Interazione().Messaggio(caricato.Errore, TTipoMessaggio::Errore);
        Interazione().Messaggio(QStringLiteral("Impossibile leggere il sistema ") + EditCodiceSist->text(),
                                TTipoMessaggio::Errore);
        return;
    }
    // The name carries the typed code, for example "Sistema N. 123" for 123. It and the three
    // flags turned off below are all in place before ImpostaTutto is called.
    stampa.NomeDelSistema = QStringLiteral("Sistema N. ") + EditCodiceSist->text();
    stampa.Opzioni.Cedolina = false;
    stampa.CedolaPerProspetto = false;
    stampa.SistemiAutomatici = false;
    stampa.ImpostaTutto();
    if (stampa.Opzioni.Stampante != TOpzioniStampa::StampantePdf())
        stampa.StampanteScelta = Stampanti.Printer();
    // A stored system is deleted only once its playslips were printed.
    if (StampaSchedine(stampa, false) && CheckEliminaDopoStampa->isChecked())
        EliminaCodice(file);
}
