#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The table of integral systems developed into six-number columns: for a system of L numbers
// (6..21), how many columns make 3, 4, 5 or 6 points when 3, 4, 5 or 6 of its numbers are drawn.
struct TRigaIntegrali {
    int Lunghezza = 0;
    // 3 drawn: Tre; 4 drawn: Tre, Quattro; 5 drawn: Tre, Quattro, Cinque; 6 drawn: Tre, Quattro, Cinque, Sei.
    std::array<std::int64_t, 10> Valori{};
};

TRigaIntegrali RigaIntegrali(int lunghezza);
// Rows for L = 6..21.
std::vector<TRigaIntegrali> TabellaIntegrali();
