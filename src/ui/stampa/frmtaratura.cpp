/*
 * Edits, previews and test-prints the positions of the playslip marks, with the geometry kept per
 * printer and playslip kind. The controls hold whole tenths of a millimetre and the calibration
 * holds millimetres: AggiornaValori copies calibration to controls, LeggiValori copies them back.
 * CurrTipo names the kind on show, so the controls have to be stored before it or the printer
 * changes. Preview and the test print write the edits into the calibration only between a Push and
 * a Pop, while the Push made at opening is taken back by reject. ChangeEnabled silences the change
 * signals while the code itself fills the controls.
 */
#include "ui/stampa/frmtaratura.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "base/cartelle.h"
#include "base/interazione.h"
#include "printing/formstampabollette.h"
#include "printing/moduloschedina.h"
#include "printing/opzionistampa.h"
#include "printing/schedinawinforlife.h"
#include "printing/scritturapdf.h"
#include "printing/stampantisistema.h"
#include "printing/taraturaschedine.h"
#include "ui/controlli/sceltafile.h"
#include "ui/servizi/adattaform.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/mostraesito.h"
#include "ui/stampa/gruppostampante.h"

namespace {

// Scale of the preview: marks and caption multiply their millimetres by it. The two sizes below
// repeat the 2 as a plain number, so they have to change together with it.
constexpr double PixelPerMm = 2;
// The drawn playslip when the program's picture of it is missing: a blank form 95 mm wide.
constexpr int LarghezzaSchedinaPx = 95 * 2 + 8;
// 380 pixels for 190 mm; Preview adds 40 more to the height. The width comes to 190 + 8 = 198, the
// 8 being a 4 pixel margin on each side, the same 4 that Preview adds to its x positions.
constexpr int AltezzaSchedinaPx = 190 * 2;

// Rounds to the nearest tenth, halves away from zero, where a bare cast would cut the fraction
// off: 4.25 mm becomes 43, which LeggiValori would store back as 4.3.
int Decimi(double mm) {
    return static_cast<int>(std::lround(mm * 10));
}

} // namespace

// Builds the controls, connects them and only then loads the values. The references are kept, not
// copied, so edits reach the caller's calibration directly and the opening Push is what makes them
// undoable.
TFrmTaratura::TFrmTaratura(T_TaraturaSchedine& taratura, TStampantiSistema& stampanti, qint32& tipoSchedina,
                           TFormStampaBollette* stampaBollette, QWidget* genitore)
    : QDialog(genitore), Taratura(taratura), Stampanti(stampanti), TipoSchedina(tipoSchedina),
      StampaBollette(stampaBollette) {
    setObjectName(QStringLiteral("FrmTaratura"));
    setWindowTitle(QStringLiteral("Taratura per la Stampa delle Schedine"));
    setProperty("ContestoAiuto", ContestoAiuto);

    const auto nome = [](QWidget* w, const QString& n) {
        w->setObjectName(n);
        return w;
    };
    // Printer.
    auto* gruppoPrn = new QGroupBox(QStringLiteral("Stampante"), this);
    ComboPrn = new QComboBox(gruppoPrn);
    nome(ComboPrn, QStringLiteral("ComboPrn"));
    BtnSelPrinter = new QPushButton(QStringLiteral("Proprietà..."), gruppoPrn);
    nome(BtnSelPrinter, QStringLiteral("BtnSelPrinter"));
    auto* layoutPrn = new QHBoxLayout(gruppoPrn);
    layoutPrn->addWidget(ComboPrn, 1);
    layoutPrn->addWidget(BtnSelPrinter);

    // Kind.
    auto* gruppoOr = new QGroupBox(QStringLiteral("Orientamento"), this);
    // Radio buttons exclude each other within one parent widget, so the two group boxes give two
    // independent pairs, and together they name one of the four kinds.
    RadioVert = new QRadioButton(QStringLiteral("Verticale"), gruppoOr);
    RadioOriz = new QRadioButton(QStringLiteral("Orizzontale"), gruppoOr);
    nome(RadioVert, QStringLiteral("RadioVert"));
    nome(RadioOriz, QStringLiteral("RadioOriz"));
    auto* layoutOr = new QVBoxLayout(gruppoOr);
    layoutOr->addWidget(RadioVert);
    layoutOr->addWidget(RadioOriz);
    auto* gruppoTipo = new QGroupBox(QStringLiteral("Tipo di Schedina"), this);
    Radio1C = new QRadioButton(QStringLiteral("1 Combinazione"), gruppoTipo);
    Radio5C = new QRadioButton(QStringLiteral("5 Combinazioni"), gruppoTipo);
    nome(Radio1C, QStringLiteral("Radio1C"));
    nome(Radio5C, QStringLiteral("Radio5C"));
    auto* layoutTipo = new QVBoxLayout(gruppoTipo);
    layoutTipo->addWidget(Radio1C);
    layoutTipo->addWidget(Radio5C);

    // A tenths-of-a-millimetre box with its two arrows.
    const auto casella = [&](QWidget* padre, const QString& n) {
        auto* e = new QLineEdit(padre);
        e->setObjectName(n);
        e->setMaximumWidth(70);
        return e;
    };
    const auto freccia = [&](QWidget* padre, const QString& n, const QString& testo, QLineEdit* e,
                             int passo) {
        auto* b = new QPushButton(testo, padre);
        b->setObjectName(n);
        // An auto-default button in a dialog can become the one that Enter clicks; turned off,
        // Enter typed in a box does not move a value through an arrow.
        b->setAutoDefault(false);
        b->setMaximumWidth(32);
        // The box and the step are captured by value because the click comes long after this
        // helper's parameters are gone. The step is in tenths, so one click moves the mark by 0.1
        // mm.
        connect(b, &QPushButton::clicked, this, [this, e, passo] { Freccia(e, passo); });
        return b;
    };
    auto* gruppoNumero = new QGroupBox(QStringLiteral("Posizione del Numero 1"), this);
    XPrimaCol = casella(gruppoNumero, QStringLiteral("XPrimaCol"));
    YPrimaCol = casella(gruppoNumero, QStringLiteral("YPrimaCol"));
    auto* gNumero = new QGridLayout(gruppoNumero);
    gNumero->addWidget(new QLabel(QStringLiteral("Margine Sin."), gruppoNumero), 0, 0);
    gNumero->addWidget(XPrimaCol, 0, 1);
    gNumero->addWidget(freccia(gruppoNumero, QStringLiteral("BtnSin"), QStringLiteral("◀"), XPrimaCol, -1), 0,
                       2);
    gNumero->addWidget(freccia(gruppoNumero, QStringLiteral("BtnDesS"), QStringLiteral("▶"), XPrimaCol, 1), 0,
                       3);
    gNumero->addWidget(new QLabel(QStringLiteral("Margine Sup."), gruppoNumero), 1, 0);
    gNumero->addWidget(YPrimaCol, 1, 1);
    gNumero->addWidget(freccia(gruppoNumero, QStringLiteral("BtnSu"), QStringLiteral("▲"), YPrimaCol, -1), 1,
                       2);
    gNumero->addWidget(freccia(gruppoNumero, QStringLiteral("BtnGiu"), QStringLiteral("▼"), YPrimaCol, 1), 1,
                       3);

    auto* gruppoScritta = new QGroupBox(QStringLiteral("Posizione della Scritta"), this);
    ScrittaX = casella(gruppoScritta, QStringLiteral("ScrittaX"));
    ScrittaY = casella(gruppoScritta, QStringLiteral("ScrittaY"));
    CheckScritta = new QCheckBox(QStringLiteral("Stampa la Scritta"), gruppoScritta);
    nome(CheckScritta, QStringLiteral("CheckScritta"));
    auto* gScritta = new QGridLayout(gruppoScritta);
    gScritta->addWidget(new QLabel(QStringLiteral("Margine Sin."), gruppoScritta), 0, 0);
    gScritta->addWidget(ScrittaX, 0, 1);
    gScritta->addWidget(freccia(gruppoScritta, QStringLiteral("BtnSinS"), QStringLiteral("◀"), ScrittaX, -1),
                        0, 2);
    gScritta->addWidget(freccia(gruppoScritta, QStringLiteral("BitBtn3"), QStringLiteral("▶"), ScrittaX, 1),
                        0, 3);
    gScritta->addWidget(new QLabel(QStringLiteral("Margine Sup."), gruppoScritta), 1, 0);
    gScritta->addWidget(ScrittaY, 1, 1);
    gScritta->addWidget(freccia(gruppoScritta, QStringLiteral("BtnSuS"), QStringLiteral("▲"), ScrittaY, -1),
                        1, 2);
    gScritta->addWidget(freccia(gruppoScritta, QStringLiteral("BtnGiuS"), QStringLiteral("▼"), ScrittaY, 1),
                        1, 3);
    gScritta->addWidget(CheckScritta, 2, 0, 1, 4);

    const auto spin = [&](QWidget* padre, const QString& n) {
        auto* s = new QSpinBox(padre);
        s->setObjectName(n);
        // From 0 to 1000 mm in tenths. A spin box stops at 99 by default, which would cut every
        // size above 9.9 mm down when AggiornaValori fills it.
        s->setRange(0, 10000);
        return s;
    };
    auto* gruppoSegni = new QGroupBox(QStringLiteral("Dimensione Segni"), this);
    SpinLOval = spin(gruppoSegni, QStringLiteral("SpinLOval"));
    SpinAOval = spin(gruppoSegni, QStringLiteral("SpinAOval"));
    auto* fSegni = new QFormLayout(gruppoSegni);
    fSegni->addRow(QStringLiteral("Larghezza"), SpinLOval);
    fSegni->addRow(QStringLiteral("Altezza"), SpinAOval);
    auto* gruppoDist = new QGroupBox(QStringLiteral("Distanza Segni"), this);
    DistanzaSegniOriz = spin(gruppoDist, QStringLiteral("DistanzaSegniOriz"));
    DistanzaSegniVert = spin(gruppoDist, QStringLiteral("distanzaSegniVert"));
    auto* fDist = new QFormLayout(gruppoDist);
    fDist->addRow(QStringLiteral("Orizzontale"), DistanzaSegniOriz);
    fDist->addRow(QStringLiteral("Verticale"), DistanzaSegniVert);
    PanelDist = new QGroupBox(QStringLiteral("Distanza tra due numeri \"1\""), this);
    PanelDist->setObjectName(QStringLiteral("PanelDist"));
    SpinDistquadri = spin(PanelDist, QStringLiteral("SpinDistquadri"));
    (new QHBoxLayout(PanelDist))->addWidget(SpinDistquadri);
    auto* gruppoConsumo = new QGroupBox(QStringLiteral("Consumo di inchiostro"), this);
    ComboConsumo = new QComboBox(gruppoConsumo);
    nome(ComboConsumo, QStringLiteral("ComboConsumo"));
    // The item's position is the value stored in Consumo: 0, 1 or 2. Reordering the items would
    // change the meaning of calibrations already stored, and adding one needs the bound in
    // AggiornaValori raised.
    ComboConsumo->addItems({QStringLiteral("Basso"), QStringLiteral("Medio"), QStringLiteral("Alto")});
    (new QHBoxLayout(gruppoConsumo))->addWidget(ComboConsumo);

    auto* panelSC = new QGroupBox(this);
    panelSC->setObjectName(QStringLiteral("PanelSC"));
    Image = new QLabel(panelSC);
    Image->setObjectName(QStringLiteral("Image"));
    Image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layoutSC = new QVBoxLayout(panelSC);
    layoutSC->addWidget(Image, 0, Qt::AlignTop | Qt::AlignHCenter);
    layoutSC->addStretch();

    auto* pulsanti = new QDialogButtonBox(this);
    auto* btnTest = pulsanti->addButton(QStringLiteral("Test"), QDialogButtonBox::ActionRole);
    btnTest->setObjectName(QStringLiteral("BtnTest"));
    btnTest->setEnabled(StampaBollette != nullptr);
    auto* btnModulo =
        pulsanti->addButton(QStringLiteral("Stampa il modulo di prova"), QDialogButtonBox::ActionRole);
    btnModulo->setObjectName(QStringLiteral("BtnModulo"));
    btnModulo->setToolTip(
        QStringLiteral("Stampa su carta bianca il modulo della schedina con i segni di prova: "
                       "appoggiato in controluce su una schedina vera mostra lo spostamento"));
    btnModulo->setEnabled(StampaBollette != nullptr);
    auto* btnReset = pulsanti->addButton(QStringLiteral("Reset"), QDialogButtonBox::ResetRole);
    btnReset->setObjectName(QStringLiteral("BtnReset"));
    pulsanti->addButton(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    auto* annulla = pulsanti->addButton(QDialogButtonBox::Cancel);
    annulla->setText(QStringLiteral("Annulla"));
    annulla->setObjectName(QStringLiteral("CancelBtn"));
    ImpostaAiuto(this, AiutoTaratura,
                 pulsanti->addButton(QStringLiteral("&Aiuto"), QDialogButtonBox::HelpRole));
    for (QAbstractButton* b : pulsanti->buttons())
        if (auto* p = qobject_cast<QPushButton*>(b))
            p->setAutoDefault(false);
    connect(pulsanti, &QDialogButtonBox::accepted, this, &TFrmTaratura::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &TFrmTaratura::reject);
    connect(btnTest, &QPushButton::clicked, this, [this] { StampaBtnClick(false); });
    connect(btnModulo, &QPushButton::clicked, this, [this] { StampaBtnClick(true); });
    connect(btnReset, &QPushButton::clicked, this, &TFrmTaratura::BtnResetClick);

    auto* sinistra = new QVBoxLayout;
    sinistra->addWidget(gruppoPrn);
    auto* rigaTipo = new QHBoxLayout;
    rigaTipo->addWidget(gruppoOr);
    rigaTipo->addWidget(gruppoTipo);
    sinistra->addLayout(rigaTipo);
    sinistra->addWidget(gruppoNumero);
    sinistra->addWidget(gruppoScritta);
    auto* rigaSegni = new QHBoxLayout;
    rigaSegni->addWidget(gruppoSegni);
    rigaSegni->addWidget(gruppoDist);
    sinistra->addLayout(rigaSegni);
    auto* rigaAltro = new QHBoxLayout;
    rigaAltro->addWidget(PanelDist);
    rigaAltro->addWidget(gruppoConsumo);
    sinistra->addLayout(rigaAltro);
    sinistra->addStretch();
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(sinistra);
    corpo->addWidget(panelSC);
    auto* principale = new QVBoxLayout(this);
    principale->addLayout(corpo);
    principale->addWidget(pulsanti);

    // Every edit redraws the playslip; the kind radios and the printer store and refill.
    for (QLineEdit* e : {XPrimaCol, YPrimaCol, ScrittaX, ScrittaY})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (ChangeEnabled)
                Preview();
        });
    for (QSpinBox* s : {SpinLOval, SpinAOval, DistanzaSegniOriz, DistanzaSegniVert, SpinDistquadri})
        connect(s, &QSpinBox::valueChanged, this, [this] {
            if (ChangeEnabled)
                Preview();
        });
    connect(CheckScritta, &QCheckBox::toggled, this, [this] {
        if (ChangeEnabled)
            Preview();
    });
    connect(ComboConsumo, &QComboBox::currentIndexChanged, this, [this] {
        if (ChangeEnabled)
            Preview();
    });
    // The clicked signal comes from the user only, so ImpostaCheck can set the buttons without
    // storing anything. With toggled, one choice would also fire twice, for the button going off
    // and for the one going on.
    for (QRadioButton* r : {RadioVert, RadioOriz, Radio1C, Radio5C})
        connect(r, &QRadioButton::clicked, this, &TFrmTaratura::AcquisisceCheck);
    // The activated signal is likewise sent for the user's choices only, not for the
    // setCurrentIndex below.
    connect(ComboPrn, &QComboBox::activated, this, &TFrmTaratura::ComboPrnChange);
    connect(BtnSelPrinter, &QPushButton::clicked, this,
            [this] { TGruppoStampante::Proprieta(Stampanti, this); });

    // Opening: the printers, the undo point, the kind and the values. The list is the printing
    // step's: the installed printers and "PDF", each with a calibration of its own.
    ChangeEnabled = false;
    // The combo's order has to stay that of Voci, since ComboPrnChange hands the row number
    // straight to SelezionaVoce.
    ComboPrn->addItems(Stampanti.Voci());
    ComboPrn->setCurrentIndex(Stampanti.IndiceSelezionata());
    BtnSelPrinter->setEnabled(!Stampanti.PdfScelto());
    // Taken before the user can change anything, so that reject can bring back every kind edited
    // meanwhile, not just the one on show.
    Taratura.Push();
    // Comes before AggiornaValori, which needs CurrTipo to pick the values and Radio5C to decide
    // whether PanelDist is shown.
    ImpostaCheck();
    AggiornaValori();
    ChangeEnabled = true;
    Preview();
    AdattaForm(this);
}

// Sets the radio buttons from the configured kind, held to 1..4: a stored 0 is shown as 1 and a 9
// as 4. TipoSchedina itself is left alone, and StartTipo keeps the bounded value for accept to
// compare with.
void TFrmTaratura::ImpostaCheck() {
    const qint32 tipo = qBound(1, TipoSchedina, 4);
    Radio1C->setChecked(TOpzioniStampa::DaUna(tipo));
    Radio5C->setChecked(!TOpzioniStampa::DaUna(tipo));
    RadioVert->setChecked(!TOpzioniStampa::Orizzontale(tipo));
    RadioOriz->setChecked(TOpzioniStampa::Orizzontale(tipo));
    StartTipo = CurrTipo = tipo;
}

// Fills the controls from kind CurrTipo of the current printer. Each setter may fire a change
// signal, and a Preview run halfway would read a mix of old and new boxes, so ChangeEnabled is off
// until all are filled and one Preview follows.
void TFrmTaratura::AggiornaValori() {
    // The earlier state is put back rather than true, because the constructor calls this while the
    // signals still have to stay off.
    const bool prima = ChangeEnabled;
    ChangeEnabled = false;
    const T_TaraturaStampante& t = Taratura.Stampante();
    const TSchedinaWinforLife& g = t.Dati(CurrTipo);
    XPrimaCol->setText(QString::number(Decimi(g.XPrimaCol)));
    YPrimaCol->setText(QString::number(Decimi(g.YPrimaCol)));
    ScrittaX->setText(QString::number(Decimi(g.ScrittaX)));
    ScrittaY->setText(QString::number(Decimi(g.ScrittaY)));
    SpinLOval->setValue(Decimi(g.LargOvale));
    SpinAOval->setValue(Decimi(g.AltOvale));
    DistanzaSegniOriz->setValue(Decimi(g.DistanzaSegniOriz));
    DistanzaSegniVert->setValue(Decimi(g.DistanzaSegniVert));
    SpinDistquadri->setValue(Decimi(g.DistanzaColonne));
    // Bounded to the three items, so that a stored value outside them still selects a row.
    ComboConsumo->setCurrentIndex(qBound(0, t.Consumo, 2));
    CheckScritta->setChecked(t.StampaScritta);
    // The distance between panels matters only with five combinations. The hidden box is still
    // filled and stored, so its value survives a change of kind.
    PanelDist->setVisible(Radio5C->isChecked());
    ChangeEnabled = prima;
    Preview();
}

// Writes the controls straight into the calibration entry, tenths divided by 10. It is not all or
// nothing: a bad ScrittaX leaves the two number margins already stored, while ScrittaY, the sizes,
// the ink choice and the caption flag keep their old values.
bool TFrmTaratura::LeggiValori(bool ripristina) {
    T_TaraturaStampante& t = Taratura.Stampante();
    TSchedinaWinforLife& g = t.Dati(CurrTipo);
    // Boxes are stored in order; the first that holds no integer stops the reading.
    const std::pair<QLineEdit*, double*> caselle[] = {{XPrimaCol, &g.XPrimaCol},
                                                      {YPrimaCol, &g.YPrimaCol},
                                                      {ScrittaX, &g.ScrittaX},
                                                      {ScrittaY, &g.ScrittaY}};
    for (const auto& [casella, valore] : caselle) {
        bool ok = false;
        // "123" is stored as 12.3 mm and negative numbers pass, but an empty box, a lone minus
        // sign or "12.5" fail.
        const int decimi = casella->text().trimmed().toInt(&ok);
        if (!ok) {
            // Preview passes false because it runs at each keystroke: a refill would overwrite a
            // box the user has just emptied to type a new number.
            if (ripristina)
                AggiornaValori();
            return false;
        }
        *valore = decimi / 10.0;
    }
    g.LargOvale = SpinLOval->value() / 10.0;
    g.AltOvale = SpinAOval->value() / 10.0;
    g.DistanzaSegniOriz = DistanzaSegniOriz->value() / 10.0;
    g.DistanzaSegniVert = DistanzaSegniVert->value() / 10.0;
    g.DistanzaColonne = SpinDistquadri->value() / 10.0;
    t.Consumo = ComboConsumo->currentIndex();
    t.StampaScritta = CheckScritta->isChecked();
    return true;
}

bool TFrmTaratura::AcquisisceValori() {
    return LeggiValori(true);
}

// The buttons already show the new kind while CurrTipo still holds the old one, so the controls
// are stored under the old kind first. Changing CurrTipo earlier would write one kind's positions
// over the other's.
void TFrmTaratura::AcquisisceCheck() {
    if (!ChangeEnabled)
        return;
    AcquisisceValori();
    CurrTipo = TOpzioniStampa::Tipo(Radio5C->isChecked(), RadioOriz->isChecked());
    AggiornaValori();
}

// Same order as for the kind: the edits go to the printer being left, then the choice moves and
// the boxes are refilled with the new printer's values.
void TFrmTaratura::ComboPrnChange() {
    if (!ChangeEnabled)
        return;
    AcquisisceValori();
    Stampanti.SelezionaVoce(ComboPrn->currentIndex());
    BtnSelPrinter->setEnabled(!Stampanti.PdfScelto());
    AggiornaValori();
}

// The factory values go into the stored calibration at once, but the undo point taken at opening
// is still there, so "Annulla" brings the former values back.
void TFrmTaratura::BtnResetClick() {
    Taratura.Stampante().Reset();
    AggiornaValori();
}

// Steps the text of a box, which redraws the preview through textChanged: "125" with step 1
// becomes "126", that is 12.6 mm. The stored calibration is not touched here.
void TFrmTaratura::Freccia(QLineEdit* casella, int passo) {
    bool ok = false;
    const int v = casella->text().trimmed().toInt(&ok);
    if (!ok) {
        Interazione().Messaggio(QStringLiteral("'") + casella->text() +
                                    QStringLiteral("' non è un numero intero valido"),
                                TTipoMessaggio::Errore);
        return;
    }
    // The arrows do not go below zero. A negative number typed by hand can still be stepped
    // upwards.
    if (passo < 0 && v <= 0)
        return;
    casella->setText(QString::number(v + passo));
}

// Draws form and marks into Immagine from what the controls hold now. The orientation does not
// turn the picture; it only decides, through CurrTipo, which values are read.
void TFrmTaratura::Preview() {
    // The edited values are drawn without being kept: the stored calibration is left as it was.
    Taratura.Push();
    // The result is ignored on purpose of drawing: at a box that is no number the reading stops
    // and the remaining values come from the stored calibration, so the picture never goes blank
    // while typing.
    LeggiValori(false);
    const T_TaraturaStampante& t = Taratura.Stampante();
    const TSchedinaWinforLife& g = t.Dati(CurrTipo);
    const bool daUna = TOpzioniStampa::DaUna(CurrTipo);

    // The form is drawn where the factory calibration puts its boxes, always upright as the
    // marks are; the marks follow the edited values, so any offset shows against the boxes.
    Immagine = QImage(LarghezzaSchedinaPx, AltezzaSchedinaPx + 40, QImage::Format_RGB32);
    Immagine.fill(Qt::white);
    {
        // The enclosing block destroys the painter, so drawing on Immagine has ended before it is
        // turned into a pixmap.
        QPainter p(&Immagine);
        p.save();
        // Moving before scaling keeps the 4 in pixels; after the scale it would count as 8. The
        // restore below returns to plain pixels, because the marks do their own conversion.
        p.translate(4, 0);
        p.scale(PixelPerMm, PixelPerMm);
        TModuloSchedina::Disegna(p, daUna ? 1 : 3);
        p.restore();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        const int w = static_cast<int>(std::lround(PixelPerMm * g.LargOvale));
        const int h = static_cast<int>(std::lround(PixelPerMm * g.AltOvale));
        // Takes the mark's top left corner in millimetres: x = 10.3 gives 20.6, rounded to 21,
        // plus the margin of 4 makes 25.
        const auto segno = [&](double x, double y) {
            p.drawEllipse(QRect(static_cast<int>(std::lround(PixelPerMm * x)) + 4,
                                static_cast<int>(std::lround(PixelPerMm * y)), w, h));
        };
        // The pitch from one mark to the next is the gap plus the mark's own size, so widening the
        // marks also spreads them: gap 3 and width 2 put them 5 mm apart.
        const double px = g.DistanzaSegniOriz + g.LargOvale;
        const double py = g.DistanzaSegniVert + g.AltOvale;
        // Numbers run left to right in rows of 5 or of 2. Number 7 has n - 1 = 6: with 5 per row
        // it falls in the second column of the second row, with 2 per row in the first column of
        // the fourth.
        const int m = daUna ? 5 : 2;
        for (int a = 0; a < (daUna ? 1 : 5); ++a)
            for (int n = 1; n <= 20; ++n)
                segno(g.XPrimaCol + a * g.DistanzaColonne + (n - 1) % m * px, g.YPrimaCol + (n - 1) / m * py);
        // With five combinations these two marks sit one column further right than number 1.
        const double s = daUna ? 0 : px;
        segno(g.XPrimaCol + s, g.MarginePuntataTop1Euro());
        segno(g.XPrimaCol + s, g.MarginePuntataTop2Euro());
        if (daUna) {
            for (int nn = 0; nn < 5; ++nn)
                segno(g.MargineAbbonamentoSX1(nn), g.MargineAbbonamentoTop1());
            for (int nn = 0; nn < 3; ++nn)
                segno(g.MargineAbbonamentoSX2(nn), g.MargineAbbonamentoTop2());
        } else {
            // Fourteen marks: seven across, in two rows 12 vertical pitches apart. The step across
            // comes from the class, not from g, so it does not follow the edited distances.
            for (int d = 0; d < 7; ++d)
                for (int h2 : {0, 12})
                    segno(g.XPrimaCol + px + TSchedinaWinforLife::DistanzaGiorniOriz() * d,
                          g.MargineAbbonamentoTopOra() + h2 * py);
        }
        if (t.StampaScritta) {
            QFont font(QStringLiteral("Small Font"));
            font.setPointSize(7);
            p.setFont(font);
            const QString testo = QStringLiteral("Nome del Sistema Sc. Nº 1 € 2,50");
            const QPoint punto(static_cast<int>(std::lround(PixelPerMm * g.ScrittaX)) + 4,
                               static_cast<int>(std::lround(PixelPerMm * g.ScrittaY)));
            // Measured after the font is set, so the white patch has exactly the caption's size
            // and hides the form lines behind it. The font is not scaled by PixelPerMm: only the
            // caption's corner is to scale.
            const QRect riquadro(punto, p.fontMetrics().size(0, testo));
            p.fillRect(riquadro, Qt::white);
            p.drawText(riquadro, Qt::AlignLeft | Qt::AlignTop, testo);
        }
    }
    Image->setPixmap(QPixmap::fromImage(Immagine));
    Image->setFixedSize(Immagine.size());
    Taratura.Pop();
}

// Prints with the values on screen without keeping them. StampaTaratura is given only the kind,
// the device and the form flag, so the edits are placed in the calibration for the length of the
// print.
void TFrmTaratura::StampaBtnClick(bool conModulo) {
    if (StampaBollette == nullptr)
        return;
    Taratura.Push();
    AcquisisceValori();
    const qint32 tipo = CurrTipo;
    const auto stampa = [this, tipo, conModulo](QPaintDevice& d) {
        return StampaBollette->StampaTaratura(tipo, d, conModulo);
    };
    if (QPrinter* printer = Stampanti.Printer()) {
        if (MostraEsito(stampa(*printer)))
            Interazione().Avviso(MessaggioStampaInviata(Stampanti.Selezionata(), 1));
    } else {
        // The PDF entry: the test sheet goes to a file the user names.
        const QString file =
            ScegliFilePdf(conModulo ? QStringLiteral("Modulo di prova.pdf") : QStringLiteral("Taratura.pdf"));
        // An empty name means that no file was chosen. Nothing returns early from here on, because
        // the Pop at the end has to match the Push above.
        if (!file.isEmpty()) {
            // Two outcomes are kept apart: lavoro for the printing, esito for the file. Starting
            // as a success, lavoro leaves the report to esito if the printing step is never
            // reached.
            TEsito lavoro = TEsito::Riuscito();
            const TEsito esito = ScriviPdf(file, [&](QPrinter& p) {
                lavoro = stampa(p);
                return lavoro.Ok;
            });
            // Checked first, as a failed print also makes the callback return false, and its own
            // message tells more than the file's.
            if (!lavoro)
                MostraEsito(lavoro);
            else if (!esito)
                Interazione().Messaggio(QStringLiteral("Impossibile Stampare le schedine.") + u' ' +
                                            esito.Errore,
                                        TTipoMessaggio::Errore);
            else
                Interazione().Avviso(MessaggioPdfSalvato(file));
        }
    }
    // Only the calibration goes back; the controls keep the edits, so OK can still store them.
    Taratura.Pop();
}

// Stores the edits, then settles the default kind and saves. Answering no leaves TipoSchedina as
// it was, but the edited positions are kept all the same.
void TFrmTaratura::accept() {
    AcquisisceValori();
    if (CurrTipo != StartTipo &&
        Interazione().Domanda(
            QStringLiteral("Il tipo di stampa selezionato è diverso da quello predefinito. Utilizzare "
                           "questo tipo di stampa come predefinito ?"),
            TPulsanti::SiNo) == TRisposta::Si) {
        TipoSchedina = CurrTipo;
        // The columns per playslip follow the kind, so they are set together with the new default.
        Taratura.ColPerSched = TOpzioniStampa::MassimoColonne(CurrTipo);
    }
    // An empty function is skipped, since calling it would throw. When saving fails the dialog
    // stays open with its undo point in place, so "Annulla" still works.
    if (SalvaConfigurazione && !SalvaConfigurazione())
        return;
    QDialog::accept();
}

// Esc and the window's close button arrive here too, so they undo the edits just as "Annulla"
// does.
void TFrmTaratura::reject() {
    Taratura.Pop();
    QDialog::reject();
}
