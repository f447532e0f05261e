#pragma once

#include <cstdint>

// One cell of the grid.
struct TCasella {
    static constexpr std::uint8_t Libera = 0;  // free, on no line
    static constexpr std::uint8_t InLinea = 1; // free, on at least one line
    static constexpr std::uint8_t Nera = 2;    // black, excluded

    std::uint8_t Tipo = Libera;
    std::uint8_t Numero = 0; // 1..20; 0 = empty
    bool Evidenziata = false;

    bool operator==(const TCasella&) const = default;
};

// The cells of a grid, 26 x 26, addressed from 1 as (X, Y). Files store them X-major: the 26
// cells of X = 1 first.
struct TCaselle {
    static constexpr int Lato = 26;

    TCasella Celle[Lato][Lato] = {};

    TCasella& operator()(int x, int y) { return Celle[x - 1][y - 1]; }
    const TCasella& operator()(int x, int y) const { return Celle[x - 1][y - 1]; }

    bool operator==(const TCaselle&) const = default;
};
