/*
 * Draws a one-page check report: heading and winning combination on top, the crossword grid below
 * on the left, the score counts beside it. The positions are millimetres on the page, and only the
 * grid is converted to device dots, because its drawing routine works straight on the canvas.
 */
#include "printing/stamparapportospoglio.h"

#include <QFileInfo>

#include <algorithm>

#include "model/combinazione.h"
#include "model/cruciverba.h"
#include "printing/disegnaanteprima.h"
#include "printing/mmprinter.h"

namespace {

// The grid spans 15 to 135 mm across, which leaves 5 mm before the counts at 140.
constexpr double Sinistra = 15.0;
constexpr double AltoGriglia = 45.0;
constexpr double LatoGriglia = 120.0;
constexpr double SinistraVincite = 140.0;

} // namespace

void StampaRapportoSpoglio(TmmPrinter& p, const QString& nomeSistema, const TCombinazione& vincente,
                           const TCruciverba& cruciverba, const TConteggi& ris) {
    p.PageNumbering = false;
    p.ImpostaFont(QStringLiteral("Times New Roman"), 20, true);
    p.CenterText(QStringLiteral("Risultati dello spoglio del sistema ") +
                     QFileInfo(nomeSistema).completeBaseName(),
                 15);
    p.TextOutMM(QStringLiteral("Combinazione vincente : ") + vincente.Testo(false), Sinistra, 30);

    TOpzioniAnteprima opzioni;
    opzioni.Rect = p.RettangoloDots(Sinistra, AltoGriglia, LatoGriglia, LatoGriglia).toRect();
    opzioni.Stampa = true;
    opzioni.Numeri = true;
    opzioni.CombVin = &vincente;
    DisegnaAnteprima(p.Canvas(), cruciverba, opzioni);

    // The counts beside the grid, one line per score, their colons lined up after the widest label;
    // on a narrow page the column moves left so it still fits.
    p.ImpostaDimensioneFont(16);
    p.Canvas().setBrush(Qt::white);
    const double h = p.TextHeightMM(QStringLiteral("hj")) + 1;
    const double w = p.TextWidthMM(QStringLiteral("\"10\" Punti "));
    // The 25 mm are kept for the numbers after the colon. With w at 40, a 210 mm page allows 145,
    // so 140 stands; a 200 mm page gives 135.
    const double x = std::min(SinistraVincite, p.PageWidthMM() - w - 25);
    p.TextOutMM(QStringLiteral("Vincite trovate :"), x, AltoGriglia);
    double y = AltoGriglia + h + 2;
    // Scores index the counts directly, so ris must hold at least 11 entries.
    for (int punti = 0; punti <= 10; ++punti, y += h) {
        p.TextOutMM(u'"' + QString::number(punti) + QStringLiteral("\" Punti"), x, y);
        p.TextOutMM(QStringLiteral(": ") + QString::number(ris[static_cast<std::size_t>(punti)]), x + w, y);
    }
}
