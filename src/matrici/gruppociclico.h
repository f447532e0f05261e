#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Which group a design is asked to be invariant under: the maps x -> a^j x + b (mod n) of the
// first n = v - h points, with the last h points left where they are. With `Campo` the first n
// points are the field GF(n), n a power of 2: b is added bitwise (the group Z2 x ... x Z2) and
// a multiplies in the field, so the group is an affine group of the field instead of Z_n.
// `Passo` d, a divisor of n, keeps the translations by multiples of d only: the n points move in
// d cycles of n / d, a smaller group whose invariant designs are finer; d = n with a = 1 leaves
// the trivial group, under which the search is over single blocks.
struct TSceltaGruppo {
    int Fisse = 0;          // h
    int Moltiplicatore = 1; // a, coprime with n (nonzero in the field); 1 gives the translations alone
    bool Campo = false;
    int Passo = 1; // d (Z_n only)
};

// The group of a TSceltaGruppo as a list of permutations of the points 0..v-1. A permutation is
// kept as three byte tables, so the image of a mask of up to 24 points takes three look-ups.
class TGruppoCiclico {
public:
    TGruppoCiclico(int punti, const TSceltaGruppo& scelta);

    // Empty when the choice makes a group on `punti` points; otherwise what is wrong with it.
    static QString Errore(int punti, const TSceltaGruppo& scelta);

    int Ordine() const { return static_cast<int>(Tabelle.size()); }
    std::uint32_t Immagine(int elemento, std::uint32_t maschera) const {
        const auto& t = Tabelle[static_cast<std::size_t>(elemento)];
        return t[maschera & 0xff] | t[256 + ((maschera >> 8) & 0xff)] | t[512 + ((maschera >> 16) & 0xff)];
    }

private:
    std::vector<std::array<std::uint32_t, 3 * 256>> Tabelle;
};
