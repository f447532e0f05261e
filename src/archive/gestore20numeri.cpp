/*
 * Feeds the archive's draws, in list order, to the event manager, whose delays depend on that
 * order; draws that fail Valida are left out and lengthen no delay.
 */
#include "archive/gestore20numeri.h"

#include <array>

TGestore20Numeri::TGestore20Numeri(const TArchivio& archivio, std::int32_t ruota, std::uint8_t tipo)
    : Archivio(archivio), Ruota(ruota), Tipo(tipo) {}

void TGestore20Numeri::AnalizzaEstrazione(const TEstrazione& estrazione) {
    if (!estrazione.Valida())
        return;
    std::array<std::int32_t, 10> posizioni{};
    // Number 1 goes to position 0 and number 20 to position 19.
    for (std::size_t i = 0; i < posizioni.size(); ++i)
        posizioni[i] = estrazione.Comb[i] - 1;
    GestoreEventi.AggiornaEvento(posizioni);
}

void TGestore20Numeri::AnalizzaArchivio() {
    GestoreEventi.NumeroDiEventi = 0;
    for (const TEstrazione& e : Archivio.Estrazioni)
        AnalizzaEstrazione(e);
}
