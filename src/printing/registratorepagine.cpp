#include "registratorepagine.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

#include "mmprinter.h"

QPicture& TRegistratorePagine::NuovaPagina() {
    Pagine.append(QPicture());
    return Pagine.last();
}

QSizeF TRegistratorePagine::DimensioneDots() const {
    const double k = TmmPrinter::PolliciPerMm * Dpi;
    return {DimensioneMM.width() * k, DimensioneMM.height() * k};
}

void TRegistratorePagine::Disegna(QPainter& p, int i, double scalaX, double scalaY) const {
    if (i < 0 || i >= Pagine.size())
        return;
    const QPicture& pagina = Pagine[i];
    // A picture plays itself scaled by the device's resolution over the one it was recorded at;
    // the painter's scale takes that back out so that the caller's scale is the one that counts.
    const QPaintDevice* d = p.device();
    const double compensaX = d != nullptr && d->logicalDpiX() > 0 ? 1.0 * pagina.logicalDpiX() / d->logicalDpiX() : 1.0;
    const double compensaY = d != nullptr && d->logicalDpiY() > 0 ? 1.0 * pagina.logicalDpiY() / d->logicalDpiY() : 1.0;
    p.save();
    p.scale(scalaX * compensaX, scalaY * compensaY);
    p.drawPicture(0, 0, pagina);
    p.restore();
}

QImage TRegistratorePagine::Immagine(int i, double scala) const {
    const QSizeF dots = DimensioneDots();
    QImage immagine(qMax(1, qRound(dots.width() * scala)), qMax(1, qRound(dots.height() * scala)),
                    QImage::Format_RGB32);
    immagine.fill(Qt::white);
    // The image's resolution is the one the page is drawn at.
    const int dpm = qRound(Dpi * scala * TmmPrinter::PolliciPerMm * 1000.0);
    immagine.setDotsPerMeterX(dpm);
    immagine.setDotsPerMeterY(dpm);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    Disegna(p, i, scala, scala);
    return immagine;
}

bool TRegistratorePagine::Stampa(QPagedPaintDevice& dispositivo, int da, int a) const {
    if (a < 0 || a >= NumeroPagine())
        a = NumeroPagine() - 1;
    da = qMax(0, da);
    QPainter p;
    if (!p.begin(&dispositivo))
        return false;
    const double sx = dispositivo.logicalDpiX() / Dpi;
    const double sy = dispositivo.logicalDpiY() / Dpi;
    for (int i = da; i <= a; ++i) {
        if (i > da && !dispositivo.newPage()) {
            p.end();
            return false;
        }
        Disegna(p, i, sx, sy);
    }
    return p.end();
}
