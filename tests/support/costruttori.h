#pragma once

#include <initializer_list>

#include "model/colonna.h"
#include "model/combinazione.h"
#include "model/sistema.h"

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

// Two rows of 12 cells holding the numbers 1..20, played by rows reduced with guarantee 8: building
// its columns needs the matrix "N12F0G8V1E10L10.Cmb".
inline TSistema SistemaRidottoDodici() {
    TSistema s;
    s.Cruciverba.UtilizzoCombinazioni = TCruciverba::UsaRighe;
    s.Cruciverba.SetLarghezza(12);
    s.Cruciverba.SetAltezza(2);
    TCombinazione numeri;
    for (int n = 1; n <= 20; ++n)
        numeri.Aggiungi(static_cast<std::uint8_t>(n));
    s.Cruciverba.InserisciNumeri(1, 1, numeri, TCombinazione(), false);
    s.Elaborazione.Data.Preset = true;
    s.Elaborazione.Data.Ridotto = true;
    s.Elaborazione.Data.GaranziaRid = 8;
    return s;
}
