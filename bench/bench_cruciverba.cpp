#include <benchmark/benchmark.h>

#include "model/casuale.h"
#include "model/combinazione.h"
#include "model/cruciverba.h"

// The grid work that runs in loops: exploration after every edit and the filling that the
// best-distribution search repeats thousands of times.

namespace {

constexpr std::uint8_t TutteLeLinee = 1 | 2 | 4 | 8;

TCombinazione DaUnoA(int n) {
    TCombinazione c;
    for (int i = 1; i <= n; ++i)
        c.Aggiungi(static_cast<std::uint8_t>(i));
    return c;
}

TCruciverba Griglia(int lato, std::uint8_t utilizzo) {
    TCruciverba g;
    g.UtilizzoCombinazioni = utilizzo;
    g.SetLarghezza(lato);
    g.SetAltezza(lato);
    return g;
}

// A 26 x 26 grid of rows, columns and all diagonals needs far more than 20 numbers to be filled
// without repeats; a pool of 100 (the combination's capacity) lets every filling visit all 676
// cells, so this is the full cost of one filling.
void Riempimento(benchmark::State& state, int lato, std::uint8_t utilizzo, int numeri,
                 const TCombinazione& fisse) {
    const bool casuale = state.range(0) != 0;
    TCruciverba g = Griglia(lato, utilizzo);
    const TCombinazione pool = DaUnoA(numeri);
    GeneratoreCasuale().Inizializza(1);
    std::int64_t riuscite = 0;
    for (auto _ : state) {
        TCombinazione comb = pool;
        riuscite += g.InserisciNumeri(1, 1, comb, fisse, casuale) ? 1 : 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["riuscite_%"] =
        100.0 * static_cast<double>(riuscite) / static_cast<double>(state.iterations());
    state.SetLabel(casuale ? "fillings, random" : "fillings, fixed order");
}

} // namespace

static void BM_Esplora26x26(benchmark::State& state) {
    TCruciverba g = Griglia(26, TutteLeLinee);
    TCombinazione pool = DaUnoA(100);
    g.InserisciNumeri(1, 1, pool, TCombinazione(), false);
    for (auto _ : state) {
        g.Esplora();
        benchmark::DoNotOptimize(g.Combinazioni.Count());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("explorations, 118 lines");
}
BENCHMARK(BM_Esplora26x26);

static void BM_InserisciNumeri26x26TutteLeLinee(benchmark::State& state) {
    Riempimento(state, 26, TutteLeLinee, 100, TCombinazione());
}
BENCHMARK(BM_InserisciNumeri26x26TutteLeLinee)->Arg(0)->Arg(1);

// A grid as the game plays it: 14 x 14, rows and columns, the 20 numbers with two of them fixed.
static void BM_InserisciNumeri14x14(benchmark::State& state) {
    TCombinazione fisse;
    fisse.Aggiungi({3, 17});
    Riempimento(state, 14, 1 | 2, 20, fisse);
}
BENCHMARK(BM_InserisciNumeri14x14)->Arg(0)->Arg(1);

BENCHMARK_MAIN();
