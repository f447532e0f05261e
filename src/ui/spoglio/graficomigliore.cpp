/*
 * Paints a chart from a stored copy of the figures; ImpostaFigure and Svuota switch Pronto and
 * request a repaint, and paintEvent draws.
 */
#include "ui/spoglio/graficomigliore.h"

#include <QPainter>

#include "printing/graficoprobabilita.h"

TGraficoMigliore::TGraficoMigliore(QWidget* genitore) : QWidget(genitore) {
    setMinimumSize(360, 200);
    setAutoFillBackground(true);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, Qt::white);
    setPalette(tavolozza);
}

void TGraficoMigliore::ImpostaFigure(const TProbabilita& figure) {
    Figure = figure;
    Pronto = true;
    update();
}

void TGraficoMigliore::Svuota() {
    // The old figures remain in Figure, but Pronto keeps them from being drawn.
    Pronto = false;
    update();
}

void TGraficoMigliore::paintEvent(QPaintEvent*) {
    if (!Pronto)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    DisegnaGraficoMigliore(p, QRectF(rect()).adjusted(6, 6, -6, -6), Figure);
}
