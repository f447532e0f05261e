/*
 * Turns recorded pages into one printed document. A single painter is opened with the first page
 * and kept until Chiudi, because ending it is what ends the document. Riuscito remembers the first
 * failure, so later pages are refused.
 */
#include "printing/uscitapagine.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPicture>

#include "printing/mmprinter.h"
#include "printing/registratorepagine.h"

TUscitaPagine::TUscitaPagine(QPagedPaintDevice& dispositivo) : Dispositivo(dispositivo) {}

TUscitaPagine::~TUscitaPagine() {
    if (Pittore != nullptr && Pittore->isActive())
        Pittore->end();
}

bool TUscitaPagine::Invia(const QPicture& pagina) {
    if (!Riuscito)
        return false;
    // The painter starts on the first page, so a page break is needed only from the second on; a
    // job without pages begins no document.
    if (Pittore == nullptr) {
        Pittore = std::make_unique<QPainter>();
        if (!Pittore->begin(&Dispositivo))
            return Riuscito = false;
    } else if (!Dispositivo.newPage()) {
        return Riuscito = false;
    }
    TRegistratorePagine::DisegnaPagina(*Pittore, pagina, Dispositivo.logicalDpiX() / TRegistratorePagine::Dpi,
                                       Dispositivo.logicalDpiY() / TRegistratorePagine::Dpi);
    ++Inviate;
    return true;
}

bool TUscitaPagine::Chiudi() {
    if (Pittore == nullptr || !Pittore->isActive())
        return Riuscito;
    const bool fine = Pittore->end();
    Riuscito = Riuscito && fine;
    return Riuscito;
}

bool StampaPaginaPerPagina(QPagedPaintDevice& dispositivo, const std::function<bool(TmmPrinter&)>& disegno) {
    TUscitaPagine uscita(dispositivo);
    bool ok = false;
    {
        TmmPrinter prn(dispositivo);
        prn.InviaA(uscita);
        ok = disegno(prn);
        // EndDoc stands first so that it runs even when the drawing failed.
        ok = prn.EndDoc() && ok;
    }
    return uscita.Chiudi() && ok;
}
