/*
 * Lets the user choose the size or schema of the grid, the lines played, the development, the
 * stake and the subscription, and shows a small picture and the cost. Prepara fills the controls
 * from the system with ChangeEnabled off, then runs SchemaClick to apply the rules that tie them
 * together. User changes enter through the handlers, which update the system and report to
 * Notifiche, whose signals refresh the cost. SchemaClick leads into DimensioniChange and
 * LineeClick; these three report a change only when the sender is one of their own controls.
 * PuoLasciare makes the last checks before the step is left.
 */
#include "ui/principale/passoscelta.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedLayout>
#include <QToolButton>

#include "app/contesto.h"
#include "app/notifichesistema.h"
#include "base/cartelle.h"
#include "base/interazione.h"
#include "model/costi.h"
#include "model/gioco.h"
#include "printing/disegnaanteprima.h"
#include "ui/controlli/editcruciverba.h"
#include "ui/controlli/listaspunte.h"
#include "ui/scelta/formcustomrid.h"
#include "ui/schemi/formeditorschemi.h"
#include "ui/schemi/formselezionaschema.h"
#include "ui/servizi/bloccomodifiche.h"
#include "ui/servizi/sviluppocolonne.h"

namespace {

// Cells are addressed from 1 on both axes, and 0 in Numero marks an empty cell. DimensioniChange
// asks this before a new size wipes the grid.
bool GrigliaConNumeri(const TCruciverba& c) {
    for (int x = 1; x <= c.Larghezza(); ++x)
        for (int y = 1; y <= c.Altezza(); ++y)
            if (c.Caselle(x, y).Numero != 0)
                return true;
    return false;
}

// Side in pixels of the preview picture. The label in CreaControlli and the pixmap in
// AggiornaPreview both derive from it, so they change together.
constexpr int LatoAnteprima = 85;

// Both ends of the range are included, so hour h sits at entry h - OraMinima. OraSpuntata and
// SpuntaOra pass entry numbers, not hours, and rely on this order.
QStringList VociOre() {
    QStringList ore;
    for (int h = TAbbonamentoConcorsi::OraMinima; h <= TAbbonamentoConcorsi::OraMassima; ++h)
        ore << QString::number(h) + QStringLiteral(".00");
    return ore;
}

// The button is only checkable here; that one alone stays down comes from the exclusive group it
// is added to in CreaControlli.
QToolButton* PulsanteSviluppo(const QString& testo, const QString& nome, QWidget* genitore) {
    auto* b = new QToolButton(genitore);
    b->setObjectName(nome);
    b->setText(testo);
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(100, 28);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

// Returns the pointer with its concrete type, so a control can be created, named and stored in its
// field in one expression.
template <typename W> W* Nominato(W* w, const QString& nome) {
    w->setObjectName(nome);
    return w;
}

// A hidden widget normally gives up its place in the layout. Keeping it stops the guarantee row
// from collapsing or shifting when AggiornaComboGaranzie shows and hides its parts, and lets the
// fixed size of the panel stay right.
void TieniSpazio(QWidget* w) {
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

} // namespace

TPassoScelta::TPassoScelta(TContestoProcesso& contesto, TNotificheSistema& notifiche, QWidget* genitore)
    : TPasso(1, QStringLiteral("PanelTipoCruciverba"), QStringLiteral("Scelta del Cruciverba"), genitore),
      Contesto(contesto), Notifiche(notifiche) {
    CreaControlli();
    connect(&Notifiche, &TNotificheSistema::SviluppoCambiato, this, [this] {
        const TBloccoModifiche blocco(ChangeEnabled);
        // The entries are "0", "1" and "2" in that order, so the number of fixed numbers is also
        // the index of its entry.
        FComboFisse->setCurrentIndex(Cruciverba().NumFisse);
        AggiornaCosto();
    });
    // The cost follows every change that prices the system, whoever made it.
    for (auto segnale : {&TNotificheSistema::PuntataCambiata, &TNotificheSistema::PartecipantiCambiati,
                         &TNotificheSistema::SistemaCambiato})
        connect(&Notifiche, segnale, this, &TPassoScelta::AggiornaCosto);
}

// Asked of Contesto at each use; the step keeps no reference of its own to the system.
TSistema& TPassoScelta::Sistema() const {
    return Contesto.Sistema();
}

TCruciverba& TPassoScelta::Cruciverba() const {
    return Contesto.Sistema().Cruciverba;
}

// Builds the controls first, then fixes the size of the panel, and connects the handlers last, so
// the default values set along the way reach no handler.
void TPassoScelta::CreaControlli() {
    QWidget* panel = this;
    auto* griglia = new QGridLayout(panel);
    // The top margin includes AltezzaIntestazione, which keeps the controls out of that band.
    griglia->setContentsMargins(14, AltezzaIntestazione + 12, 14, 12);
    griglia->setHorizontalSpacing(12);
    griglia->setVerticalSpacing(10);

    // Kind and size of the grid, with its small picture.
    auto* tipo =
        Nominato(new QGroupBox(QStringLiteral("Tipo di Cruciverba"), panel), QStringLiteral("GroupTipo"));
    auto* gTipo = new QGridLayout(tipo);
    RadioSenzaSchema =
        Nominato(new QRadioButton(QStringLiteral("Senza Schema"), tipo), QStringLiteral("RadioSenzaSchema"));
    RadioConSchema =
        Nominato(new QRadioButton(QStringLiteral("Con Schema"), tipo), QStringLiteral("RadioConSchema"));
    BtnSeleziona =
        Nominato(new QPushButton(QStringLiteral("Seleziona..."), tipo), QStringLiteral("BtnSeleziona"));
    SpinLarghezza = Nominato(new QSpinBox(tipo), QStringLiteral("SpinLarghezza"));
    SpinAltezza = Nominato(new QSpinBox(tipo), QStringLiteral("SpinAltezza"));
    for (QSpinBox* s : {SpinLarghezza, SpinAltezza}) {
        // QSpinBox clamps what it is given to this range, so a size read back from these editors
        // is never below 10 or above LatoMassimo.
        s->setRange(10, TCruciverba::LatoMassimo);
        s->setValue(10);
        s->setMinimumWidth(64);
    }
    FComboFisse = Nominato(new QComboBox(tipo), QStringLiteral("ComboFisse"));
    FComboFisse->setMinimumWidth(64);
    auto* etichettaL = new QLabel(QStringLiteral("Larghezza"), tipo);
    auto* etichettaA = new QLabel(QStringLiteral("Altezza"), tipo);
    auto* etichettaF = new QLabel(QStringLiteral("Fisse"), tipo);
    etichettaL->setBuddy(SpinLarghezza);
    etichettaA->setBuddy(SpinAltezza);
    etichettaF->setBuddy(FComboFisse);
    Anteprima = Nominato(new QLabel(tipo), QStringLiteral("Anteprima"));
    Anteprima->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Anteprima->setLineWidth(1);
    // The frame takes one pixel on each side: 85 + 2 = 87 outside leaves exactly 85 inside for the
    // picture.
    Anteprima->setFixedSize(LatoAnteprima + 2, LatoAnteprima + 2);
    gTipo->addWidget(RadioSenzaSchema, 0, 0, 1, 2);
    gTipo->addWidget(RadioConSchema, 1, 0, 1, 2);
    gTipo->addWidget(BtnSeleziona, 1, 2);
    gTipo->addWidget(etichettaL, 2, 0);
    gTipo->addWidget(SpinLarghezza, 2, 1);
    gTipo->addWidget(etichettaA, 3, 0);
    gTipo->addWidget(SpinAltezza, 3, 1);
    gTipo->addWidget(etichettaF, 4, 0);
    gTipo->addWidget(FComboFisse, 4, 1);
    gTipo->addWidget(Anteprima, 2, 2, 3, 1, Qt::AlignCenter);
    gTipo->setColumnStretch(1, 1);
    griglia->addWidget(tipo, 0, 0);

    // The lines played.
    auto* linee = Nominato(new QGroupBox(QStringLiteral("Combinazioni da utilizzare"), panel),
                           QStringLiteral("GroupLinee"));
    auto* vLinee = new QVBoxLayout(linee);
    CheckOrizzontali =
        Nominato(new QCheckBox(QStringLiteral("Orizzontali"), linee), QStringLiteral("CheckOrizzontali"));
    CheckVerticali =
        Nominato(new QCheckBox(QStringLiteral("Verticali"), linee), QStringLiteral("CheckVerticali"));
    CheckDiagonaliPrincipali = Nominato(new QCheckBox(QStringLiteral("Diagonali Principali"), linee),
                                        QStringLiteral("CheckDiagonaliPrincipali"));
    CheckDiagonaliSecondarie = Nominato(new QCheckBox(QStringLiteral("Diagonali Secondarie"), linee),
                                        QStringLiteral("CheckDiagonaliSecondarie"));
    for (QCheckBox* c :
         {CheckOrizzontali, CheckVerticali, CheckDiagonaliPrincipali, CheckDiagonaliSecondarie})
        vLinee->addWidget(c);
    vLinee->addStretch();
    griglia->addWidget(linee, 0, 1);

    // The development of the lines.
    auto* sviluppo = Nominato(new QGroupBox(QStringLiteral("Sviluppo delle Combinazioni"), panel),
                              QStringLiteral("GroupSviluppo"));
    auto* gSviluppo = new QGridLayout(sviluppo);
    SpeedIntegrale =
        PulsanteSviluppo(QStringLiteral("Integrale"), QStringLiteral("SpeedIntegrale"), sviluppo);
    SpeedRidotto = PulsanteSviluppo(QStringLiteral("Ridotto"), QStringLiteral("SpeedRidotto"), sviluppo);
    SpeedOrtogonale =
        PulsanteSviluppo(QStringLiteral("Ortogonale"), QStringLiteral("SpeedOrtogonale"), sviluppo);
    SpeedPersonale =
        PulsanteSviluppo(QStringLiteral("Personale"), QStringLiteral("SpeedPersonale"), sviluppo);
    // The button that is down must stand out: it is the development in force.
    sviluppo->setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid #8a9bb0; border-radius: 3px; padding: 4px 10px;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdfd, stop:1 #e3e7ed); }"
        "QToolButton:hover { background: #eaf2fb; }"
        "QToolButton:checked { color: white; font-weight: bold; border-color: #173f70;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a80cc, stop:1 #1d5596); }"
        "QToolButton:focus { border: 2px solid #f08c1e; }"));
    // Exclusive, so checking one button releases the one that was down; RiempiControlli relies on
    // this and only ever checks.
    GruppoSviluppo = new QButtonGroup(this);
    GruppoSviluppo->setExclusive(true);
    int colonna = 0;
    for (QToolButton* b : {SpeedIntegrale, SpeedRidotto, SpeedOrtogonale, SpeedPersonale}) {
        GruppoSviluppo->addButton(b);
        gSviluppo->addWidget(b, 0, colonna++);
    }
    SpeedIntegrale->setChecked(true);
    LabelGaranzia =
        Nominato(new QLabel(QStringLiteral("Garanzia"), sviluppo), QStringLiteral("LabelGaranzia"));
    ComboGaranzia = Nominato(new QComboBox(sviluppo), QStringLiteral("ComboGaranzia"));
    // The list is still empty when the size of the panel is computed, so the width its entries
    // need has to be reserved here.
    ComboGaranzia->setMinimumWidth(190);
    LabelGaranzia->setBuddy(ComboGaranzia);
    BtnImpPers =
        Nominato(new QPushButton(QStringLiteral("Imposta..."), sviluppo), QStringLiteral("BtnImpPers"));
    for (QWidget* w : std::initializer_list<QWidget*>{LabelGaranzia, ComboGaranzia, BtnImpPers})
        TieniSpazio(w);
    auto* rigaGaranzia = new QHBoxLayout;
    rigaGaranzia->addWidget(LabelGaranzia);
    rigaGaranzia->addWidget(ComboGaranzia);
    rigaGaranzia->addStretch();
    rigaGaranzia->addWidget(BtnImpPers);
    gSviluppo->addLayout(rigaGaranzia, 1, 0, 1, 4);
    griglia->addWidget(sviluppo, 1, 0, 1, 2);

    // The stake.
    auto* puntata = Nominato(new QGroupBox(QStringLiteral("Puntata"), panel), QStringLiteral("GroupPuntata"));
    auto* hPuntata = new QHBoxLayout(puntata);
    Radio1Euro = Nominato(new QRadioButton(QStringLiteral("1 €"), puntata), QStringLiteral("Radio1Euro"));
    Radio2euro = Nominato(new QRadioButton(QStringLiteral("2 €"), puntata), QStringLiteral("Radio2euro"));
    Radio1Euro->setChecked(true);
    hPuntata->addWidget(Radio1Euro);
    hPuntata->addWidget(Radio2euro);
    hPuntata->addStretch();
    griglia->addWidget(puntata, 2, 0);

    // The subscription: one list for the one-column playslips, hours and days for the others.
    auto* abbonamento = new QWidget(panel);
    // Both pages share the same place in the grid; RiempiControlli picks the one shown.
    auto* pagine = new QStackedLayout(abbonamento);
    PaginaDaUna = new QWidget(abbonamento);
    auto* hDaUna = new QHBoxLayout(PaginaDaUna);
    hDaUna->setContentsMargins(0, 8, 0, 0);
    LabelAbb = Nominato(new QLabel(QStringLiteral("Abbonamento"), PaginaDaUna), QStringLiteral("LabelAbb"));
    ComboAbbonamento = Nominato(new QComboBox(PaginaDaUna), QStringLiteral("ComboAbbonamento"));
    // IndiceDaUna and ImpostaIndiceDaUna exchange the bare index of these entries, so their order
    // is part of the data. An entry inserted in the middle would change the meaning of every index
    // after it.
    ComboAbbonamento->addItems(
        {QStringLiteral("Nessuno"), QStringLiteral("2 Concorsi"), QStringLiteral("3 Concorsi"),
         QStringLiteral("4 Concorsi"), QStringLiteral("5 Concorsi"), QStringLiteral("10 Concorsi"),
         QStringLiteral("Di oggi"), QStringLiteral("Di oggi e domani"), QStringLiteral("Per 7 giorni")});
    LabelAbb->setBuddy(ComboAbbonamento);
    hDaUna->addWidget(LabelAbb);
    hDaUna->addWidget(ComboAbbonamento, 1);
    hDaUna->addStretch();
    auto* gruppo5 =
        Nominato(new QGroupBox(QStringLiteral("Abbonamento"), abbonamento), QStringLiteral("cbAbbonamento5"));
    // RiempiControlli goes from this group to its parent to reach the stacked layout, so the group
    // must stay a direct child of the widget that holds the pages.
    cbAbbonamento5 = gruppo5;
    auto* hCinque = new QHBoxLayout(gruppo5);
    cbOra =
        Nominato(new TListaSpunte(VociOre(), QStringLiteral("Nessuna"), gruppo5), QStringLiteral("cbOra"));
    cbGiorno = Nominato(new TListaSpunte({QStringLiteral("Lun"), QStringLiteral("Mar"), QStringLiteral("Mer"),
                                          QStringLiteral("Gio"), QStringLiteral("Ven"), QStringLiteral("Sab"),
                                          QStringLiteral("Dom")},
                                         QStringLiteral("Nessuno"), gruppo5),
                        QStringLiteral("cbGiorno"));
    cbOra->setMinimumWidth(110);
    cbGiorno->setMinimumWidth(110);
    auto* etichettaOra = new QLabel(QStringLiteral("Ora"), gruppo5);
    auto* etichettaGiorno = new QLabel(QStringLiteral("Giorno"), gruppo5);
    etichettaOra->setBuddy(cbOra);
    etichettaGiorno->setBuddy(cbGiorno);
    hCinque->addWidget(etichettaOra);
    hCinque->addWidget(cbOra, 1);
    hCinque->addWidget(etichettaGiorno);
    hCinque->addWidget(cbGiorno, 1);
    pagine->addWidget(PaginaDaUna);
    pagine->addWidget(gruppo5);
    griglia->addWidget(abbonamento, 2, 1);

    // The cost.
    auto* rigaCosto = new QHBoxLayout;
    auto* etichettaCosto = new QLabel(QStringLiteral("Costo del Cruciverba"), panel);
    QFont grande = etichettaCosto->font();
    grande.setPointSize(grande.pointSize() + 3);
    grande.setBold(true);
    etichettaCosto->setFont(grande);
    Costo = Nominato(new QLabel(panel), QStringLiteral("Costo"));
    Costo->setFont(grande);
    Costo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Costo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Costo->setMinimumWidth(200);
    Costo->setMargin(4);
    Costo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette tavolozza = Costo->palette();
    tavolozza.setColor(QPalette::WindowText, QColor(150, 20, 20));
    Costo->setPalette(tavolozza);
    rigaCosto->addStretch();
    rigaCosto->addWidget(etichettaCosto);
    rigaCosto->addWidget(Costo);
    griglia->addLayout(rigaCosto, 3, 0, 1, 2);

    auto* navigazione = new QHBoxLayout;
    navigazione->addStretch();
    navigazione->addWidget(PulsanteIndietro());
    navigazione->addWidget(PulsanteAvanti());
    griglia->addLayout(navigazione, 4, 0, 1, 2);
    griglia->setRowStretch(5, 1);

    // Taken once, after every control is in the layout. What is added later does not enlarge the
    // panel.
    panel->setFixedSize(panel->sizeHint());

    // Handlers. Programmatic changes of the radios, spin editors and check boxes reach them too;
    // ChangeEnabled keeps them out while the step fills the controls.
    for (QRadioButton* r : {RadioSenzaSchema, RadioConSchema})
        connect(r, &QRadioButton::toggled, this, [this, r](bool acceso) {
            if (acceso)
                SchemaClick(r);
        });
    // valueChanged is emitted for setValue as well as for typing, so DimensioniChange has to test
    // ChangeEnabled.
    for (QSpinBox* s : {SpinLarghezza, SpinAltezza})
        connect(s, &QSpinBox::valueChanged, this, [this, s] { DimensioniChange(s); });
    // activated is emitted only when the user picks an entry. Rebuilding the list or setting its
    // index from code therefore does not run DimensioniChange.
    connect(FComboFisse, &QComboBox::activated, this, [this] { DimensioniChange(FComboFisse); });
    for (QCheckBox* c :
         {CheckOrizzontali, CheckVerticali, CheckDiagonaliPrincipali, CheckDiagonaliSecondarie})
        connect(c, &QCheckBox::toggled, this, [this, c] { LineeClick(c); });
    // buttonClicked does not follow setChecked, so SviluppoClick needs no ChangeEnabled test; the
    // same holds for GaranziaChange with activated.
    connect(GruppoSviluppo, &QButtonGroup::buttonClicked, this, &TPassoScelta::SviluppoClick);
    connect(ComboGaranzia, &QComboBox::activated, this, &TPassoScelta::GaranziaChange);
    // One connection covers both stakes: the radios exclude each other within their group box, so
    // choosing 2 € toggles Radio1Euro off.
    connect(Radio1Euro, &QRadioButton::toggled, this, &TPassoScelta::PuntataClick);
    // Unlike activated, this signal also follows changes made by code, hence the guard in
    // AbbonamentoChange.
    connect(ComboAbbonamento, &QComboBox::currentIndexChanged, this, &TPassoScelta::AbbonamentoChange);
    connect(cbOra, &TListaSpunte::SpunteCambiate, this, &TPassoScelta::AbbonamentoChange);
    connect(cbGiorno, &TListaSpunte::SpunteCambiate, this, &TPassoScelta::AbbonamentoChange);
    connect(BtnSeleziona, &QPushButton::clicked, this, &TPassoScelta::SelezionaClick);
    connect(BtnImpPers, &QPushButton::clicked, this, &TPassoScelta::ImpostaPersonaleClick);
}

// Brings the step in line with the system.
void TPassoScelta::Prepara() {
    {
        // The block must end before SchemaClick is called: with ChangeEnabled still off,
        // SchemaClick would do nothing, and neither the enabled states nor the preview would be
        // set.
        const TBloccoModifiche blocco(ChangeEnabled);
        RiempiControlli();
    }
    // Passing the step itself as sender applies the rules without reporting a schema change, since
    // the user has changed nothing.
    SchemaClick(this);
    AggiornaCosto();
}

// The checks run from the cheapest to the one that builds the columns, and the first that fails
// tells the user and keeps the step open.
bool TPassoScelta::PuoLasciare(int) {
    if (!ControllaTipoCruciverba(LunghezzaMassimaColonna)) {
        Interazione().Messaggio(QStringLiteral("Non è possibile creare un cruciverba integrale con "
                                               "combinazioni di lunghezza maggiore di 14"),
                                TTipoMessaggio::Avviso);
        return false;
    }
    if (Cruciverba().CaselleNonValide != 0) {
        Interazione().Messaggio(QStringLiteral("Lo schema selezionato contiene delle caselle non valide"),
                                TTipoMessaggio::Avviso);
        return false;
    }
    // Reached only when the two checks above have passed; its result decides whether the step is
    // left.
    return ImpostaColonne(Sistema(), Colonne); // the user reads why it cannot
}

// Only the full development has a limit on the length of its lines, so the reduced, orthogonal and
// personal ones pass at once. Otherwise no length above maxL may be in use: with maxL 14 the scan
// starts at 15 and the first nonzero entry of Lunghezze refuses the grid.
bool TPassoScelta::ControllaTipoCruciverba(int maxL) const {
    const TDataElaborazione& d = Sistema().Elaborazione.Data;
    if (d.Ridotto || d.Ortogonale || !d.Preset || maxL >= TCruciverba::LatoMassimo)
        return true;
    for (int l = maxL + 1; l <= TCruciverba::LatoMassimo; ++l)
        if (Cruciverba().Lunghezze[static_cast<std::size_t>(l)] != 0)
            return false;
    return true;
}

// Copies the system into the controls and has to run under ChangeEnabled off. Otherwise the first
// control set would call its handler, which would write the others, not yet filled, back into the
// system.
void TPassoScelta::RiempiControlli() {
    const TSistema& s = Sistema();
    const TCruciverba& c = Cruciverba();
    // The subscription receives the step itself, whose accessors at the end of the class read and
    // set the hours, the days and the list.
    s.Abbonamento.Imposta(*this);
    (s.Puntata1Euro ? Radio1Euro : Radio2euro)->setChecked(true);
    // Tiposchedina up to 2 shows the single list, from 3 on the hours and days.
    const bool daCinque = Contesto.Configurazione().Tiposchedina > 2;
    // The cast is unchecked: it holds because CreaControlli gives the parent of this group a
    // QStackedLayout.
    static_cast<QStackedLayout*>(cbAbbonamento5->parentWidget()->layout())
        ->setCurrentWidget(daCinque ? cbAbbonamento5 : PaginaDaUna);

    const TDataElaborazione& d = s.Elaborazione.Data;
    // Preset is tested first, so a personal development wins whatever Ridotto and Ortogonale hold.
    // AggiornaComboGaranzie reads the flags with the same priority, so the button and the list
    // agree.
    QToolButton* giu = SpeedIntegrale;
    if (!d.Preset)
        giu = SpeedPersonale;
    else if (d.Ridotto)
        giu = SpeedRidotto;
    else if (d.Ortogonale)
        giu = SpeedOrtogonale;
    giu->setChecked(true);
    AggiornaComboGaranzie();

    (s.SenzaSchema ? RadioSenzaSchema : RadioConSchema)->setChecked(true);
    SpinLarghezza->setValue(c.Larghezza());
    SpinAltezza->setValue(c.Altezza());
    // Reads the two size editors, so it must follow them. It can also reset NumFisse to 0 in the
    // system, and the next line reads the value it leaves.
    ImpostaComboFisse();
    FComboFisse->setCurrentIndex(c.NumFisse);
    // UtilizzoCombinazioni holds one bit for each kind of line; LineeClick puts the same bits
    // together from the check boxes.
    CheckOrizzontali->setChecked(c.UtilizzoCombinazioni & TCruciverba::UsaRighe);
    CheckVerticali->setChecked(c.UtilizzoCombinazioni & TCruciverba::UsaColonne);
    CheckDiagonaliPrincipali->setChecked(c.UtilizzoCombinazioni & TCruciverba::UsaDiagonaliPrincipali);
    CheckDiagonaliSecondarie->setChecked(c.UtilizzoCombinazioni & TCruciverba::UsaDiagonaliSecondarie);
}

// Rebuilds the choices from the size editors: "0" for any size, "1" for a square, "2" for a square
// with an even side. So 12x10 offers 0, 11x11 offers 0 and 1, 12x12 offers 0, 1 and 2. The
// selection is then restored from the system, because clearing the list loses it.
void TPassoScelta::ImpostaComboFisse() {
    FComboFisse->clear();
    FComboFisse->addItem(QStringLiteral("0"));
    if (SpinLarghezza->value() == SpinAltezza->value()) {
        FComboFisse->addItem(QStringLiteral("1"));
        if (SpinLarghezza->value() % 2 == 0)
            FComboFisse->addItem(QStringLiteral("2"));
    }
    TCruciverba& c = Cruciverba();
    // The last index is also the highest value offered. With NumFisse 2 on an 11x11 grid the list
    // has two entries, 2 > 1, and both the list and the system go back to 0.
    if (c.NumFisse > FComboFisse->count() - 1 || c.NumFisse < 0) {
        FComboFisse->setCurrentIndex(0);
        c.NumFisse = 0;
    } else {
        FComboFisse->setCurrentIndex(c.NumFisse);
    }
}

// Decides whether fixed numbers can be chosen. Where they cannot, the value is zeroed in the
// system too, so that a disabled list does not hide a number still in force.
void TPassoScelta::RegolaF() {
    // Without a schema the diagonals must be off; with one, exactly one of the two directions must
    // be on, which is what the comparison with != tests.
    const bool abilitata =
        (RadioSenzaSchema->isChecked() && !CheckDiagonaliPrincipali->isChecked() &&
         !CheckDiagonaliSecondarie->isChecked()) ||
        (RadioConSchema->isChecked() && CheckOrizzontali->isChecked() != CheckVerticali->isChecked());
    FComboFisse->setEnabled(abilitata);
    if (!abilitata) {
        FComboFisse->setCurrentIndex(0);
        Cruciverba().NumFisse = 0;
    }
}

// Offers the guarantees of the development in force and shows only the controls it needs: the list
// for reduced and orthogonal, the settings button for personal, nothing for the full one.
void TPassoScelta::AggiornaComboGaranzie() {
    const TDataElaborazione& d = Sistema().Elaborazione.Data;
    const bool ridotto = d.Preset && d.Ridotto;
    const bool ortogonale = d.Preset && !d.Ridotto && d.Ortogonale;
    ComboGaranzia->clear();
    int garanzia = 0;
    if (ortogonale) {
        ComboGaranzia->addItems({QStringLiteral("Sette con 7 Estratti"),
                                 QStringLiteral("Otto con 8 Estratti"),
                                 QStringLiteral("Nove con 9 Estratti")});
        garanzia = d.GaranziaOrto;
    } else if (ridotto) {
        ComboGaranzia->addItems({QStringLiteral("Sette con 10 Estratti"),
                                 QStringLiteral("Otto con 10 Estratti"),
                                 QStringLiteral("Nove con 10 Estratti")});
        garanzia = d.GaranziaRid;
    }
    // Entries start at GaranziaMinima, so GaranziaMinima + 1 selects the second. A value outside
    // the list, or an empty list, gives -1, which selects nothing.
    const int indice = garanzia - GaranziaMinima;
    ComboGaranzia->setCurrentIndex(indice >= 0 && indice < ComboGaranzia->count() ? indice : -1);
    ComboGaranzia->setVisible(ridotto || ortogonale);
    LabelGaranzia->setVisible(ridotto || ortogonale);
    BtnImpPers->setVisible(!d.Preset);
}

// Applies the choice between plain grid and schema and everything that depends on it. The sender
// is a radio when the user switches, and the step itself when Prepara or SelezionaClick only wants
// the state applied again.
void TPassoScelta::SchemaClick(QObject* sender) {
    // Lives to the end of the method, so it also spans the changes reported by the handlers called
    // from here.
    const TNotificheSistema::TLotto lotto(Notifiche);
    if (ChangeEnabled) {
        TSistema& s = Sistema();
        TCruciverba& c = s.Cruciverba;
        s.SenzaSchema = RadioSenzaSchema->isChecked();
        // Offsets left by an earlier schema would make LineeClick go on locking the plain grid to
        // one direction.
        if (s.SenzaSchema) {
            c.ProprietaSchema.SfasamentoOrizzontale = 0;
            c.ProprietaSchema.SfasamentoVerticale = 0;
        }
        BtnSeleziona->setEnabled(!s.SenzaSchema);
        SpinLarghezza->setEnabled(s.SenzaSchema);
        SpinAltezza->setEnabled(s.SenzaSchema);
        RegolaF();
        if (sender == RadioSenzaSchema || sender == RadioConSchema)
            Notifiche.Modifica(s, TModificaSistema::Schema);
        // For a schema only the file name in NomeSchema counts; any folder in it is dropped and
        // the file is read from CartellaSchemi(). If loading fails, checking the other radio runs
        // this handler once more, and that inner run takes the plain branch, so it goes no deeper.
        if (s.SenzaSchema) {
            c.ClearSchema();
            // With the step as sender this writes the sizes from the editors into the grid,
            // without the question and without a report.
            DimensioniChange(this);
        } else if (!c.CaricaSchema(Percorso(CartellaSchemi(), QFileInfo(c.NomeSchema).fileName()))) {
            // Acts like the user's click on "Senza Schema", which runs this handler for the plain grid.
            RadioSenzaSchema->setChecked(true);
        } else {
            // The disabled size editors show the schema's size: the fixed-number choices below
            // depend on them, and a square schema must offer its fixed numbers.
            const TBloccoModifiche blocco(ChangeEnabled);
            SpinLarghezza->setValue(c.Larghezza());
            SpinAltezza->setValue(c.Altezza());
        }
        // The order matters: LineeClick reads the offsets of the schema just loaded and may zero
        // NumFisse through RegolaF, and only then is the list of fixed numbers rebuilt from that
        // value.
        LineeClick(this);
        ImpostaComboFisse();
        AggiornaPreview();
    }
}

// Takes the size and the fixed numbers from the controls into the grid. With a schema the size
// comes from its file, so only the fixed numbers are written.
void TPassoScelta::DimensioniChange(QObject* sender) {
    const TNotificheSistema::TLotto lotto(Notifiche);
    if (ChangeEnabled && SpinLarghezza->value() <= TCruciverba::LatoMassimo &&
        SpinAltezza->value() <= TCruciverba::LatoMassimo) {
        // Keeps the setValue calls below from entering this method again.
        const TBloccoModifiche blocco(ChangeEnabled);
        const bool spin = sender == SpinLarghezza || sender == SpinAltezza;
        TSistema& s = Sistema();
        TCruciverba& c = s.Cruciverba;
        // A new size empties the grid: numbers already placed are not thrown away unasked.
        if (spin && s.SenzaSchema && GrigliaConNumeri(c) &&
            Interazione().Domanda(
                QStringLiteral("Cambiando le dimensioni della griglia i numeri inseriti verranno cancellati. "
                               "Continuare ?"),
                TPulsanti::SiNo) != TRisposta::Si) {
            // The grid still has its old size here, so it can put the editors back after a
            // refusal.
            SpinLarghezza->setValue(c.Larghezza());
            SpinAltezza->setValue(c.Altezza());
            return;
        }
        // Done for a size change only. When the user picks a fixed number, rebuilding the list
        // would select the old NumFisse again and undo the choice before it is read below.
        if (spin)
            ImpostaComboFisse();
        if (s.SenzaSchema) {
            c.SetLarghezza(SpinLarghezza->value());
            c.SetAltezza(SpinAltezza->value());
        }
        // Read after the list is rebuilt: going from 12x12 with 2 fixed numbers to 13x12 leaves
        // only "0", and 0 is stored.
        c.NumFisse = FComboFisse->currentText().toInt();
        AggiornaPreview();
        if (spin)
            Notifiche.Modifica(s, TModificaSistema::Dimensioni);
        else if (sender == FComboFisse)
            Notifiche.Modifica(s, TModificaSistema::Fisse);
    }
}

// Brings the check boxes to an allowed combination, then stores it as a bit mask in the grid.
// SchemaClick calls it with the step as sender to apply the rules after a schema or a plain grid
// has been set.
void TPassoScelta::LineeClick(QObject* sender) {
    if (!ChangeEnabled)
        return;
    const TNotificheSistema::TLotto lotto(Notifiche);
    // The boxes are set many times below, and each toggled signal would otherwise call this method
    // again with the rules half applied.
    const TBloccoModifiche blocco(ChangeEnabled);
    TSistema& s = Sistema();
    TCruciverba& c = s.Cruciverba;
    if (sender == CheckOrizzontali || sender == CheckVerticali || sender == CheckDiagonaliPrincipali ||
        sender == CheckDiagonaliSecondarie)
        Notifiche.Modifica(s, TModificaSistema::Linee);
    // A staggered schema is played in one direction only.
    if (c.ProprietaSchema.SfasamentoOrizzontale != 0) {
        CheckOrizzontali->setEnabled(true);
        CheckOrizzontali->setChecked(true);
        CheckVerticali->setChecked(false);
        CheckVerticali->setEnabled(false);
    } else {
        CheckVerticali->setEnabled(true);
    }
    // Tested after the horizontal offset, so it has the last word: if both were nonzero, only the
    // verticals would stay on.
    if (c.ProprietaSchema.SfasamentoVerticale != 0) {
        CheckOrizzontali->setChecked(false);
        CheckOrizzontali->setEnabled(false);
        CheckVerticali->setEnabled(true);
        CheckVerticali->setChecked(true);
    } else {
        CheckOrizzontali->setEnabled(true);
    }
    RegolaF();
    // At least one of the two directions stays on; the diagonals alone are not enough. Clearing
    // the only direction in use brings the horizontals back.
    if (!CheckOrizzontali->isChecked() && !CheckVerticali->isChecked())
        CheckOrizzontali->setChecked(true);
    const int righe = CheckOrizzontali->isChecked() ? TCruciverba::UsaRighe : 0;
    const int colonne = CheckVerticali->isChecked() ? TCruciverba::UsaColonne : 0;
    if (s.SenzaSchema) {
        const int principali =
            CheckDiagonaliPrincipali->isChecked() ? TCruciverba::UsaDiagonaliPrincipali : 0;
        const int secondarie =
            CheckDiagonaliSecondarie->isChecked() ? TCruciverba::UsaDiagonaliSecondarie : 0;
        c.UtilizzoCombinazioni = static_cast<std::uint8_t>(righe | colonne | principali | secondarie);
        CheckDiagonaliPrincipali->setEnabled(true);
        CheckDiagonaliSecondarie->setEnabled(true);
    } else {
        // With a schema the diagonals never enter the mask, and their boxes are cleared and
        // disabled to show it.
        c.UtilizzoCombinazioni = static_cast<std::uint8_t>(righe | colonne);
        for (QCheckBox* d : {CheckDiagonaliPrincipali, CheckDiagonaliSecondarie}) {
            d->setEnabled(false);
            d->setChecked(false);
        }
    }
    // Comes after the mask is stored, so that the grid is explored with the lines now in use.
    c.Esplora();
}

// Turns the button into the three flags, of which at most one leaves its neutral value. Full gives
// Preset true with the others false, reduced adds Ridotto, orthogonal adds Ortogonale, and
// personal gives Preset false with both others false.
void TPassoScelta::SviluppoClick(QAbstractButton* pulsante) {
    TSistema& s = Sistema();
    TDataElaborazione& d = s.Elaborazione.Data;
    d.Preset = pulsante != SpeedPersonale;
    d.Ridotto = pulsante == SpeedRidotto;
    d.Ortogonale = pulsante == SpeedOrtogonale;
    AggiornaComboGaranzie();
    Notifiche.Modifica(s, TModificaSistema::Sviluppo);
}

// The reverse of the index computed in AggiornaComboGaranzie: the third entry stores
// GaranziaMinima + 2. The list is visible only for reduced and orthogonal, so the else branch
// means orthogonal, and each of the two keeps its own guarantee.
void TPassoScelta::GaranziaChange() {
    TSistema& s = Sistema();
    const int garanzia = ComboGaranzia->currentIndex() + GaranziaMinima;
    if (SpeedRidotto->isChecked())
        s.Elaborazione.Data.GaranziaRid = garanzia;
    else
        s.Elaborazione.Data.GaranziaOrto = garanzia;
    Notifiche.Modifica(s, TModificaSistema::Garanzia);
}

void TPassoScelta::PuntataClick() {
    if (!ChangeEnabled)
        return;
    Notifiche.ImpostaPuntata(Sistema(), Radio1Euro->isChecked());
}

// Reads the whole subscription back from the controls, whichever of them changed. Without the
// guard, setting the first control during RiempiControlli would overwrite the subscription while
// it is still being shown.
void TPassoScelta::AbbonamentoChange() {
    if (!ChangeEnabled)
        return;
    Sistema().Abbonamento.Acquisisce(*this);
    Notifiche.AbbonamentoModificato();
}

// Lets the user pick a schema, with the editor within reach of the same dialog. Cancelling leaves
// NomeSchema as it was, but the schema is still loaded again.
void TPassoScelta::SelezionaClick() {
    const TNotificheSistema::TLotto lotto(Notifiche);
    TSistema& s = Sistema();
    TCruciverba& c = s.Cruciverba;
    // Passed as a function, so the cost parameters are read when the dialogs ask for them, not
    // when they open.
    const auto parametri = [this] { return Contesto.ParametriCosto(); };
    const auto editor = [this, parametri](QWidget* g, const QString& nomeFile) {
        TFormEditorSchemi::Modifica(g, Sistema(), parametri, nomeFile);
    };
    const QString scelto =
        TFormSelezionaSchema::Scegli(this, Sistema(), parametri, QFileInfo(c.NomeSchema).fileName(), editor);
    if (!scelto.isEmpty()) {
        // Only the file name is kept, cut to 255 characters, in line with SchemaClick, which looks
        // for it in CartellaSchemi().
        c.NomeSchema = QFileInfo(scelto).fileName().left(255);
        Notifiche.Modifica(s, TModificaSistema::Schema);
    }
    // The new schema has already been reported above, so the step is passed as sender to avoid a
    // second report.
    SchemaClick(this);
    c.Esplora();
    // The editor may have rewritten the schema just read again.
    Notifiche.SviluppoModificato();
}

// The dialog works on the system directly, so the notification goes out however it is closed.
void TPassoScelta::ImpostaPersonaleClick() {
    TFormCustomRid dialogo(
        Sistema(), [this] { return Contesto.ParametriCosto(); }, this);
    dialogo.exec();
    Notifiche.SviluppoModificato();
}

void TPassoScelta::AggiornaPreview() {
    QPixmap immagine(LatoAnteprima, LatoAnteprima);
    immagine.fill(QColor(0, 255, 255));
    QPainter p(&immagine);
    TOpzioniAnteprima opzioni;
    // Leaves a border of one pixel: the drawing covers pixels 1 to 83 of the 85, and the
    // background shows at 0 and 84.
    opzioni.Rect = QRect(1, 1, LatoAnteprima - 2, LatoAnteprima - 2);
    opzioni.AColori = true;
    DisegnaAnteprima(p, Cruciverba(), opzioni);
    // The painter must let go of the pixmap before the label takes it.
    p.end();
    Anteprima->setPixmap(immagine);
}

void TPassoScelta::AggiornaCosto() {
    // The :: is needed because the label field Costo hides the function of the same name inside
    // the class.
    const double importo = ::Costo(Cruciverba(), Sistema().Elaborazione, Contesto.ParametriCosto());
    Costo->setText(QStringLiteral("€ ") + FormattaImporto(importo));
}

bool TPassoScelta::OraSpuntata(int voce) const {
    return cbOra->Spuntata(voce);
}

void TPassoScelta::SpuntaOra(int voce, bool spuntata) {
    cbOra->Spunta(voce, spuntata);
}

// Entry 0 is Monday and entry 6 Sunday, in the order given to the list in CreaControlli.
bool TPassoScelta::GiornoSpuntato(int voce) const {
    return cbGiorno->Spuntata(voce);
}

void TPassoScelta::SpuntaGiorno(int voce, bool spuntato) {
    cbGiorno->Spunta(voce, spuntato);
}

// Gives -1 when no entry is selected.
int TPassoScelta::IndiceDaUna() const {
    return ComboAbbonamento->currentIndex();
}

void TPassoScelta::ImpostaIndiceDaUna(int indice) {
    // An index outside the nine entries, such as 9 or a negative one, clears the selection instead
    // of choosing a wrong entry.
    ComboAbbonamento->setCurrentIndex(indice >= 0 && indice < ComboAbbonamento->count() ? indice : -1);
}
