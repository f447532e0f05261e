#pragma once

#include <initializer_list>

#include "model/colonna.h"
#include "model/combinazione.h"

// Short builders for test fixtures (header-only: tests that use them link the model).
inline T_Colonna Col(std::initializer_list<int> numeri) {
    T_Colonna c{};
    std::size_t i = 0;
    for (int n : numeri)
        c[i++] = static_cast<std::uint8_t>(n);
    return c;
}

// The numbers in the order given, without sorting (as a line or a draw holds them).
inline TCombinazione Comb(std::initializer_list<int> numeri) {
    TCombinazione c;
    for (int n : numeri)
        c.Numeri[static_cast<std::size_t>(++c.NumeroDiNumeri)] = static_cast<std::int16_t>(n);
    return c;
}
