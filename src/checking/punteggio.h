#pragma once

#include <array>
#include <cstdint>
#include <span>

// Columns and draws are held as bit sets of their numbers (bit n for the number n, 1..20), so
// the points of a column against a combination are the population count of their intersection.
using TMaschera = std::uint32_t;

inline int Punti(TMaschera colonna, TMaschera combinazione) {
    return __builtin_popcount(colonna & combinazione);
}

// The set of the numbers 1..20 of a list; other values (0 ends a column) are left out.
template <typename Intero> TMaschera MascheraDi(std::span<const Intero> numeri) {
    TMaschera m = 0;
    for (Intero n : numeri) {
        if (n == 0)
            break;
        if (n >= 1 && n <= 20)
            m |= TMaschera(1) << n;
    }
    return m;
}

// Per score 0..10 (a column of up to 14 numbers can make at most 10 against ten drawn numbers).
using TConteggi = std::array<std::int32_t, 11>;

// Adds to `conteggi` the number of columns making each score against the combination.
void ContaPunti(std::span<const TMaschera> colonne, TMaschera combinazione, TConteggi& conteggi);
// The plain population-count loop over the same data, the practical limit of ContaPunti.
std::uint64_t SommaPunti(std::span<const TMaschera> colonne, TMaschera combinazione);
