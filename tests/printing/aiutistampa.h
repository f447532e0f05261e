#pragma once

#include <QImage>
#include <QRect>

#include <cmath>

// Pictures of printed pages for the tests: an image that stands for a printer of a given
// resolution, and the ink found in it, in millimetres from the top-left corner.
inline QImage Foglio(double larghezzaMM, double altezzaMM, double dpi,
                     QImage::Format formato = QImage::Format_RGB32) {
    QImage im(static_cast<int>(std::lround(larghezzaMM * dpi / 25.4)),
              static_cast<int>(std::lround(altezzaMM * dpi / 25.4)), formato);
    im.fill(Qt::white);
    const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
    im.setDotsPerMeterX(dpm);
    im.setDotsPerMeterY(dpm);
    return im;
}

inline bool Scuro(const QImage& im, int x, int y) {
    return x >= 0 && y >= 0 && x < im.width() && y < im.height() && qGray(im.pixel(x, y)) < 128;
}

// Ink at the point (x, y) in mm of an image of `dpi` dots per inch.
inline bool Inchiostro(const QImage& im, double dpi, double x, double y) {
    return Scuro(im, static_cast<int>(x * dpi / 25.4), static_cast<int>(y * dpi / 25.4));
}

// The bounding box, in mm, of the ink inside the area (x, y, w, h) in mm; empty when there is none.
struct TRiquadroMM {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    bool Vuoto = true;
};
inline TRiquadroMM InchiostroIn(const QImage& im, double dpi, double x, double y, double w, double h) {
    const double k = dpi / 25.4;
    TRiquadroMM r;
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    for (int py = static_cast<int>(y * k); py < static_cast<int>((y + h) * k); ++py)
        for (int px = static_cast<int>(x * k); px < static_cast<int>((x + w) * k); ++px)
            if (Scuro(im, px, py)) {
                minX = std::min(minX, px);
                maxX = std::max(maxX, px);
                minY = std::min(minY, py);
                maxY = std::max(maxY, py);
            }
    if (maxX < 0)
        return r;
    // Pixel p covers p / k .. (p + 1) / k.
    r = {minX / k, minY / k, (maxX + 1) / k, (maxY + 1) / k, false};
    return r;
}

// The share of dark pixels in the area (x, y, w, h) in mm.
inline double QuotaScura(const QImage& im, double dpi, double x, double y, double w, double h) {
    const double k = dpi / 25.4;
    int scuri = 0, tutti = 0;
    for (int py = static_cast<int>(y * k); py < static_cast<int>((y + h) * k); ++py)
        for (int px = static_cast<int>(x * k); px < static_cast<int>((x + w) * k); ++px) {
            ++tutti;
            scuri += Scuro(im, px, py) ? 1 : 0;
        }
    return tutti > 0 ? 1.0 * scuri / tutti : 0;
}
