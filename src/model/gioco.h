#pragma once

// The numbers of the game: a column is NumeriPerColonna numbers out of 1..NumeriDelGioco.
inline constexpr int NumeriDelGioco = 20;
inline constexpr int NumeriPerColonna = 10;
// The longest entry a list of columns holds: an integral line is played whole up to this length.
inline constexpr int LunghezzaMassimaColonna = 14;
// The lowest guarantee of a reduced or orthogonal development ("Sette"); the highest is "Nove".
inline constexpr int GaranziaMinima = 7;
