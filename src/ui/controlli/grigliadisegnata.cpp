/*
 * Keeps a list of column widths and one of row heights and derives from them where cells lie,
 * which cell is under the mouse and how large the control wants to be. Setters that change sizes
 * or counts end in CambiaDimensioni, which brings the current cell and the scroll position back
 * into range and repaints. FLeftCol and FTopRow hold the scroll position; the scroll bars mirror
 * it, and AggiornaBarre and scrollContentsBy carry it one way and the other. Clicks and keys go
 * through SetCella, and painting visits the cells in sight and hands each to DisegnaCella.
 */
#include "ui/controlli/grigliadisegnata.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace {

// Lines between scrolling cells are light, those of the fixed cells dark, as in the usual grids
// of desktop programs.
const QColor ColoreLinee(192, 192, 192);
const QColor ColoreLineeFisse(Qt::black);

} // namespace

TGrigliaDisegnata::TGrigliaDisegnata(QWidget* parent) : QAbstractScrollArea(parent) {
    // The fill with a count also sets the length, so a new grid starts with five columns and five
    // rows.
    LarghezzeColonne.fill(FDefaultColWidth, 5);
    AltezzeRighe.fill(FDefaultRowHeight, 5);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the viewport before painting, so paintEvent has to cover all of it,
    // including the area past the last cell.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

// Columns that remain keep their width and new ones get the default. The fixed count is lowered
// before CambiaDimensioni, whose ranges rely on it not exceeding the number of columns.
void TGrigliaDisegnata::SetColCount(int n) {
    n = std::max(0, n);
    if (n == ColCount())
        return;
    LarghezzeColonne.resize(n, FDefaultColWidth);
    FFixedCols = std::min(FFixedCols, n);
    CambiaDimensioni();
}

void TGrigliaDisegnata::SetRowCount(int n) {
    n = std::max(0, n);
    if (n == RowCount())
        return;
    AltezzeRighe.resize(n, FDefaultRowHeight);
    FFixedRows = std::min(FFixedRows, n);
    CambiaDimensioni();
}

void TGrigliaDisegnata::SetFixedCols(int n) {
    FFixedCols = std::clamp(n, 0, ColCount());
    CambiaDimensioni();
}

void TGrigliaDisegnata::SetFixedRows(int n) {
    FFixedRows = std::clamp(n, 0, RowCount());
    CambiaDimensioni();
}

void TGrigliaDisegnata::SetDefaultColWidth(int w) {
    FDefaultColWidth = std::max(0, w);
    // A fill without a count keeps the number of columns but overwrites widths set one by one with
    // SetColWidth.
    LarghezzeColonne.fill(FDefaultColWidth);
    CambiaDimensioni();
}

void TGrigliaDisegnata::SetDefaultRowHeight(int h) {
    FDefaultRowHeight = std::max(0, h);
    AltezzeRighe.fill(FDefaultRowHeight);
    CambiaDimensioni();
}

// An index outside the grid gives the default size instead of failing.
int TGrigliaDisegnata::ColWidth(int c) const {
    return c >= 0 && c < ColCount() ? LarghezzeColonne[c] : FDefaultColWidth;
}

int TGrigliaDisegnata::RowHeight(int r) const {
    return r >= 0 && r < RowCount() ? AltezzeRighe[r] : FDefaultRowHeight;
}

void TGrigliaDisegnata::SetColWidth(int c, int w) {
    if (c < 0 || c >= ColCount())
        return;
    LarghezzeColonne[c] = std::max(0, w);
    CambiaDimensioni();
}

void TGrigliaDisegnata::SetRowHeight(int r, int h) {
    if (r < 0 || r >= RowCount())
        return;
    AltezzeRighe[r] = std::max(0, h);
    CambiaDimensioni();
}

void TGrigliaDisegnata::SetGridLineWidth(int w) {
    FGridLineWidth = std::max(0, w);
    CambiaDimensioni();
}

// The frame style changes first because DimensioneNaturale, reached through CambiaDimensioni,
// reads the new frameWidth.
void TGrigliaDisegnata::SetBordo(bool b) {
    FBordo = b;
    setFrameStyle(b ? (QFrame::WinPanel | QFrame::Sunken) : QFrame::NoFrame);
    CambiaDimensioni();
}

// The column is held between the first scrolling one and the last start that still fills the
// viewport, so a request past the end stops there.
void TGrigliaDisegnata::SetLeftCol(int c) {
    FLeftCol = std::clamp(c, FFixedCols, std::max(FFixedCols, InizioMassimo(true)));
    AggiornaBarre();
    viewport()->update();
}

void TGrigliaDisegnata::SetTopRow(int r) {
    FTopRow = std::clamp(r, FFixedRows, std::max(FFixedRows, InizioMassimo(false)));
    AggiornaBarre();
    viewport()->update();
}

// Makes a cell current, pulling positions out of range back to the nearest scrolling cell, so
// callers may pass a step past the edge. Nothing happens, and no signal is raised, when the grid
// has no scrolling cells or the cell is already current.
void TGrigliaDisegnata::SetCella(int c, int r) {
    if (ColCount() <= FFixedCols || RowCount() <= FFixedRows)
        return;
    c = std::clamp(c, FFixedCols, ColCount() - 1);
    r = std::clamp(r, FFixedRows, RowCount() - 1);
    if (c == FCol && r == FRow)
        return;
    const int vecchiaC = FCol;
    const int vecchiaR = FRow;
    FCol = c;
    FRow = r;
    // Scrolling comes before the two repaints because AggiornaCella finds the rectangles from the
    // present scroll position. The signal goes last, so its receivers already read the new Col and
    // Row.
    RendiVisibile(c, r);
    AggiornaCella(vecchiaC, vecchiaR);
    AggiornaCella(c, r);
    emit OnSelectCell(c, r);
}

void TGrigliaDisegnata::SetColore(const QColor& c) {
    FColore = c;
    viewport()->update();
}

void TGrigliaDisegnata::SetColoreFont(const QColor& c) {
    FColoreFont = c;
    viewport()->update();
}

void TGrigliaDisegnata::SetColoreFisso(const QColor& c) {
    FColoreFisso = c;
    viewport()->update();
}

// The viewport's size; before the control is first shown the viewport has not been laid out yet,
// so the size it will have is used.
QSize TGrigliaDisegnata::Area() const {
    return isVisible() ? viewport()->size() : maximumViewportSize();
}

// Left (top) edge in the viewport of a column (row) that is fixed or at or after the first
// scrolling one.
int TGrigliaDisegnata::Posizione(bool colonne, int indice) const {
    const QList<int>& misure = colonne ? LarghezzeColonne : AltezzeRighe;
    const int fisse = colonne ? FFixedCols : FFixedRows;
    const int inizio = colonne ? FLeftCol : FTopRow;
    int pos = 0;
    for (int i = 0; i < indice; ++i)
        if (i < fisse || i >= inizio)
            pos += misure[i] + FGridLineWidth;
    return pos;
}

// A column of zero width still gives a rectangle with a position and a height, which is empty but
// not null. Callers use isNull to recognise a cell that is out of sight and isEmpty to recognise
// one with no area.
QRect TGrigliaDisegnata::CellRect(int c, int r) const {
    if (c < 0 || r < 0 || c >= ColCount() || r >= RowCount())
        return {};
    if ((c >= FFixedCols && c < FLeftCol) || (r >= FFixedRows && r < FTopRow))
        return {};
    const QPoint spostamento = Sfalsata() ? Spostamento(c, r) : QPoint();
    const int x = Posizione(true, c) + spostamento.x();
    const int y = Posizione(false, r) + spostamento.y();
    if (x >= Area().width() || y >= Area().height())
        return {};
    return {x, y, LarghezzeColonne[c], AltezzeRighe[r]};
}

QPoint TGrigliaDisegnata::Spostamento(int, int) const {
    return {};
}

bool TGrigliaDisegnata::Disegnata(int, int) const {
    return true;
}

// On false, one of `c` and `r` may still hold a valid index, since columns and rows are searched
// separately in a plain grid; use them together only on true.
bool TGrigliaDisegnata::MouseToCell(const QPoint& p, int& c, int& r) const {
    c = r = -1;
    if (p.x() < 0 || p.y() < 0)
        return false;
    if (Sfalsata()) {
        // Moved cells: the one whose square (with its grid lines) holds the point.
        for (int riga = 0; riga < RowCount(); ++riga)
            for (int colonna = 0; colonna < ColCount(); ++colonna) {
                const QRect cella = CellRect(colonna, riga);
                if (!cella.isNull() && Disegnata(colonna, riga) &&
                    cella.adjusted(0, 0, FGridLineWidth, FGridLineWidth).contains(p)) {
                    c = colonna;
                    r = riga;
                    return true;
                }
            }
        return false;
    }
    auto trova = [this, &p](bool colonne) {
        const QList<int>& misure = colonne ? LarghezzeColonne : AltezzeRighe;
        const int fisse = colonne ? FFixedCols : FFixedRows;
        const int inizio = colonne ? FLeftCol : FTopRow;
        const int coord = colonne ? p.x() : p.y();
        int pos = 0;
        for (int i = 0; i < misure.size(); ++i) {
            if (i >= fisse && i < inizio)
                continue;
            // The grid line after a cell counts as part of it: with widths of 64 and a line of 1,
            // x = 64 is in column 0 and x = 65 in column 1.
            pos += misure[i] + FGridLineWidth;
            if (coord < pos)
                return i;
        }
        return -1;
    };
    c = trova(true);
    r = trova(false);
    return c >= 0 && r >= 0;
}

// Five columns of 64 and five rows of 24 with lines of 1 and a frame of 2 give 5 * 65 + 4 = 329 by
// 5 * 25 + 4 = 129.
QSize TGrigliaDisegnata::DimensioneNaturale() const {
    int w = 0;
    for (int l : LarghezzeColonne)
        w += l + FGridLineWidth;
    int h = 0;
    for (int a : AltezzeRighe)
        h += a + FGridLineWidth;
    if (Sfalsata()) {
        // Starting from zero, the largest shift in each direction is added once to the whole,
        // which leaves room for the moved cells wherever they are.
        int dx = 0;
        int dy = 0;
        for (int riga = 0; riga < RowCount(); ++riga)
            for (int colonna = 0; colonna < ColCount(); ++colonna) {
                const QPoint spostamento = Spostamento(colonna, riga);
                dx = std::max(dx, spostamento.x());
                dy = std::max(dy, spostamento.y());
            }
        w += dx;
        h += dy;
    }
    const int bordo = 2 * frameWidth();
    return {w + bordo, h + bordo};
}

void TGrigliaDisegnata::AdattaDimensioni() {
    setFixedSize(DimensioneNaturale());
}

// Turning this off leaves the last fixed size in place; it just stops following later changes.
void TGrigliaDisegnata::SetAutoDimensione(bool a) {
    FAutoDimensione = a;
    if (a)
        AdattaDimensioni();
}

// The rectangle is widened to take in the right and bottom grid lines. A cell out of sight has an
// empty rectangle and causes no repaint.
void TGrigliaDisegnata::AggiornaCella(int c, int r) {
    const QRect rect = CellRect(c, r);
    if (!rect.isEmpty())
        viewport()->update(rect.adjusted(0, 0, FGridLineWidth, FGridLineWidth));
}

QSize TGrigliaDisegnata::sizeHint() const {
    return DimensioneNaturale();
}

// Room for one default cell and the border, or less when the whole grid is smaller than that.
QSize TGrigliaDisegnata::minimumSizeHint() const {
    const int bordo = 2 * frameWidth();
    return {std::min(DimensioneNaturale().width(), FDefaultColWidth + bordo),
            std::min(DimensioneNaturale().height(), FDefaultRowHeight + bordo)};
}

// The largest first scrolling column (row) that still fills the viewport with the last ones.
int TGrigliaDisegnata::InizioMassimo(bool colonne) const {
    const QList<int>& misure = colonne ? LarghezzeColonne : AltezzeRighe;
    const int fisse = colonne ? FFixedCols : FFixedRows;
    int disponibile = colonne ? Area().width() : Area().height();
    for (int i = 0; i < fisse; ++i)
        disponibile -= misure[i] + FGridLineWidth;
    int inizio = misure.size();
    while (inizio > fisse && disponibile >= misure[inizio - 1] + FGridLineWidth) {
        disponibile -= misure[inizio - 1] + FGridLineWidth;
        --inizio;
    }
    // When not even the last column fits, the walk stops at the count itself, so the result is
    // lowered to the last index. If all columns are fixed it equals their number.
    return std::clamp(inizio, fisse, std::max(fisse, static_cast<int>(misure.size()) - 1));
}

// The last column (row) that shows at least in part.
int TGrigliaDisegnata::UltimaVisibile(bool colonne) const {
    const int n = colonne ? ColCount() : RowCount();
    const int limite = colonne ? Area().width() : Area().height();
    int ultima = -1;
    for (int i = 0; i < n; ++i) {
        const int fisse = colonne ? FFixedCols : FFixedRows;
        const int inizio = colonne ? FLeftCol : FTopRow;
        if (i >= fisse && i < inizio)
            continue;
        if (Posizione(colonne, i) >= limite)
            break;
        ultima = i;
    }
    return ultima;
}

// A cell before the first shown becomes the first; one past the edge moves the start forward a
// step at a time. With widths of 64, a line of 1, no fixed columns and a viewport of 200, column 3
// ends at 259 from start 0 and at 194 from start 1, so the start becomes 1.
void TGrigliaDisegnata::RendiVisibile(int c, int r) {
    auto sistema = [this](bool colonne, int indice) {
        const int fisse = colonne ? FFixedCols : FFixedRows;
        if (indice < fisse)
            return;
        int& inizio = colonne ? FLeftCol : FTopRow;
        const QList<int>& misure = colonne ? LarghezzeColonne : AltezzeRighe;
        const int limite = colonne ? Area().width() : Area().height();
        if (indice < inizio) {
            inizio = indice;
            return;
        }
        // Stopping at `indice` ends the loop for a cell larger than the viewport, which is then
        // shown from its beginning.
        while (inizio < indice && Posizione(colonne, indice) + misure[indice] > limite)
            ++inizio;
    };
    const int colonna = FLeftCol;
    const int riga = FTopRow;
    sistema(true, c);
    sistema(false, r);
    if (colonna != FLeftCol || riga != FTopRow) {
        AggiornaBarre();
        viewport()->update();
    }
}

void TGrigliaDisegnata::AggiornaBarre() {
    // Changing a bar's range or value calls scrollContentsBy at once. Without this flag it would
    // read both bars while one still holds its old value and overwrite FLeftCol and FTopRow.
    AggiornandoBarre = true;
    const int maxCol = InizioMassimo(true);
    const int maxRiga = InizioMassimo(false);
    // The limits may have moved since the position was set, for instance when the viewport grew or
    // rows were removed, so it is brought into range before the bars are written.
    FLeftCol = std::clamp(FLeftCol, FFixedCols, std::max(FFixedCols, maxCol));
    FTopRow = std::clamp(FTopRow, FFixedRows, std::max(FFixedRows, maxRiga));
    // Bars count from the first scrolling column: with one fixed column, FLeftCol 3 is the value
    // 2.
    horizontalScrollBar()->setRange(0, std::max(0, maxCol - FFixedCols));
    // A page goes up to the last column in sight, perhaps partly cut, which then comes first: with
    // columns 3 to 7 showing the step is 4.
    horizontalScrollBar()->setPageStep(std::max(1, UltimaVisibile(true) - FLeftCol));
    horizontalScrollBar()->setValue(FLeftCol - FFixedCols);
    verticalScrollBar()->setRange(0, std::max(0, maxRiga - FFixedRows));
    verticalScrollBar()->setPageStep(std::max(1, UltimaVisibile(false) - FTopRow));
    verticalScrollBar()->setValue(FTopRow - FFixedRows);
    AggiornandoBarre = false;
}

// The common end of changes to counts, sizes, lines and border. The current cell may move here
// without OnSelectCell being raised. With no scrolling cells it rests just past the fixed ones,
// where CellRect finds nothing.
void TGrigliaDisegnata::CambiaDimensioni() {
    FCol = std::clamp(FCol, FFixedCols, std::max(FFixedCols, ColCount() - 1));
    FRow = std::clamp(FRow, FFixedRows, std::max(FFixedRows, RowCount() - 1));
    // The control is resized before the bars are computed, since their limits depend on the
    // viewport's size.
    if (FAutoDimensione)
        AdattaDimensioni();
    AggiornaBarre();
    updateGeometry();
    viewport()->update();
}

// Replaces the base class's shifting of the contents: the bar values are whole columns and rows,
// so the position is read from them and everything is repainted.
void TGrigliaDisegnata::scrollContentsBy(int, int) {
    if (AggiornandoBarre)
        return;
    FLeftCol = FFixedCols + horizontalScrollBar()->value();
    FTopRow = FFixedRows + verticalScrollBar()->value();
    viewport()->update();
}

void TGrigliaDisegnata::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    AggiornaBarre();
}

void TGrigliaDisegnata::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), ColoreFondo());
    const int ultimaC = UltimaVisibile(true);
    const int ultimaR = UltimaVisibile(false);
    for (int r = 0; r <= ultimaR; ++r) {
        for (int c = 0; c <= ultimaC; ++c) {
            const QRect cella = CellRect(c, r);
            if (cella.isNull() || !Disegnata(c, r))
                continue;
            const bool fissa = c < FFixedCols || r < FFixedRows;
            // The cell and its right and bottom lines are filled with the line colour, and the
            // subclass then paints over the inside. Whatever it leaves unpainted keeps the line
            // colour.
            if (FGridLineWidth > 0)
                p.fillRect(cella.adjusted(0, 0, FGridLineWidth, FGridLineWidth),
                           fissa ? ColoreLineeFisse : ColoreLinee);
            // A column or row of zero size still gets its line above but has nothing for the
            // subclass to draw.
            if (cella.width() <= 0 || cella.height() <= 0)
                continue;
            // The clip keeps long text inside its cell, and restoring the painter keeps one cell's
            // pen and font from reaching the next.
            p.save();
            p.setClipRect(cella);
            DisegnaCella(p, c, r, cella);
            p.restore();
        }
    }
    if (hasFocus() && MostraFuoco()) {
        const QRect cella = CellRect(FCol, FRow);
        if (cella.width() > 4 && cella.height() > 4) {
            // A one-pixel outline reaches one pixel beyond the rectangle's right and bottom, so
            // taking off 2 there and 1 at the left and top leaves an even margin of one pixel.
            const QRect cornice = cella.adjusted(1, 1, -2, -2);
            // Black dots over a solid white line stay visible on both light and dark cells.
            p.setPen(QPen(Qt::white, 1));
            p.drawRect(cornice);
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(cornice);
        }
    }
}

bool TGrigliaDisegnata::CellaSinistro(const QMouseEvent* e, int& c, int& r) const {
    return e->button() == Qt::LeftButton && MouseToCell(e->position().toPoint(), c, r);
}

void TGrigliaDisegnata::mousePressEvent(QMouseEvent* e) {
    if (focusPolicy() & Qt::ClickFocus)
        setFocus(Qt::MouseFocusReason);
    // Forgetting the earlier press first means that another button, or a press on no cell, cannot
    // pair with a later release.
    ColPremuta = RigaPremuta = -1;
    int c = 0;
    int r = 0;
    if (!CellaSinistro(e, c, r))
        return;
    ColPremuta = c;
    RigaPremuta = r;
    // A fixed cell is remembered, so it can raise OnClick, but it does not become current.
    if (c >= FFixedCols && r >= FFixedRows)
        SetCella(c, r);
}

void TGrigliaDisegnata::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    int c = 0;
    int r = 0;
    if (MouseToCell(e->position().toPoint(), c, r) && c == ColPremuta && r == RigaPremuta)
        emit OnClick(c, r);
    ColPremuta = RigaPremuta = -1;
}

// Qt sends press, release, double click, release. No pressed cell is recorded here, so the last
// release raises no second OnClick.
void TGrigliaDisegnata::mouseDoubleClickEvent(QMouseEvent* e) {
    int c = 0;
    int r = 0;
    if (e->button() == Qt::LeftButton && MouseToCell(e->position().toPoint(), c, r))
        emit OnDblClick(c, r);
}

void TGrigliaDisegnata::keyPressEvent(QKeyEvent* e) {
    int c = FCol;
    int r = FRow;
    // With rows 3 to 12 showing a page is 9 rows; it is at least 1, so the key still moves in a
    // very low control.
    const int pagina = std::max(1, UltimaVisibile(false) - FTopRow);
    switch (e->key()) {
    case Qt::Key_Left:
        --c;
        break;
    case Qt::Key_Right:
        ++c;
        break;
    case Qt::Key_Up:
        --r;
        break;
    case Qt::Key_Down:
        ++r;
        break;
    case Qt::Key_PageUp:
        r -= pagina;
        break;
    case Qt::Key_PageDown:
        r += pagina;
        break;
    case Qt::Key_Home:
        c = FFixedCols;
        break;
    case Qt::Key_End:
        c = ColCount() - 1;
        break;
    default:
        // Other keys are left to the parent widget.
        e->ignore();
        return;
    }
    // The steps above may leave the grid; SetCella brings them back, so Left in the first
    // scrolling column changes nothing.
    SetCella(c, r);
    e->accept();
}

// Gaining or losing focus repaints the current cell, so that its focus frame appears or goes away.
void TGrigliaDisegnata::focusInEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusInEvent(e);
    AggiornaCella(FCol, FRow);
}

void TGrigliaDisegnata::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    AggiornaCella(FCol, FRow);
}
