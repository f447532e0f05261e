#pragma once

#include <cstdint>

#include "archive/archivio.h"

// A clearly synthetic archive for benchmarks and tests: draws numbered from 1, three a week from
// 1 January 2000, ten distinct random numbers each, a made-up Numerone and a made-up prize table
// (fixed quotas per category). Nothing in it claims to be a real result.
TArchivio ArchivioSintetico(int estrazioni, std::uint32_t seme = 1);
