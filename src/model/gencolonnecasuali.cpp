/*
 * Draws distinct numbers by weight from a table of running totals. PreparaPesi must run first,
 * because ColonnaCasuale returns an empty set while the total in Pesi[20] is 0. A number's share
 * is the gap between its total and the previous one: with only 3 and 7 picked, r = 0 gives 3 and r
 * = 1 gives 7.
 */
#include "model/gencolonnecasuali.h"

#include <cmath>

#include "model/casuale.h"

void TGenColonneCasuali::PreparaPesi(bool casuale, bool statistica, const TCombinazione& numeri) {
    Pesi.fill(0);
    GeneratoreCasuale().InizializzaDaOrologio();
    if (statistica)
        Gestore20Numeri.AnalizzaArchivio();
    const TGestoreEventi& eventi = Gestore20Numeri.GestoreEventi;
    for (int i = 1; i <= 20; ++i) {
        std::int32_t w = 0;
        if (casuale) {
            w = 1;
        } else if (statistica) {
            const TEvento& e = eventi.Eventi[static_cast<std::size_t>(i - 1)];
            // Without draws there is nothing to divide by, so the weight is 1. Otherwise 30
            // occurrences in 100 draws and an absence of 4 give 0.3 x 4 x 10 = 12; a result
            // rounded to 0 bars the number.
            if (eventi.NumeroDiEventi == 0 || e.SettimaneDiAssenza <= 0)
                w = 1;
            else
                w = static_cast<std::int32_t>(std::nearbyint(
                    static_cast<double>(e.Uscite) / eventi.NumeroDiEventi * e.SettimaneDiAssenza * 10));
        }
        if (numeri.NumeroDiNumeri > 0)
            w = numeri.Contiene(i) ? 1 : 0;
        Pesi[static_cast<std::size_t>(i)] = Pesi[static_cast<std::size_t>(i - 1)] + w;
    }
}

void TGenColonneCasuali::ColonnaCasuale(int lung, TCombinazione& comb, bool ordina) {
    comb = TCombinazione();
    if (lung < 1 || Pesi[20] <= 0)
        return;
    int positivi = 0;
    for (int i = 1; i <= 20; ++i)
        positivi += Pesi[static_cast<std::size_t>(i)] > Pesi[static_cast<std::size_t>(i - 1)] ? 1 : 0;
    lung = std::min(lung, positivi);
    while (comb.NumeroDiNumeri < lung) {
        const int r = GeneratoreCasuale().Intero(Pesi[20]);
        int i = 1;
        while (!(Pesi[static_cast<std::size_t>(i - 1)] <= r && r < Pesi[static_cast<std::size_t>(i)]))
            ++i;
        // A number already taken is drawn again; the cap on lung ensures that a new one is left to
        // find.
        if (!comb.Contiene(i))
            comb.Numeri[static_cast<std::size_t>(++comb.NumeroDiNumeri)] = static_cast<std::int16_t>(i);
    }
    if (ordina)
        comb.Ordina();
}
