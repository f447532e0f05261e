#pragma once

#include <array>
#include <cstdint>

// The prize table of a draw. Category codes run from -4 to 14; codes 4, 5 and 6 exist in the
// range but are never stored or used.
struct TCategoriaQuota {
    std::int32_t Vincitori = 0;
    double Quota = 0.0;

    bool operator==(const TCategoriaQuota&) const = default;
};

struct TQuote {
    static constexpr int CodiceMinimo = -4;
    static constexpr int CodiceMassimo = 14;
    // The sixteen used codes in the order the archive file and the maintenance grid walk them.
    static constexpr std::array<int, 16> OrdineCodici = {-4, -3, -2, -1, 0,  1,  2,  3,
                                                         7,  8,  9,  10, 11, 12, 13, 14};

    double Montepremi = 0.0;
    std::array<TCategoriaQuota, CodiceMassimo - CodiceMinimo + 1> Categorie{};

    TCategoriaQuota& Categoria(int codice) {
        return Categorie[static_cast<std::size_t>(codice - CodiceMinimo)];
    }
    const TCategoriaQuota& Categoria(int codice) const {
        return Categorie[static_cast<std::size_t>(codice - CodiceMinimo)];
    }

    bool operator==(const TQuote&) const = default;
};
