#include <benchmark/benchmark.h>

#include "casuale.h"
#include "combinazione.h"
#include "cruciverba.h"

// The grid work that runs in loops: exploration after every edit and the filling that the
// best-distribution search repeats thousands of times.

namespace {

TCruciverba GrigliaPiena(std::uint8_t utilizzo) {
    TCruciverba g;
    g.UtilizzoCombinazioni = utilizzo;
    g.SetLarghezza(26);
    g.SetAltezza(26);
    TCombinazione pool;
    for (std::uint8_t n = 1; n <= 20; ++n)
        pool.Aggiungi(n);
    g.InserisciNumeri(1, 1, pool, TCombinazione(), false);
    return g;
}

constexpr std::uint8_t TutteLeLinee = 1 | 2 | 4 | 8;

} // namespace

static void BM_Esplora26x26(benchmark::State& state) {
    TCruciverba g = GrigliaPiena(TutteLeLinee);
    for (auto _ : state) {
        g.Esplora();
        benchmark::DoNotOptimize(g.Combinazioni.Count());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("explorations");
}
BENCHMARK(BM_Esplora26x26);

// A full 26 x 26 filling with every line played; a pool of 20 numbers cannot always fill
// such a grid greedily, so the figure counts attempts, successful or not.
static void BM_InserisciNumeri26x26(benchmark::State& state) {
    const bool casuale = state.range(0) != 0;
    TCruciverba g;
    g.UtilizzoCombinazioni = TutteLeLinee;
    g.SetLarghezza(26);
    g.SetAltezza(26);
    TCombinazione pool;
    for (std::uint8_t n = 1; n <= 20; ++n)
        pool.Aggiungi(n);
    GeneratoreCasuale().Inizializza(1);
    std::int64_t riuscite = 0;
    for (auto _ : state) {
        TCombinazione comb = pool;
        riuscite += g.InserisciNumeri(1, 1, comb, TCombinazione(), casuale) ? 1 : 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["riuscite"] = static_cast<double>(riuscite);
    state.SetLabel(casuale ? "fillings, random" : "fillings, fixed order");
}
BENCHMARK(BM_InserisciNumeri26x26)->Arg(0)->Arg(1);

static void BM_InserisciNumeri26x26RigheColonne(benchmark::State& state) {
    TCruciverba g;
    g.SetLarghezza(26);
    g.SetAltezza(26);
    TCombinazione pool;
    for (std::uint8_t n = 1; n <= 20; ++n)
        pool.Aggiungi(n);
    TCombinazione fisse;
    fisse.Aggiungi({3, 17});
    for (auto _ : state) {
        TCombinazione comb = pool;
        benchmark::DoNotOptimize(g.InserisciNumeri(1, 1, comb, fisse, true));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InserisciNumeri26x26RigheColonne);

BENCHMARK_MAIN();
