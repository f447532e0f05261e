/*
 * Picks the larger orthogonal matrix to start from, then keeps its blocks through the rarest
 * position and closes the gap that position leaves.
 */
#include "matrici/matricederivata.h"

#include <algorithm>

std::optional<TParametriMatrice> MatriceDaDerivare(const TParametriMatrice& parametri) {
    if (parametri.Ridotta() || !parametri.Ammessa() || parametri.F == 0)
        return std::nullopt;
    return TParametriMatrice{parametri.N, parametri.F - 1, parametri.G, parametri.G};
}

std::vector<std::uint32_t> DisegnoDerivato(const std::vector<std::uint32_t>& blocchi, int liberi) {
    if (blocchi.empty() || liberi < 2)
        return {};
    std::vector<std::size_t> grado(static_cast<std::size_t>(liberi), 0);
    for (const std::uint32_t b : blocchi)
        for (int x = 0; x < liberi; ++x)
            grado[static_cast<std::size_t>(x)] += (b >> x) & 1u;
    // On a tie the lowest position wins; its count is exactly the size of the result, 0 if no
    // block holds it.
    const int x = static_cast<int>(std::ranges::min_element(grado) - grado.begin());
    const std::uint32_t sotto = (1u << x) - 1;
    std::vector<std::uint32_t> derivato;
    derivato.reserve(grado[static_cast<std::size_t>(x)]);
    // With x = 2, block 0b10110 keeps 0b10 below x and becomes 0b1010.
    for (const std::uint32_t b : blocchi)
        if ((b >> x) & 1u) // x goes; the positions after it move one down
            derivato.push_back((b & sotto) | ((b >> (x + 1)) << x));
    return derivato;
}
