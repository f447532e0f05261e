#include "matrici/regionidisegno.h"

#include <algorithm>
#include <bit>

TRegioniDisegno::TRegioniDisegno(const TParametriMatrice& parametri, int blocchi)
    : V(parametri.Liberi()), K(parametri.PerRecord()), T(parametri.Soglia()), M(parametri.Bersaglio()),
      B(std::clamp(blocchi, 0, 8)), R(1 << B) {
    Dimensione.assign(static_cast<std::size_t>(R), 0);
    Somma.assign(static_cast<std::size_t>(B), 0);
    Presi.assign(static_cast<std::size_t>(B), 0);
    // The subset search takes the points outside every block first (they raise no count), then
    // the regions inside fewer blocks: a subset that meets every block in fewer than t points is
    // found soonest that way.
    for (int quanti = 0; quanti <= B; ++quanti)
        for (int r = 0; r < R; ++r)
            if (std::popcount(static_cast<unsigned>(r)) == quanti)
                Ordine.push_back(r);
}

bool TRegioniDisegno::Esiste() {
    Disegni = 0;
    Trovato.clear();
    if (B == 0 || V < K)
        return false;
    std::fill(Dimensione.begin(), Dimensione.end(), 0);
    std::fill(Somma.begin(), Somma.end(), 0);
    return Scegli(1, 0);
}

bool TRegioniDisegno::Scegli(int regione, int usati) {
    if (regione == R) {
        if (std::any_of(Somma.begin(), Somma.end(), [&](int s) { return s != K; }))
            return false;
        Dimensione[0] = V - usati;
        ++Disegni;
        std::fill(Presi.begin(), Presi.end(), 0);
        if (Scoperto(0, 0, V))
            return false;
        Trovato = Blocchi();
        return true;
    }
    const auto aggiungi = [&](int quanti) {
        for (int j = 0; j < B; ++j)
            if (regione >> j & 1)
                Somma[static_cast<std::size_t>(j)] += quanti;
    };
    int massimo = V - usati;
    for (int j = 0; j < B; ++j)
        if (regione >> j & 1)
            massimo = std::min(massimo, K - Somma[static_cast<std::size_t>(j)]);
    // Blocks can be renumbered: only the designs whose points in one block alone do not grow
    // from a block to the next are taken.
    if (regione > 1 && std::has_single_bit(static_cast<unsigned>(regione)))
        massimo = std::min(massimo, Dimensione[static_cast<std::size_t>(regione >> 1)]);
    for (int c = 0; c <= massimo; ++c) {
        Dimensione[static_cast<std::size_t>(regione)] = c;
        aggiungi(c);
        const bool trovato = Scegli(regione + 1, usati + c);
        aggiungi(-c);
        if (trovato)
            return true;
    }
    Dimensione[static_cast<std::size_t>(regione)] = 0;
    return false;
}

// Is there a subset of M points, taking from the regions Ordine[i..] (which hold `restano`
// points), that meets every block in fewer than T points? `presi` points are taken so far.
bool TRegioniDisegno::Scoperto(std::size_t i, int presi, int restano) {
    if (presi == M)
        return true;
    if (i == Ordine.size() || presi + restano < M)
        return false;
    const int r = Ordine[i];
    const int qui = Dimensione[static_cast<std::size_t>(r)];
    int massimo = std::min(qui, M - presi);
    for (int j = 0; j < B; ++j)
        if (r >> j & 1)
            massimo = std::min(massimo, T - 1 - Presi[static_cast<std::size_t>(j)]);
    for (int w = massimo; w >= 0; --w) {
        for (int j = 0; j < B; ++j)
            if (r >> j & 1)
                Presi[static_cast<std::size_t>(j)] += w;
        const bool scoperto = Scoperto(i + 1, presi + w, restano - qui);
        for (int j = 0; j < B; ++j)
            if (r >> j & 1)
                Presi[static_cast<std::size_t>(j)] -= w;
        if (scoperto)
            return true;
    }
    return false;
}

std::vector<std::uint32_t> TRegioniDisegno::Blocchi() const {
    // Points are handed out region by region.
    std::vector<std::uint32_t> blocchi(static_cast<std::size_t>(B), 0);
    int punto = 0;
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < Dimensione[static_cast<std::size_t>(r)]; ++c, ++punto)
            for (int j = 0; j < B; ++j)
                if (r >> j & 1)
                    blocchi[static_cast<std::size_t>(j)] |= 1u << punto;
    return blocchi;
}
