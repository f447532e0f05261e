/*
 * Draws the report of one check on a single page. Positions are thought of in millimetres and
 * converted to dots by x(), for both axes, so the layout keeps its size at different resolutions.
 */
#include "spoglio/rapportospoglio.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include "combinazione.h"
#include "cruciverba.h"
#include "disegnaanteprima.h"

void DisegnaRapportoSpoglio(QPaintDevice& pagina, const QString& nomeSistema, const TCombinazione& vincente,
                            const TCruciverba& cruciverba, const TConteggi& ris) {
    QPainter p(&pagina);
    // Millimetres: the device's dots per millimetre.
    const double mm = pagina.logicalDpiX() / 25.4;
    const auto x = [mm](double v) { return v * mm; };
    const double larghezzaPagina = pagina.width() / mm;

    QFont font(QStringLiteral("Times New Roman"));
    // 0.3528 mm is one typographic point, so this is 20 points: at 254 dpi, 10 dots per mm, 7.056
    // mm becomes 70 pixels.
    font.setPixelSize(static_cast<int>(x(20 * 0.3528)));
    font.setBold(true);
    p.setFont(font);
    const QString titolo = QStringLiteral("Risultati dello spoglio del sistema ") + QFileInfo(nomeSistema).completeBaseName();
    const QFontMetricsF m(font, &pagina);
    // drawText takes the baseline; adding the ascent puts the top of the text at 15 mm.
    p.drawText(QPointF((pagina.width() - m.horizontalAdvance(titolo)) / 2, x(15) + m.ascent()), titolo);
    p.drawText(QPointF(x(15), x(30) + m.ascent()), QStringLiteral("Combinazione vincente : ") + vincente.Testo(false));

    TOpzioniAnteprima opzioni;
    opzioni.Rect = QRect(static_cast<int>(x(15)), static_cast<int>(x(45)), static_cast<int>(x(120)), static_cast<int>(x(120)));
    opzioni.Stampa = true;
    opzioni.Numeri = true;
    opzioni.CombVin = &vincente;
    DisegnaAnteprima(p, cruciverba, opzioni);

    font.setPixelSize(static_cast<int>(x(16 * 0.3528)));
    p.setFont(font);
    p.setBrush(Qt::white);
    const QFontMetricsF m16(font, &pagina);
    const double h = m16.height() / mm + 1;
    const double w = m16.horizontalAdvance(QStringLiteral("\"10\" Punti ")) / mm;
    // The grid ends at 15 + 120 = 135 mm, so 140 leaves a gap of 5. On a narrow page the list
    // moves left: 180 mm wide with w = 25 gives 130.
    const double sinistra = std::min(140.0, larghezzaPagina - w - 25);
    p.drawText(QPointF(x(sinistra), x(45) + m16.ascent()), QStringLiteral("Vincite trovate :"));
    double y = 45 + h + 2;
    // The score is also the index into ris, and each line goes down by h, the text height plus 1
    // mm.
    for (int punti = 0; punti <= 10; ++punti, y += h) {
        p.drawText(QPointF(x(sinistra), x(y) + m16.ascent()), u'"' + QString::number(punti) + QStringLiteral("\" Punti"));
        p.drawText(QPointF(x(sinistra + w), x(y) + m16.ascent()),
                   QStringLiteral(": ") + QString::number(ris[static_cast<std::size_t>(punti)]));
    }
}
