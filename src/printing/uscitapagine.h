#pragma once

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPicture;
class QPainter;
class TmmPrinter;

// Sends recorded pages to a printer or a PDF one at a time, in order, as one document: the
// document begins with the first page and every later page starts with a page break. A job that
// sends its pages as it finishes them prints in the memory of one page, however long it is.
class TUscitaPagine {
public:
    // `dispositivo` must outlive the object.
    explicit TUscitaPagine(QPagedPaintDevice& dispositivo);
    ~TUscitaPagine();
    TUscitaPagine(const TUscitaPagine&) = delete;
    TUscitaPagine& operator=(const TUscitaPagine&) = delete;

    // Draws the page at the device's own resolution. False when the device refused the document
    // or the page break; once a page failed, every later call fails too.
    bool Invia(const QPicture& pagina);
    // Ends the document. False when any page failed or the device could not finish it (a PDF
    // that could not be written, a print queue that refused the job).
    bool Chiudi();

    int PagineInviate() const { return Inviate; }
    bool Ok() const { return Riuscito; }

private:
    QPagedPaintDevice& Dispositivo;
    std::unique_ptr<QPainter> Pittore;
    int Inviate = 0;
    bool Riuscito = true;
};

// A whole job whose pages go to `dispositivo` as they are finished: `disegno` lays it out on a
// millimetre printer made for the device. False when the drawing or the device failed.
bool StampaPaginaPerPagina(QPagedPaintDevice& dispositivo, const std::function<bool(TmmPrinter&)>& disegno);
