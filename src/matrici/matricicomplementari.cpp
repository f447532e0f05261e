/*
 * Maps a reduced matrix to its complementary parameters and flips block masks to match.
 */
#include "matrici/matricicomplementari.h"

std::optional<TParametriMatrice> MatriceComplementare(const TParametriMatrice& parametri) {
    if (!parametri.Ridotta() || !parametri.Ammessa())
        return std::nullopt;
    // N 18, F 1 gives N 19, F 2, and the same step leads back.
    const TParametriMatrice altra{20 - parametri.F, 20 - parametri.N, parametri.G, 10};
    if (!altra.Ammessa() || altra.N == parametri.N)
        return std::nullopt;
    return altra;
}

std::vector<std::uint32_t> Complementi(const std::vector<std::uint32_t>& blocchi, int liberi) {
    // Clears the high bits that ~b sets; liberi must stay below 32.
    const std::uint32_t tutti = (1u << liberi) - 1;
    std::vector<std::uint32_t> complementi;
    complementi.reserve(blocchi.size());
    for (const std::uint32_t b : blocchi)
        complementi.push_back(~b & tutti);
    return complementi;
}
