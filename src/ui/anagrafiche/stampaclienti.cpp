/*
 * Prints the customers as a ruled table over as many pages as needed. The layout is computed in
 * millimetres, and small lambdas convert it to device units, draw a row and start a page. The main
 * loop moves y down row by row and opens a new page when the next row would not fit. Failure to
 * start, change page or finish is returned as a TEsito.
 */
#include "ui/anagrafiche/stampaclienti.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace {
constexpr double Margine = 15;                 // mm on every side
constexpr double AltezzaRiga = 6;              // mm
// The widths add up to 186 mm, so with the left margin the table ends at 201 mm.
constexpr double Colonne[] = {50, 30, 56, 50}; // mm: name, telephone, address, note
} // namespace

TEsito StampaClienti(QPagedPaintDevice& dispositivo, const QList<TRigaCliente>& righe) {
    QPainter p;
    if (!p.begin(&dispositivo))
        return TEsito::Fallito(QStringLiteral("la stampante non è pronta"));
    // Positions are worked out in millimetres from the top-left corner of the printable area and
    // turned into device units here; the fonts keep their point sizes at the device's resolution.
    const double puntiPerMm = dispositivo.logicalDpiX() / 25.4;
    // At 600 dpi, 600 / 25.4 is about 23.6 units per mm, so a 6 mm row takes about 142 units. Each
    // axis has its own factor because the resolutions may differ.
    const double puntiPerMmY = dispositivo.logicalDpiY() / 25.4;
    const auto R = [&](double x, double y, double l, double a) {
        return QRectF(x * puntiPerMm, y * puntiPerMmY, l * puntiPerMm, a * puntiPerMmY);
    };
    const auto P = [&](double x, double y) { return QPointF(x * puntiPerMm, y * puntiPerMmY); };
    const double altezzaPagina = dispositivo.heightMM();
    const double larghezza = Colonne[0] + Colonne[1] + Colonne[2] + Colonne[3];

    QFont carattere(QStringLiteral("Arial"));
    carattere.setPointSizeF(10);
    QFont titolo(QStringLiteral("Arial"));
    titolo.setPointSizeF(16);
    titolo.setBold(true);
    QFont intestazione = carattere;
    intestazione.setBold(true);
    QPen linea(Qt::black);
    // The pen width is in device units, so it is scaled to stay 0.2 mm thick.
    linea.setWidthF(0.2 * puntiPerMm);
    p.setPen(linea);

    // Draws the top and the vertical edges only; the next row or a closing line supplies the
    // bottom. The text uses the painter's current font, which the caller sets first.
    const auto scriviRiga = [&](double y, const QStringList& testi) {
        double x = Margine;
        for (int c = 0; c < 4; ++c) {
            p.drawLine(P(x, y), P(x, y + AltezzaRiga));
            // A text too long for its cell is cut with an ellipsis at the cell's edge.
            const QFontMetricsF misure(p.font(), &dispositivo);
            // The 2 mm taken off leave 1 mm on each side: a 50 mm column has 48 mm for text.
            const QString testo =
                misure.elidedText(testi.value(c), Qt::ElideRight, (Colonne[c] - 2) * puntiPerMm);
            p.drawText(R(x + 1, y, Colonne[c] - 2, AltezzaRiga), Qt::AlignLeft | Qt::AlignVCenter, testo);
            x += Colonne[c];
        }
        p.drawLine(P(x, y), P(x, y + AltezzaRiga));
        p.drawLine(P(Margine, y), P(Margine + larghezza, y));
    };
    // Returns the y of the first data row: 15 + 14 + 6 = 35 mm on the first page, 15 + 6 = 21 mm
    // on the others.
    const auto intestazionePagina = [&](bool prima) {
        double y = Margine;
        if (prima) {
            p.setFont(titolo);
            p.drawText(R(Margine, y, larghezza, 10), Qt::AlignHCenter | Qt::AlignVCenter,
                       QStringLiteral("Elenco dei Clienti"));
            y += 14;
        }
        p.setFont(intestazione);
        scriviRiga(y, {QStringLiteral("Nome e Cognome"), QStringLiteral("Telefono"),
                       QStringLiteral("Indirizzo"), QStringLiteral("Note")});
        p.setFont(carattere);
        return y + AltezzaRiga;
    };

    double y = intestazionePagina(true);
    for (const TRigaCliente& r : righe) {
        // With a height of 297 mm the limit is 282: the first page holds 41 rows, the last ending
        // at 281, and later pages hold 43.
        if (y + AltezzaRiga > altezzaPagina - Margine) {
            // Closes the table before the page changes, as rows draw no bottom line.
            p.drawLine(P(Margine, y), P(Margine + larghezza, y));
            if (!dispositivo.newPage()) {
                p.end();
                return TEsito::Fallito(QStringLiteral("impossibile passare alla pagina seguente"));
            }
            y = intestazionePagina(false);
        }
        scriviRiga(y, {r.Nome, r.Telefono, r.Indirizzo, r.Note});
        y += AltezzaRiga;
    }
    // An empty list still prints the title, the column headings and this line.
    p.drawLine(P(Margine, y), P(Margine + larghezza, y));
    if (!p.end())
        return TEsito::Fallito(QStringLiteral("la stampa non è stata completata"));
    return TEsito::Riuscito();
}
