/*
 * Paints a crossword cell by cell from a TCruciverba and, in schema mode, lets mouse and keyboard
 * change it in place. Premi acts on the cursor cell, so the mouse handlers first move the cursor
 * with SpostaCursore, while Enter toggles first and then steps on. After a toggle the grid is
 * explored again, a repaint is requested and OnChange is raised last. DisegnaCella reads the model
 * at each paint; only the number font is cached here. FCruciverba points to the control's own grid
 * until SetCruciverba replaces it with the caller's, which must stay alive while it is shown.
 */
#include "ui/controlli/editcruciverba.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "model/cruciverba.h"
#include "ui/controlli/disegnocella.h"

// Proprio is declared before FCruciverba in the class, so it is built first and Proprio.get() is
// valid here; swapping the two declarations would break this.
TEditCruciverba::TEditCruciverba(QWidget* parent)
    : TGrigliaDisegnata(parent), Proprio(std::make_unique<TCruciverba>()), FCruciverba(Proprio.get()) {
    QFont f = font();
    f.setPointSize(12);
    setFont(f);
    SetGridLineWidth(1);
    SetDefaultColWidth(18);
    SetDefaultRowHeight(18);
    SetColCount(6);
    SetRowCount(6);
    viewport()->setMouseTracking(true);
    SetEditSchemaMode(true);
    SetAutoDimensione(true);
}

TEditCruciverba::~TEditCruciverba() = default;

// A null is ignored, so the grid in use stays in place. Only the first accepted call has an own
// grid to destroy; later calls just change the pointer and leave the earlier caller's grid alone.
void TEditCruciverba::SetCruciverba(TCruciverba* c) {
    if (c == nullptr)
        return;
    if (!FCruciverbaDeallocato) {
        Proprio.reset();
        FCruciverbaDeallocato = true;
    }
    FCruciverba = c;
    Ridimensiona();
    viewport()->update();
}

void TEditCruciverba::Ridimensiona() {
    SetColCount(FCruciverba->Larghezza());
    SetRowCount(FCruciverba->Altezza());
    AdattaDimensioni();
    SetLeftCol(0);
    SetTopRow(0);
    // The cursor is pulled back inside a smaller grid: going from 6 columns to 4 moves column 5 to
    // 3. With no columns it becomes -1, which Premi rejects.
    FCurrPosX = std::min(FCurrPosX, ColCount() - 1);
    FCurrPosY = std::min(FCurrPosY, RowCount() - 1);
    FCruciverba->Esplora();
    viewport()->update();
}

void TEditCruciverba::SetColoreCursore(const QColor& c) {
    if (c == FColoreCursore)
        return;
    FColoreCursore = c;
    viewport()->update();
}

void TEditCruciverba::SetColoreEvidenziati(const QColor& c) {
    if (c == FColoreEvidenziati)
        return;
    FColoreEvidenziati = c;
    viewport()->update();
}

void TEditCruciverba::SetSfondoEvidenziati(const QColor& c) {
    if (c == FSfondoEvidenziati)
        return;
    FSfondoEvidenziati = c;
    viewport()->update();
}

void TEditCruciverba::SetEditSchemaMode(bool m) {
    FEditSchemaMode = m;
    // Only the schema editor works the grid from the keyboard; in display mode the grid is no
    // stop of the Tab chain.
    setFocusPolicy(m ? Qt::StrongFocus : Qt::NoFocus);
    viewport()->setCursor(m ? Qt::CrossCursor : Qt::ArrowCursor);
    // A staggered grid is drawn staggered only for numbers: its size follows the mode.
    if (AutoDimensione() && FCruciverba != nullptr)
        AdattaDimensioni();
    viewport()->update();
}

void TEditCruciverba::SetModoSpoglio(bool m) {
    FModoSpoglio = m;
    viewport()->update();
}

const QFont& TEditCruciverba::FontNumeri(const QSize& cella) {
    QFont f = font();
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    // The fitting loop measures text at one size after another, so its result is kept until the
    // font or the cell size changes. The returned reference is to that member, and a later call
    // may change what it holds.
    if (f != FontDiBase || cella != CellaDiBase) {
        FontDiBase = f;
        CellaDiBase = cella;
        FontAdattato = FontCheEntra(f, QStringLiteral("88"), cella);
    }
    return FontAdattato;
}

void TEditCruciverba::DisegnaCella(QPainter& p, int col, int row, const QRect& rect) {
    // Control cells count from 0 and the model's from 1, so the last cell accepted here reads
    // index LatoMassimo.
    if (col >= ColCount() || row >= RowCount() || col >= TCruciverba::LatoMassimo ||
        row >= TCruciverba::LatoMassimo)
        return;
    const TCasella& cella = FCruciverba->Caselle(col + 1, row + 1);
    switch (cella.Tipo) {
    case TCasella::Libera:
        p.fillRect(rect, QColor(128, 128, 128));
        break;
    case TCasella::Nera:
        p.fillRect(rect, Qt::black);
        break;
    default: {
        QColor testo = Qt::black;
        QColor sfondo = Qt::white;
        if (!FEditSchemaMode && cella.Evidenziata) {
            testo = FColoreEvidenziati;
            sfondo = FSfondoEvidenziati;
        }
        // Tested after the highlight, so in checking mode a winning number's colours override
        // those of a highlighted cell.
        if (FModoSpoglio && cella.Numero != 0 && FCruciverba->CombVin.Contiene(cella.Numero)) {
            testo = Qt::white;
            sfondo = Qt::red;
        }
        p.fillRect(rect, sfondo);
        if (cella.Numero != 0) {
            p.setFont(FontNumeri(rect.size()));
            p.setPen(testo);
            p.drawText(rect, Qt::AlignCenter, QString::number(cella.Numero));
        }
        break;
    }
    }
    // Drawn last, or the cell's own fill would cover the frame.
    if (FEditSchemaMode && col == FCurrPosX && row == FCurrPosY)
        CorniceInterna(p, rect, 2, FColoreCursore);
}

bool TEditCruciverba::Sfalsata() const {
    if (FEditSchemaMode || FCruciverba == nullptr)
        return false;
    const TProprietaSchema& ps = FCruciverba->ProprietaSchema;
    return ps.SfasamentoOrizzontale != 0 || ps.SfasamentoVerticale != 0;
}

// The shift grows with the row for a horizontal stagger and with the column for a vertical one.
// With cells of 18 and a line of 1, half a step is 19 / 2 = 9 pixels, so a stagger of 1 moves row
// 2 right by 18. With a stagger of -1 and 6 rows, row 0 moves by (0 - 5) * -1 * 9 = 45 and row 5
// by 0.
QPoint TEditCruciverba::Spostamento(int col, int row) const {
    const TProprietaSchema& ps = FCruciverba->ProprietaSchema;
    const int mezzaL = (DefaultColWidth() + GridLineWidth()) / 2;
    const int mezzaA = (DefaultRowHeight() + GridLineWidth()) / 2;
    // A schema staggered backwards starts from the far end, so no cell leaves the control.
    const int righe = ps.SfasamentoOrizzontale >= 0 ? row : row - (RowCount() - 1);
    const int colonne = ps.SfasamentoVerticale >= 0 ? col : col - (ColCount() - 1);
    return {righe * ps.SfasamentoOrizzontale * mezzaL, colonne * ps.SfasamentoVerticale * mezzaA};
}

bool TEditCruciverba::NereNascoste() const {
    return !FEditSchemaMode && FCruciverba != nullptr && !FCruciverba->ProprietaSchema.DisegnaCaselleNere;
}

bool TEditCruciverba::Disegnata(int col, int row) const {
    // The limit is tested before the model is read, so a cell beyond it counts as drawn without
    // touching Caselle.
    if (!NereNascoste() || col >= TCruciverba::LatoMassimo || row >= TCruciverba::LatoMassimo)
        return true;
    return FCruciverba->Caselle(col + 1, row + 1).Tipo != TCasella::Nera;
}

QColor TEditCruciverba::ColoreFondo() const {
    return Sfalsata() || NereNascoste() ? palette().color(QPalette::Window) : Colore();
}

void TEditCruciverba::Premi() {
    if (FCurrPosX < 0 || FCurrPosY < 0 || FCurrPosX >= ColCount() || FCurrPosY >= RowCount())
        return;
    TCasella& cella = FCruciverba->Caselle(FCurrPosX + 1, FCurrPosY + 1);
    // Every kind other than Nera turns black, Libera included; a black cell comes back as InLinea.
    // Esplora then runs before OnChange, so a handler finds the grid already explored.
    cella.Tipo = cella.Tipo == TCasella::Nera ? TCasella::InLinea : TCasella::Nera;
    FCruciverba->Esplora();
    viewport()->update();
    emit OnChange();
}

void TEditCruciverba::SpostaCursore(int c, int r) {
    if (c == FCurrPosX && r == FCurrPosY)
        return;
    const int vecchiaC = FCurrPosX;
    const int vecchiaR = FCurrPosY;
    // The fields change before the two cells are refreshed, because DisegnaCella finds the frame's
    // place from them: the old cell loses it and the new one gains it.
    FCurrPosX = c;
    FCurrPosY = r;
    RendiVisibile(c, r);
    AggiornaCella(vecchiaC, vecchiaR);
    AggiornaCella(c, r);
}

void TEditCruciverba::mousePressEvent(QMouseEvent* e) {
    TGrigliaDisegnata::mousePressEvent(e);
    // The cursor is already under the mouse when a move came first; a press without one (a
    // touch, a click right after the window appeared) places it too.
    int c = 0;
    int r = 0;
    if (!FEditSchemaMode || !CellaSinistro(e, c, r))
        return;
    // Remembered until the release, so that mouseMoveEvent knows a drag is on.
    FMousePremuto = true;
    SpostaCursore(c, r);
    Premi();
}

void TEditCruciverba::mouseMoveEvent(QMouseEvent* e) {
    if (!FEditSchemaMode)
        return;
    const QPoint p = e->position().toPoint();
    if (!viewport()->rect().contains(p))
        return;
    int c = 0;
    int r = 0;
    // A move within the cursor cell stops here, so a small shake of the mouse after a click does
    // not act on the cell again.
    if (!MouseToCell(p, c, r) || (c == FCurrPosX && r == FCurrPosY))
        return;
    SpostaCursore(c, r);
    // Dragging with the button held blackens every white cell passed over, and never whitens.
    if (FMousePremuto && FCruciverba->Caselle(c + 1, r + 1).Tipo != TCasella::Nera)
        Premi();
}

void TEditCruciverba::mouseReleaseEvent(QMouseEvent* e) {
    TGrigliaDisegnata::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton)
        FMousePremuto = false;
}

void TEditCruciverba::keyPressEvent(QKeyEvent* e) {
    if (!FEditSchemaMode) {
        // Ignored, so the key goes on to the parent widget.
        e->ignore();
        return;
    }
    int c = FCurrPosX;
    int r = FCurrPosY;
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Premi();
        // Ends any drag in progress, so moving the mouse after Enter does not go on blackening
        // cells.
        FMousePremuto = false;
        // Steps in reading order: in a 6 x 6 grid, (5, 0) leads to (0, 1), and (5, 5) stays where
        // it is.
        if (c < ColCount() - 1) {
            ++c;
        } else if (r < RowCount() - 1) {
            c = 0;
            ++r;
        }
        break;
    case Qt::Key_Left:
        // Arrows stop at the edges instead of wrapping to the next row or column.
        c = std::max(0, c - 1);
        break;
    case Qt::Key_Up:
        r = std::max(0, r - 1);
        break;
    case Qt::Key_Right:
        c = std::min(ColCount() - 1, c + 1);
        break;
    case Qt::Key_Down:
        r = std::min(RowCount() - 1, r + 1);
        break;
    default:
        e->ignore();
        return;
    }
    SpostaCursore(c, r);
    e->accept();
}
