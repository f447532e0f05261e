#pragma once

#include <QStringList>

class TAnalisiStorica;

// The texts of the historical check's two tables, as the dialog shows them and the export writes them.
namespace TabellaStorico {
// "Punteggio", "N. Vincite", ... "IC".
QStringList IntestazioniSommario();
// Row r (0..10) is the score r.
QStringList RigaSommario(const TAnalisiStorica& a, int r);
// "C.", "A", "10", "Vincita 10", ... "Vinc. 0".
QStringList IntestazioniConcorsi();
QString CellaConcorso(const TAnalisiStorica& a, int riga, int colonna);
} // namespace TabellaStorico
