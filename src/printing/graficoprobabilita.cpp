/*
 * Paints a bar chart with a percentage scale on the painter it is given. The text is measured
 * first to lay out the plot, then the counts become percentages, whose peak fixes the scale
 * through Passo, and scale, bars and axes are drawn from back to front. The painter's state is
 * saved and restored around it all, so the caller's font, pen and brush survive.
 */
#include "printing/graficoprobabilita.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "checking/probabilita.h"

namespace {

// A step of 1, 2 or 5 times a power of ten that divides `massimo` into at most five bands.
double Passo(double massimo) {
    // The maximum must be above zero, because the logarithm of zero is not finite; the caller
    // tests this. For 37 the raw step is 7.4 and the power 1, so 1, 2 and 5 are too small and the
    // step is 10; for 23 the raw step 4.6 becomes 5.
    const double grezzo = massimo / 5.0;
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * potenza >= grezzo)
            return m * potenza;
    return 10.0 * potenza;
}

} // namespace

void DisegnaGraficoMigliore(QPainter& p, const QRectF& area, const TProbabilita& figure, bool colori) {
    p.save();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(8, static_cast<int>(area.height() / 22)));
    p.setFont(font);
    const double riga = p.fontMetrics().height();
    const double margineSinistro = p.fontMetrics().horizontalAdvance(QStringLiteral("100%")) + riga * 0.5;
    const QRectF piano(area.left() + margineSinistro, area.top() + riga * 1.5,
                       area.width() - margineSinistro - riga * 0.5, area.height() - riga * 3.0);

    double massimo = 0.0;
    std::array<double, 11> quote{};
    for (std::size_t i = 0; i < quote.size(); ++i) {
        quote[i] = 100.0 * figure.Righe[i].Migliore / TProbabilita::Estrazioni;
        massimo = std::max(massimo, quote[i]);
    }
    const double passo = massimo > 0 ? Passo(massimo) : 20.0;
    // The top is the peak rounded up to a whole step: 37 gives 40, 23 gives 25. When every count
    // is zero the scale runs to 100 by 20, which keeps the divisions by the top valid.
    const double cima = massimo > 0 ? std::ceil(massimo / passo) * passo : 100.0;

    // The percentage scale: a faint line at every step, its value on the left.
    p.setPen(QPen(QColor(200, 200, 200), 0));
    // Half a step of slack keeps the top line when repeated additions overshoot it slightly.
    for (double v = 0; v <= cima + passo / 2; v += passo) {
        const double y = piano.bottom() - piano.height() * v / cima;
        p.drawLine(QPointF(piano.left(), y), QPointF(piano.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), y - riga / 2, margineSinistro - riga * 0.3, riga),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'g', 4) + u'%');
        p.setPen(QPen(QColor(200, 200, 200), 0));
    }

    const double larghezza = piano.width() / 11.0;
    for (int punti = 0; punti <= 10; ++punti) {
        const auto i = static_cast<std::size_t>(punti);
        const bool premiato =
            std::find(TProbabilita::PuntiVincenti.begin(), TProbabilita::PuntiVincenti.end(), punti) !=
            TProbabilita::PuntiVincenti.end();
        const double x = piano.left() + larghezza * punti;
        const double altezza = piano.height() * quote[i] / cima;
        const QRectF barra(x + larghezza * 0.15, piano.bottom() - altezza, larghezza * 0.7, altezza);
        p.setPen(QPen(Qt::black, 0));
        if (colori)
            p.setBrush(premiato ? QColor(200, 40, 40) : QColor(150, 150, 150));
        else
            p.setBrush(premiato ? QColor(60, 60, 60) : QColor(190, 190, 190));
        // A zero count draws no rectangle, since its outline would still show as a line on the
        // axis.
        if (figure.Righe[i].Migliore > 0)
            p.drawRect(barra);
        p.drawText(QRectF(x, piano.bottom() + riga * 0.2, larghezza, riga), Qt::AlignCenter,
                   QString::number(punti));
        // Shares below 1 get two decimals and the others one: 0.456 reads 0.46% and 23.44 reads
        // 23.4%.
        if (figure.Righe[i].Migliore > 0)
            p.drawText(QRectF(x - larghezza * 0.2, barra.top() - riga * 1.1, larghezza * 1.4, riga),
                       Qt::AlignCenter,
                       quote[i] < 0.01 ? QStringLiteral("<0.01%")
                                       : QString::number(quote[i], 'f', quote[i] < 1 ? 2 : 1) + u'%');
    }
    p.setPen(QPen(Qt::black, 0));
    p.drawLine(piano.bottomLeft(), piano.bottomRight());
    p.drawLine(piano.bottomLeft(), piano.topLeft());
    p.drawText(QRectF(piano.left(), piano.bottom() + riga * 1.2, piano.width(), riga), Qt::AlignCenter,
               QStringLiteral("punti della colonna migliore"));
    p.restore();
}
