#pragma once

#include <QRectF>

class QPainter;
struct TProbabilita;

// The bar chart of the best score's distribution: one bar per score 0..10, as high as the share of
// the draws in which the best column makes it, the scores that earn money in colour and the others
// in grey, each bar with its percentage above and its score below. Painted into `area` on any
// surface (the window, a recorded page); text sizes follow the area's height.
void DisegnaGraficoMigliore(QPainter& p, const QRectF& area, const TProbabilita& figure, bool colori = true);
