/*
 * Stores and paints a grid of centred texts whose cells also carry two marks, selected and
 * selectable. Texts sit in a hash keyed by column and row, so they are not bound to the tracked
 * area, while the marks live in fixed arrays that Tracciata guards before each indexed access. A
 * left click flips a mark and raises OnChange; the setters called from code raise no signal.
 */
#include "ui/controlli/selgrid.h"

#include <QMouseEvent>
#include <QPainter>

TSelGrid::TSelGrid(QWidget* parent)
    : TGrigliaDisegnata(parent), FSelColor(palette().color(QPalette::Highlight)) {
    SetFixedCols(0);
    SetFixedRows(0);
    SetColoreFisso(Qt::white);
    SetDefaultRowHeight(15);
    SetDefaultColWidth(20);
}

bool TSelGrid::Tracciata(int col, int row) {
    return col >= 0 && row >= 0 && col < ColonneTracciate && row < RigheTracciate;
}

bool TSelGrid::Marca(const TMarcheCelle& marche, int col, int row) {
    return Tracciata(col, row) && marche[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
}

void TSelGrid::SetCells(int col, int row, const QString& testo) {
    if (testo.isEmpty())
        Testi.remove(QPoint(col, row));
    else
        Testi.insert(QPoint(col, row), testo);
    AggiornaCella(col, row);
}

void TSelGrid::ImpostaSelezionata(int col, int row, bool s) {
    if (!Tracciata(col, row))
        return;
    Selezionate[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = s;
    AggiornaCella(col, row);
}

void TSelGrid::ImpostaSelezionabile(int col, int row, bool s) {
    if (Tracciata(col, row))
        Selezionabili[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = s;
}

// Selezionabili is left as it is, so the same cells can be picked again after a clear.
void TSelGrid::PulisciSelezione() {
    Selezionate = {};
    viewport()->update();
}

void TSelGrid::SetSelColor(const QColor& c) {
    FSelColor = c;
    viewport()->update();
}

void TSelGrid::DisegnaCella(QPainter& p, int col, int row, const QRect& rect) {
    p.fillRect(rect, Selezionata(col, row) ? FSelColor : Colore());
    p.setFont(font());
    p.setPen(ColoreFont());
    p.drawText(rect, Qt::AlignCenter, Cells(col, row));
}

// The mark is flipped before the base class sees the press; buttons other than the left return
// early and never reach the base. Column 26 can be toggled, column 27 fails Tracciata.
void TSelGrid::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    int c = 0;
    int r = 0;
    if (CellaSinistro(e, c, r) && FAutomaticSelect && Tracciata(c, r) &&
        (!SoloSelezionabili || Selezionabile(c, r))) {
        ImpostaSelezionata(c, r, !Selezionata(c, r));
        emit OnChange();
    }
    TGrigliaDisegnata::mousePressEvent(e);
}
