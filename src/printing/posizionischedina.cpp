/*
 * Computes mark rectangles from one calibration geometry. Positions are worked out for an upright
 * playslip, across and along the feed, then turned for the sideways kinds, mostly through
 * SulFoglio and Segno. The geometry is held by reference, so a change to it shows in the next
 * call.
 */
#include "printing/posizionischedina.h"

#include <QtGlobal>

namespace {
// 89 mm, the line from which the sideways kinds measure back.
constexpr double B = TPosizioniSchedina::LarghezzaSchedina - 6;
} // namespace

TPosizioniSchedina::TPosizioniSchedina(int tipo, const TSchedinaWinforLife& g)
    : TipoSchedina(qBound(1, tipo, 4)), G(g) {}

QRectF TPosizioniSchedina::Segno(double x, double y) const {
    return Orizzontale() ? QRectF(x, y, G.AltOvale, G.LargOvale) : QRectF(x, y, G.LargOvale, G.AltOvale);
}

QPointF TPosizioniSchedina::SulFoglio(double traverso, double lungo) const {
    // Sideways, a point 10 mm across and 30 mm along lands at x = 30, y = 89 - 10 = 79.
    return Orizzontale() ? QPointF(lungo, B - traverso) : QPointF(traverso, lungo);
}

QRectF TPosizioniSchedina::Numero(int posizione, int numero) const {
    const double px = G.DistanzaSegniOriz + G.LargOvale;
    const double py = G.DistanzaSegniVert + G.AltOvale;
    // Marks per row. Number 7 falls in column 1, row 1 with five per row, and in column 0, row 3
    // with two per row.
    const int m = DaUna() ? 5 : 2;
    const int c = (numero - 1) % m;
    const int r = (numero - 1) / m;
    const double a = DaUna() ? 0 : posizione * G.DistanzaColonne;
    // The sideways kinds measure the columns from B itself, not from B less the left margin.
    if (Orizzontale())
        return Segno(G.YPrimaCol + r * py, B + a - c * px);
    return Segno(G.XPrimaCol + a + c * px, G.YPrimaCol + r * py);
}

QRectF TPosizioniSchedina::Puntata(bool dueEuro) const {
    // On five-column kinds the stake marks sit one pitch to the right, under the second mark of a
    // row.
    const double s = DaUna() ? 0 : G.DistanzaSegniOriz + G.LargOvale;
    const double top = dueEuro ? G.MarginePuntataTop2Euro() : G.MarginePuntataTop1Euro();
    const QPointF p = SulFoglio(G.XPrimaCol + s, top);
    return Segno(p.x(), p.y());
}

QRectF TPosizioniSchedina::AbbonamentoDaUna(int voce) const {
    // Items 1 to 5 fill the first row and 6 to 8 the second, each row counting its boxes from 0.
    const bool prima = voce <= 5;
    const double sx = prima ? G.MargineAbbonamentoSX1(voce - 1) : G.MargineAbbonamentoSX2(voce - 6);
    const QPointF p = SulFoglio(sx, prima ? G.MargineAbbonamentoTop1() : G.MargineAbbonamentoTop2());
    return Segno(p.x(), p.y());
}

QRectF TPosizioniSchedina::AbbonamentoOra(int giorno, int ora) const {
    const double px = G.DistanzaSegniOriz + G.LargOvale;
    const double py = G.DistanzaSegniVert + G.AltOvale;
    // The first day stands one mark pitch right of the first number mark, the others 10 mm apart.
    const double x = G.XPrimaCol + px + TSchedinaWinforLife::DistanzaGiorniOriz() * giorno;
    // Sideways, the hours run back towards the top of the page.
    if (Orizzontale())
        return Segno(G.MargineAbbonamentoTopOra() - ora * py, B - x);
    return Segno(x, G.MargineAbbonamentoTopOra() + ora * py);
}

QPointF TPosizioniSchedina::Scritta() const {
    if (Orizzontale())
        return {G.ScrittaY, LarghezzaSchedina - 14.5 - G.ScrittaX};
    return {G.ScrittaX, G.ScrittaY};
}

QRectF TPosizioniSchedina::Contorno() const {
    // The sideways outline starts at y = 89 - 95 = -6, above the origin of the printable area.
    if (Orizzontale())
        return {0, B - LarghezzaSchedina, LunghezzaSchedina, LarghezzaSchedina};
    return {0, 0, LarghezzaSchedina, LunghezzaSchedina};
}
