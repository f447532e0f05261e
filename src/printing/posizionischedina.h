#pragma once

#include <QPointF>
#include <QRectF>

#include "printing/schedinawinforlife.h"

// Where the boxes of one playslip kind lie on the page, in millimetres from the top-left corner of
// the printable area: the rectangle a mark fills. The marks of a job and the drawn playslip form
// both come from here, so the form drawn with the factory geometry has its boxes where the
// factory marks land.
//
// Kinds 2 and 4 are fed sideways: their marks are turned a quarter turn (the mark's width and
// height swap) and laid out along the page's width, measured back from B = 95 - 6 mm.
class TPosizioniSchedina {
public:
    static constexpr double LarghezzaSchedina = 95;
    // How far the form reaches along the feed: below the caption line of every kind.
    static constexpr double LunghezzaSchedina = 190;

    // `g` must outlive the object.
    TPosizioniSchedina(int tipo, const TSchedinaWinforLife& g);

    int Tipo() const { return TipoSchedina; }
    bool Orizzontale() const { return TipoSchedina % 2 == 0; }
    bool DaUna() const { return TipoSchedina < 3; }
    // Column positions on one playslip: 1 or 5.
    int Posizioni() const { return DaUna() ? 1 : 5; }

    // Number 1..20 of column position 0..4.
    QRectF Numero(int posizione, int numero) const;
    // The stake box "1 €" or "2 €".
    QRectF Puntata(bool dueEuro) const;
    // One-column kinds: subscription box of item 1..8 of the list ("2 Concorsi" .. "Per 7 giorni").
    QRectF AbbonamentoDaUna(int voce) const;
    // Five-column kinds: day 0..6 ("Lun".."Dom") and hour 0..12 ("8.00".."20.00").
    QRectF AbbonamentoOra(int giorno, int ora) const;
    // Where the caption's top-left corner goes; on a sideways kind the caption is turned 90°.
    QPointF Scritta() const;
    // The playslip's own outline on the page.
    QRectF Contorno() const;

private:
    // A mark whose top-left corner is at (x, y).
    QRectF Segno(double x, double y) const;
    // A point of the upright layout (across, along the feed) as the page takes it on this kind.
    QPointF SulFoglio(double traverso, double lungo) const;

    int TipoSchedina;
    const TSchedinaWinforLife& G;
};
