#pragma once

#include <QString>

#include "punteggio.h"

class QPaintDevice;
class TCombinazione;
class TCruciverba;

// The one-page report of a single check, laid out in millimetres on any paint device (a PDF
// writer, a printer, an image): the title with the system's name, the winning combination, the
// grid with the winning numbers marked, and the columns found for each score.
void DisegnaRapportoSpoglio(QPaintDevice& pagina, const QString& nomeSistema, const TCombinazione& vincente,
                            const TCruciverba& cruciverba, const TConteggi& ris);
