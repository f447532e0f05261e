#pragma once

#include <cstdint>
#include <vector>

class TGruppoCiclico;

// The orbits of the r-subsets of the points 0..v-1 under a group: the orbit of every subset,
// and per orbit its smallest subset and its size (how many distinct subsets it holds).
class TOrbite {
public:
    TOrbite(const TGruppoCiclico& gruppo, int punti, int r);

    std::size_t Quante() const { return Rappresentanti.size(); }
    // The orbit of an r-subset given as a mask; -1 for masks of another size.
    std::int32_t Orbita(std::uint32_t maschera) const { return Numero[maschera]; }
    std::uint32_t Rappresentante(std::size_t orbita) const { return Rappresentanti[orbita]; }
    std::int64_t Dimensione(std::size_t orbita) const { return Dimensioni[orbita]; }
    // The distinct subsets of an orbit.
    std::vector<std::uint32_t> Elementi(std::size_t orbita) const;

private:
    const TGruppoCiclico& Gruppo;
    std::vector<std::int32_t> Numero;
    std::vector<std::uint32_t> Rappresentanti;
    std::vector<std::int64_t> Dimensioni;
};
