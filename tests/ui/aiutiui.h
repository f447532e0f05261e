#pragma once

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include "ui/controlli/grigliadisegnata.h"

// Mouse events sent straight to a drawn grid's viewport, with the buttons held as given, so a
// drag is exactly the sequence of moves the test states.
inline void Mouse(TGrigliaDisegnata& g, QEvent::Type tipo, QPoint p, Qt::MouseButton pulsante,
                  Qt::MouseButtons premuti) {
    QMouseEvent e(tipo, p, g.viewport()->mapToGlobal(p), pulsante, premuti, Qt::NoModifier);
    QApplication::sendEvent(g.viewport(), &e);
}

inline QPoint Centro(const TGrigliaDisegnata& g, int col, int row) {
    return g.CellRect(col, row).center();
}

inline void Premi(TGrigliaDisegnata& g, int col, int row, Qt::MouseButton b = Qt::LeftButton) {
    Mouse(g, QEvent::MouseButtonPress, Centro(g, col, row), b, b);
}

inline void Rilascia(TGrigliaDisegnata& g, int col, int row, Qt::MouseButton b = Qt::LeftButton) {
    Mouse(g, QEvent::MouseButtonRelease, Centro(g, col, row), b, Qt::NoButton);
}

inline void Clicca(TGrigliaDisegnata& g, int col, int row, Qt::MouseButton b = Qt::LeftButton) {
    Premi(g, col, row, b);
    Rilascia(g, col, row, b);
}

inline void Muovi(TGrigliaDisegnata& g, int col, int row, Qt::MouseButtons premuti) {
    Mouse(g, QEvent::MouseMove, Centro(g, col, row), Qt::NoButton, premuti);
}

// The control as it appears, in the viewport's coordinates.
inline QImage Immagine(TGrigliaDisegnata& g) {
    return g.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colours inside a rectangle, to tell a filled cell from one with text in it.
inline QList<QRgb> Colori(const QImage& img, const QRect& r) {
    QList<QRgb> colori;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!colori.contains(img.pixel(x, y)))
                colori << img.pixel(x, y);
    return colori;
}

// Whether some pixel inside the rectangle is within `tolleranza` of the colour on every channel:
// text is drawn smoothed, so only its inner pixels reach the exact colour.
inline bool HaTinta(const QImage& img, const QRect& r, const QColor& colore, int tolleranza = 60) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (std::abs(qRed(p) - colore.red()) <= tolleranza &&
                std::abs(qGreen(p) - colore.green()) <= tolleranza &&
                std::abs(qBlue(p) - colore.blue()) <= tolleranza)
                return true;
        }
    return false;
}
