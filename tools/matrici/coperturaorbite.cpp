/*
 * Looks for a small set of blocks that covers every target subset, choosing whole orbits of a
 * permutation group instead of single blocks, which makes the search far smaller. The constructor
 * tabulates which target orbits each block orbit covers; Genera then builds a greedy cover,
 * improves it by simulated annealing until time runs out, and expands the best one into blocks.
 * The chosen orbits, the cover counts, the uncovered set and its cost describe one state and
 * change together through Azzera, Aggiungi and Togli. Costs count single subsets and weights count
 * single blocks, because orbits differ in size.
 */
#include "coperturaorbite.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>

#include "generatorematrici.h"

namespace {
using Orologio = std::chrono::steady_clock;
} // namespace

TCoperturaOrbite::TCoperturaOrbite(const TParametriMatrice& parametri, const TSceltaGruppo& scelta,
                                   std::uint64_t seme)
    : P(parametri), T(parametri.Soglia()), Gruppo(parametri.Liberi(), scelta), Caso(seme) {
    const int v = P.Liberi();
    // With no usable group or too few points `Blocchi` stays null, which Genera tests before
    // anything else.
    if (v <= P.PerRecord() || Gruppo.Ordine() == 0)
        return;
    Blocchi = std::make_unique<TOrbite>(Gruppo, v, P.PerRecord());
    Bersagli = std::make_unique<TOrbite>(Gruppo, v, P.Bersaglio());

    // A block orbit covers the orbit of every subset its smallest block covers, and nothing else.
    const std::size_t nb = Blocchi->Quante();
    const std::size_t nt = Bersagli->Quante();
    Timbro.assign(nt, 0);
    InizioCopre.assign(nb + 1, 0);
    for (std::size_t b = 0; b < nb; ++b) {
        // A new stamp for each block orbit keeps repeats out: several covered subsets may share an
        // orbit, but it must enter the row once, or Segna would count it twice.
        ++TimbroCorrente;
        PerOgniCoperto(P, Blocchi->Rappresentante(b), [&](std::uint32_t s) {
            const std::int32_t t = Bersagli->Orbita(s);
            if (Timbro[static_cast<std::size_t>(t)] != TimbroCorrente) {
                Timbro[static_cast<std::size_t>(t)] = TimbroCorrente;
                Copre.push_back(t);
            }
        });
        // Row b of `Copre` runs from InizioCopre[b] up to, not including, InizioCopre[b + 1]. Rows
        // of 3 and 2 entries give the starts 0, 3, 5.
        InizioCopre[b + 1] = static_cast<std::int64_t>(Copre.size());
    }
    Azzera();
}

void TCoperturaOrbite::Azzera() {
    const std::size_t nt = Bersagli->Quante();
    Conta.assign(nt, 0);
    Scoperti.Azzera(nt, true);
    Scelte.Azzera(Blocchi->Quante(), false);
    // With nothing chosen the cost is the number of all target subsets, which equals the sum of
    // the sizes of their orbits.
    CostoScoperto = Binomiale(P.Liberi(), P.Bersaglio());
}

// Only the sign of `passo` matters. The uncovered set and the cost change just when a count leaves
// or reaches 0: in 0, 1, 2, 1, 0 that is the first and the last step.
void TCoperturaOrbite::Segna(std::int32_t bersaglio, int passo) {
    const std::size_t t = static_cast<std::size_t>(bersaglio);
    if (passo > 0) {
        if (Conta[t]++ == 0) {
            Scoperti.Togli(bersaglio);
            CostoScoperto -= Bersagli->Dimensione(t);
        }
    } else if (--Conta[t] == 0) {
        Scoperti.Aggiungi(bersaglio);
        CostoScoperto += Bersagli->Dimensione(t);
    }
}

// The orbit must not be chosen already, or its targets would be counted twice; callers ask
// Contiene first.
void TCoperturaOrbite::Aggiungi(std::int32_t orbita) {
    const std::size_t b = static_cast<std::size_t>(orbita);
    Scelte.Aggiungi(orbita);
    for (std::int64_t i = InizioCopre[b]; i < InizioCopre[b + 1]; ++i)
        Segna(Copre[static_cast<std::size_t>(i)], +1);
}

void TCoperturaOrbite::Togli(std::int32_t orbita) {
    const std::size_t b = static_cast<std::size_t>(orbita);
    Scelte.Togli(orbita);
    for (std::int64_t i = InizioCopre[b]; i < InizioCopre[b + 1]; ++i)
        Segna(Copre[static_cast<std::size_t>(i)], -1);
}

// Raising the number makes all the old marks stale without touching them. When it wraps to 0,
// marks from long ago could match again, so they are wiped and counting restarts at 1.
void TCoperturaOrbite::NuovoTimbro() {
    if (++TimbroCorrente == 0) {
        std::fill(Timbro.begin(), Timbro.end(), 0);
        TimbroCorrente = 1;
    }
}

std::int64_t TCoperturaOrbite::Guadagno(std::int32_t orbita) {
    // Also marks the targets of the orbit, which Perdita then leaves out.
    NuovoTimbro();
    const std::size_t b = static_cast<std::size_t>(orbita);
    std::int64_t guadagno = 0;
    for (std::int64_t i = InizioCopre[b]; i < InizioCopre[b + 1]; ++i) {
        const std::size_t t = static_cast<std::size_t>(Copre[static_cast<std::size_t>(i)]);
        Timbro[t] = TimbroCorrente;
        if (Conta[t] == 0)
            guadagno += Bersagli->Dimensione(t);
    }
    return guadagno;
}

// Counts the subsets that this orbit alone covers, except those marked by the last Guadagno, which
// the incoming orbit would still cover. So Guadagno(in) followed by Perdita(out) gives the exact
// change of a swap, with no need to carry it out.
std::int64_t TCoperturaOrbite::Perdita(std::int32_t orbita) const {
    const std::size_t b = static_cast<std::size_t>(orbita);
    std::int64_t perdita = 0;
    for (std::int64_t i = InizioCopre[b]; i < InizioCopre[b + 1]; ++i) {
        const std::size_t t = static_cast<std::size_t>(Copre[static_cast<std::size_t>(i)]);
        if (Conta[t] == 1 && Timbro[t] != TimbroCorrente)
            perdita += Bersagli->Dimensione(t);
    }
    return perdita;
}

// The number of blocks the chosen orbits expand to, which is what the search reduces.
std::int64_t TCoperturaOrbite::Peso() const {
    std::int64_t peso = 0;
    for (const std::int32_t o : Scelte)
        peso += Blocchi->Dimensione(static_cast<std::size_t>(o));
    return peso;
}

void TCoperturaOrbite::Goloso() {
    // Each step the orbit that covers most new subsets per block it costs.
    Azzera();
    while (!Scoperti.empty()) {
        std::int32_t scelta = -1;
        double meglio = -1;
        for (std::size_t b = 0; b < Blocchi->Quante(); ++b) {
            if (Scelte.Contiene(static_cast<std::int32_t>(b)))
                continue;
            std::int64_t nuovi = 0;
            for (std::int64_t i = InizioCopre[b]; i < InizioCopre[b + 1]; ++i) {
                const std::size_t t = static_cast<std::size_t>(Copre[static_cast<std::size_t>(i)]);
                if (Conta[t] == 0)
                    nuovi += Bersagli->Dimensione(t);
            }
            // An orbit of 20 blocks with 300 new subsets yields 15; one of 5 blocks with 100
            // yields 20 and wins. On a tie the lower index stays.
            const double resa = static_cast<double>(nuovi) / static_cast<double>(Blocchi->Dimensione(b));
            if (resa > meglio) {
                meglio = resa;
                scelta = static_cast<std::int32_t>(b);
            }
        }
        Aggiungi(scelta);
    }
}

TCoperturaOrbite::TBlocchi TCoperturaOrbite::Genera(double secondi) {
    if (!Blocchi)
        return {};
    Goloso();
    std::vector<std::int32_t> migliore = Scelte.Elementi();
    if (Diario)
        Diario(QStringLiteral("%1 orbite di blocchi, %2 di sottoinsiemi; goloso %3 blocchi")
                   .arg(Blocchi->Quante())
                   .arg(Bersagli->Quante())
                   .arg(Peso()));
    // `migliore` already holds the complete greedy cover, so there is a valid result even if the
    // search finds nothing better. `Scelte` may be left incomplete when time runs out.
    Ricerca(secondi, migliore);
    return Espandi(migliore);
}

void TCoperturaOrbite::Ricerca(double secondi, std::vector<std::int32_t>& migliore) {
    const auto scadenza = Orologio::now() + std::chrono::duration_cast<Orologio::duration>(
                                                  std::chrono::duration<double>(secondi));
    // No cover can have fewer blocks than this bound, so reaching it ends the search early.
    const std::int64_t limite = TGeneratoreMatrici(P, 0).LimiteInferiore();
    std::int64_t pesoMigliore = Peso();
    // Costs are subsets, and a move changes whole orbits of them: the temperature is measured
    // in average target orbits, and falls slowly from the top again and again as in the block search.
    const double orbitaMedia = static_cast<double>(Binomiale(P.Liberi(), P.Bersaglio())) /
                               static_cast<double>(Bersagli->Quante());
    // With an average orbit of 40 subsets the temperature falls from 10 to 3.2; a swap that
    // uncovers 40 more passes about 2 times in 100 at the top. At this rate of cooling one descent
    // takes some 114000 evaluated swaps.
    const double temperaturaIniziale = 0.25 * orbitaMedia;
    const double tmin = 0.08 * orbitaMedia;
    const double alfa = 0.99999;
    double temperatura = temperaturaIniziale;
    std::uniform_real_distribution<double> uniforme(0.0, 1.0);

    for (std::int64_t mossa = 0;; ++mossa) {
        // The cover is complete: it is recorded if it has fewer blocks, then one orbit is taken
        // away and the swaps below try to repair the hole. Swaps can change the weight, so a
        // repaired cover is not necessarily smaller.
        if (Scoperti.empty()) {
            const std::int64_t peso = Peso();
            if (peso < pesoMigliore) {
                pesoMigliore = peso;
                migliore = Scelte.Elementi();
                if (Diario)
                    Diario(QStringLiteral("%1 blocchi in %2 orbite").arg(peso).arg(Scelte.size()));
            }
            // The last orbit is never removed, since the swaps need a chosen orbit to start from.
            if (peso <= limite || Scelte.size() <= 1)
                return;
            // Away goes the orbit whose loss uncovers least per block it saves.
            NuovoTimbro(); // nothing marked: Perdita counts every lone target
            std::int32_t via = Scelte[0];
            double meno = -1;
            for (const std::int32_t o : Scelte) {
                const double resa = static_cast<double>(Perdita(o)) /
                                    static_cast<double>(Blocchi->Dimensione(static_cast<std::size_t>(o)));
                if (meno < 0 || resa < meno) {
                    meno = resa;
                    via = o;
                }
            }
            Togli(via);
            temperatura = temperaturaIniziale;
            continue;
        }
        // The clock is read on one move in 256 to keep its cost low.
        if ((mossa & 255) == 0 && Orologio::now() >= scadenza)
            return;

        // As in the block search: a block of a chosen orbit one exchange away from a random
        // uncovered target takes a point of it, and the orbit of the new block replaces the old one.
        const std::uint32_t bersaglio = Bersagli->Rappresentante(
            static_cast<std::size_t>(Scoperti[static_cast<std::size_t>(Caso() % Scoperti.size())]));
        std::int32_t esce = -1;
        std::uint32_t blocco = 0;
        int vicinanza = -1;
        for (int prova = 0; prova < 1000 && vicinanza != T - 1; ++prova) {
            const std::int32_t o = Scelte[static_cast<std::size_t>(Caso() % Scelte.size())];
            // A random group element applied to the representative gives a random block of the
            // orbit.
            const std::uint32_t b = Gruppo.Immagine(static_cast<int>(Caso() % static_cast<std::uint64_t>(Gruppo.Ordine())),
                                                    Blocchi->Rappresentante(static_cast<std::size_t>(o)));
            const int comuni = std::popcount(b & bersaglio);
            // Keeps the closest block found, and the loop stops at T - 1 shared points: one
            // exchange then brings it to T, enough to cover the target.
            if (comuni < T && comuni > vicinanza) {
                vicinanza = comuni;
                esce = o;
                blocco = b;
            }
        }
        if (esce < 0)
            continue;
        // One point outside the target leaves and one missing point of it comes in, so the block
        // keeps its size and shares one point more.
        blocco = (blocco & ~(1u << PuntoACaso(blocco & ~bersaglio, Caso))) |
                 (1u << PuntoACaso(bersaglio & ~blocco, Caso));
        const std::int32_t entra = Blocchi->Orbita(blocco);
        if (Scelte.Contiene(entra))
            continue;
        // Guadagno has to run first, because it sets the marks that Perdita reads.
        const std::int64_t guadagno = Guadagno(entra);
        const std::int64_t perdita = Perdita(esce);
        const std::int64_t delta = perdita - guadagno;
        // Swaps that don't raise the cost are taken; worse ones pass with probability exp(-delta /
        // temperature), which lets the search climb out of local minima.
        if (delta <= 0 || uniforme(Caso) < std::exp(-static_cast<double>(delta) / temperatura)) {
            Aggiungi(entra);
            Togli(esce);
        }
        temperatura *= alfa;
        if (temperatura < tmin)
            temperatura = temperaturaIniziale;
    }
}

// Orbits don't overlap, so no block is listed twice and the length of the result is the weight of
// the orbits.
TCoperturaOrbite::TBlocchi TCoperturaOrbite::Espandi(const std::vector<std::int32_t>& orbite) const {
    TBlocchi blocchi;
    for (const std::int32_t o : orbite) {
        const std::vector<std::uint32_t> elementi = Blocchi->Elementi(static_cast<std::size_t>(o));
        blocchi.insert(blocchi.end(), elementi.begin(), elementi.end());
    }
    return blocchi;
}
