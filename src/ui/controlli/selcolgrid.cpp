/*
 * Paints each text cell in layers: background, shortened and aligned text, then whatever the
 * receivers of OnDrawCell add. The setters replace a whole set of alignments or highlights, or the
 * highlight colour, and repaint the grid.
 */
#include "ui/controlli/selcolgrid.h"

#include <QPainter>

namespace {

// Index of the last row that can show marks; rows count from 0, so there are 41.
constexpr int UltimaRigaMarcata = 40;

} // namespace

TSelColGrid::TSelColGrid(QWidget* parent) : TSelGrid(parent) {}

void TSelColGrid::ImpostaAllineamenti(const TAllineamenti& a) {
    FAllineamenti = a;
    viewport()->update();
}

void TSelColGrid::ImpostaEvidenziate(const TMarcheCelle& e) {
    Evidenziate = e;
    viewport()->update();
}

void TSelColGrid::SetColEvidenziati(const QColor& c) {
    FColEvidenziati = c;
    viewport()->update();
}

void TSelColGrid::DisegnaCella(QPainter& p, int col, int row, const QRect& rect) {
    const bool marcabile = row <= UltimaRigaMarcata;
    const bool fissa = col < FixedCols() || row < FixedRows();
    QColor sfondo = Colore();
    // The fixed colour wins over the selection, and rows past the limit are not even looked up in
    // the marks.
    if (fissa)
        sfondo = ColoreFisso();
    else if (marcabile && Selezionata(col, row))
        sfondo = SelColor();
    p.fillRect(rect, sfondo);

    p.setFont(font());
    p.setPen(marcabile && Evidenziata(col, row) ? FColEvidenziati : ColoreFont());
    const QFontMetrics fm(p.font());
    QString testo = Cells(col, row);
    // Characters are dropped from the end, with no ellipsis, until the text fits; in a very narrow
    // cell none may remain.
    while (!testo.isEmpty() && fm.horizontalAdvance(testo) > rect.width())
        testo.chop(1);
    const int larghezza = fm.horizontalAdvance(testo);
    // Columns beyond the alignment table are aligned left.
    const std::uint8_t allineamento = col >= 0 && col < static_cast<int>(FAllineamenti.size())
                                          ? FAllineamenti[static_cast<std::size_t>(col)]
                                          : std::uint8_t{Sinistra};
    int x = rect.left() + 2;
    // In a cell 60 wide, a text of 20 starts 38 pixels in when aligned right and 20 when centred.
    if (allineamento == Destra)
        x = rect.left() + rect.width() - larghezza - 2;
    else if (allineamento == Centrato)
        x = rect.left() + (rect.width() - larghezza) / 2;
    p.drawText(QRect(x, rect.top(), larghezza, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, testo);
    // Raised last so that additions lie over the text. The painter belongs to the paint event in
    // progress, so receivers must use it during the call and not keep it.
    emit OnDrawCell(&p, col, row, rect);
}
