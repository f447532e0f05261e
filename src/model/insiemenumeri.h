#pragma once

#include <bit>
#include <cstdint>

#include "model/combinazione.h"

// A set of cell values 0..255 as a 256-bit mask. Exploration and placement collect numbers in it
// instead of sorting a combination after every cell; written out, it gives the same ascending
// distinct numbers that repeated Aggiungi would.
class TInsiemeNumeri {
public:
    void Svuota() { Parole[0] = Parole[1] = Parole[2] = Parole[3] = 0; }
    void Aggiungi(std::uint8_t v) { Parole[v >> 6] |= std::uint64_t{1} << (v & 63); }
    bool Contiene(int v) const { return v >= 0 && v <= 255 && (Parole[v >> 6] >> (v & 63) & 1) != 0; }
    int Conteggio() const {
        return std::popcount(Parole[0]) + std::popcount(Parole[1]) + std::popcount(Parole[2]) +
               std::popcount(Parole[3]);
    }
    bool Vuoto() const { return (Parole[0] | Parole[1] | Parole[2] | Parole[3]) == 0; }
    TInsiemeNumeri& operator|=(const TInsiemeNumeri& altro) {
        for (int i = 0; i < 4; ++i)
            Parole[i] |= altro.Parole[i];
        return *this;
    }
    TInsiemeNumeri& operator&=(const TInsiemeNumeri& altro) {
        for (int i = 0; i < 4; ++i)
            Parole[i] &= altro.Parole[i];
        return *this;
    }

    // The numbers ascending into positions 1..; the positions the combination used before past
    // the new count become 0, as in a freshly built one.
    void ScriviIn(TCombinazione& comb) const {
        const int prima = comb.NumeroDiNumeri;
        int n = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint64_t parola = Parole[i];
            while (parola != 0 && n < TCombinazione::Capacita) {
                comb.Numeri[++n] = static_cast<std::int16_t>(i * 64 + std::countr_zero(parola));
                parola &= parola - 1;
            }
        }
        for (int k = n + 1; k <= prima && k <= TCombinazione::Capacita; ++k)
            comb.Numeri[k] = 0;
        comb.NumeroDiNumeri = static_cast<std::int16_t>(n);
    }

private:
    std::uint64_t Parole[4] = {};
};
