#pragma once

#include <QList>
#include <QPicture>
#include <QSizeF>

class QImage;
class QPagedPaintDevice;
class QPainter;

// The pages of a job as the preview engine keeps them: one picture per page, drawn at 100 dots
// per inch. A recorded job is shown, printed or written to a PDF any number of times without
// running the job again.
class TRegistratorePagine {
public:
    static constexpr double Dpi = 100;

    // The page size in millimetres, as the printer the job was laid out for gives it.
    QSizeF DimensioneMM;

    int NumeroPagine() const { return static_cast<int>(Pagine.size()); }
    const QPicture& Pagina(int i) const { return Pagine[i]; }
    // Starts a new empty page and returns it for recording.
    QPicture& NuovaPagina();
    void Svuota() { Pagine.clear(); }

    // The page size in recorded dots.
    QSizeF DimensioneDots() const;

    // Draws page `i` with its top-left corner at the painter's origin, one recorded dot becoming
    // `scalaX` by `scalaY` of the painter's units (a device of D dpi takes D / 100).
    void Disegna(QPainter& p, int i, double scalaX, double scalaY) const;
    // Page `i` as a white picture, `scala` pixels per recorded dot.
    QImage Immagine(int i, double scala) const;
    // Pages `da`..`a` (from 0, inclusive; -1 for the last) on a printer, a PDF or any paged
    // device, at the device's own resolution. False when the device refuses a page.
    bool Stampa(QPagedPaintDevice& dispositivo, int da = 0, int a = -1) const;

private:
    QList<QPicture> Pagine;
};
