/*
 * Edits the custom development of a system in place: a change in a control ends in AggiornaCosto,
 * which first writes the row, column and diagonal lists into the records and then prices the
 * system from them. The table rows have handlers that write the record of their length before
 * asking for the cost. The first show saves a copy with Push, fills the controls and only then
 * sets ChangeEnabled; until that moment no cost is computed. Texts and list positions double as
 * data, so Sviluppi and the guarantee texts must stay in step with the code that reads them.
 */
#include "ui/scelta/formcustomrid.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "model/gioco.h"
#include "ui/servizi/adattaform.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/bloccomodifiche.h"

namespace {

// Table row n stands for length PrimaLunghezza + n: row 0 is 11 and row 15 is 26.
constexpr int PrimaLunghezza = TCustomized::LunghezzaMinima;   // 11
constexpr int UltimaLunghezza = TCustomized::LunghezzaMassima; // 26
// The positions are stored meaning: ImpostaComboItem and AcquisisceCombo use 1 for reduced and 2
// for orthogonal, while the table handlers compare the texts. A reordering or a new wording must
// reach both.
const QStringList Sviluppi = {QStringLiteral("Integrale"), QStringLiteral("Ridotto"),
                              QStringLiteral("Ortogonale")};
enum Colonna { ColLunghezza, ColQuantita, ColSviluppo, ColGaranzia };

// The texts of a guarantee under a development: "Dieci" for integral, "Otto con 10 Estratti"
// for reduced, "Otto con 8 Estratti" for orthogonal.
QString TestoGaranzia(const QString& sviluppo, int g) {
    // RiempiRiga selects an entry by comparing this text with the list, so both must be built
    // here. A guarantee outside 7..10 has no word and gives a text that matches no entry.
    if (sviluppo == u"Ridotto")
        return TFormCustomRid::Parola(g) + QStringLiteral(" con 10 Estratti");
    if (sviluppo == u"Ortogonale")
        return TFormCustomRid::Parola(g) + QStringLiteral(" con ") + QString::number(g) +
               QStringLiteral(" Estratti");
    return QStringLiteral("Dieci");
}

QStringList TestiGaranzia(const QString& sviluppo) {
    // Integral has one possible guarantee, so its list holds a single entry.
    if (sviluppo != u"Ridotto" && sviluppo != u"Ortogonale")
        return {QStringLiteral("Dieci")};
    // Ascending and without gaps, because the row, column and diagonal lists turn a position into
    // a guarantee by adding GaranziaMinima.
    return {TestoGaranzia(sviluppo, 7), TestoGaranzia(sviluppo, 8), TestoGaranzia(sviluppo, 9)};
}

// Reduced wins if both flags are set, the same precedence as in ImpostaComboItem; with neither
// flag the development is integral.
QString SviluppoDi(const TElaborazioneCombinazione& e) {
    return e.Ridotto ? Sviluppi[1] : e.Ortogonale ? Sviluppi[2] : Sviluppi[0];
}

} // namespace

QString TFormCustomRid::Parola(int garanzia) {
    switch (garanzia) {
    case 7:
        return QStringLiteral("Sette");
    case 8:
        return QStringLiteral("Otto");
    case 9:
        return QStringLiteral("Nove");
    case 10:
        return QStringLiteral("Dieci");
    default:
        // An unknown guarantee gives an empty word, not an error.
        return QString();
    }
}

// Looks for the word anywhere in the text and ignores digits, so a whole list entry can be passed:
// "Otto con 10 Estratti" gives 8, not 10.
int TFormCustomRid::Numero(const QString& parola) {
    const QString p = parola.toUpper();
    if (p.contains(u"SETTE"))
        return 7;
    if (p.contains(u"OTTO"))
        return 8;
    if (p.contains(u"NOVE"))
        return 9;
    if (p.contains(u"DIECI"))
        return 10;
    return 0;
}

// Builds and connects the controls but reads nothing from the system; showEvent does that. The
// system is held by reference and must outlive the dialog.
TFormCustomRid::TFormCustomRid(TSistema& sistema, std::function<TParametriCosto()> parametri,
                               QWidget* genitore)
    : QDialog(genitore), Sistema(sistema), Parametri(std::move(parametri)) {
    setObjectName(QStringLiteral("FormCustomRid"));
    setWindowTitle(QStringLiteral("Personalizzazione dello sviluppo delle combinazioni"));

    auto* gruppo = new QGroupBox(QStringLiteral("Seleziona le modalità di riduzione"), this);
    RadioRCD = new QRadioButton(QStringLiteral("Per righe, colonne e diagonali"), gruppo);
    RadioRCD->setObjectName(QStringLiteral("RadioRCD"));
    RadioLung = new QRadioButton(QStringLiteral("Per lunghezze"), gruppo);
    RadioLung->setObjectName(QStringLiteral("RadioLung"));

    auto* griglia = new QGridLayout;
    griglia->addWidget(new QLabel(QStringLiteral("Sviluppo"), gruppo), 0, 1);
    // The letter picks the record in Record and is also the ending of the object names below.
    const QList<QPair<QChar, QString>> tipi = {{u'R', QStringLiteral("Sviluppo delle Righe")},
                                               {u'C', QStringLiteral("Sviluppo delle Colonne")},
                                               {u'D', QStringLiteral("Sviluppo delle Diagonali")}};
    int r = 1;
    for (const auto& [tipo, testo] : tipi) {
        auto* sv = new QComboBox(gruppo);
        // The name is a lookup key: ComboSviluppo finds "ComboSvR" by it, and the callers use the
        // result without a null check. The label and the guarantee list below follow the same
        // rule.
        sv->setObjectName(QStringLiteral("ComboSv") + tipo);
        sv->addItems(Sviluppi);
        auto* etichetta = new QLabel(QStringLiteral("Garanzia"), gruppo);
        etichetta->setObjectName(QStringLiteral("LabelGaranzia") + tipo);
        auto* gar = new QComboBox(gruppo);
        gar->setObjectName(QStringLiteral("ComboGaranzia") + tipo);
        // The list is still empty here, so its width is asked for by character count.
        gar->setMinimumContentsLength(20);
        // Hidden for "Integrale", they keep their room so the dialog does not change shape.
        for (QWidget* w : {static_cast<QWidget*>(etichetta), static_cast<QWidget*>(gar)}) {
            QSizePolicy politica = w->sizePolicy();
            politica.setRetainSizeWhenHidden(true);
            w->setSizePolicy(politica);
        }
        griglia->addWidget(new QLabel(testo, gruppo), r, 0);
        griglia->addWidget(sv, r, 1);
        griglia->addWidget(etichetta, r, 2);
        griglia->addWidget(gar, r, 3);
        // A plain copy for the lambda, since a structured binding can be captured only from C++20
        // on.
        const QChar t = tipo;
        connect(sv, &QComboBox::currentIndexChanged, this, [this, t] {
            if (!ChangeEnabled)
                return;
            // The refill blocks the list's signals, so the explicit call below brings the cost up
            // to date. A new development starts from its first guarantee; for integral the list is
            // empty and stays without a selection.
            AggiornaComboGaranzie(t);
            ComboGaranzia(t)->setCurrentIndex(0);
            AggiornaCosto();
        });
        // Needs no guard of its own, as AggiornaCosto returns while ChangeEnabled is false.
        connect(gar, &QComboBox::currentIndexChanged, this, [this] { AggiornaCosto(); });
        ++r;
    }

    Tabella = new QTableWidget(UltimaLunghezza - PrimaLunghezza + 1, 4, gruppo);
    Tabella->setObjectName(QStringLiteral("Tabella"));
    Tabella->setHorizontalHeaderLabels({QStringLiteral("Lunghezza"), QStringLiteral("Quantita"),
                                        QStringLiteral("Sviluppo"), QStringLiteral("Garanzia")});
    Tabella->verticalHeader()->hide();
    Tabella->horizontalHeader()->setSectionResizeMode(ColGaranzia, QHeaderView::Stretch);
    Tabella->setColumnWidth(ColSviluppo, 120);
    Tabella->setMinimumSize(520, 300);
    for (int riga = 0; riga < Tabella->rowCount(); ++riga) {
        for (int c : {ColLunghezza, ColQuantita}) {
            // The items are created once here, because RiempiRiga only sets their text. Leaving
            // out the editable flag keeps length and quantity read-only.
            auto* cella = new QTableWidgetItem;
            cella->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            cella->setTextAlignment(Qt::AlignCenter);
            Tabella->setItem(riga, c, cella);
        }
        auto* sv = new QComboBox(Tabella);
        sv->addItems(Sviluppi);
        // The cell must hold its lists before the connections below, since GaranziaRiga reads them
        // back from the table.
        Tabella->setCellWidget(riga, ColSviluppo, sv);
        Tabella->setCellWidget(riga, ColGaranzia, new QComboBox(Tabella));
        // activated comes only from a choice of the user, so RiempiRiga can change the lists
        // without calling these handlers again.
        connect(sv, &QComboBox::activated, this, [this, riga] { SviluppoRigaCambiato(riga); });
        connect(GaranziaRiga(riga), &QComboBox::activated, this,
                [this, riga] { GaranziaRigaCambiata(riga); });
    }

    auto* layoutGruppo = new QVBoxLayout(gruppo);
    layoutGruppo->addWidget(RadioRCD);
    layoutGruppo->addLayout(griglia);
    layoutGruppo->addWidget(RadioLung);
    layoutGruppo->addWidget(Tabella);
    // The two buttons share a parent and exclude each other, so this one toggles on a switch in
    // either direction and one connection is enough.
    connect(RadioRCD, &QRadioButton::toggled, this, [this] { AggiornaRadio(); });

    auto* rigaCosto = new QHBoxLayout;
    rigaCosto->addWidget(new QLabel(QStringLiteral("Costo del Cruciverba"), this));
    Costo = new QLabel(this);
    Costo->setObjectName(QStringLiteral("Costo"));
    QFont grassetto = Costo->font();
    grassetto.setBold(true);
    Costo->setFont(grassetto);
    rigaCosto->addWidget(Costo);
    rigaCosto->addStretch();

    auto* pulsanti =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    QPushButton* annulla = pulsanti->button(QDialogButtonBox::Cancel);
    annulla->setText(QStringLiteral("Annulla"));
    annulla->setObjectName(QStringLiteral("BtnAnnulla"));
    pulsanti->button(QDialogButtonBox::Help)->setText(QStringLiteral("Aiuto"));
    ImpostaAiuto(this, AiutoPersonalizzazione, pulsanti->button(QDialogButtonBox::Help));
    // accept is virtual, so this reaches the override that acquires the controls first.
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Only "Annulla" takes the changes back; the border and Esc close and keep them.
    connect(pulsanti, &QDialogButtonBox::rejected, this, &TFormCustomRid::Annulla);

    auto* principale = new QVBoxLayout(this);
    principale->addWidget(gruppo);
    principale->addLayout(rigaCosto);
    principale->addWidget(pulsanti);
    AdattaForm(this);
}

// Valid for the letters R, C and D; another one finds no child and gives null.
QComboBox* TFormCustomRid::ComboSviluppo(QChar tipo) const {
    return findChild<QComboBox*>(QStringLiteral("ComboSv") + tipo);
}
QComboBox* TFormCustomRid::ComboGaranzia(QChar tipo) const {
    return findChild<QComboBox*>(QStringLiteral("ComboGaranzia") + tipo);
}
QLabel* TFormCustomRid::LabelGaranzia(QChar tipo) const {
    return findChild<QLabel*>(QStringLiteral("LabelGaranzia") + tipo);
}
// Null for a row outside the table, so callers keep to 0..rowCount() - 1.
QComboBox* TFormCustomRid::SviluppoRiga(int riga) const {
    return qobject_cast<QComboBox*>(Tabella->cellWidget(riga, ColSviluppo));
}
QComboBox* TFormCustomRid::GaranziaRiga(int riga) const {
    return qobject_cast<QComboBox*>(Tabella->cellWidget(riga, ColGaranzia));
}

// Returns the live record of the system, not a copy: writing through it changes the development at
// once. A letter other than R or C means the diagonals.
TElaborazioneCombinazione& TFormCustomRid::Record(QChar tipo) {
    TPerRCD& rcd = Sistema.Elaborazione.Data.Customized.PerRCD;
    return tipo == u'R' ? rcd.Righe : tipo == u'C' ? rcd.Colonne : rcd.Diagonali;
}

// A window can be shown more than once, for instance after being minimized. Aperto limits the copy
// and the filling to the first time, so later edits are neither saved as the state to restore nor
// overwritten.
void TFormCustomRid::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (Aperto)
        return;
    Aperto = true;
    // Must come before the first AggiornaCosto, which writes into the records; otherwise "Annulla"
    // would restore a state already touched.
    Sistema.Elaborazione.Push();
    {
        const TBloccoModifiche blocco(ChangeEnabled);
        Aggiorna();
        AggiornaRadio();
    }
    // The handlers stay quiet from construction until the controls show the system.
    ChangeEnabled = true;
    // Besides showing the first cost, this writes the lists back, so opening alone can normalize a
    // record: one with both flags set keeps only the reduced one.
    AggiornaCosto();
}

// Rebuilds the list from the development now selected, which must therefore be set first. The
// blocker stops clear and addItems from pricing a half-filled list.
void TFormCustomRid::AggiornaComboGaranzie(QChar tipo) {
    const QString sviluppo = ComboSviluppo(tipo)->currentText();
    QComboBox* gar = ComboGaranzia(tipo);
    const bool visibile = sviluppo != u"Integrale";
    const QSignalBlocker blocco(gar);
    gar->clear();
    if (visibile)
        gar->addItems(TestiGaranzia(sviluppo));
    gar->setVisible(visibile);
    LabelGaranzia(tipo)->setVisible(visibile);
}

void TFormCustomRid::ImpostaComboItem(QChar tipo) {
    const TElaborazioneCombinazione& e = Record(tipo);
    const int sviluppo = e.Ridotto ? 1 : e.Ortogonale ? 2 : 0;
    // The change handler is quiet while the dialog fills, hence the explicit refill on the next
    // line.
    ComboSviluppo(tipo)->setCurrentIndex(sviluppo);
    AggiornaComboGaranzie(tipo);
    const int g = e.Ridotto      ? e.GaranziaRid - GaranziaMinima
                  : e.Ortogonale ? e.GaranziaOrto - GaranziaMinima
                                 : 2;
    const QSignalBlocker blocco(ComboGaranzia(tipo));
    ComboGaranzia(tipo)->setCurrentIndex(std::clamp(g, 0, ComboGaranzia(tipo)->count() - 1));
}

// Copies the records into the controls and must run with ChangeEnabled false: otherwise the first
// list set would write the others, not yet filled, into the system.
void TFormCustomRid::Aggiorna() {
    const TCustomized& c = Sistema.Elaborazione.Data.Customized;
    (c.UsaRCD ? RadioRCD : RadioLung)->setChecked(true);
    for (QChar tipo : {u'R', u'C', u'D'})
        ImpostaComboItem(tipo);
    for (int riga = 0; riga < Tabella->rowCount(); ++riga)
        RiempiRiga(riga);
    Tabella->setCurrentCell(0, ColLunghezza);
}

// Shows the record of one length. The guarantee list depends on the development, so it is rebuilt
// before its entry is selected.
void TFormCustomRid::RiempiRiga(int riga) {
    const int l = PrimaLunghezza + riga;
    const TElaborazioneCombinazione& e = Sistema.Elaborazione.Data.Customized.PerLunghezza(l);
    Tabella->item(riga, ColLunghezza)->setText(QString::number(l));
    // Lunghezze is indexed by the length itself, so row 0 reads element 11.
    Tabella->item(riga, ColQuantita)
        ->setText(QString::number(Sistema.Cruciverba.Lunghezze[static_cast<std::size_t>(l)]));
    const QString sviluppo = SviluppoDi(e);
    const QSignalBlocker b1(SviluppoRiga(riga));
    SviluppoRiga(riga)->setCurrentText(sviluppo);
    QComboBox* gar = GaranziaRiga(riga);
    const QSignalBlocker b2(gar);
    gar->clear();
    gar->addItems(TestiGaranzia(sviluppo));
    // A guarantee without a matching entry leaves the first one selected. For integral the number
    // passed is ignored.
    gar->setCurrentText(TestoGaranzia(sviluppo, e.Ridotto ? e.GaranziaRid : e.GaranziaOrto));
}

// Reduced and orthogonal keep separate guarantees. A row at reduced 9 turned to orthogonal with no
// guarantee yet gets 7 and shows "Sette con 7 Estratti"; turned back, it finds its 9 again.
void TFormCustomRid::SviluppoRigaCambiato(int riga) {
    const int l = PrimaLunghezza + riga;
    TElaborazioneCombinazione& e = Sistema.Elaborazione.Data.Customized.PerLunghezza(l);
    const QString v = SviluppoRiga(riga)->currentText();
    e.Ridotto = v == u"Ridotto";
    e.Ortogonale = v == u"Ortogonale";
    // A length never set before has no guarantee yet: the lists start from Sette.
    if (e.Ridotto && (e.GaranziaRid < 7 || e.GaranziaRid > 9))
        e.GaranziaRid = 7;
    if (e.Ortogonale && (e.GaranziaOrto < 7 || e.GaranziaOrto > 9))
        e.GaranziaOrto = 7;
    // Needed because the guarantee list still holds the entries of the previous development.
    RiempiRiga(riga);
    AggiornaCosto();
}

void TFormCustomRid::GaranziaRigaCambiata(int riga) {
    const int l = PrimaLunghezza + riga;
    TElaborazioneCombinazione& e = Sistema.Elaborazione.Data.Customized.PerLunghezza(l);
    // "Nove con 10 Estratti" is stored as 9. On an integral row nothing is stored.
    const int g = Numero(GaranziaRiga(riga)->currentText());
    if (e.Ridotto)
        e.GaranziaRid = g;
    else if (e.Ortogonale)
        e.GaranziaOrto = g;
    AggiornaCosto();
}

// Enables the controls of the chosen mode only. The disabled ones keep their values, and these are
// still acquired, so switching back loses nothing.
void TFormCustomRid::AggiornaRadio() {
    const bool perLunghezze = RadioLung->isChecked();
    Tabella->setEnabled(perLunghezze);
    for (QChar tipo : {u'R', u'C', u'D'}) {
        ComboSviluppo(tipo)->setEnabled(!perLunghezze);
        ComboGaranzia(tipo)->setEnabled(!perLunghezze);
    }
    AggiornaCosto();
}

void TFormCustomRid::AcquisisceCombo() {
    Sistema.Elaborazione.Data.Customized.UsaRCD = RadioRCD->isChecked();
    for (QChar tipo : {u'R', u'C', u'D'}) {
        TElaborazioneCombinazione& e = Record(tipo);
        const int sviluppo = ComboSviluppo(tipo)->currentIndex();
        e.Ridotto = sviluppo == 1;
        e.Ortogonale = sviluppo == 2;
        // For integral the list has no selection and this number means nothing, but then neither
        // flag is set and it is not stored. The guarantee of a development not chosen stays as it
        // was.
        const int g = ComboGaranzia(tipo)->currentIndex() + GaranziaMinima;
        if (e.Ridotto)
            e.GaranziaRid = g;
        if (e.Ortogonale)
            e.GaranziaOrto = g;
    }
}

void TFormCustomRid::AggiornaCosto() {
    if (!ChangeEnabled)
        return;
    // The free function Costo prices what is in the system, so the lists must be written first.
    // The leading :: is needed because the label Costo hides that function here; Parametri is
    // asked again at each call.
    AcquisisceCombo();
    Costo->setText(QStringLiteral("€ ") +
                   FormattaImporto(::Costo(Sistema.Cruciverba, Sistema.Elaborazione, Parametri())));
}

// Rewrites the 16 lengths as well as the lists, whichever mode is active, and does not reprice.
void TFormCustomRid::Acquisisce() {
    for (int riga = 0; riga < Tabella->rowCount(); ++riga) {
        TElaborazioneCombinazione& e =
            Sistema.Elaborazione.Data.Customized.PerLunghezza(PrimaLunghezza + riga);
        const QString sviluppo = SviluppoRiga(riga)->currentText();
        const int g = Numero(GaranziaRiga(riga)->currentText());
        e.Ridotto = sviluppo == u"Ridotto";
        e.Ortogonale = sviluppo == u"Ortogonale";
        if (e.Ridotto)
            e.GaranziaRid = g;
        if (e.Ortogonale)
            e.GaranziaOrto = g;
    }
    AcquisisceCombo();
}

void TFormCustomRid::accept() {
    ChangeEnabled = true;
    // Done before closing, so the caller finds the system complete when exec returns.
    Acquisisce();
    QDialog::accept();
}

void TFormCustomRid::Annulla() {
    // Undoes the Push of the first show, so the dialog must have been shown before this runs.
    Sistema.Elaborazione.Pop();
    QDialog::reject();
}
