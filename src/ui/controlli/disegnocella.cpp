/*
 * Shrinks a font until a sample text fits a cell and draws the frame inside a cell's edges.
 */
#include "ui/controlli/disegnocella.h"

#include <algorithm>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace {

bool Entra(const QFont& font, const QString& campione, const QSize& cella) {
    // Height is checked by the ascent alone, since digits have no descenders.
    const QFontMetrics fm(font);
    return fm.horizontalAdvance(campione) <= cella.width() - 2 && fm.ascent() <= cella.height();
}

} // namespace

QFont FontCheEntra(const QFont& font, const QString& campione, const QSize& cella) {
    if (Entra(font, campione, cella))
        return font;
    QFont f = font;
    // QFontInfo gives a real pixel size even for a font set in points, whose own pixelSize() is
    // -1.
    for (int px = QFontInfo(font).pixelSize() - 1; px > 1; --px) {
        f.setPixelSize(px);
        if (Entra(f, campione, cella))
            return f;
    }
    f.setPixelSize(1);
    return f;
}

void CorniceInterna(QPainter& p, const QRect& cella, int spessore, const QColor& colore) {
    // Capped at half the shorter side, so opposite bars never overlap.
    const int s = std::min({spessore, cella.width() / 2, cella.height() / 2});
    if (s <= 0)
        return;
    p.fillRect(QRect(cella.left(), cella.top(), cella.width(), s), colore);
    // QRect::bottom() is the last row inside: top 0, height 20 and s 2 fill rows 18 and 19.
    p.fillRect(QRect(cella.left(), cella.bottom() - s + 1, cella.width(), s), colore);
    p.fillRect(QRect(cella.left(), cella.top(), s, cella.height()), colore);
    p.fillRect(QRect(cella.right() - s + 1, cella.top(), s, cella.height()), colore);
}
