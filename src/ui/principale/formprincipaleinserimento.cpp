// Step 2 of the main window: the grid with its rulers, the numbers in it and the presence table.
#include "principale/formprincipale.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "contesto.h"
#include "controlli/editcruciverba.h"
#include "inserimento/finestrainserimentomanuale.h"
#include "interazione.h"
#include "principale/pannellopasso.h"
#include "controlli/selcolgrid.h"
#include "principale/sfondoaffiancato.h"

namespace {

constexpr int Margine = 10;
constexpr int Spessore = 22;  // height of the column ruler, width of the row ruler
constexpr int Pulsanti = 6;
constexpr int AltezzaPulsante = 28;
constexpr int RigheVisibili = 10;

// Text grids of the step: centred text in every column, no focus frame, no scroll bars unless asked.
TSelColGrid* Striscia(const QString& nome, QWidget* genitore) {
    auto* g = new TSelColGrid(genitore);
    g->setObjectName(nome);
    TSelColGrid::TAllineamenti centrati;
    centrati.fill(TSelColGrid::Centrato);
    g->ImpostaAllineamenti(centrati);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

// The rulers' numbers in the grid's font, made smaller while "26" does not fit in a cell.
QFont FontRighello(QFont f, int cella) {
    // Steps down half a point at a time. In a 20-pixel cell the text shrinks until "26" takes 18
    // pixels or less; at 5 points the loop ends even if it still does not fit. A font sized in
    // pixels reports a point size of -1 and comes back unchanged.
    while (f.pointSizeF() > 5.0 && QFontMetrics(f).horizontalAdvance(QStringLiteral("26")) > cella - 2)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    return f;
}

} // namespace

// Builds the controls, wires their signals and ends with the first sizing. No layout is used:
// positions come from Inserimento_ImpostaDimensioni, which Inserimento_Imposta runs again. The
// panel is a child of Sfondo and the controls are children of the panel, so Qt deletes them
// together.
void TFormPrincipale::CreaPasso2() {
    auto* panel = new TPannelloPasso(QStringLiteral("PanelSelezionaNumeri"),
                                     QStringLiteral("Seleziona i Numeri da Inserire nel Cruciverba"), Sfondo);
    PanelSelezionaNumeri = panel;

    const QColor blu(0, 128, 255);
    GridTop = Striscia(QStringLiteral("GridTop"), panel);
    GridLeft = Striscia(QStringLiteral("GridLeft"), panel);
    // The rulers are filled once, for the largest grid. A smaller one needs no refill, because the
    // sizing cuts each strip after the last column or row in use and the scroll bars are off.
    GridTop->SetColCount(TCruciverba::LatoMassimo);
    GridTop->SetRowCount(1);
    GridTop->SetDefaultRowHeight(Spessore - 5);
    GridLeft->SetColCount(1);
    GridLeft->SetRowCount(TCruciverba::LatoMassimo);
    GridLeft->SetDefaultColWidth(Spessore - 5);
    for (int i = 0; i < TCruciverba::LatoMassimo; ++i) {
        GridTop->SetCells(i, 0, QString::number(i + 1));
        GridLeft->SetCells(0, i, QString::number(i + 1));
    }
    for (TSelColGrid* g : {GridTop, GridLeft}) {
        g->SetColore(blu);
        g->SetColoreFont(Qt::white);
        g->setToolTip(QStringLiteral("Doppio Click per visualizzare i dettagli"));
        g->setFocusPolicy(Qt::NoFocus);
    }
    GridTop->setFixedHeight(Spessore);
    GridLeft->setFixedWidth(Spessore);

    FInsCruciverba = new TEditCruciverba(panel);
    FInsCruciverba->setObjectName(QStringLiteral("InsCruciverba"));
    FInsCruciverba->SetEditSchemaMode(false);
    FInsCruciverba->SetModoSpoglio(false);
    FInsCruciverba->SetColoreCursore(Qt::red);
    FInsCruciverba->SetColoreEvidenziati(Qt::white);
    FInsCruciverba->SetSfondoEvidenziati(Qt::red);

    const auto pulsante = [panel](const QString& testo, const QString& nome) {
        auto* b = new QPushButton(testo, panel);
        b->setObjectName(nome);
        return b;
    };
    BtnAutomatico = pulsante(QStringLiteral("Inserimento Automatico"), QStringLiteral("BtnAutomatico"));
    BtnSelezionaNum = pulsante(QStringLiteral("Seleziona i Numeri        "), QStringLiteral("BtnSelezionaNum"));
    BtnManuale = pulsante(QStringLiteral("Inserimento Manuale    "), QStringLiteral("BtnManuale"));
    BtnCambiaDistr = pulsante(QStringLiteral("Cambia Distribuzione"), QStringLiteral("BtnCambiaDistr"));
    BtnCercaDistribuzione = pulsante(QStringLiteral("Cerca migliore distrib."), QStringLiteral("BtnCercaDistribuzione"));
    BtnAzzera = pulsante(QStringLiteral("Azzera il Cruciverba   "), QStringLiteral("BtnAzzera"));
    // 176 is the floor; one wider caption widens all six buttons. The same width sizes the
    // presence table, and the placing code reads it back from BtnAutomatico, so the buttons must
    // keep a common width.
    int larghezza = 176;
    for (QPushButton* b : {BtnAutomatico, BtnSelezionaNum, BtnManuale, BtnCambiaDistr, BtnCercaDistribuzione, BtnAzzera})
        larghezza = std::max(larghezza, b->sizeHint().width());
    for (QPushButton* b : {BtnAutomatico, BtnSelezionaNum, BtnManuale, BtnCambiaDistr, BtnCercaDistribuzione, BtnAzzera})
        b->setFixedSize(larghezza, AltezzaPulsante);

    const auto intestazione = [panel](const QString& testo, const QString& nome) {
        auto* l = new QLabel(testo, panel);
        l->setObjectName(nome);
        l->setFrameStyle(QFrame::Panel | QFrame::Raised);
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        return l;
    };
    PanelInsNum = intestazione(QStringLiteral("Numero"), QStringLiteral("PanelInsNum"));
    PanelInsPres = intestazione(QStringLiteral("Presenze"), QStringLiteral("PanelInsPres"));
    TabellaPresenze = Striscia(QStringLiteral("TabellaPresenze"), panel);
    TabellaPresenze->SetColCount(2);
    TabellaPresenze->SetRowCount(20);
    TabellaPresenze->SetDefaultRowHeight(18);
    TabellaPresenze->SetColWidth(0, larghezza / 2);
    TabellaPresenze->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Ten rows of 18 pixels, each with a 1-pixel line, and 4 pixels for the border: 10 * 19 + 4 =
    // 194. The 19 must follow the row height set above. The other ten numbers are reached by
    // scrolling.
    TabellaPresenze->setFixedSize(larghezza, RigheVisibili * 19 + 4);
    TabellaPresenze->setFocusPolicy(Qt::StrongFocus);
    LabelNumIns = new QLabel(panel);
    LabelNumIns->setObjectName(QStringLiteral("LabelNumIns"));
    BtnIndietroSn = pulsante(QStringLiteral("< Indietro"), QStringLiteral("BtnIndietroSn"));
    btnavantiSn = pulsante(QStringLiteral("Avanti >"), QStringLiteral("btnavantiSn"));
    BtnIndietroSn->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    btnavantiSn->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));

    connect(BtnAutomatico, &QPushButton::clicked, this, [this] {
        EseguiDialogo(TDialogo::InserimentoAutomatico);
        AggiornaTabellaPresenze();
    });
    connect(BtnSelezionaNum, &QPushButton::clicked, this, [this] {
        EseguiDialogo(TDialogo::SelezionaNumeri);
        FInsCruciverba->viewport()->update();
        AggiornaTabellaPresenze();
    });
    connect(BtnManuale, &QPushButton::clicked, this, [this] {
        if (InserimentoManuale == nullptr)
            return;
        InserimentoManuale->Mostra();
        AggiornaTabellaPresenze();
    });
    connect(BtnCambiaDistr, &QPushButton::clicked, this, &TFormPrincipale::CambiaDistribuzioneClick);
    connect(BtnCercaDistribuzione, &QPushButton::clicked, this, [this] {
        if (Cruciverba().Completo())
            EseguiDialogo(TDialogo::CercaDistribuzione);
        else
            Interazione().Messaggio(QStringLiteral("Il cruciverba non è completo."), TTipoMessaggio::Avviso);
    });
    connect(BtnAzzera, &QPushButton::clicked, this, &TFormPrincipale::AzzeraClick);
    connect(BtnIndietroSn, &QPushButton::clicked, this, [this] { VaiAllaSezione(1); });
    connect(btnavantiSn, &QPushButton::clicked, this, [this] { VaiAllaSezione(3); });
    connect(FInsCruciverba, &TEditCruciverba::OnClick, this, &TFormPrincipale::GrigliaClick);
    connect(TabellaPresenze, &TSelColGrid::OnClick, this, [this](int, int row) { PresenzeClick(row); });
    // Moving along the table with the keys shows the number's cells as a click does.
    connect(TabellaPresenze, &TSelColGrid::OnSelectCell, this, [this](int, int row) { PresenzeClick(row); });
    connect(panel, &TPannelloPasso::Ridimensionato, this, &TFormPrincipale::PannelloInserimentoRidimensionato);

    // Must come last, since the placing reads the sizes of the buttons, table and label made
    // above.
    Inserimento_ImpostaDimensioni();
}

void TFormPrincipale::Inserimento_Imposta() {
    Cruciverba().ClearEvidenziati();
    Inserimento_ImpostaDimensioni();
    AggiornaTabellaPresenze();
}

// Lays the panel out by hand, each part from the one before: cell side and fonts, the grid's own
// size, the column to its right, the navigation below, and the panel's size at the end. Swapping
// these steps would place controls from stale measures.
void TFormPrincipale::Inserimento_ImpostaDimensioni() {
    const TCruciverba& c = Cruciverba();
    const int w = c.Larghezza();
    const int h = c.Altezza();
    const int lato = std::max(w, h);
    // The longer side decides, so the cells stay square and both directions fit: a grid of 13 by
    // 10 gives SpazioGriglia / 13, rounded down. The longer side must be at least 1.
    const int s = SpazioGriglia / lato;
    QFont font;
    if (lato >= 16)
        font = QFont(QStringLiteral("Small Font"), 7);
    else
        font = QFont(QStringLiteral("Ms Sans Serif"), lato < 13 ? 10 : 8);
    FInsCruciverba->setFont(font);

    const QFont righello = FontRighello(font, s);
    GridTop->setFont(righello);
    GridLeft->setFont(righello);
    GridTop->SetDefaultColWidth(s);
    // Each cell takes its side plus a 1-pixel line, and 4 pixels go to the border. With w = 13 and
    // s = 20 the strip is 13 * 21 + 4 = 277 wide, which hides the numbers from 14 on.
    GridTop->setFixedWidth(w * (s + 1) + 4);
    GridLeft->SetDefaultRowHeight(s);
    GridLeft->setFixedHeight(h * (s + 1) + 4);
    FInsCruciverba->SetDefaultColWidth(s);
    FInsCruciverba->SetDefaultRowHeight(s);
    FInsCruciverba->Ridimensiona();
    FInsCruciverba->viewport()->update();

    // The contents start at 26 + 10 = 36, under the heading bar. The column ruler goes to (32,
    // 36), the row ruler to (10, 58) and the grid to (32, 58), in the corner between them.
    const int alto = TPannelloPasso::AltezzaIntestazione + Margine;
    GridLeft->move(Margine, alto + Spessore);
    GridTop->move(Margine + Spessore, alto);
    FInsCruciverba->move(Margine + Spessore, alto + Spessore);

    const int larghezzaPulsanti = BtnAutomatico->width();
    const int larghezza = FInsCruciverba->x() + FInsCruciverba->width() + larghezzaPulsanti + 16;
    // Comes out 4 pixels to the right of the grid, since 16 - 12 = 4; the 12 stay as the panel's
    // right margin.
    const int colonna = larghezza - larghezzaPulsanti - 12;
    int y = alto;
    for (QPushButton* b : {BtnAutomatico, BtnSelezionaNum, BtnManuale, BtnCambiaDistr, BtnCercaDistribuzione, BtnAzzera}) {
        b->move(colonna, y);
        y += AltezzaPulsante + 4;
    }
    y += 8;
    const int meta = larghezzaPulsanti / 2;
    // The first heading is one pixel wider than its half, so the two frames share a pixel: with
    // 176 in all it covers 0 to 88 and the second starts at 88. The second takes the remainder,
    // which also covers an odd width.
    PanelInsNum->setGeometry(colonna, y, meta + 1, 22);
    PanelInsPres->setGeometry(colonna + meta, y, larghezzaPulsanti - meta, 22);
    y += 22;
    TabellaPresenze->move(colonna, y);
    y += TabellaPresenze->height() + 6;
    LabelNumIns->setGeometry(colonna, y, larghezzaPulsanti, LabelNumIns->sizeHint().height());
    y += LabelNumIns->height();

    // Either side may be the taller, the column of commands or the grid; the navigation goes 14
    // pixels below whichever ends lower.
    const int basso = std::max(y, FInsCruciverba->y() + FInsCruciverba->height()) + 14;
    const QSize navigazione = btnavantiSn->sizeHint();
    btnavantiSn->setGeometry(larghezza - navigazione.width() - 12, basso, navigazione.width(), navigazione.height());
    BtnIndietroSn->setGeometry(btnavantiSn->x() - navigazione.width() - 4, basso, navigazione.width(),
                               navigazione.height());
    PanelSelezionaNumeri->setFixedSize(larghezza, basso + navigazione.height() + 12);
    CentraPanel(CurrentPanel);
}

// Enlarges the window and does not shrink it. Each resize passes on the current value of the other
// dimension, so a window that is too narrow but tall enough keeps its height.
void TFormPrincipale::PannelloInserimentoRidimensionato() {
    if (width() < LarghezzaMinima)
        resize(LarghezzaMinima, height());
    if (height() < AltezzaMinima)
        resize(width(), AltezzaMinima);
}

// Recounts the whole grid instead of tracking changes, so it has to be called after anything that
// alters the numbers. Column 1 gets what column 0 and two grid lines leave of the viewport.
void TFormPrincipale::AggiornaTabellaPresenze() {
    TabellaPresenze->SetColWidth(1, TabellaPresenze->viewport()->width() - TabellaPresenze->ColWidth(0) -
                                        2 * TabellaPresenze->GridLineWidth());
    const TCruciverba& c = Cruciverba();
    std::array<int, 21> presenze{};
    for (int x = 1; x <= c.Larghezza(); ++x)
        for (int y = 1; y <= c.Altezza(); ++y) {
            const TCasella& casella = c.Caselle(x, y);
            // Black cells and values outside 1 to 20 are passed over, which also keeps the index
            // inside the array of 21.
            if (casella.Tipo != TCasella::Nera && casella.Numero >= 1 && casella.Numero <= 20)
                ++presenze[casella.Numero];
        }
    for (int i = 1; i <= 20; ++i) {
        TabellaPresenze->SetCells(0, i - 1, QString::number(i));
        TabellaPresenze->SetCells(1, i - 1, QString::number(presenze[static_cast<std::size_t>(i)]));
    }
    TCombinazione usati;
    c.NumeriSelezionati(usati);
    LabelNumIns->setText(QStringLiteral("Numeri Inseriti : ") + QString::number(usati.NumeroDiNumeri));
}

void TFormPrincipale::CambiaDistribuzioneClick() {
    TSistema& s = Sistema();
    TCruciverba& c = s.Cruciverba;
    TCombinazione pool;
    c.NumeriSelezionati(pool);
    c.Esplora();
    TCombinazione fisse;
    if (c.NumFisse > 0)
        fisse = c.Fisse;
    c.ClearEvidenziati();
    if (!c.InserisciNumeri(1, 1, pool, fisse, true))
        Interazione().Messaggio(QStringLiteral("La quantità di numeri selezionati è insufficiente."),
                                TTipoMessaggio::Avviso);
    // Reached after a refusal too: the table, the modified mark and the grid are updated whatever
    // InserisciNumeri returned.
    AggiornaTabellaPresenze();
    s.Modificato = true;
    FInsCruciverba->viewport()->update();
}

void TFormPrincipale::AzzeraClick() {
    Cruciverba().ClearNumeri();
    FInsCruciverba->viewport()->update();
    AggiornaTabellaPresenze();
}

// The signal counts from 0 and the crossword from 1, so col 0, row 0 means cell (1, 1). Clicks
// outside the crossword or on a black cell do nothing.
void TFormPrincipale::GrigliaClick(int col, int row) {
    TCruciverba& c = Cruciverba();
    const int x = col + 1;
    const int y = row + 1;
    if (x < 1 || y < 1 || x > c.Larghezza() || y > c.Altezza() || c.Caselle(x, y).Tipo == TCasella::Nera)
        return;
    if (InserimentoManuale != nullptr) {
        InserimentoManuale->ImpostaPosizione(x, y);
        if (!InserimentoManuale->Visibile())
            InserimentoManuale->MostraDaCella();
    }
    // The highlight is set after the window has its position and before Aggiorna, so the window
    // refreshes with the clicked cell already marked.
    c.ClearEvidenziati();
    c.Caselle(x, y).Evidenziata = true;
    if (InserimentoManuale != nullptr)
        InserimentoManuale->Aggiorna();
    FInsCruciverba->viewport()->update();
}

// Highlights the cells holding the number on the given row: row 6 stands for 7. A number with no
// presences just removes the earlier highlights.
void TFormPrincipale::PresenzeClick(int row) {
    const int n = row + 1;
    if (n < 1 || n > 20)
        return;
    TCruciverba& c = Cruciverba();
    c.ClearEvidenziati();
    for (int x = 1; x <= c.Larghezza(); ++x)
        for (int y = 1; y <= c.Altezza(); ++y) {
            TCasella& casella = c.Caselle(x, y);
            if (casella.Tipo != TCasella::Nera)
                casella.Evidenziata = casella.Numero == n;
        }
    FInsCruciverba->viewport()->update();
}
