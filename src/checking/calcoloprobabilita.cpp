/*
 * Counts how a system's columns score over the full list of ten-number draws out of twenty.
 * Integral entries are first expanded into playable columns; Calcola then turns the columns into
 * bit-planes and lets workers take blocks of draws from a shared counter. Each worker adds into
 * its own TParziale, so only the block counter, the stop flag and the progress count are shared.
 * The partial sums are merged into Figure after the workers are joined, and only if the run was
 * not stopped.
 */
#include "checking/calcoloprobabilita.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <thread>

#include "checking/pianicolonne.h"
#include "model/cruciverba.h"

namespace {

using TNumeri = std::array<std::uint8_t, 10>;

// Draws per block: small enough for a lively progress and a prompt stop, large enough that
// handing out blocks costs nothing.
constexpr std::int32_t Blocco = 1024;

// Every draw of ten numbers out of 1..20, ascending numbers, in lexicographic order.
const std::vector<TNumeri>& TutteLeEstrazioni() {
    // Built on the first call and kept for the life of the program; Calcola fetches it before
    // starting its workers, which then only read it.
    static const std::vector<TNumeri> tutte = [] {
        std::vector<TNumeri> v;
        v.reserve(TProbabilita::Estrazioni);
        TNumeri c;
        for (std::size_t i = 0; i < c.size(); ++i)
            c[i] = static_cast<std::uint8_t>(i + 1);
        for (;;) {
            v.push_back(c);
            // The rightmost number that can still grow (position i holds at most 11 + i).
            std::size_t i = c.size();
            // From 1..9, 20 the last place is full (20 = 11 + 9), so i drops to 9; c[8] grows from
            // 9 to 10 and the tail restarts at 11, giving 1..8, 10, 11.
            while (i > 0 && c[i - 1] == 11 + (i - 1))
                --i;
            // All places are full only at 11..20, the last draw.
            if (i == 0)
                break;
            ++c[i - 1];
            for (std::size_t j = i; j < c.size(); ++j)
                c[j] = static_cast<std::uint8_t>(c[j - 1] + 1);
        }
        return v;
    }();
    return tutte;
}

// The sums of one worker.
struct TParziale {
    // 64 bits because this adds columns over draws: 20000 columns over 184756 draws already pass
    // the 32-bit range.
    std::array<std::int64_t, 11> Colonne{};
    std::array<std::int32_t, 11> AlmenoUna{};
    std::array<std::int32_t, 11> Migliore{};
    std::int32_t Vincita = 0;
    std::array<std::int32_t, 11> Presenti{};
    // Lowest best score seen for each count of system numbers drawn; 11, above any score, means
    // none seen yet.
    std::array<int, 11> Minimo{};

    TParziale() { Minimo.fill(11); }
};

// One bit per winning score, so a single AND tells whether a draw pays anything.
constexpr std::uint32_t PuntiVincentiMaschera = [] {
    std::uint32_t m = 0;
    for (int p : TProbabilita::PuntiVincenti)
        m |= 1u << p;
    return m;
}();

// Adds one draw to a worker's sums. `presenti`, the system numbers among the ten drawn, must be 0
// to 10 because it indexes the tables.
void Accumula(TParziale& s, const TConteggi& conteggi, int presenti) {
    std::uint32_t usciti = 0;
    for (std::size_t p = 0; p < conteggi.size(); ++p) {
        s.Colonne[p] += conteggi[p];
        if (conteggi[p] > 0) {
            ++s.AlmenoUna[p];
            usciti |= 1u << p;
        }
    }
    if (usciti == 0)
        return; // no columns at all
    // The highest set bit is the best score: scores 3 and 5 give 40, with 26 leading zeros, and 31
    // - 26 = 5. The count is undefined for 0, hence the return above.
    const int migliore = 31 - __builtin_clz(usciti);
    ++s.Migliore[static_cast<std::size_t>(migliore)];
    if (usciti & PuntiVincentiMaschera)
        ++s.Vincita;
    const auto h = static_cast<std::size_t>(presenti);
    ++s.Presenti[h];
    s.Minimo[h] = std::min(s.Minimo[h], migliore);
}

} // namespace

std::vector<TMaschera> TCalcoloProbabilita::ColonneGiocate(std::span<const TMaschera> voci) {
    std::vector<TMaschera> colonne;
    colonne.reserve(voci.size());
    for (TMaschera voce : voci) {
        voce &= 0x1ffffeu; // the numbers 1..20
        if (__builtin_popcount(voce) <= 10) {
            colonne.push_back(voce);
            continue;
        }
        // Every ten-number subset of the entry's numbers, in the order of their ranks.
        std::array<int, 14> numeri{};
        int k = 0;
        for (TMaschera m = voce; m != 0; m &= m - 1)
            numeri[static_cast<std::size_t>(k++)] = __builtin_ctz(m);
        std::array<std::uint32_t, 14> scelti{};
        for (std::size_t i = 0; i < 10; ++i)
            scelti[i] = 1;
        std::sort(scelti.begin(), scelti.begin() + k, std::greater<>());
        // prev_permutation must start from the largest arrangement, all ones first, to visit each
        // choice once. Eleven numbers give eleven columns: the first leaves out the highest
        // number, the last leaves out the lowest.
        do {
            TMaschera c = 0;
            for (std::size_t i = 0; i < static_cast<std::size_t>(k); ++i)
                if (scelti[i] != 0)
                    c |= TMaschera(1) << numeri[i];
            colonne.push_back(c);
        } while (std::prev_permutation(scelti.begin(), scelti.begin() + k));
    }
    return colonne;
}

TMaschera TCalcoloProbabilita::NumeriDelSistema(const TCruciverba& cruciverba) {
    TMaschera m = 0;
    for (const TCruciCombinazione& linea : cruciverba.Combinazioni)
        for (int i = 1; i <= linea.Comb.NumeroDiNumeri; ++i)
            if (const int n = linea.Comb.Numeri[static_cast<std::size_t>(i)]; n >= 1 && n <= 20)
                m |= TMaschera(1) << n;
    return m;
}

bool TCalcoloProbabilita::Calcola(std::span<const TMaschera> colonne, TMaschera numeri,
                                  const TProgresso& progresso, int thread) {
    // Cleared before anything else, so a stopped run leaves no figures of an earlier one.
    Figure = TProbabilita();
    const std::vector<TNumeri>& estrazioni = TutteLeEstrazioni();
    TPianiColonne piani;
    piani.Imposta(colonne);
    TMaschera numeriSistema = numeri & 0x1ffffeu;
    if (numeriSistema == 0)
        for (TMaschera c : colonne)
            numeriSistema |= c & 0x1ffffeu;

    // Rounded up so that the remainder gets a block: 184756 draws make 180 full blocks and one of
    // 436.
    const std::int32_t blocchi = (TProbabilita::Estrazioni + Blocco - 1) / Blocco;
    if (thread <= 0)
        thread = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // More threads than blocks would have nothing to do.
    thread = std::min(thread, blocchi);
    std::vector<TParziale> parziali(static_cast<std::size_t>(thread));
    std::atomic<std::int32_t> prossimo{0};
    std::int32_t fatte = 0;
    std::mutex blocco; // guards `fatte` and the progress calls

    const auto lavora = [&](TParziale& s) {
        TConteggi conteggi;
        for (;;) {
            // Checked between blocks only, so a block once begun is always finished and counted.
            // Relaxed order is enough because the flag publishes no other data.
            if (Stop.load(std::memory_order_relaxed))
                return;
            // The atomic increment gives each block to exactly one worker, and faster workers
            // simply take more of them.
            const std::int32_t b = prossimo.fetch_add(1);
            if (b >= blocchi)
                return;
            const std::int32_t inizio = b * Blocco;
            const std::int32_t fine = std::min(inizio + Blocco, TProbabilita::Estrazioni);
            for (std::int32_t i = inizio; i < fine; ++i) {
                const TNumeri& numeri = estrazioni[static_cast<std::size_t>(i)];
                piani.Conta(numeri, conteggi);
                TMaschera estratti = 0;
                for (std::uint8_t n : numeri)
                    estratti |= TMaschera(1) << n;
                Accumula(s, conteggi, __builtin_popcount(estratti & numeriSistema));
            }
            // Taken once per block, not per draw, so that workers seldom wait for each other; it
            // also keeps the progress calls from overlapping.
            const std::lock_guard<std::mutex> l(blocco);
            fatte += fine - inizio;
            if (progresso && !progresso(fatte, TProbabilita::Estrazioni))
                Stop = true;
        }
    };
    std::vector<std::thread> lavoratori;
    // Slot 0 is left for the calling thread, so `thread` counts the caller too.
    for (std::size_t t = 1; t < parziali.size(); ++t)
        lavoratori.emplace_back(lavora, std::ref(parziali[t]));
    lavora(parziali[0]);
    for (std::thread& t : lavoratori)
        t.join();

    // Reads and rearms the flag in one step, so the next run starts unstopped. A stop that comes
    // during the last block still makes the run return false, even though all draws were scored.
    const bool fermato = Stop.exchange(false);
    if (fermato)
        return false;

    Figure.NumeroColonne = static_cast<std::int32_t>(colonne.size());
    Figure.NumeriSistema = numeriSistema;
    for (const TParziale& s : parziali) {
        for (std::size_t p = 0; p < 11; ++p) {
            Figure.Righe[p].Colonne += s.Colonne[p];
            Figure.Righe[p].AlmenoUna += s.AlmenoUna[p];
            Figure.Righe[p].Migliore += s.Migliore[p];
            Figure.Presenti[p].Estrazioni += s.Presenti[p];
        }
        Figure.Vincita += s.Vincita;
    }
    for (std::size_t h = 0; h < 11; ++h) {
        int minimo = 11;
        for (const TParziale& s : parziali)
            minimo = std::min(minimo, s.Minimo[h]);
        // With no draws in the row the minimum would still be 11, so 0 is shown instead.
        Figure.Presenti[h].Minimo = Figure.Presenti[h].Estrazioni > 0 ? minimo : 0;
    }
    // The lowest score that is ever a draw's best is what each draw reaches: if some draws stop at
    // 6 and the others do better, the guarantee is 6.
    for (int p = 0; p <= 10; ++p)
        if (Figure.Righe[static_cast<std::size_t>(p)].Migliore > 0) {
            Figure.Garanzia = p;
            break;
        }
    return true;
}
