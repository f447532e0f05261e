/*
 * Collects the choices for printing playslips or the column listing, runs the job through a
 * TFormStampaBollette kept for the life of the page, and saves the last kind and columns per
 * playslip as defaults. The kind combines two radio pairs; a change in either goes through
 * AcquisisceCheck, which refits the spin box and the count of playslips. ImpostaTutto reloads the
 * page from the configuration with ChangeEnabled off, on Prepara and again when the page is shown.
 * A preview is first recorded into Registrate by a callback, then opened by MostraAnteprima once
 * the job has ended.
 */
#include "ui/stampa/paginaschedine.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/configurazione.h"
#include "app/contesto.h"
#include "base/interazione.h"
#include "model/gestorelistacolonne.h"
#include "model/sistema.h"
#include "printing/formstampabollette.h"
#include "printing/opzionistampa.h"
#include "printing/registratorepagine.h"
#include "ui/controlli/anteprima.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/flussostampa.h"
#include "ui/stampa/formimpostatabulato.h"
#include "ui/stampa/formselezionalogo.h"
#include "ui/stampa/frmtaratura.h"
#include "ui/stampa/gruppostampante.h"

namespace {

template <typename W> W* Nominato(W* w, const QString& nome) {
    w->setObjectName(nome);
    return w;
}

// A playslip in small, standing or lying on its side: the sheet, its heading band, the rows of
// boxes with a few marked, the caption line.
QIcon DisegnoSchedina(bool orizzontale) {
    constexpr qreal Densita = 3; // drawn finer than the screen, so it stays crisp when scaled
    constexpr int L = 20, A = 30;
    // The pixmap measures 60 by 90 pixels, 20 and 30 times 3. The painter is scaled by 3 as well,
    // so the drawing below is written in units of a 20 by 30 sheet.
    QPixmap foglio(static_cast<int>(L * Densita), static_cast<int>(A * Densita));
    foglio.fill(Qt::transparent);
    {
        // The painter has its own block because painting must end before foglio is rotated or made
        // into an icon.
        QPainter p(&foglio);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(Densita, Densita);
        p.setPen(QPen(QColor(70, 70, 70), 0.8));
        p.setBrush(QColor(255, 252, 240));
        p.drawRect(QRectF(0.5, 0.5, L - 1, A - 1));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 40, 40));
        p.drawRect(QRectF(2, 2, L - 4, 4));
        p.setPen(QPen(QColor(120, 120, 120), 0.4));
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c) {
                // Marks every third box counted along the rows: 0, 3, 6, 9, 12, 15 and 18, seven
                // of twenty. With five boxes to a row the marks shift, to columns 0 and 3 in the
                // first row and 1 and 4 in the second.
                const bool segnato = (r * 5 + c) % 3 == 0;
                p.setBrush(segnato ? QColor(20, 20, 20) : QColor(255, 255, 255));
                // The steps keep the grid inside the sheet: the last box ends at 2.5 + 4 * 3.2 +
                // 2.2 = 17.5 across and at 9 + 3 * 3.4 + 1.6 = 20.8 down, above the caption line
                // at 25.5.
                p.drawEllipse(QRectF(2.5 + c * 3.2, 9 + r * 3.4, 2.2, 1.6));
            }
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.drawLine(QPointF(3, A - 4.5), QPointF(L - 4, A - 4.5));
    }
    // A quarter turn to the left makes the picture 90 by 60, with the heading band on the left;
    // RadioConDisegno swaps the sides of the icon size to match.
    if (orizzontale)
        foglio = foglio.transformed(QTransform().rotate(-90), Qt::SmoothTransformation);
    return QIcon(foglio);
}

QRadioButton* RadioConDisegno(const QString& testo, const QString& nome, bool orizzontale,
                              QWidget* genitore) {
    auto* radio = Nominato(new QRadioButton(testo, genitore), nome);
    radio->setIcon(DisegnoSchedina(orizzontale));
    radio->setIconSize(orizzontale ? QSize(30, 20) : QSize(20, 30));
    return radio;
}

// Gives a dialog its help topic, on F1 and on its "Aiuto" button when it has one.
void CollegaAiuto(QWidget& dialogo, int argomento) {
    QAbstractButton* pulsante = nullptr;
    // text() returns a copy, so removing the & affects only the comparison: a button labelled
    // "&Aiuto" matches and keeps its shortcut. If several match, the last one found is used.
    for (QAbstractButton* b : dialogo.findChildren<QAbstractButton*>())
        if (b->text().remove(u'&') == u"Aiuto")
            pulsante = b;
    ImpostaAiuto(&dialogo, argomento, pulsante);
}

} // namespace

// Each group box is the parent of its own radios, which makes printout, kind, feed and selection
// four independent choices. Bollette gets its system and matrix here but its columns only in
// Prepara, which must therefore run before the first job.
TPaginaSchedine::TPaginaSchedine(TContestoProcesso& contesto, TGruppoStampante& stampante,
                                 T_GestoreListaColonne& colonne, QWidget* genitore)
    : QWidget(genitore), Contesto(contesto), Stampante(stampante), Colonne(colonne),
      Bollette(std::make_unique<TFormStampaBollette>(contesto.Configurazione().TaraturaSchedine)) {
    // "Stampa su": playslips (with their pause, stub and the stub's logo) or the column listing.
    auto* stampaSu =
        Nominato(new QGroupBox(QStringLiteral("Stampa su"), this), QStringLiteral("GroupStampaSu"));
    FrmStRadioSchedine = Nominato(new QRadioButton(QStringLiteral("Schedine"), stampaSu),
                                  QStringLiteral("FrmStRadioSchedine"));
    FrmStCheckPausa = Nominato(new QCheckBox(QStringLiteral("Pausa tra due Schedine"), stampaSu),
                               QStringLiteral("FrmStCheckPausa"));
    FrmStCheckCed =
        Nominato(new QCheckBox(QStringLiteral("Stampa Cedolina"), stampaSu), QStringLiteral("FrmStCheckCed"));
    FrmStCheckCed->setChecked(true);
    auto* etichettaLogo = new QLabel(QStringLiteral("Logo sulle cedoline"), stampaSu);
    FrmStEditLogo = Nominato(new QLineEdit(stampaSu), QStringLiteral("FrmStEditLogo"));
    FrmStEditLogo->setReadOnly(true);
    etichettaLogo->setBuddy(FrmStEditLogo);
    FrmBtnSelLogo =
        Nominato(new QPushButton(QStringLiteral("..."), stampaSu), QStringLiteral("FrmBtnSelLogo"));
    FrmBtnSelLogo->setToolTip(QStringLiteral("Scegli il logo delle cedoline"));
    FrmBtnSelLogo->setFixedWidth(FrmBtnSelLogo->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    FrmStRadioTabulato = Nominato(new QRadioButton(QStringLiteral("Tabulato"), stampaSu),
                                  QStringLiteral("FrmStRadioTabulato"));
    FrmStBtnImpostaTabulato = Nominato(new QPushButton(QStringLiteral("Impostazioni..."), stampaSu),
                                       QStringLiteral("FrmStBtnImpostaTabulato"));
    auto* grigliaStampaSu = new QGridLayout(stampaSu);
    grigliaStampaSu->setColumnMinimumWidth(0, 18); // the options of the playslips stand under their radio
    grigliaStampaSu->addWidget(FrmStRadioSchedine, 0, 0, 1, 3);
    grigliaStampaSu->addWidget(FrmStCheckPausa, 1, 1, 1, 2);
    grigliaStampaSu->addWidget(FrmStCheckCed, 2, 1, 1, 2);
    grigliaStampaSu->addWidget(etichettaLogo, 3, 1, 1, 2);
    auto* rigaLogo = new QHBoxLayout;
    rigaLogo->addWidget(FrmStEditLogo, 1);
    rigaLogo->addWidget(FrmBtnSelLogo);
    grigliaStampaSu->addLayout(rigaLogo, 4, 1, 1, 2);
    grigliaStampaSu->addWidget(FrmStRadioTabulato, 5, 0, 1, 2);
    grigliaStampaSu->addWidget(FrmStBtnImpostaTabulato, 5, 2, Qt::AlignRight);
    grigliaStampaSu->setColumnStretch(1, 1);

    // "Tipo di Schedina" and the columns each playslip takes.
    auto* tipo = Nominato(new QGroupBox(QStringLiteral("Tipo di Schedina"), this),
                          QStringLiteral("GroupTipoSchedina"));
    FrmStRadio1C =
        Nominato(new QRadioButton(QStringLiteral("1 Combinazione"), tipo), QStringLiteral("frmStRadio1C"));
    FrmStRadio5C =
        Nominato(new QRadioButton(QStringLiteral("5 Combinazioni"), tipo), QStringLiteral("frmStRadio5C"));
    auto* etichettaCps = new QLabel(QStringLiteral("Comb. per Schedina"), tipo);
    FrmStSpinCps = Nominato(new QSpinBox(tipo), QStringLiteral("frmStSpinCps"));
    // A starting range: ImpostaCPSMaxValue sets the maximum to suit the kind, while the minimum
    // stays 1.
    FrmStSpinCps->setRange(1, 6);
    FrmStSpinCps->setValue(1);
    etichettaCps->setBuddy(FrmStSpinCps);
    auto* grigliaTipo = new QGridLayout(tipo);
    grigliaTipo->addWidget(FrmStRadio1C, 0, 0, 1, 2);
    grigliaTipo->addWidget(FrmStRadio5C, 1, 0, 1, 2);
    grigliaTipo->addWidget(etichettaCps, 2, 0);
    grigliaTipo->addWidget(FrmStSpinCps, 2, 1);

    // "Orientamento": the feed, each radio beside a picture of the playslip fed that way.
    auto* orientamento =
        Nominato(new QGroupBox(QStringLiteral("Orientamento"), this), QStringLiteral("GroupOrientamento"));
    FrmStRadioVert =
        RadioConDisegno(QStringLiteral("Verticale"), QStringLiteral("FrmStRadioVert"), false, orientamento);
    FrmStRadioOriz =
        RadioConDisegno(QStringLiteral("Orizzontale"), QStringLiteral("FrmStRadioOriz"), true, orientamento);
    auto* rigaOrientamento = new QHBoxLayout(orientamento);
    rigaOrientamento->addWidget(FrmStRadioVert);
    rigaOrientamento->addWidget(FrmStRadioOriz);

    // "Seleziona le Bollette": all the playslips, or those listed.
    auto* selezione = Nominato(new QGroupBox(QStringLiteral("Seleziona le Bollette"), this),
                               QStringLiteral("GroupSelezione"));
    FrmStRadioTutte = Nominato(new QRadioButton(TOpzioniStampa::TestoTutte(0), selezione),
                               QStringLiteral("FrmStRadioTutte"));
    FrmStRadioTutte->setChecked(true);
    FrmStRadioDa =
        Nominato(new QRadioButton(QStringLiteral("Bollette"), selezione), QStringLiteral("FrmStRadioDa"));
    FrmStEditBollette = Nominato(new QLineEdit(selezione), QStringLiteral("FrmStEditBollette"));
    FrmStEditBollette->setPlaceholderText(QStringLiteral("1,6,10-14"));
    auto* suggerimento = new QLabel(
        QStringLiteral(
            "Immettere i numeri delle bollette e/o gli intervalli separati da virgole. Esempio. 1,6,10-14"),
        selezione);
    suggerimento->setObjectName(QStringLiteral("LabelSuggerimento"));
    suggerimento->setWordWrap(true);
    auto* grigliaSelezione = new QGridLayout(selezione);
    grigliaSelezione->addWidget(FrmStRadioTutte, 0, 0);
    grigliaSelezione->addWidget(FrmStRadioDa, 1, 0);
    grigliaSelezione->addWidget(FrmStEditBollette, 1, 1);
    grigliaSelezione->addWidget(suggerimento, 2, 0, 1, 2);
    grigliaSelezione->setColumnStretch(1, 1);

    auto* btnStampa =
        Nominato(new QPushButton(QStringLiteral("Stampa "), this), QStringLiteral("FrmStBtnStampa"));
    auto* btnAnteprima =
        Nominato(new QPushButton(QStringLiteral("Anteprima"), this), QStringLiteral("FrmStBtnAnteprima"));
    auto* btnTaratura =
        Nominato(new QPushButton(QStringLiteral("Taratura"), this), QStringLiteral("FrmStBtnTaratura"));

    auto* destra = new QVBoxLayout;
    destra->addWidget(tipo);
    destra->addWidget(orientamento);
    destra->addStretch();
    auto* sopra = new QHBoxLayout;
    sopra->addWidget(stampaSu, 1);
    sopra->addLayout(destra);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(btnStampa);
    pulsanti->addWidget(btnAnteprima);
    pulsanti->addStretch();
    pulsanti->addWidget(btnTaratura);
    auto* strati = new QVBoxLayout(this);
    strati->addLayout(sopra);
    strati->addWidget(selezione);
    strati->addStretch();
    strati->addLayout(pulsanti);

    // Tab order as the page reads: the printout, its kind and feed, the selection, the buttons.
    const QList<QWidget*> ordine{
        FrmStRadioSchedine, FrmStCheckPausa,    FrmStCheckCed,           FrmStEditLogo,
        FrmBtnSelLogo,      FrmStRadioTabulato, FrmStBtnImpostaTabulato, FrmStRadio1C,
        FrmStRadio5C,       FrmStSpinCps,       FrmStRadioVert,          FrmStRadioOriz,
        FrmStRadioTutte,    FrmStRadioDa,       FrmStEditBollette,       btnStampa,
        btnAnteprima,       btnTaratura};
    // setTabOrder links one pair at a time, so the loop starts at 1 and joins each widget to the
    // one before: 18 widgets, 17 links.
    for (qsizetype i = 1; i < ordine.size(); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);

    // A change within an exclusive pair emits toggled twice, off for one radio and on for the
    // other; reacting to on alone gives one update per change.
    const auto sceltoTipo = [this](bool acceso) {
        if (acceso)
            AcquisisceCheck();
    };
    for (QRadioButton* r : {FrmStRadio1C, FrmStRadio5C, FrmStRadioVert, FrmStRadioOriz})
        connect(r, &QRadioButton::toggled, this, sceltoTipo);
    connect(FrmStSpinCps, &QSpinBox::valueChanged, this, &TPaginaSchedine::SpinCPSChange);
    // The listing radio shares this handler because SpinCPSChange also enables the button of the
    // listing's settings.
    connect(FrmStRadioTabulato, &QRadioButton::toggled, this, &TPaginaSchedine::SpinCPSChange);
    // Typing a selection chooses it.
    connect(FrmStEditBollette, &QLineEdit::textEdited, FrmStRadioDa,
            [this] { FrmStRadioDa->setChecked(true); });
    connect(FrmStBtnImpostaTabulato, &QPushButton::clicked, this, &TPaginaSchedine::ImpostaTabulatoClick);
    connect(FrmBtnSelLogo, &QPushButton::clicked, this, &TPaginaSchedine::SelezionaLogoClick);
    connect(btnStampa, &QPushButton::clicked, this, [this] { OKBtnClick(true); });
    connect(btnAnteprima, &QPushButton::clicked, this, [this] { OKBtnClick(false); });
    connect(btnTaratura, &QPushButton::clicked, this, &TPaginaSchedine::TaraturaClick);

    // The preview is shown once the job is over, without the busy cursor of the job.
    Bollette->MostraAnteprima = [this](const TRegistratorePagine& pagine, const QString& titolo) {
        // The pages are copied, because the reference is relied on only during the call and the
        // preview opens later.
        Registrate = std::make_unique<TRegistratorePagine>(pagine);
        TitoloAnteprima = titolo;
    };
    Bollette->Sistema = &Contesto.Sistema();
    Bollette->Matrice = &Contesto.Configurazione().MatriceCostiRO;
}

TPaginaSchedine::~TPaginaSchedine() = default;

// To be called when the system or the columns have changed: Bollette holds a pointer to the system
// and takes the columns anew here, and the count of playslips on show is worked out from them.
void TPaginaSchedine::Prepara() {
    Bollette->Sistema = &Contesto.Sistema();
    Bollette->NomeDelSistema.clear();
    Bollette->Colonne = Colonne;
    Contesto.Sistema().LogoProspetto.ScegliSegno();
    MostraLogo();
    ImpostaTutto();
}

// The set-up goes back to playslips and to all of them, but leaves the typed list, the pause and
// the stub tick as they were.
void TPaginaSchedine::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Coming back to the page (not the window coming back from the taskbar) sets it up again.
    if (!e->spontaneous())
        ImpostaTutto();
}

qint32 TPaginaSchedine::TipoScelto() const {
    return TOpzioniStampa::Tipo(FrmStRadio5C->isChecked(), FrmStRadioOriz->isChecked());
}

// The order matters: the radios are set while ChangeEnabled blocks AcquisisceCheck, then CurrTipo,
// which ImpostaCPSMaxValue reads, and last the options, taken from the finished controls.
void TPaginaSchedine::ImpostaTutto() {
    const TConfigurazione& configurazione = Contesto.Configurazione();
    ChangeEnabled = false;
    FrmStRadioTutte->setChecked(true);
    FrmStRadioSchedine->setChecked(true);
    // A stored kind outside the range is pulled to the nearer end: 0 becomes 1 and 9 becomes 4.
    const qint32 tipo = qBound(1, configurazione.Tiposchedina, 4);
    (TOpzioniStampa::DaUna(tipo) ? FrmStRadio1C : FrmStRadio5C)->setChecked(true);
    (TOpzioniStampa::Orizzontale(tipo) ? FrmStRadioOriz : FrmStRadioVert)->setChecked(true);
    Bollette->CurrTipo = tipo;
    // The maximum comes before the value, or a saved number above the old limit would be cut:
    // under a limit of 1, a saved 4 would become 1.
    FrmStSpinCps->setMaximum(TOpzioniStampa::MassimoColonne(tipo));
    FrmStSpinCps->setValue(configurazione.TaraturaSchedine.ColPerSched);
    ImpostaCPSMaxValue();
    // Called outright because valueChanged is not emitted when the box already holds the value,
    // though the number of columns may have changed.
    SpinCPSChange();
    ChangeEnabled = true;
    AcquisisceOpzioni();
    Bollette->ImpostaTutto();
}

// Ignored while ImpostaTutto sets the radios, when one pair may still show the old choice.
// Otherwise the new kind has to be in CurrTipo before ImpostaCPSMaxValue, which reads it there.
void TPaginaSchedine::AcquisisceCheck() {
    if (!ChangeEnabled)
        return;
    Bollette->CurrTipo = TipoScelto();
    ImpostaCPSMaxValue();
    SpinCPSChange();
}

void TPaginaSchedine::ImpostaCPSMaxValue() {
    const qint32 tipo = Bollette->CurrTipo;
    const int massimo = TOpzioniStampa::MassimoColonne(tipo);
    const int valore = TOpzioniStampa::AdattaColonne(tipo, FrmStSpinCps->value());
    // The order keeps the value inside the limits at every step.
    if (massimo > FrmStSpinCps->maximum())
        FrmStSpinCps->setMaximum(massimo);
    // If the limit rose from 1 to 5 and the fitted value were 5, setting the value before the
    // limit would leave 1. When the limit falls, the value goes down first and the next line cuts
    // nothing.
    FrmStSpinCps->setValue(valore);
    FrmStSpinCps->setMaximum(massimo);
    FrmStSpinCps->setEnabled(!TOpzioniStampa::DaUna(tipo));
}

// Does not look at ChangeEnabled, so it also runs partway through ImpostaTutto; the explicit call
// there leaves the final count and label.
void TPaginaSchedine::SpinCPSChange() {
    Bollette->MaxSchedine = TOpzioniStampa::MaxSchedine(Colonne.NumeroDiColonne(), FrmStSpinCps->value());
    FrmStBtnImpostaTabulato->setEnabled(FrmStRadioTabulato->isChecked());
    FrmStRadioTutte->setText(TOpzioniStampa::TestoTutte(Bollette->MaxSchedine));
}

// The options do not follow the controls by themselves, so the actions that use them, OKBtnClick,
// TaraturaClick and ImpostaTabulatoClick, call this first.
void TPaginaSchedine::AcquisisceOpzioni() {
    const TSistema& sistema = Contesto.Sistema();
    const TConfigurazione& configurazione = Contesto.Configurazione();
    TOpzioniStampa& o = Bollette->Opzioni;
    o.Tabulato = FrmStRadioTabulato->isChecked();
    o.Pausa = FrmStCheckPausa->isChecked();
    o.Cedolina = FrmStCheckCed->isChecked();
    o.TipoSchedina = TipoScelto();
    o.ColonnePerSchedina = FrmStSpinCps->value();
    o.Tutte = FrmStRadioTutte->isChecked();
    o.Bollette = FrmStEditBollette->text();
    o.Puntata1Euro = sistema.Puntata1Euro;
    o.Abbonamento = sistema.Abbonamento;
    // StampaAColori may be left unset; the job is then in colour.
    o.Colore = StampaAColori ? StampaAColori() : true;
    o.Stampante = Stampante.Stampante();
    o.CostoGrande = configurazione.CostoGrande;
    o.StampaConcorso = configurazione.StampaConcorso;
    o.IntestazioneRicevitoria = configurazione.DatiRicevitoria.Intestazione;
    o.TelefonoRicevitoria = configurazione.DatiRicevitoria.Telefono;
    Bollette->ImpTabulato = configurazione.ImpTabulato;
}

void TPaginaSchedine::MostraLogo() {
    FrmStEditLogo->setText(Contesto.Sistema().LogoProspetto.Descrizione());
    // setText leaves the cursor at the end, which would show the tail of a long description;
    // position 0 shows its beginning.
    FrmStEditLogo->setCursorPosition(0);
}

// The checks on crossword and printer come first, so a refused job leaves options and
// configuration alone. A preview skips the printer check.
void TPaginaSchedine::OKBtnClick(bool stampa) {
    TSistema& sistema = Contesto.Sistema();
    if (!sistema.Cruciverba.Completo()) {
        Interazione().Messaggio(TCruciverba::MessaggioIncompleto(), TTipoMessaggio::Avviso);
        return;
    }
    if (stampa && !Stampante.Disponibile())
        return;
    AcquisisceOpzioni();
    Bollette->Sistema = &sistema;
    // Renewed for each job, since the user may have picked another printer meanwhile; null means
    // PDF.
    Bollette->StampanteScelta = Stampante.PrinterPerLavoro();
    Bollette->ImpostaTutto();
    // Pages of an earlier preview are dropped, so that a Registrate set after the job can only
    // come from this one.
    Registrate.reset();
    TConfigurazione& configurazione = Contesto.Configurazione();
    {
        // The block ends the wait cursor before a message or the preview opens.
        TCursoreAttesa attesa;
        configurazione.TaraturaSchedine.ColPerSched = Bollette->Opzioni.ColonnePerSchedina;
        // Cleared for each job because TaraturaClick lends this same Bollette to its dialog.
        Bollette->StampaDiTaratura = false;
        StampaSchedine(*Bollette, !stampa);
    }
    if (!Bollette->Destinazione.isEmpty())
        Interazione().Avviso(Bollette->Destinazione);
    // The kind and the columns per playslip of the last job are the next ones' defaults.
    configurazione.Tiposchedina = Bollette->CurrTipo;
    // The result is not needed: a failure shows its own message, and the preview opens all the
    // same.
    SalvaConfigurazione();
    if (Registrate != nullptr)
        MostraAnteprima();
}

void TPaginaSchedine::MostraAnteprima() {
    // Takes the pages out of Registrate, so they are freed when the preview closes. The caller
    // must have checked that there are some, since they are dereferenced at once.
    const std::unique_ptr<TRegistratorePagine> pagine = std::move(Registrate);
    TAnteprima anteprima(*pagine, TitoloAnteprima, Stampante.PrinterPerLavoro(), this);
    CollegaAiuto(anteprima, AiutoStampaSchedine);
    anteprima.exec();
}

void TPaginaSchedine::TaraturaClick() {
    TConfigurazione& configurazione = Contesto.Configurazione();
    // The dialog is given Bollette, so its options have to match the page first.
    AcquisisceOpzioni();
    {
        TFrmTaratura dialogo(configurazione.TaraturaSchedine, Contesto.Stampanti(),
                             configurazione.Tiposchedina, Bollette.get(), this);
        dialogo.SalvaConfigurazione = [this] { return SalvaConfigurazione(); };
        CollegaAiuto(dialogo, AiutoTaratura);
        dialogo.exec();
    }
    // The dialog may have chosen another printer or made another kind the default.
    Stampante.Prepara();
    // Must follow the refresh of the printer group, because AcquisisceOpzioni, called inside,
    // reads the printer's name from it.
    ImpostaTutto();
}

// The error is shown here, so a caller needs only the returned flag; the calibration dialog gets
// it through its callback.
bool TPaginaSchedine::SalvaConfigurazione() {
    const TEsito esito = Contesto.Configurazione().Salva();
    if (!esito)
        Interazione().Messaggio(esito.Errore, TTipoMessaggio::Errore);
    return esito.Ok;
}

void TPaginaSchedine::ImpostaTabulatoClick() {
    // The dialog's preview lays the listing out with this page's kind and columns per playslip;
    // an incomplete crossword gets its message there.
    AcquisisceOpzioni();
    MostraImpostaTabulato(Contesto, Colonne, Bollette->Opzioni, this);
}

void TPaginaSchedine::SelezionaLogoClick() {
    // The system file keeps the logo: a choice confirmed with OK is a change to save. Whatever the
    // chooser leaves, the sign to print is drawn again and shown.
    TSistema& sistema = Contesto.Sistema();
    if (SelezionaLogo(sistema.LogoProspetto, AiutoSelezionaLogo, this))
        sistema.Modificato = true;
    sistema.LogoProspetto.ScegliSegno();
    MostraLogo();
    // Sent after a cancel as well, since the sign has been chosen again in either case.
    emit LogoCambiato();
}

// The two buttons are locals of the constructor, so they are found by object name; a name without
// a match is skipped silently. Taratura is not touched and stays usable.
void TPaginaSchedine::AbilitaStampa(bool abilita) {
    for (const QString& nome : {QStringLiteral("FrmStBtnStampa"), QStringLiteral("FrmStBtnAnteprima")})
        if (auto* pulsante = findChild<QPushButton*>(nome))
            pulsante->setEnabled(abilita);
}
