#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "checking/punteggio.h"

// The columns of a system held as bit-planes: for each number 1..20 a bit set over the columns
// (bit i of plane n is set when column i holds n). The score of every column against a draw is
// then the sum of the ten planes of the drawn numbers, added with carry-save adders 64 columns
// per machine word (256 with AVX2), and the columns of each score are counted with population
// counts over the sum's four bit-planes. The counts are those of ContaPunti, column by column.
class TPianiColonne {
public:
    // The counting path: chosen once from the processor, or forced (tests compare them).
    enum class TPercorso { Automatico, Semplice, Avx2 };
    static void ImpostaPercorso(TPercorso percorso);
    // The path in use: Semplice or Avx2.
    static TPercorso PercorsoAttivo();

    // Rebuilds the planes; the buffers are kept between calls.
    void Imposta(std::span<const TMaschera> colonne);
    std::size_t NumeroColonne() const { return Colonne; }

    // Sets `conteggi` to the columns making each score against the ten numbers of a draw, which
    // must be distinct numbers of 1..20.
    void Conta(const std::array<std::uint8_t, 10>& numeri, TConteggi& conteggi) const;

private:
    std::size_t Colonne = 0;
    std::size_t Parole = 0;         // words of 64 columns per plane
    std::vector<std::uint64_t> Bit; // 21 planes (plane 0 unused) of `Parole` words
};
