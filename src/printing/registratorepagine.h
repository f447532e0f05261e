#pragma once

#include <QList>
#include <QPicture>
#include <QSizeF>

class QImage;
class QPagedPaintDevice;
class QPainter;
class TUscitaPagine;

// The pages of a job as the preview engine keeps them: one picture per page, drawn at 100 dots
// per inch. A recorded job is shown, printed or written to a PDF any number of times without
// running the job again.
//
// A job that goes to a printer or a PDF need not keep its pages: with an output set, every page
// is sent there as soon as the next one starts, and only the page being drawn stays in memory.
// A preview can keep the first pages only (Massimo): the later ones are drawn and dropped.
class TRegistratorePagine {
public:
    static constexpr double Dpi = 100;
    // The pages a preview keeps: enough to page through, a bounded amount of memory.
    static constexpr int LimiteAnteprima = 500;

    // The page size in millimetres, as the printer the job was laid out for gives it.
    QSizeF DimensioneMM;
    // Where finished pages go; none: they are kept.
    TUscitaPagine* Uscita = nullptr;
    // The most pages kept (0: all).
    int Massimo = 0;
    // The playslip form drawn under every page in the preview, never printed; empty: none.
    QPicture Modulo;

    int NumeroPagine() const { return static_cast<int>(Pagine.size()); }
    // Every page the job drew, also those sent on or dropped.
    int PagineTotali() const { return Totale; }
    bool Troncato() const { return Totale > NumeroPagine() && Uscita == nullptr; }
    const QPicture& Pagina(int i) const { return Pagine[i]; }
    // Starts a new empty page and returns it for recording; with an output, the finished pages
    // are sent on first. Check UscitaOk() afterwards.
    QPicture& NuovaPagina();
    // Sends the pages still held to the output. False when the output refused a page.
    bool Scarica();
    bool UscitaOk() const;
    void Svuota() {
        Pagine.clear();
        Totale = 0;
    }
    // Appends the pages of another job (a copy of a summary sheet after the previous one).
    void Accoda(const TRegistratorePagine& altre);

    // The page size in recorded dots.
    QSizeF DimensioneDots() const;

    // Draws a recorded picture with its top-left corner at the painter's origin, one recorded dot
    // becoming `scalaX` by `scalaY` of the painter's units (a device of D dpi takes D / 100).
    static void DisegnaPagina(QPainter& p, const QPicture& pagina, double scalaX, double scalaY);
    void Disegna(QPainter& p, int i, double scalaX, double scalaY) const;
    // Page `i` as a white picture, `scala` pixels per recorded dot; `conModulo` draws the
    // playslip form under it.
    QImage Immagine(int i, double scala, bool conModulo = false) const;
    // Pages `da`..`a` (from 0, inclusive; -1 for the last) on a printer, a PDF or any paged
    // device, at the device's own resolution. False when the device refuses a page.
    bool Stampa(QPagedPaintDevice& dispositivo, int da = 0, int a = -1) const;

private:
    QList<QPicture> Pagine;
    QPicture Scarto; // a page past Massimo is drawn here and dropped
    int Totale = 0;
};
