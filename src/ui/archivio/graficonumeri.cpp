/*
 * Draws a bar chart with two bars for each of the numbers 1 to 20: appearances on the left,
 * current delay on the right. Imposta() stores both series and requests a repaint; paintEvent()
 * recomputes the whole layout from the stored arrays and the current widget size, so resizing
 * needs no extra state.
 */
#include "ui/archivio/graficonumeri.h"

#include <QPainter>

#include <algorithm>

namespace {
// Each colour ties a series together: its legend square, its bars and the maximum printed on its
// scale use the same one.
const QColor ColoreUscite(40, 110, 190);
const QColor ColoreRitardi(210, 90, 40);
} // namespace

TGraficoNumeri::TGraficoNumeri(QWidget* genitore) : QWidget(genitore) {
    setObjectName(QStringLiteral("GraficoNumeri"));
    setMinimumSize(320, 260);
}

void TGraficoNumeri::Imposta(const std::array<int, 20>& uscite, const std::array<int, 20>& ritardi) {
    Uscite = uscite;
    Ritardi = ritardi;
    // update() queues the repaint, so several calls in a row can end in a single drawing of the
    // latest data.
    update();
}

void TGraficoNumeri::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect(), palette().base());
    const QFontMetrics fm = p.fontMetrics();
    const int alto = fm.height() + 6;  // legend
    const int basso = fm.height() + 4; // number labels
    // Room for five digits plus a gap of 4 pixels, reserved on both sides so that either scale's
    // maximum fits beside the plot.
    const int sinistra = fm.horizontalAdvance(QStringLiteral("00000")) + 4;
    const int destra = sinistra; // the delays' scale
    const QRect area(sinistra, alto, width() - sinistra - destra, height() - alto - basso);
    // Below this size just the background is painted, which also keeps negative widths and heights
    // out of the calculations that follow.
    if (area.width() < 40 || area.height() < 20)
        return;

    // Legend.
    int x = sinistra;
    for (const auto& [colore, testo] : {std::pair{ColoreUscite, QStringLiteral("Uscite")},
                                        std::pair{ColoreRitardi, QStringLiteral("Ritardo attuale")}}) {
        p.fillRect(x, 3, 12, fm.height() - 2, colore);
        p.setPen(palette().text().color());
        p.drawText(x + 16, 2 + fm.ascent(), testo);
        // Moves past the square and its gap (16), the text, and another 16 pixels before the next
        // legend entry.
        x += 16 + fm.horizontalAdvance(testo) + 16;
    }

    // Each series has its own scale: over a long archive the appearances run to thousands while
    // the delays stay in tens, and on one scale the delay bars would vanish.
    const int massimo = std::max(1, *std::max_element(Uscite.begin(), Uscite.end()));
    const int massimoRitardi = std::max(1, *std::max_element(Ritardi.begin(), Ritardi.end()));
    p.setPen(palette().mid().color());
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topLeft());
    p.drawLine(area.bottomRight(), area.topRight());
    p.setPen(ColoreUscite);
    p.drawText(QRect(0, area.top() - fm.height() / 2, sinistra - 4, fm.height()), Qt::AlignRight,
               QString::number(massimo));
    p.setPen(ColoreRitardi);
    p.drawText(QRect(area.right() + 4, area.top() - fm.height() / 2, destra - 4, fm.height()), Qt::AlignLeft,
               QString::number(massimoRitardi));
    p.setPen(palette().text().color());
    p.drawText(QRect(0, area.bottom() - fm.height() / 2, sinistra - 4, fm.height()), Qt::AlignRight,
               QStringLiteral("0"));
    p.drawText(QRect(area.right() + 4, area.bottom() - fm.height() / 2, destra - 4, fm.height()),
               Qt::AlignLeft, QStringLiteral("0"));

    // Each number gets a twentieth of the width: a tenth of that is left blank, then come two bars
    // of 38% each. With an area 400 pixels wide the step is 20, a bar is int(7.6) = 7, and the
    // pair for i = 3 starts 62 pixels from the left edge.
    const double passo = area.width() / 20.0;
    const int barra = std::max(2, static_cast<int>(passo * 0.38));
    for (int i = 0; i < 20; ++i) {
        const int x0 = area.left() + static_cast<int>(i * passo + passo * 0.1);
        // The conversion to double comes before the division, since an integer quotient would be 0
        // for every value below the maximum. With a maximum of 200 and a height of 300, a value of
        // 50 gives a bar of 75 pixels.
        const int hu = static_cast<int>(static_cast<double>(Uscite[static_cast<std::size_t>(i)]) / massimo *
                                        area.height());
        const int hr = static_cast<int>(static_cast<double>(Ritardi[static_cast<std::size_t>(i)]) /
                                        massimoRitardi * area.height());
        // The bar ends one pixel above area.bottom(), so the axis line stays visible, and a zero
        // value draws nothing.
        p.fillRect(x0, area.bottom() - hu, barra, hu, ColoreUscite);
        p.fillRect(x0 + barra, area.bottom() - hr, barra, hr, ColoreRitardi);
        p.drawText(QRect(area.left() + static_cast<int>(i * passo), area.bottom() + 2,
                         static_cast<int>(passo), fm.height()),
                   Qt::AlignHCenter, QString::number(i + 1));
    }
}
