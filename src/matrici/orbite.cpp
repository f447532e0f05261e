/*
 * Walks the r-subsets as bit masks in increasing order and, at each mask not yet numbered, applies
 * every group element to number its whole orbit at once. The constructor fills the tables behind
 * the lookups; Elementi rebuilds an orbit from its representative through the stored reference, so
 * the group must outlive this object.
 */
#include "matrici/orbite.h"

#include <algorithm>

#include "matrici/gruppociclico.h"

TOrbite::TOrbite(const TGruppoCiclico& gruppo, int punti, int r) : Gruppo(gruppo) {
    Numero.assign(std::size_t{1} << punti, -1);
    if (r < 0 || r > punti)
        return;
    // Subsets in increasing order: the first one met of each orbit is its smallest.
    std::uint32_t maschera = (1u << r) - 1;
    const std::uint32_t fine = 1u << punti;
    while (maschera < fine) {
        if (Numero[maschera] < 0) {
            const std::int32_t orbita = static_cast<std::int32_t>(Rappresentanti.size());
            std::int64_t dimensione = 0;
            for (int g = 0; g < gruppo.Ordine(); ++g) {
                std::int32_t& numero = Numero[gruppo.Immagine(g, maschera)];
                if (numero < 0) {
                    numero = orbita;
                    ++dimensione;
                }
            }
            Rappresentanti.push_back(maschera);
            Dimensioni.push_back(dimensione);
        }
        // The empty subset has no successor, and c would be 0, a division by zero.
        if (maschera == 0)
            break;
        // Next mask with as many bits: c is the lowest set bit, s carries it upward, the leftover
        // bits return to the bottom. From 0110, c = 2 and s = 1000; (1110 >> 2) / 2 = 1 gives
        // 1001.
        const std::uint32_t c = maschera & (~maschera + 1);
        const std::uint32_t s = maschera + c;
        maschera = (((s ^ maschera) >> 2) / c) | s;
    }
}

std::vector<std::uint32_t> TOrbite::Elementi(std::size_t orbita) const {
    std::vector<std::uint32_t> elementi;
    for (int g = 0; g < Gruppo.Ordine(); ++g)
        elementi.push_back(Gruppo.Immagine(g, Rappresentanti[orbita]));
    std::sort(elementi.begin(), elementi.end());
    elementi.erase(std::unique(elementi.begin(), elementi.end()), elementi.end());
    return elementi;
}
