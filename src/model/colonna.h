#pragma once

#include <QString>

#include <array>
#include <cstdint>

#include "model/combinazione.h"

// A playable entry: a column of 10 numbers or an integral entry of 11 to 14, ascending in the
// first positions, then zeros. Index 0 here is position 1 of the entry.
using T_Colonna = std::array<std::uint8_t, 14>;
// The ten-number record of matrix files, of the ".Cmb" export and of a draw's winning numbers.
using T_Colonna10 = std::array<std::uint8_t, 10>;

// The positions before the first 0, or 14.
int LunghezzaColonna(const T_Colonna& col);
// Sorts the entry's numbers ascending (the selection sort of TCombinazione::Ordina).
void OrdinaColonna(T_Colonna& col);
// Every number, with one blank before it when `allinea` and it is below 10, followed by one blank
// unless it stands in the fourteenth position.
QString TestoColonna(const T_Colonna& col, bool allinea);
T_Colonna CombinazioneInColonna(const TCombinazione& comb);
T_Colonna10 CombinazioneInColonna10(const TCombinazione& comb);
void ColonnaInCombinazione(const T_Colonna& col, TCombinazione& comb);
T_Colonna Colonna10InColonna(const T_Colonna10& col);
// The entry as a bit set of its numbers 1..20 (bit n for n), for scoring by population count.
std::uint32_t MascheraColonna(const T_Colonna& col);
