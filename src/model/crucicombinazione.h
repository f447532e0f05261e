#pragma once

#include <cstdint>
#include <cstdlib>

#include "model/combinazione.h"

struct TPunto {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const TPunto&) const = default;
};

// One line of the grid: its distinct numbers (an empty cell counts as 0), first and last cell.
struct TCruciCombinazione {
    TCombinazione Comb;
    TPunto Inizio;
    TPunto Fine;

    bool IsRiga() const { return Inizio.Y == Fine.Y; }
    bool IsColonna() const { return Inizio.X == Fine.X; }
    bool IsDiagonale() const { return !IsRiga() && !IsColonna(); }
    int Lunghezza() const {
        return Inizio.X != Fine.X ? std::abs(Fine.X - Inizio.X) + 1 : std::abs(Fine.Y - Inizio.Y) + 1;
    }
};
