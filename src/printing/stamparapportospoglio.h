#pragma once

#include <QString>

#include "checking/punteggio.h"

class TCombinazione;
class TCruciverba;
class TmmPrinter;

// The one-page report of a single check on the millimetre printer: the title with the system's
// name, the winning combination, the grid with its numbers and the winning ones marked, and the
// count of columns for each score 0..10. Draws one page without a page number on the printer's
// active surface.
void StampaRapportoSpoglio(TmmPrinter& stampante, const QString& nomeSistema, const TCombinazione& vincente,
                           const TCruciverba& cruciverba, const TConteggi& ris);
