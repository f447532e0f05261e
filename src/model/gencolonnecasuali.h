#pragma once

#include <array>
#include <cstdint>

#include "archive/archivio.h"
#include "archive/gestore20numeri.h"
#include "model/combinazione.h"

// Random sets of distinct numbers 1..20 drawn with probabilities proportional to twenty weights:
// uniform, limited to picked numbers, or favouring numbers by their history in the archive.
class TGenColonneCasuali {
public:
    explicit TGenColonneCasuali(const TArchivio& archivio) : Gestore20Numeri(archivio) {}

    std::array<std::int32_t, 21> Pesi{}; // cumulative: Pesi[i] is the weight of 1..i
    TGestore20Numeri Gestore20Numeri;

    // Weights 1 (Casuale), or occurrences / draws x absence x 10 rounded half to even
    // (Statistica, 1 for a number never absent); a non-empty `numeri` overrides both with 1 for
    // its numbers and 0 for the others. Reseeds the process generator from the clock.
    void PreparaPesi(bool casuale, bool statistica, const TCombinazione& numeri);
    // Draws `lung` distinct numbers in drawing order (ascending with `ordina`). Never more than
    // the numbers of positive weight: asking for more gives all of them instead of drawing forever.
    void ColonnaCasuale(int lung, TCombinazione& comb, bool ordina);
};
