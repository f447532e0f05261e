#include "checking/punteggio.h"

// The counting loop is compiled twice, with and without the processor's population-count
// instruction, and the loader picks the one the machine supports.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define WFL_CLONI __attribute__((target_clones("popcnt", "default")))
#else
#define WFL_CLONI
#endif

WFL_CLONI
void ContaPunti(std::span<const TMaschera> colonne, TMaschera combinazione, TConteggi& conteggi) {
    // Four histograms break the dependency between consecutive increments of the same score.
    std::int32_t h[4][16] = {};
    const std::size_t n = colonne.size();
    const TMaschera* c = colonne.data();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        ++h[0][__builtin_popcount(c[i] & combinazione)];
        ++h[1][__builtin_popcount(c[i + 1] & combinazione)];
        ++h[2][__builtin_popcount(c[i + 2] & combinazione)];
        ++h[3][__builtin_popcount(c[i + 3] & combinazione)];
    }
    for (; i < n; ++i)
        ++h[0][__builtin_popcount(c[i] & combinazione)];
    for (std::size_t p = 0; p < conteggi.size(); ++p)
        conteggi[p] += h[0][p] + h[1][p] + h[2][p] + h[3][p];
}

WFL_CLONI
std::uint64_t SommaPunti(std::span<const TMaschera> colonne, TMaschera combinazione) {
    std::uint64_t somma = 0;
    for (TMaschera c : colonne)
        somma += static_cast<std::uint64_t>(__builtin_popcount(c & combinazione));
    return somma;
}
