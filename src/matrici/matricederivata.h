#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/verificamatrice.h"

// The derived design of an orthogonal matrix. The records of the matrix with F - 1 fixed numbers
// that hold a free position x cover, without x, every t-subset of the other free positions (each
// t-subset with x lies in a record, and that record holds x); so with x as one more fixed number
// they are the matrix with F fixed numbers: C(v, k, t) is at most the number of blocks through a
// point of a C(v + 1, k + 1, t + 1).

// The matrix whose derived design is one of `parametri` (orthogonal, F >= 1): N, F - 1, G.
std::optional<TParametriMatrice> MatriceDaDerivare(const TParametriMatrice& parametri);

// The derived design of `blocchi` (free-position masks of the matrix with one fixed number
// fewer, `liberi` free positions) through the position in fewest blocks, its masks over the
// other liberi - 1 positions in order.
std::vector<std::uint32_t> DisegnoDerivato(const std::vector<std::uint32_t>& blocchi, int liberi);
