#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// The font itself when `campione` fits in a cell of the given size with a pixel to spare on each
// side; otherwise the same face at the largest pixel size that fits, so numbers stay whole and
// sharp however small the owner makes the cells.
QFont FontCheEntra(const QFont& font, const QString& campione, const QSize& cella);

// A frame `spessore` pixels thick along the inside of a cell (the grids' cursors).
void CorniceInterna(QPainter& p, const QRect& cella, int spessore, const QColor& colore);
