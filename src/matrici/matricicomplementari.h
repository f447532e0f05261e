#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/verificamatrice.h"

// Reduced matrices come in pairs of complements. With v free positions, k of them in a record and
// a subset S of k free positions, a record B shares |S & B| = 2k - v + |S' & B'| positions with
// S, where S' and B' are the complements among the free positions (v - k of them each). So the
// complements of the records of a reduced (v, k, t) matrix are a reduced (v, v - k, t - 2k + v)
// matrix, and back: among the matrices with N = 18..20 the line N with F fixed numbers and the
// line 20 - F with 20 - N fixed numbers (same guarantee) have the same smallest size, and a
// design of either is one of the other.

// The other matrix of the pair, when it is a different one (N 18..20, F != 20 - N, reduced).
std::optional<TParametriMatrice> MatriceComplementare(const TParametriMatrice& parametri);

// The complements of free-position masks among `liberi` free positions.
std::vector<std::uint32_t> Complementi(const std::vector<std::uint32_t>& blocchi, int liberi);
