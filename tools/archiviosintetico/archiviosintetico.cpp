/*
 * Builds a repeatable archive: one seeded generator feeds both the distinct numbers and the
 * Numerone of each draw, so reordering those calls changes the archive a seed gives.
 */
#include "archiviosintetico.h"

#include <random>

TArchivio ArchivioSintetico(int estrazioni, std::uint32_t seme) {
    TArchivio archivio(TArchivio::Vuoto{});
    archivio.Estrazioni.reserve(static_cast<std::size_t>(estrazioni));
    std::mt19937 caso(seme);
    std::uniform_int_distribution<int> numero(1, 20);
    const double inizio = TDateDaData(QDate(2000, 1, 1)) + 20.0 / 24;
    for (int i = 0; i < estrazioni; ++i) {
        TEstrazione e;
        // Wraps from 65535 back to 1, so the number fits 16 bits and is never 0.
        e.Numero = static_cast<std::uint16_t>(i % 65535 + 1);
        // In days: i = 0, 1, 2 add 0, 2, 4, and i = 3 opens the next week at 7.
        e.Data = inizio + (i / 3) * 7 + (i % 3) * 2;
        std::uint32_t presi = 0;
        for (std::size_t k = 0; k < e.Comb.size();) {
            const int n = numero(caso);
            // Bit n marks n as taken; a repeat is drawn again without advancing k.
            if (presi & (1u << n))
                continue;
            presi |= 1u << n;
            e.Comb[k++] = static_cast<std::uint8_t>(n);
        }
        e.Numerone = static_cast<std::uint8_t>(numero(caso));
        e.Quote.Montepremi = 1000000.0;
        const std::pair<int, double> quote[] = {{10, 100000.0}, {9, 5000.0}, {8, 200.0}, {7, 20.0},
                                                {3, 5.0},       {2, 3.0},    {1, 2.0},   {0, 10.0}};
        for (const auto& [codice, quota] : quote) {
            e.Quote.Categoria(codice).Quota = quota;
            e.Quote.Categoria(codice).Vincitori = 1;
        }
        archivio.Estrazioni.push_back(e);
    }
    return archivio;
}
