#pragma once

#include <cstdint>

#include "model/cruciverba.h"

// The lines a schema is played on once chosen, from the directions asked for: rows and columns
// only; a staggered schema in its one direction (rows when staggered across, columns when
// staggered down); rows when neither is asked.
std::uint8_t LineeConSchema(const TProprietaSchema& schema, std::uint8_t richieste);
