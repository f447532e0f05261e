/*
 * Builds the options page of the summary sheet and turns its controls into a print, a PDF file or
 * a preview. Prepara loads the current system with ChangeEnabled off, so that filling the controls
 * does not write back; later edits of the draw number and date go straight into the system, while
 * layout, serial numbers and copies reach a job only when it starts. Stampa makes its checks, has
 * PreparaLavoro copy controls and configuration into Bollette and the TStampaProspetto, then picks
 * one of three outputs. PreparaLavoro must run for each job, because Bollette is kept between
 * them.
 */
#include "ui/stampa/paginaprospetto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/contesto.h"
#include "base/interazione.h"
#include "base/tdate.h"
#include "model/gestorelistacolonne.h"
#include "printing/formstampabollette.h"
#include "printing/registratorepagine.h"
#include "printing/scritturapdf.h"
#include "printing/stampaprospetto.h"
#include "ui/controlli/anteprima.h"
#include "ui/controlli/sceltafile.h"
#include "ui/scelta/formcommento.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/mostraesito.h"
#include "ui/stampa/formimpostatabulato.h"
#include "ui/stampa/formselezionalogo.h"
#include "ui/stampa/gruppostampante.h"

namespace {

// Returns the same pointer, so that a widget is created, named and stored in one expression.
// AbilitaStampa looks its buttons up by these names.
template <typename T> T* Nominato(T* w, const QString& nome) {
    w->setObjectName(nome);
    return w;
}

} // namespace

// The context, the printer group and the columns are kept as references; Bollette is owned here.
// Signals are connected after the widgets have their ranges and first values, so none of that
// set-up reaches the handlers and the system stays as it was.
TPaginaProspetto::TPaginaProspetto(TContestoProcesso& contesto, TGruppoStampante& stampante,
                                   T_GestoreListaColonne& colonne, QWidget* genitore)
    : QWidget(genitore), Contesto(contesto), Stampante(stampante), Colonne(colonne),
      Bollette(std::make_unique<TFormStampaBollette>(contesto.Configurazione().TaraturaSchedine)) {
    auto* strati = new QGridLayout(this);

    // Layout.
    auto* formato = new QGroupBox(QStringLiteral("Tipo di stampa"), this);
    auto* gFormato = new QGridLayout(formato);
    // Radio buttons exclude each other within one parent, so the layout radios in this box and the
    // copy radios in theirs are two independent choices.
    RadioA4 =
        Nominato(new QRadioButton(QStringLiteral("Stampa su Foglio A4"), formato), QStringLiteral("RadioA4"));
    RadioCedA4 =
        Nominato(new QRadioButton(QStringLiteral("Cedolina su A4"), formato), QStringLiteral("RadioCedA4"));
    ComboNumCed = Nominato(new QComboBox(formato), QStringLiteral("ComboNumCed"));
    // The order of the entries matters: PreparaLavoro reads index 1 as four stubs and anything
    // else as three.
    ComboNumCed->addItems({QStringLiteral("3 cedole per foglio"), QStringLiteral("4 cedole per foglio")});
    ComboNumCed->setCurrentIndex(0);
    RadioCed =
        Nominato(new QRadioButton(QStringLiteral("Stampa Cedolina"), formato), QStringLiteral("RadioCed"));
    RadioA4->setChecked(true);
    gFormato->addWidget(RadioA4, 0, 0, 1, 2);
    gFormato->addWidget(RadioCedA4, 1, 0);
    gFormato->addWidget(ComboNumCed, 1, 1);
    gFormato->addWidget(RadioCed, 2, 0, 1, 2);
    CheckCommento = Nominato(new QCheckBox(QStringLiteral("Commento al sistema"), formato),
                             QStringLiteral("CheckCommento"));
    CheckCommento->setChecked(true);
    BtnCommento =
        Nominato(new QPushButton(QStringLiteral("Commento..."), formato), QStringLiteral("BtnCommento"));
    CheckTab =
        Nominato(new QCheckBox(QStringLiteral("Stampa il Tabulato "), formato), QStringLiteral("CheckTab"));
    BtnImp = Nominato(new QPushButton(QStringLiteral("Impostazioni..."), formato), QStringLiteral("BtnImp"));
    gFormato->addWidget(CheckCommento, 3, 0);
    gFormato->addWidget(BtnCommento, 3, 1);
    gFormato->addWidget(CheckTab, 4, 0);
    gFormato->addWidget(BtnImp, 4, 1);
    strati->addWidget(formato, 0, 0, 2, 1);

    // Serial numbers of the playslips.
    auto* progressivo = new QGroupBox(QStringLiteral("Numero Progressivo delle Schedine"), this);
    auto* gProgressivo = new QHBoxLayout(progressivo);
    EditIniziale = Nominato(new QLineEdit(progressivo), QStringLiteral("EditIniziale"));
    EditFinale = Nominato(new QLineEdit(progressivo), QStringLiteral("EditFinale"));
    auto* lIniziale = new QLabel(QStringLiteral("&Iniziale"), progressivo);
    lIniziale->setBuddy(EditIniziale);
    auto* lFinale = new QLabel(QStringLiteral("&Finale"), progressivo);
    lFinale->setBuddy(EditFinale);
    gProgressivo->addWidget(lIniziale);
    gProgressivo->addWidget(EditIniziale);
    gProgressivo->addWidget(lFinale);
    gProgressivo->addWidget(EditFinale);
    strati->addWidget(progressivo, 0, 1);

    // Logo and colour.
    auto* stampe = new QGroupBox(QStringLiteral("Stampe"), this);
    auto* gStampe = new QGridLayout(stampe);
    EditLogo = Nominato(new QLineEdit(stampe), QStringLiteral("EditLogo"));
    EditLogo->setReadOnly(true);
    BtnSelLogo = Nominato(new QPushButton(QStringLiteral("..."), stampe), QStringLiteral("BtnSelLogo"));
    BtnSelLogo->setMaximumWidth(32);
    CheckColore =
        Nominato(new QCheckBox(QStringLiteral("Stampa a Colori"), stampe), QStringLiteral("CheckColore"));
    CheckColore->setChecked(true);
    gStampe->addWidget(new QLabel(QStringLiteral("Stampa logo"), stampe), 0, 0);
    gStampe->addWidget(EditLogo, 0, 1);
    gStampe->addWidget(BtnSelLogo, 0, 2);
    gStampe->addWidget(CheckColore, 1, 0, 1, 3);
    strati->addWidget(stampe, 1, 1);

    // Draw number and date.
    auto* concorso = new QGroupBox(QStringLiteral("Concorso e data"), this);
    auto* gConcorso = new QHBoxLayout(concorso);
    SpinNumConc = Nominato(new QSpinBox(concorso), QStringLiteral("SpinNumConc"));
    // Prepara clamps to the same two limits, so they have to change together.
    SpinNumConc->setRange(1, 366);
    DataConcorso = Nominato(new QDateEdit(concorso), QStringLiteral("DataConcorso"));
    DataConcorso->setCalendarPopup(true);
    DataConcorso->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto* lNum = new QLabel(QStringLiteral("Nº"), concorso);
    lNum->setBuddy(SpinNumConc);
    auto* lDel = new QLabel(QStringLiteral("del"), concorso);
    lDel->setBuddy(DataConcorso);
    gConcorso->addWidget(lNum);
    gConcorso->addWidget(SpinNumConc);
    gConcorso->addWidget(lDel);
    gConcorso->addWidget(DataConcorso, 1);
    strati->addWidget(concorso, 2, 0);

    // Copies.
    auto* copie = new QGroupBox(QStringLiteral("Copie Multiple"), this);
    auto* gCopie = new QGridLayout(copie);
    RadioCopiaPart =
        Nominato(new QRadioButton(QStringLiteral("Stampa una Copia per ogni partecipante"), copie),
                 QStringLiteral("RadioCopiaPart"));
    RadioCopiaPart->setChecked(true);
    RadioSpec = Nominato(new QRadioButton(QStringLiteral("Specifica il numero di Copie"), copie),
                         QStringLiteral("RadioSpec"));
    SpinCopie = Nominato(new QSpinBox(copie), QStringLiteral("SpinCopie"));
    SpinCopie->setRange(1, 120);
    SpinCopie->setValue(1);
    BtnPartecipanti =
        Nominato(new QPushButton(QStringLiteral("Seleziona..."), copie), QStringLiteral("BtnPartecipanti"));
    gCopie->addWidget(RadioCopiaPart, 0, 0, 1, 3);
    gCopie->addWidget(RadioSpec, 1, 0);
    gCopie->addWidget(SpinCopie, 1, 1);
    gCopie->addWidget(BtnPartecipanti, 2, 0, 1, 3, Qt::AlignRight);
    gCopie->setColumnStretch(2, 1);
    strati->addWidget(copie, 2, 1);

    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    StampaBtn = Nominato(new QPushButton(QStringLiteral("Stampa"), this), QStringLiteral("StampaBtn"));
    BtnAnteprima =
        Nominato(new QPushButton(QStringLiteral("Anteprima"), this), QStringLiteral("BtnAnteprima"));
    pulsanti->addWidget(StampaBtn);
    pulsanti->addWidget(BtnAnteprima);
    strati->addLayout(pulsanti, 3, 0, 1, 2);
    strati->setRowStretch(4, 1);

    // clicked is not emitted by setChecked, so code that checks one of these radios must call
    // ImpostaFormato itself.
    for (QRadioButton* r : {RadioA4, RadioCedA4, RadioCed})
        connect(r, &QRadioButton::clicked, this, [this] { ImpostaFormato(); });
    connect(StampaBtn, &QPushButton::clicked, this, [this] { Stampa(true); });
    connect(BtnAnteprima, &QPushButton::clicked, this, [this] { Stampa(false); });
    connect(BtnImp, &QPushButton::clicked, this, [this] { ImpostaTabulato(); });
    connect(BtnPartecipanti, &QPushButton::clicked, this, [this] { Partecipanti(); });
    connect(BtnSelLogo, &QPushButton::clicked, this, &TPaginaProspetto::SelezionaLogo);
    connect(BtnCommento, &QPushButton::clicked, this, [this] {
        TFormCommento dialogo(Contesto.Sistema().Commento, this);
        dialogo.exec();
    });
    // The system is asked for at each change rather than captured once, so an edit lands in the
    // one that is current then.
    connect(SpinNumConc, &QSpinBox::valueChanged, this, [this](int valore) {
        if (ChangeEnabled)
            Contesto.Sistema().NumeroConcorso = valore;
    });
    connect(DataConcorso, &QDateEdit::dateChanged, this, [this](QDate data) {
        if (ChangeEnabled)
            Contesto.Sistema().DataConcorso = TDateDaData(data);
    });
    // The page's help topic; F1 stays the main window's, since a second F1 in the same window would
    // make the key ambiguous and open nothing.
    setProperty("ArgomentoAiuto", static_cast<int>(AiutoProspetto));

    // Both fields start equal to the proposal; that equality is how Prepara later tells untouched
    // numbers from edited ones.
    ProgressivoProposto = TStampaProspetto::NumeroProgressivo(Contesto.Sistema().NumeroConcorso);
    EditIniziale->setText(ProgressivoProposto);
    EditFinale->setText(ProgressivoProposto);
    ImpostaFormato();
}

TPaginaProspetto::~TPaginaProspetto() = default;

// ChangeEnabled stays off until the end, so a clamped number is only displayed: a NumeroConcorso
// of 0 shows as 1, and the system keeps 0 until the user edits the box.
void TPaginaProspetto::Prepara() {
    ChangeEnabled = false;
    TSistema& sistema = Contesto.Sistema();
    SpinNumConc->setValue(qBound(1, sistema.NumeroConcorso, 366));
    if (sistema.DataConcorso > 0)
        DataConcorso->setDate(DataDaTDate(sistema.DataConcorso));
    // The serial numbers follow the draw number while the user has not written his own.
    const QString proposto = TStampaProspetto::NumeroProgressivo(sistema.NumeroConcorso);
    // Both fields must still match: if the user changed only the final number, the initial one is
    // kept as well.
    if (EditIniziale->text() == ProgressivoProposto && EditFinale->text() == ProgressivoProposto) {
        EditIniziale->setText(proposto);
        EditFinale->setText(proposto);
    }
    // Stored even when the fields were kept, so typing the current proposal back into both makes
    // them follow the draw number again.
    ProgressivoProposto = proposto;
    AggiornaCopie();
    sistema.LogoProspetto.ScegliSegno();
    EditLogo->setText(sistema.LogoProspetto.Descrizione());
    ImpostaFormato();
    ChangeEnabled = true;
}

// With one member or none, the choice moves to a fixed number of copies. With several, the radio
// is only enabled and the choice left alone, unlike in Partecipanti, which also selects it.
void TPaginaProspetto::AggiornaCopie() {
    const bool molti = Contesto.Sistema().NumeroDiSoci() > 1;
    RadioCopiaPart->setEnabled(molti);
    if (!molti)
        RadioSpec->setChecked(true);
}

// Disabling a control keeps its tick or index, so going back to a layout finds the earlier choices
// again.
void TPaginaProspetto::ImpostaFormato() {
    ComboNumCed->setEnabled(RadioCedA4->isChecked());
    CheckTab->setEnabled(RadioA4->isChecked());
    CheckCommento->setEnabled(RadioA4->isChecked());
    CheckColore->setEnabled(!RadioCed->isChecked());
}

void TPaginaProspetto::SelezionaLogo() {
    // The system file keeps the logo: a choice confirmed with OK is a change to save.
    TSistema& sistema = Contesto.Sistema();
    // The leading :: reaches the free function; without it the name would resolve to this slot,
    // which takes no arguments.
    if (::SelezionaLogo(sistema.LogoProspetto, AiutoSelezionaLogo, this))
        sistema.Modificato = true;
    // Done after a cancel too, and the signal follows in both cases.
    sistema.LogoProspetto.ScegliSegno();
    MostraLogo();
    emit LogoCambiato();
}

void TPaginaProspetto::MostraLogo() {
    EditLogo->setText(Contesto.Sistema().LogoProspetto.Descrizione());
}

void TPaginaProspetto::Partecipanti() {
    // The connection has to be direct: a queued one would leave the next line reading the old
    // member count.
    emit PartecipantiRichiesti();
    const bool molti = Contesto.Sistema().NumeroDiSoci() > 1;
    RadioCopiaPart->setEnabled(molti);
    if (molti)
        RadioCopiaPart->setChecked(true);
    else
        RadioSpec->setChecked(true);
}

// Guards both Stampa and ImpostaTabulato. It shows the message itself, so callers just return.
bool TPaginaProspetto::Completo() const {
    if (Contesto.Sistema().Cruciverba.Completo())
        return true;
    Interazione().Messaggio(TCruciverba::MessaggioIncompleto(), TTipoMessaggio::Errore);
    return false;
}

void TPaginaProspetto::ImpostaTabulato() {
    if (!Completo())
        return;
    TOpzioniStampa opzioni;
    opzioni.TipoSchedina = Contesto.Configurazione().Tiposchedina;
    opzioni.ColonnePerSchedina = Contesto.Configurazione().ColonnePerSchedina();
    MostraImpostaTabulato(Contesto, Colonne, opzioni, this);
}

// Fills two sets of options for one job, those of Bollette and those of the sheet. Some values,
// such as colour, heading and telephone, go into both, so a change to one of them has to be made
// twice.
void TPaginaProspetto::PreparaLavoro(TStampaProspetto& prospetto) {
    TConfigurazione& conf = Contesto.Configurazione();
    TSistema& sistema = Contesto.Sistema();
    TFormStampaBollette& b = *Bollette;
    // The system is passed by address, as is MatriceCostiRO here and in o.Matrice, so both must
    // stay in place until the job is over.
    b.Sistema = &sistema;
    b.Matrice = &conf.MatriceCostiRO;
    b.Colonne = Colonne;
    b.ImpTabulato = conf.ImpTabulato;
    TOpzioniStampa& ob = b.Opzioni;
    ob.TipoSchedina = conf.Tiposchedina;
    ob.ColonnePerSchedina = conf.ColonnePerSchedina();
    // Fixed for this page, which offers no selection of playslips; the listing is asked for
    // through o.Tabulato instead.
    ob.Tutte = true;
    ob.Tabulato = false;
    ob.Pausa = false;
    ob.Puntata1Euro = sistema.Puntata1Euro;
    ob.Abbonamento = sistema.Abbonamento;
    ob.Colore = CheckColore->isChecked();
    ob.Stampante = Stampante.Stampante();
    ob.CostoGrande = conf.CostoGrande;
    ob.StampaConcorso = conf.StampaConcorso;
    ob.IntestazioneRicevitoria = conf.DatiRicevitoria.Intestazione;
    ob.TelefonoRicevitoria = conf.DatiRicevitoria.Telefono;

    TOpzioniProspetto& o = prospetto.Opzioni;
    o.Formato = RadioA4->isChecked()
                    ? TFormatoProspetto::FoglioA4
                    : (RadioCedA4->isChecked() ? TFormatoProspetto::CedoleA4 : TFormatoProspetto::Cedolina);
    o.CedolePerFoglio = ComboNumCed->currentIndex() == 1 ? 4 : 3;
    o.Commento = CheckCommento->isChecked();
    o.Tabulato = CheckTab->isChecked();
    o.Iniziale = EditIniziale->text();
    o.Finale = EditFinale->text();
    o.Colore = CheckColore->isChecked();
    o.NumeroConcorso = SpinNumConc->value();
    // A radio can be checked and disabled at once, so both states are tested before a copy per
    // participant is asked for.
    o.CopiaPerPartecipante = RadioCopiaPart->isChecked() && RadioCopiaPart->isEnabled();
    o.Copie = SpinCopie->value();
    o.StampaConcorso = conf.StampaConcorso;
    o.Intestazione = conf.DatiRicevitoria.Intestazione;
    o.Indirizzo = conf.DatiRicevitoria.Indirizzo;
    o.Citta = conf.DatiRicevitoria.Citta;
    o.Telefono = conf.DatiRicevitoria.Telefono;
    o.Impostazioni = conf.ImpProspetto;
    o.SchedinaDaUna = conf.SchedinaDaUna();
    o.Matrice = &conf.MatriceCostiRO;
}

bool TPaginaProspetto::Stampa(bool modoStampa) {
    if (!Completo())
        return false;
    // Checked only for a print; a preview goes on with whatever is chosen. After a failure the
    // group has already gone back to PDF, so a second press of the button would ask for a file.
    if (modoStampa && !Stampante.Disponibile())
        return false;
    TStampaProspetto prospetto(Contesto.Sistema(), *Bollette);
    PreparaLavoro(prospetto);
    // The step's printer object, with the properties the user set on it; the PDF entry lays out
    // on an A4 page with no margins.
    QPrinter* scelta = Stampante.PrinterPerLavoro();
    const bool pdf = scelta == nullptr;
    // Built in either case but used only for PDF. It must live to the end of the method, because
    // stampante may refer to it.
    QPrinter modello(QPrinter::HighResolution);
    if (pdf)
        PreparaStampantePdf(modello, QString());
    QPrinter& stampante = pdf ? modello : *scelta;

    if (!modoStampa) {
        TRegistratorePagine pagine;
        // The lambda limits the life of the wait cursor: attesa is destroyed on return, before
        // MostraEsito can open a message. The two printing branches below do the same.
        const TEsito registrato = [&] {
            TCursoreAttesa attesa;
            return prospetto.Registra(stampante, true, pagine);
        }();
        if (!MostraEsito(registrato))
            return false;
        // A function set here replaces the dialog. pagine is local to this branch, so whoever
        // wants the pages later must copy them.
        if (MostraAnteprima) {
            MostraAnteprima(pagine, prospetto.Titolo());
        } else {
            TAnteprima anteprima(pagine, prospetto.Titolo(), pdf ? nullptr : &stampante, this);
            anteprima.exec();
        }
        return true;
    }
    if (pdf) {
        // An empty name means that no file was chosen, and the job ends without printing.
        const QString file = ScegliFilePdf(QStringLiteral("Prospetto.pdf"));
        if (file.isEmpty())
            return false;
        const TEsito scritto = [&] {
            TCursoreAttesa attesa;
            // StampaPdf takes only the file name; modello is not handed to it and serves the
            // preview alone.
            return prospetto.StampaPdf(file);
        }();
        if (!MostraEsito(scritto))
            return false;
        Interazione().Avviso(MessaggioPdfSalvato(file));
        return true;
    }
    const TEsito stampato = [&] {
        TCursoreAttesa attesa;
        return prospetto.Stampa(stampante);
    }();
    if (!MostraEsito(stampato))
        return false;
    Interazione().Avviso(MessaggioStampaInviata(stampante.printerName(), prospetto.PagineStampate));
    return true;
}

// The buttons are found by object name, and a name without a match is passed over silently, so a
// rename in the constructor must be repeated here.
void TPaginaProspetto::AbilitaStampa(bool abilita) {
    for (const QString& nome : {QStringLiteral("StampaBtn"), QStringLiteral("BtnAnteprima")})
        if (auto* pulsante = findChild<QPushButton*>(nome))
            pulsante->setEnabled(abilita);
}
