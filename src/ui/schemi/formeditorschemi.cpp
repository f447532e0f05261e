/*
 * Edits a crossword schema held in LocalCruciverba, which the grid control works on through a
 * pointer, and loads or saves it as a Tsk file. The system passed in only lends its development
 * for pricing and is not changed. Slider moves go through DimensioniCambiate and cell edits
 * through CelleCambiate; both mark the schema as modified, then refresh the picture and the cost
 * table. Loading fills the controls with the handlers silenced, applies the sizes and clears
 * Modificato last. That flag decides whether loading another file or closing asks to save first.
 */
#include "ui/schemi/formeditorschemi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "base/cartelle.h"
#include "base/interazione.h"
#include "model/gioco.h"
#include "model/sistema.h"
#include "printing/disegnaanteprima.h"
#include "ui/controlli/editcruciverba.h"
#include "ui/controlli/sceltafile.h"
#include "ui/controlli/selcolgrid.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/bloccomodifiche.h"
#include "ui/servizi/confermasalvataggio.h"

namespace {

// Smallest side the sliders allow. The labels beside them repeat the limits as fixed text and must
// follow a change here.
constexpr int LatoMinimo = 6;
constexpr int LatoAnteprima = 81;
const QColor Acqua(0, 255, 255);
const QList<TFiltroFile> FiltroSchemi = {{QStringLiteral("Tsk file"), {QStringLiteral("Tsk")}}};
// Positions in ComboGaranzia. Only the first of each run is named: 1..3 are reduced at 7, 8, 9 and
// 4..6 orthogonal at 7, 8, 9, and AggiornaTabella derives the guarantee from the distance to that
// first one.
enum Sviluppo { Integrale = 0, Ridotto7 = 1, Ortogonale7 = 4, Personalizzata = 7 };

// Builds a ruler of one row or one column, always with LatoMassimo cells; DimensioniCambiate
// shortens what is seen by fixing the widget's size.
TSelColGrid* Righello(QWidget* genitore, const QString& nome, bool orizzontale) {
    auto* g = new TSelColGrid(genitore);
    g->setObjectName(nome);
    g->SetColCount(orizzontale ? TCruciverba::LatoMassimo : 1);
    g->SetRowCount(orizzontale ? 1 : TCruciverba::LatoMassimo);
    // The content is longer than the widget for a small schema, so scroll bars would otherwise
    // appear over the ruler.
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TSelColGrid::TAllineamenti centrati{};
    centrati.fill(2);
    g->ImpostaAllineamenti(centrati);
    // Cells count from 0 but show numbers from 1.
    for (int i = 0; i < TCruciverba::LatoMassimo; ++i)
        g->SetCells(orizzontale ? i : 0, orizzontale ? 0 : i, QString::number(i + 1));
    // Keeps keyboard focus away from the rulers, which only display numbers.
    g->setFocusPolicy(Qt::NoFocus);
    return g;
}

} // namespace

// Creates and connects the controls; the schema is attached and loaded in showEvent, once Modifica
// has set the file name.
TFormEditorSchemi::TFormEditorSchemi(const TSistema& sistema, std::function<TParametriCosto()> parametri,
                                     QWidget* genitore)
    : QDialog(genitore), Sistema(sistema), Parametri(std::move(parametri)) {
    setObjectName(QStringLiteral("FormEditorSchemi"));
    EditCruciverba = new TEditCruciverba(this);
    EditCruciverba->setObjectName(QStringLiteral("EditCruciverba"));
    EditCruciverba->SetEditSchemaMode(true);
    GridTop = Righello(this, QStringLiteral("GridTop"), true);
    GridLeft = Righello(this, QStringLiteral("GridLeft"), false);

    // Makes a slider and, through the reference to the pointer, the read-only box that shows its
    // value. DimensioniCambiate writes the box.
    const auto traccia = [this](const QString& nome, QLineEdit*& box, const QString& nomeBox) {
        auto* t = new QSlider(Qt::Horizontal, this);
        t->setObjectName(nome);
        // Set before the connection: raising the minimum moves the slider from 0 to 6, and a
        // handler running now would use controls that do not exist yet.
        t->setRange(LatoMinimo, TCruciverba::LatoMassimo);
        box = new QLineEdit(this);
        box->setObjectName(nomeBox);
        box->setReadOnly(true);
        box->setFixedWidth(36);
        connect(t, &QSlider::valueChanged, this, &TFormEditorSchemi::DimensioniCambiate);
        return t;
    };
    TrackLarghezza = traccia(QStringLiteral("TrackLarghezza"), EditLarg, QStringLiteral("EditLarg"));
    TrackAltezza = traccia(QStringLiteral("TrackAltezza"), EditAlt, QStringLiteral("EditAlt"));

    const auto etichetta = [this](const QString& nome) {
        auto* l = new QLabel(this);
        l->setObjectName(nome);
        return l;
    };
    LabelCNV = etichetta(QStringLiteral("LabelCNV"));
    LabelCD = etichetta(QStringLiteral("LabelCD"));
    LabelMax = etichetta(QStringLiteral("LabelMax"));
    LabelMin = etichetta(QStringLiteral("LabelMin"));

    ComboGaranzia = new QComboBox(this);
    ComboGaranzia->setObjectName(QStringLiteral("ComboGaranzia"));
    // The order must match the Sviluppo enumeration, since only the position is read.
    ComboGaranzia->addItems(
        {QStringLiteral("Integrale"), QStringLiteral("Ridotto a Garanzia del 7"),
         QStringLiteral("Ridotto a Garanzia del 8"), QStringLiteral("Ridotto a Garanzia del 9"),
         QStringLiteral("Ortogonale a Garanzia del 7"), QStringLiteral("Ortogonale a Garanzia del 8"),
         QStringLiteral("Ortogonale a Garanzia del 9"), QStringLiteral("Personalizzata")});
    // Also ahead of its connection, as AggiornaTabella needs the table and the cost box created
    // further down.
    ComboGaranzia->setCurrentIndex(Integrale);

    PanelDett = new QWidget(this);
    PanelDett->setObjectName(QStringLiteral("PanelDett"));
    Tabella = new TSelColGrid(PanelDett);
    Tabella->setObjectName(QStringLiteral("Tabella"));
    Tabella->SetColCount(3);
    // One row per length from LineaMinima to LatoMassimo, so the row of a length is the length
    // minus LineaMinima.
    Tabella->SetRowCount(TCruciverba::LatoMassimo - TCruciverba::LineaMinima + 1);
    Tabella->SetDefaultRowHeight(16);
    Tabella->SetColWidth(0, 60);
    Tabella->SetColWidth(1, 28);
    Tabella->SetColWidth(2, 110);
    TSelColGrid::TAllineamenti allineamenti{};
    allineamenti[0] = 2;
    allineamenti[1] = 2;
    allineamenti[2] = 1;
    Tabella->ImpostaAllineamenti(allineamenti);
    Tabella->AdattaDimensioni();
    auto* dett = new QGridLayout(PanelDett);
    dett->addWidget(new QLabel(QStringLiteral("Combinazioni presenti nel Cruciverba"), PanelDett), 0, 0, 1,
                    3);
    dett->addWidget(new QLabel(QStringLiteral("N. per Cmb."), PanelDett), 1, 0);
    dett->addWidget(new QLabel(QStringLiteral("Pres."), PanelDett), 1, 1);
    dett->addWidget(new QLabel(QStringLiteral("Costo (Euro)"), PanelDett), 1, 2);
    dett->addWidget(Tabella, 2, 0, 1, 3);

    EditCosto = new QLineEdit(this);
    EditCosto->setObjectName(QStringLiteral("EditCosto"));
    EditCosto->setReadOnly(true);
    Anteprima = new QLabel(this);
    Anteprima->setObjectName(QStringLiteral("Anteprima"));
    Anteprima->setFixedSize(LatoAnteprima, LatoAnteprima);
    CheckDisCasEscluse = new QCheckBox(QStringLiteral("Disegna Caselle Escluse"), this);
    CheckDisCasEscluse->setObjectName(QStringLiteral("CheckDisCasEscluse"));
    // The stored stagger is the position minus one: -1, 0 or 1.
    const QStringList sfasamenti = {QStringLiteral("-1/2"), QStringLiteral("0"), QStringLiteral("+1/2")};
    ComboSfasX = new QComboBox(this);
    ComboSfasX->setObjectName(QStringLiteral("ComboSfasX"));
    ComboSfasX->addItems(sfasamenti);
    ComboSfasY = new QComboBox(this);
    ComboSfasY->setObjectName(QStringLiteral("ComboSfasY"));
    ComboSfasY->addItems(sfasamenti);

    const auto pulsante = [this](const QString& testo, const QString& nome) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(nome);
        // In a dialog, push buttons are auto-default by default and Enter would press one of them.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* carica = pulsante(QStringLiteral("Carica"), QStringLiteral("BtnCarica"));
    QPushButton* salva = pulsante(QStringLiteral("Salva"), QStringLiteral("BtnSalva"));
    QPushButton* salvaCome = pulsante(QStringLiteral("Salva come"), QStringLiteral("BtnSalvaCome"));
    QPushButton* inverti = pulsante(QStringLiteral("Inverti"), QStringLiteral("BtnInverti"));
    QPushButton* azzera = pulsante(QStringLiteral("Azzera"), QStringLiteral("BtnAzzera"));
    QPushButton* chiudi = pulsante(QStringLiteral("Chiudi"), QStringLiteral("BtnChiudi"));

    // Layout: the grid with its rulers at the left, the settings and statistics in the middle,
    // the buttons and the picture at the right.
    auto* griglia = new QGridLayout;
    // No gaps, so that the ruler cells line up with those of the schema.
    griglia->setSpacing(0);
    griglia->addWidget(GridTop, 0, 1, Qt::AlignLeft | Qt::AlignBottom);
    griglia->addWidget(GridLeft, 1, 0, Qt::AlignRight | Qt::AlignTop);
    griglia->addWidget(EditCruciverba, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    // The empty third row and column take the spare room and keep the grid in the top left corner.
    griglia->setRowStretch(2, 1);
    griglia->setColumnStretch(2, 1);

    auto* dimensioni = new QGridLayout;
    dimensioni->addWidget(new QLabel(QStringLiteral("Larghezza"), this), 0, 0);
    dimensioni->addWidget(new QLabel(QStringLiteral("6"), this), 0, 1);
    dimensioni->addWidget(TrackLarghezza, 0, 2);
    dimensioni->addWidget(new QLabel(QStringLiteral("26"), this), 0, 3);
    dimensioni->addWidget(EditLarg, 0, 4);
    dimensioni->addWidget(new QLabel(QStringLiteral("Altezza"), this), 1, 0);
    dimensioni->addWidget(new QLabel(QStringLiteral("6"), this), 1, 1);
    dimensioni->addWidget(TrackAltezza, 1, 2);
    dimensioni->addWidget(new QLabel(QStringLiteral("26"), this), 1, 3);
    dimensioni->addWidget(EditAlt, 1, 4);

    auto* centro = new QVBoxLayout;
    centro->addLayout(dimensioni);
    for (QLabel* l : {LabelMin, LabelMax, LabelCNV, LabelCD})
        centro->addWidget(l);
    centro->addWidget(new QLabel(QStringLiteral("Visualizza i costi in base allo sviluppo"), this));
    centro->addWidget(ComboGaranzia);
    centro->addWidget(PanelDett);
    auto* costo = new QHBoxLayout;
    costo->addWidget(new QLabel(QStringLiteral("Costo del Cruciverba"), this));
    costo->addWidget(EditCosto);
    centro->addLayout(costo);
    centro->addWidget(CheckDisCasEscluse);
    auto* sfas = new QGridLayout;
    sfas->addWidget(new QLabel(QStringLiteral("Sfasamento Orizzontale"), this), 0, 0);
    sfas->addWidget(ComboSfasX, 0, 1);
    sfas->addWidget(new QLabel(QStringLiteral("Sfasamento Verticale"), this), 1, 0);
    sfas->addWidget(ComboSfasY, 1, 1);
    centro->addLayout(sfas);
    centro->addStretch();

    auto* destra = new QVBoxLayout;
    QPushButton* aiuto = pulsante(QStringLiteral("Aiuto"), QStringLiteral("BtnAiuto"));
    ImpostaAiuto(this, AiutoEditorSchemi, aiuto);
    for (QPushButton* b : {carica, salva, salvaCome, inverti, azzera, chiudi, aiuto})
        destra->addWidget(b);
    destra->addSpacing(12);
    destra->addWidget(new QLabel(QStringLiteral("Anteprima"), this));
    destra->addWidget(Anteprima);
    destra->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(griglia, 1);
    layout->addLayout(centro);
    layout->addLayout(destra);

    connect(EditCruciverba, &TEditCruciverba::OnChange, this, &TFormEditorSchemi::CelleCambiate);
    // Connected straight to the table: the choice only changes how costs are shown, so the schema
    // does not count as modified.
    connect(ComboGaranzia, &QComboBox::currentIndexChanged, this, &TFormEditorSchemi::AggiornaTabella);
    connect(CheckDisCasEscluse, &QCheckBox::toggled, this, [this](bool spuntata) {
        if (!ChangeEnabled)
            return;
        // Affects the drawing alone, so the table is not recomputed.
        LocalCruciverba.ProprietaSchema.DisegnaCaselleNere = spuntata;
        AggiornaAnteprima();
    });
    connect(ComboSfasX, &QComboBox::currentIndexChanged, this, [this] { SfasamentoCambiato(ComboSfasX); });
    connect(ComboSfasY, &QComboBox::currentIndexChanged, this, [this] { SfasamentoCambiato(ComboSfasY); });
    connect(carica, &QPushButton::clicked, this, &TFormEditorSchemi::Carica);
    connect(salva, &QPushButton::clicked, this, [this] { SalvaConNome(false); });
    connect(salvaCome, &QPushButton::clicked, this, [this] { SalvaConNome(true); });
    connect(inverti, &QPushButton::clicked, this, [this] {
        LocalCruciverba.Inverti();
        // Gives the schema the slider sizes again, refreshes grid, picture and costs, and marks it
        // as modified. "Azzera" relies on the same call.
        DimensioniCambiate();
    });
    connect(azzera, &QPushButton::clicked, this, [this] {
        LocalCruciverba.ClearSchema();
        DimensioniCambiate();
    });
    connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
}

TFormEditorSchemi::~TFormEditorSchemi() = default;

// Runs the editor until it is closed. The dialog and its schema live only for this call and no
// result is returned, so edits survive only in a saved file. An empty name starts a new schema.
void TFormEditorSchemi::Modifica(QWidget* genitore, const TSistema& sistema,
                                 std::function<TParametriCosto()> parametri, const QString& nomeFile) {
    TFormEditorSchemi f(sistema, std::move(parametri), genitore);
    // Must precede exec, because the first show reads it.
    f.NomeFile = nomeFile;
    f.exec();
}

// Divides 325 pixels by the longer side so that cells stay square and the grid keeps a similar
// size. Sides 26 and 20 give 12.5, hence 12; 6 by 6 gives 54. The 1 in the maximum avoids a
// division by zero.
int TFormEditorSchemi::LatoCella(int larghezza, int altezza) {
    // The default rounding of nearbyint sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(325.0 / std::max({larghezza, altezza, 1})));
}

void TFormEditorSchemi::showEvent(QShowEvent* e) {
    if (!Aperto) {
        Aperto = true;
        // The grid is attached before the load and sees its result through the pointer.
        EditCruciverba->SetCruciverba(&LocalCruciverba);
        if (!NomeFile.isEmpty()) {
            // A failed load is reported and the dialog still opens, keeping the file name.
            const TEsito esito = LocalCruciverba.CaricaSchema(NomeFile);
            if (!esito)
                Interazione().Errore(QStringLiteral("Impossibile Caricare lo Schema"), esito.Errore);
        } else {
            // A new schema gets a provisional name, and PrimaVoltaSN makes its first save ask for
            // the real one.
            NomeFile = Percorso(CartellaSchemi(), QStringLiteral("NuovoSchema.Tsk"));
            PrimaVoltaSN = true;
        }
        RiempiControlli();
        // RiempiControlli moves the sliders with their handler silenced, so the sizes must be
        // applied explicitly.
        DimensioniCambiate();
        // Comes last because DimensioniCambiate always marks the schema as modified.
        Modificato = false;
    }
    QDialog::showEvent(e);
}

void TFormEditorSchemi::RiempiControlli() {
    {
        // Without this block, loading a 20 by 10 schema while the sliders stand at 8 by 8 would go
        // wrong: moving the width first would run DimensioniCambiate with the old height and cut
        // the loaded schema to 8 rows.
        const TBloccoModifiche blocco(ChangeEnabled);
        const TProprietaSchema& p = LocalCruciverba.ProprietaSchema;
        CheckDisCasEscluse->setChecked(p.DisegnaCaselleNere);
        // Turns -1..1 into positions 0..2; a value outside that range shows the nearest end.
        ComboSfasX->setCurrentIndex(std::clamp(p.SfasamentoOrizzontale + 1, 0, 2));
        ComboSfasY->setCurrentIndex(std::clamp(p.SfasamentoVerticale + 1, 0, 2));
        AggiornaTitolo();
        // A schema narrower than the minimum shows as 6, and the DimensioniCambiate that follows
        // in the callers then widens it to that size. The height works the same way.
        TrackLarghezza->setValue(std::max(LatoMinimo, LocalCruciverba.Larghezza()));
        TrackAltezza->setValue(std::max(LatoMinimo, LocalCruciverba.Altezza()));
    }
    AggiornaAnteprima();
}

void TFormEditorSchemi::AggiornaTitolo() {
    setWindowTitle(QStringLiteral("Editor di Schemi - ") + QFileInfo(NomeFile).fileName());
}

// Takes the sizes from the sliders and imposes them on the schema, rulers and grid, so it also
// serves as the full refresh. Callers that are not editing must clear Modificato afterwards.
void TFormEditorSchemi::DimensioniCambiate() {
    if (!ChangeEnabled)
        return;
    const int w = TrackLarghezza->value();
    const int h = TrackAltezza->value();
    const int s = LatoCella(w, h);
    GridTop->SetDefaultColWidth(s);
    GridTop->SetDefaultRowHeight(18);
    // Shows w cells of the ruler: with w 10 and h 20 the cell is 16, so the top ruler is 10 * 17 +
    // 4 = 174 wide and the left one 20 * 17 + 4 = 344 high.
    GridTop->setFixedSize(w * (s + 1) + 4, 18 + 4);
    GridLeft->SetDefaultRowHeight(s);
    GridLeft->SetDefaultColWidth(22);
    GridLeft->setFixedSize(22 + 4, h * (s + 1) + 4);
    EditCruciverba->SetDefaultColWidth(s);
    EditCruciverba->SetDefaultRowHeight(s);
    // The schema takes its new size before the grid is told to resize, since the grid works on
    // that same schema.
    LocalCruciverba.SetLarghezza(w);
    LocalCruciverba.SetAltezza(h);
    EditLarg->setText(QString::number(w));
    EditAlt->setText(QString::number(h));
    EditCruciverba->Ridimensiona();
    EditCruciverba->viewport()->update();
    AggiornaAnteprima();
    AggiornaTabella();
    Modificato = true;
}

// Cell edits leave the sizes alone, so rulers and grid are not laid out again.
void TFormEditorSchemi::CelleCambiate() {
    Modificato = true;
    AggiornaAnteprima();
    AggiornaTabella();
}

void TFormEditorSchemi::SfasamentoCambiato(QComboBox* lista) {
    if (!ChangeEnabled)
        return;
    TProprietaSchema& p = LocalCruciverba.ProprietaSchema;
    // With the horizontal list at "+1/2", choosing "-1/2" in the vertical one gives -1 here, then
    // sends the horizontal list to "0" and its property to 0. Choosing "0" leaves the other list
    // as it is.
    const int valore = lista->currentIndex() - 1;
    QComboBox* altra = lista == ComboSfasX ? ComboSfasY : ComboSfasX;
    (lista == ComboSfasX ? p.SfasamentoOrizzontale : p.SfasamentoVerticale) = valore;
    // At most one stagger is active.
    if (valore != 0) {
        // Silences the other list's handler while it is moved, which is why its property is
        // written by hand below.
        const TBloccoModifiche blocco(ChangeEnabled);
        altra->setCurrentIndex(1);
        (lista == ComboSfasX ? p.SfasamentoVerticale : p.SfasamentoOrizzontale) = 0;
    }
    AggiornaAnteprima();
}

void TFormEditorSchemi::AggiornaAnteprima() {
    QPixmap immagine(LatoAnteprima, LatoAnteprima);
    // A new pixmap has undefined content, so it is filled before drawing.
    immagine.fill(Acqua);
    QPainter p(&immagine);
    TOpzioniAnteprima opzioni;
    // Leaves one pixel of background on each side: 79 of the 81 pixels are for the drawing.
    opzioni.Rect = QRect(1, 1, LatoAnteprima - 2, LatoAnteprima - 2);
    opzioni.AColori = true;
    DisegnaAnteprima(p, LocalCruciverba, opzioni);
    // The painter must release the pixmap before the label takes it.
    p.end();
    Anteprima->setPixmap(immagine);
}

void TFormEditorSchemi::AggiornaTabella() {
    // Calling an empty std::function would throw, so without a supplier the default parameters are
    // used.
    const TParametriCosto par = Parametri ? Parametri() : TParametriCosto{};
    const int scelta = ComboGaranzia->currentIndex();
    const bool personalizzata = scelta == Personalizzata;
    // When the system's custom setting goes by rows, columns and diagonals, the table by length is
    // hidden; the total below is still computed.
    PanelDett->setVisible(!(personalizzata && Sistema.Elaborazione.Data.Customized.UsaRCD));

    // The choice becomes a development setting priced as the system's own: the custom choice is
    // the system's custom setting, the others play every line one way.
    TElaborazioneCruciverba sviluppo = Sistema.Elaborazione;
    // Tests run upwards through the positions, so each branch needs only its upper limit. Position
    // 5 is 5 - 4 = 1 above GaranziaMinima, the orthogonal at 8 of the list. The work is done on a
    // copy, leaving the system's own development alone.
    if (scelta == Integrale)
        sviluppo.Data.ImpostaUniforme(false, false, 0);
    else if (scelta < Ortogonale7)
        sviluppo.Data.ImpostaUniforme(true, false, scelta - Ridotto7 + GaranziaMinima);
    else if (scelta < Personalizzata)
        sviluppo.Data.ImpostaUniforme(false, true, scelta - Ortogonale7 + GaranziaMinima);
    else
        sviluppo.Data.Preset = false;

    bool nonDisponibile = false;
    int minima = 0, massima = 0;
    for (const TCostoLunghezza& r : CostiPerLunghezza(LocalCruciverba, sviluppo, par)) {
        // The first length with lines is the minimum and the latest one the maximum, which relies
        // on lengths arriving in ascending order. Lines of 11 and 14 only give 11 and 14; with no
        // lines both stay 0.
        if (r.Linee > 0) {
            if (minima == 0)
                minima = r.Lunghezza;
            massima = r.Lunghezza;
        }
        const int riga = r.Lunghezza - TCruciverba::LineaMinima;
        Tabella->SetCells(0, riga, QString::number(r.Lunghezza));
        Tabella->SetCells(1, riga, QString::number(r.Linee));
        Tabella->SetCells(2, riga, r.Disponibile ? FormattaImporto(r.Importo) : QStringLiteral("n.d."));
        // One length without a price is enough to make the total unavailable too, as a partial sum
        // would mislead.
        nonDisponibile = nonDisponibile || !r.Disponibile;
    }
    LabelMin->setText(QStringLiteral("Lunghezza Minima : ") + QString::number(minima));
    LabelMax->setText(QStringLiteral("Lunghezza Massima : ") + QString::number(massima));
    LabelCNV->setText(QStringLiteral("Caselle non Valide : ") +
                      QString::number(LocalCruciverba.CaselleNonValide));
    LabelCD->setText(QStringLiteral("Caselle Disponibili : ") +
                     QString::number(LocalCruciverba.CaselleDisponibili()));

    const double totale = ::Costo(LocalCruciverba, sviluppo, par);
    EditCosto->setText(nonDisponibile ? QStringLiteral("n.d.")
                                      : QStringLiteral("€ ") + FormattaImporto(totale));
    Tabella->viewport()->update();
}

// Returns true only once the file is written; a refusal, a cancelled file choice or an error gives
// false and leaves name and flags untouched.
bool TFormEditorSchemi::SalvaConNome(bool saveAs) {
    // Asked only if there are invalid cells, and an answer other than yes stops the save.
    if (LocalCruciverba.CaselleNonValide > 0 &&
        Interazione().Domanda(
            QStringLiteral("Lo schema non sarà utilizzabile perchè contiene delle caselle non valide. "
                           "Vuoi salvarlo comunque ? ")) != TRisposta::Si)
        return false;
    QString file = NomeFile;
    // A plain save asks for a name only while a new schema still has the provisional one. After a
    // first save PrimaVoltaSN is false, so even a file really called NuovoSchema.Tsk is written
    // directly.
    if (saveAs || (PrimaVoltaSN && QFileInfo(NomeFile).fileName() == u"NuovoSchema.Tsk")) {
        // The choice starts in the schema folder with the current file name, even if the file came
        // from elsewhere.
        file = ScegliFileNuovo(QStringLiteral("Salva lo Schema"),
                               Percorso(CartellaSchemi(), QFileInfo(NomeFile).fileName()),
                               FiltroSchemi.first(), DomandaSovrascrivi());
        if (file.isEmpty())
            return false;
    }
    if (const TEsito esito = LocalCruciverba.SalvaSchema(file); !esito) {
        Interazione().Errore(QStringLiteral("Impossibile Salvare le Combinazioni"), esito.Errore);
        return false;
    }
    // The new name is adopted only after the write succeeded, so a failed "Salva come" keeps the
    // editor on its previous file.
    NomeFile = file;
    PrimaVoltaSN = false;
    Modificato = false;
    AggiornaTitolo();
    return true;
}

void TFormEditorSchemi::Carica() {
    // Comes before the file choice, because loading replaces the schema being edited.
    if (!Conferma(true))
        return;
    const QString file =
        Interazione().ScegliFileDaAprire(QStringLiteral("Carica lo Schema"), CartellaSchemi(), FiltroSchemi);
    if (file.isEmpty())
        return;
    // A refused file leaves the schema as it was.
    if (const TEsito esito = LocalCruciverba.CaricaSchema(file); !esito) {
        Interazione().Errore(QStringLiteral("Impossibile Caricare lo Schema"), esito.Errore);
        return;
    }
    // A loaded file already has its name, so the next plain save overwrites it without asking.
    PrimaVoltaSN = false;
    NomeFile = file;
    RiempiControlli();
    // Same order as on the first show: controls, sizes, then the flag that the sizes have just
    // set.
    DimensioniCambiate();
    Modificato = false;
}

// True tells the caller to go on, false to stay. With nothing modified no question is asked;
// otherwise saving goes through SalvaConNome, which may itself ask for a name.
bool TFormEditorSchemi::Conferma(bool canAnnull) {
    if (!Modificato)
        return true;
    return ConfermaSalvataggio(QStringLiteral("Lo schema non è stato salvato. Vuoi salvarlo ? "), canAnnull,
                               [this] { return SalvaConNome(false); });
}

// "Chiudi", the border and Esc all end here (a dialog's close runs reject); a cancelled question
// keeps the dialog open.
void TFormEditorSchemi::reject() {
    // The base class is named explicitly, as a plain reject would call this method again.
    if (Conferma(true))
        QDialog::reject();
}
