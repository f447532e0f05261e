/*
 * Keeps a job's pages as pictures and replays them on a painter, an image or a paged device.
 * NuovaPagina decides where a page goes: kept, sent to the output when the next one starts, or
 * dropped past the limit. The last page has no successor to push it out, so a job with an output
 * must end with Scarica. Replays share DisegnaPagina, except Stampa, which hands the pictures to a
 * TUscitaPagine.
 */
#include "printing/registratorepagine.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>

#include "printing/mmprinter.h"
#include "printing/uscitapagine.h"

QPicture& TRegistratorePagine::NuovaPagina() {
    // Counted before the limit is checked, so dropped pages still show in PagineTotali and
    // Troncato.
    ++Totale;
    // Must come before the append: only finished pages may be sent. The reference returned earlier
    // is no longer valid after this call.
    if (Uscita != nullptr)
        Scarica();
    if (Massimo > 0 && Pagine.size() >= Massimo) {
        // A new picture each time, so that dropped pages do not pile up in memory.
        Scarto = QPicture();
        return Scarto;
    }
    Pagine.append(QPicture());
    return Pagine.last();
}

bool TRegistratorePagine::Scarica() {
    if (Uscita == nullptr)
        return true;
    for (const QPicture& pagina : std::as_const(Pagine))
        Uscita->Invia(pagina);
    Pagine.clear();
    return Uscita->Ok();
}

bool TRegistratorePagine::UscitaOk() const {
    return Uscita == nullptr || Uscita->Ok();
}

void TRegistratorePagine::Accoda(const TRegistratorePagine& altre) {
    // The page size is taken over only while this job has no pages; later jobs do not change it.
    if (Totale == 0)
        DimensioneMM = altre.DimensioneMM;
    for (int p = 0; p < altre.NumeroPagine(); ++p)
        NuovaPagina() = altre.Pagina(p);
    // Pages the other job sent on or dropped still count.
    Totale += altre.PagineTotali() - altre.NumeroPagine();
}

QSizeF TRegistratorePagine::DimensioneDots() const {
    const double k = TmmPrinter::PolliciPerMm * Dpi;
    return {DimensioneMM.width() * k, DimensioneMM.height() * k};
}

void TRegistratorePagine::DisegnaPagina(QPainter& p, const QPicture& pagina, double scalaX, double scalaY) {
    // A picture plays itself scaled by the device's resolution over the one it was recorded at;
    // the painter's scale takes that back out so that the caller's scale is the one that counts.
    const QPaintDevice* d = p.device();
    // With a picture at 96 dpi and a device at 192 this is 0.5, which cancels the doubling Qt
    // applies on playback.
    const double compensaX =
        d != nullptr && d->logicalDpiX() > 0 ? 1.0 * pagina.logicalDpiX() / d->logicalDpiX() : 1.0;
    const double compensaY =
        d != nullptr && d->logicalDpiY() > 0 ? 1.0 * pagina.logicalDpiY() / d->logicalDpiY() : 1.0;
    p.save();
    p.scale(scalaX * compensaX, scalaY * compensaY);
    p.drawPicture(0, 0, pagina);
    p.restore();
}

void TRegistratorePagine::Disegna(QPainter& p, int i, double scalaX, double scalaY) const {
    if (i >= 0 && i < Pagine.size())
        DisegnaPagina(p, Pagine[i], scalaX, scalaY);
}

QImage TRegistratorePagine::Immagine(int i, double scala, bool conModulo) const {
    const QSizeF dots = DimensioneDots();
    // At least one pixel each way, as an image of zero size could not be painted on.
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
    // The form goes down first so that the page's marks lie over it.
    if (conModulo && !Modulo.isNull())
        DisegnaPagina(p, Modulo, scala, scala);
    Disegna(p, i, scala, scala);
    return immagine;
}

bool TRegistratorePagine::Stampa(QPagedPaintDevice& dispositivo, int da, int a) const {
    // Any end out of range means the last page. With no pages `a` becomes -1 and the loop sends
    // nothing.
    if (a < 0 || a >= NumeroPagine())
        a = NumeroPagine() - 1;
    da = qMax(0, da);
    TUscitaPagine uscita(dispositivo);
    for (int i = da; i <= a; ++i)
        if (!uscita.Invia(Pagine[i]))
            return false;
    return uscita.Chiudi();
}
