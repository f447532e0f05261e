#pragma once

#include <cstdint>
#include <vector>

#include "model/verificamatrice.h"

// Decides by exhaustion whether a matrix of a few blocks exists. Points that lie in the same
// blocks are interchangeable, so a design is, up to renaming its points, the number of points in
// each of the 2^b regions of its blocks' Venn diagram, and a subset is the number of its points in
// each region. The search takes every choice of region sizes that gives blocks of k points and
// looks for a subset that meets every block in fewer than t points; a choice with no such subset
// is a design that covers. Blocks are taken in the order of their points in no other block, one
// choice for every renumbering. Meant for b up to 5 (32 regions): the choices grow fast with b.
class TRegioniDisegno {
public:
    TRegioniDisegno(const TParametriMatrice& parametri, int blocchi);

    // True when a design of the given number of blocks covers; Esempio() is then the first found.
    bool Esiste();
    // The blocks of the design found, as masks of free positions (bit i is position F+1+i).
    const std::vector<std::uint32_t>& Esempio() const { return Trovato; }
    // How many choices of region sizes the last Esiste() went through.
    std::int64_t Esaminati() const { return Disegni; }

private:
    bool Scegli(int regione, int usati);
    bool Scoperto(std::size_t i, int presi, int restano);
    std::vector<std::uint32_t> Blocchi() const;

    int V = 0, K = 0, T = 0, M = 0, B = 0, R = 0;
    std::vector<int> Dimensione; // points per region (region = mask of the blocks it is in)
    std::vector<int> Somma;      // points given to each block so far
    std::vector<int> Ordine;     // regions in the order the subset search takes them
    std::vector<int> Presi;      // the subset search: its points met by each block
    std::int64_t Disegni = 0;
    std::vector<std::uint32_t> Trovato;
};
