/*
 * Draws a crossword grid as a picture on the painter it is given. GeometriaAnteprima finds how
 * many cells wide and high the drawn part is, derives an even cell size from the box and places
 * the origin; DisegnaAnteprima then fills the cells, writes the numbers and adds diagonal lines
 * and frame on top. Both use RettangoloCella, so layout and drawing agree on where a cell lies. A
 * grid to be shown turned is first copied into a rotated one and drawn by the same code.
 */
#include "printing/disegnaanteprima.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "model/combinazione.h"
#include "model/cruciverba.h"

namespace {

bool Disegnata(const TCruciverba& c, int x, int y) {
    return c.Caselle(x, y).Tipo != TCasella::Nera || c.ProprietaSchema.DisegnaCaselleNere;
}

// A plain rectangle matches the outline only when no row or column is shifted and the black cells
// are drawn too.
bool ConCornice(const TCruciverba& c) {
    const TProprietaSchema& ps = c.ProprietaSchema;
    return ps.DisegnaCaselleNere && ps.SfasamentoOrizzontale == 0 && ps.SfasamentoVerticale == 0;
}

// A shift of 1 moves each row or column by half a cell against the one before: with s = 20 and a
// horizontal shift of 1, cell (2, 3) starts 2 * 20 + 3 * 10 = 70 pixels right of the origin. An
// even s keeps s / 2 exact.
QRect RettangoloCella(const TCruciverba& c, int ox, int oy, int s, int x, int y) {
    const TProprietaSchema& ps = c.ProprietaSchema;
    return {ox + x * s + y * ps.SfasamentoOrizzontale * (s / 2),
            oy + y * s + x * ps.SfasamentoVerticale * (s / 2), s, s};
}

// A font whose line (ascent + descent) is `altezza` pixels, as a font height is given.
QFont FontAltezza(QFont f, int altezza) {
    altezza = std::max(1, altezza);
    f.setPixelSize(altezza);
    const int linea = QFontMetrics(f).height();
    // The line height grows nearly in proportion to the pixel size, so the size is scaled once:
    // for 20 pixels and a measured line of 23, 20 * 20 / 23 gives 17.
    if (linea > 0)
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(1.0 * altezza * altezza / linea))));
    return f;
}

// The same grid turned a quarter turn clockwise: cell (X, Y) goes to (H - Y + 1, X).
void Ruota(const TCruciverba& c, TCruciverba& r) {
    r.UtilizzoCombinazioni = c.UtilizzoCombinazioni;
    r.ProprietaSchema = c.ProprietaSchema;
    std::swap(r.ProprietaSchema.SfasamentoOrizzontale, r.ProprietaSchema.SfasamentoVerticale);
    r.SetLarghezza(c.Altezza());
    r.SetAltezza(c.Larghezza());
    // In a grid 5 wide and 3 high, the top left cell (1, 1) goes to (3, 1), the top right.
    for (int x = 1; x <= c.Larghezza(); ++x)
        for (int y = 1; y <= c.Altezza(); ++y)
            r.Caselle(c.Altezza() - y + 1, x) = c.Caselle(x, y);
    // Has to wait until the cells are in place: the combinations of `c` are not copied, and the
    // drawing reads those of `r` for the diagonals.
    r.Esplora();
}

} // namespace

TGeometriaAnteprima GeometriaAnteprima(const TCruciverba& c, const QRect& rect) {
    const TProprietaSchema& ps = c.ProprietaSchema;
    // If no cell is drawn these starting values survive and the extent becomes |0 - 100 + 1.01|,
    // rounded to 99, so the divisions below do not meet a zero.
    double minX = 100;
    double maxX = 0;
    double minY = 100;
    double maxY = 0;
    for (int x = 0; x < c.Larghezza(); ++x)
        for (int y = 0; y < c.Altezza(); ++y) {
            if (!Disegnata(c, x + 1, y + 1))
                continue;
            const double xp = x + y * ps.SfasamentoOrizzontale / 2.0;
            const double yp = y + x * ps.SfasamentoVerticale / 2.0;
            minX = std::min(minX, xp);
            maxX = std::max(maxX, xp);
            minY = std::min(minY, yp);
            maxY = std::max(maxY, yp);
        }
    TGeometriaAnteprima g;
    // Rounded half to even, as the default floating-point rounding does.
    g.Colonne = static_cast<int>(std::nearbyint(std::abs(maxX - minX + 1.01)));
    // The 0.01 breaks ties upwards: a span of 9.5 gives 10.51 and so 11, where 10.5 would round to
    // the even 10.
    g.Righe = static_cast<int>(std::nearbyint(std::abs(maxY - minY + 1.01)));
    // The tighter of the two directions decides, then the size drops to an even number: 215 pixels
    // for 10 rows give 21, then 20. A tiny box can end at 0, and then nothing is drawn.
    g.Lato = static_cast<int>(std::min(1.0 * rect.height() / g.Righe, 1.0 * rect.width() / g.Colonne));
    if (g.Lato % 2 != 0)
        --g.Lato;
    g.OX = rect.left() + (rect.width() - g.Colonne * g.Lato) / 2;
    g.OY = rect.top() + (rect.height() - g.Righe * g.Lato) / 2;

    // Laid out once without drawing: the origin moves by what the drawn cells and the frame
    // leave empty at the left and the top.
    int minSinistra = INT_MAX;
    int minAlto = INT_MAX;
    for (int x = 0; x < c.Larghezza(); ++x)
        for (int y = 0; y < c.Altezza(); ++y) {
            if (!Disegnata(c, x + 1, y + 1))
                continue;
            const QRect r = RettangoloCella(c, g.OX, g.OY, g.Lato, x, y);
            minSinistra = std::min(minSinistra, r.left());
            minAlto = std::min(minAlto, r.top());
        }
    if (ConCornice(c)) {
        minSinistra = std::min(minSinistra, g.OX);
        minAlto = std::min(minAlto, g.OY);
    }
    // The origin moves back by the empty margin: with OX = 40 and the first drawn cell at 80, OX
    // becomes 0 and that cell lands at 40.
    if (minSinistra != INT_MAX) {
        g.OX = 2 * g.OX - minSinistra;
        g.OY = 2 * g.OY - minAlto;
    }
    return g;
}

void DisegnaAnteprima(QPainter& canvas, const TCruciverba& c, const TOpzioniAnteprima& opzioni) {
    // The turned copy is drawn with Orizzontale set, so the call recurses just once.
    if (!opzioni.Orizzontale) {
        TCruciverba ruotato;
        Ruota(c, ruotato);
        TOpzioniAnteprima o = opzioni;
        o.Orizzontale = true;
        DisegnaAnteprima(canvas, ruotato, o);
        return;
    }
    const TGeometriaAnteprima g = GeometriaAnteprima(c, opzioni.Rect);
    const int s = g.Lato;
    if (s <= 0)
        return;
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);

    const QColor bordo = opzioni.Stampa ? QColor(Qt::black) : QColor(128, 128, 128);
    const int spessore = opzioni.Stampa && s < 20 ? 2 : 1;
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setBold(opzioni.Stampa);
    font = FontAltezza(font, opzioni.Stampa && s < 20 ? s * 5 / 7 : s * 6 / 7);
    canvas.setFont(font);
    const QFontMetrics fm(font);

    const bool diagonaliGrigie = opzioni.Stampa && opzioni.CombVin == nullptr && opzioni.EvidenzaDiagonali &&
                                 (c.UtilizzoCombinazioni & TCruciverba::UsaDiagonaliPrincipali);
    for (int x = 0; x < c.Larghezza(); ++x) {
        for (int y = 0; y < c.Altezza(); ++y) {
            const int X = x + 1;
            const int Y = y + 1;
            if (!Disegnata(c, X, Y))
                continue;
            const TCasella& cella = c.Caselle(X, Y);
            const bool nera = cella.Tipo == TCasella::Nera;
            // Black comes first, then the winning numbers, then the shaded diagonals; what is left
            // stays white.
            QColor riempimento = Qt::white;
            if (nera)
                riempimento = Qt::black;
            else if (opzioni.CombVin != nullptr)
                riempimento = cella.Numero != 0 && opzioni.CombVin->Contiene(cella.Numero)
                                  ? QColor(Qt::red)
                                  : QColor(Qt::white);
            else if (diagonaliGrigie && (X == Y || Y == c.Larghezza() - X + 1))
                riempimento = opzioni.AColori ? QColor(Qt::green) : QColor(128, 128, 128);

            const QRect r = RettangoloCella(c, g.OX, g.OY, s, x, y);
            // The outline covers left..left + s, so neighbouring cells share their border line.
            canvas.setPen(QPen(bordo, spessore));
            canvas.setBrush(riempimento);
            canvas.drawRect(r);

            if (opzioni.Numeri && !nera && cella.Numero != 0) {
                const QString testo = QString::number(cella.Numero);
                const int tw = fm.horizontalAdvance(testo);
                const int th = fm.height();
                const int tx = r.left() + (s - tw + 3) / 2;
                const int ty = r.top() + (s + 1 - th) / 2;
                canvas.setPen(Qt::black);
                // Written at its baseline: text laid out in a box, once recorded for the print
                // preview, hides the outlines of the cells drawn after it when played back.
                canvas.drawText(QPoint(tx, ty + fm.ascent()), testo);
            }
        }
    }

    canvas.setPen(QPen(Qt::black, 1));
    canvas.setBrush(Qt::NoBrush);
    if (s > 15 && opzioni.EvidenzaDiagonali) {
        const int w = c.Larghezza();
        for (const TCruciCombinazione& linea : c.Combinazioni) {
            if (linea.IsRiga() || linea.IsColonna())
                continue;
            const TPunto& i = linea.Inizio;
            const TPunto& f = linea.Fine;
            // One main diagonal starts on X = Y, the other at (w, 1), where 1 = w - w + 1.
            if (i.X == i.Y || i.Y == i.X - w + 1)
                continue; // a main diagonal
            // Lines join outer corners, not cell centres: one from cell (2, 1) to (10, 9) goes
            // from (OX + s, OY) to (OX + 10s, OY + 9s). One leaning left starts at the top right
            // corner of its first cell.
            if (f.X > i.X)
                canvas.drawLine(g.OX + (i.X - 1) * s, g.OY + (i.Y - 1) * s, g.OX + f.X * s, g.OY + f.Y * s);
            else
                canvas.drawLine(g.OX + i.X * s, g.OY + (i.Y - 1) * s, g.OX + (f.X - 1) * s, g.OY + f.Y * s);
        }
    }
    // Drawn last, so the black frame covers the cell borders beneath it.
    if (ConCornice(c))
        canvas.drawRect(QRect(g.OX, g.OY, c.Larghezza() * s, c.Altezza() * s));
    canvas.restore();
}
