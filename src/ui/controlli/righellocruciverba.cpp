/*
 * Builds a grid of one row or one column, according to the direction, and fills it once with the
 * numbers from 1 to the largest side. Dimensiona then changes only font and sizes: the fixed size
 * cuts the ruler after the wanted number of cells, and the remaining numbers stay out of sight.
 */
#include "ui/controlli/righellocruciverba.h"

#include <QFontMetrics>

#include "model/cruciverba.h"

namespace {

// Goes down by half a point until "26" fits with 2 pixels to spare or the size reaches 5 points. A
// font sized in pixels reports a point size of -1 and comes back unchanged.
QFont FontRighello(QFont f, int cella) {
    while (f.pointSizeF() > 5.0 && QFontMetrics(f).horizontalAdvance(QStringLiteral("26")) > cella - 2)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    return f;
}

} // namespace

TRighelloCruciverba::TRighelloCruciverba(Qt::Orientation verso, const QString& nome, QWidget* genitore)
    : TSelColGrid(genitore), FVerso(verso) {
    setObjectName(nome);
    const bool orizzontale = verso == Qt::Horizontal;
    SetColCount(orizzontale ? TCruciverba::LatoMassimo : 1);
    SetRowCount(orizzontale ? 1 : TCruciverba::LatoMassimo);
    for (int i = 0; i < TCruciverba::LatoMassimo; ++i)
        SetCells(orizzontale ? i : 0, orizzontale ? 0 : i, QString::number(i + 1));
    TAllineamenti centrati;
    centrati.fill(Centrato);
    ImpostaAllineamenti(centrati);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetColore(QColor(0, 128, 255));
    SetColoreFont(Qt::white);
    setFocusPolicy(Qt::NoFocus);
}

void TRighelloCruciverba::Dimensiona(int celle, int cella, int spessore, const QFont& font) {
    setFont(FontRighello(font, cella));
    // The grid's cells are `cella` pixels apart plus a one-pixel line, inside a two-pixel frame.
    const int lunghezza = celle * (cella + 1) + 4;
    if (FVerso == Qt::Horizontal) {
        SetDefaultColWidth(cella);
        // The 5 pixels are the frame's two sides of 2 and one grid line: a thickness of 25 leaves
        // a row of 20.
        SetDefaultRowHeight(spessore - 5);
        setFixedSize(lunghezza, spessore);
    } else {
        SetDefaultRowHeight(cella);
        SetDefaultColWidth(spessore - 5);
        setFixedSize(spessore, lunghezza);
    }
}
