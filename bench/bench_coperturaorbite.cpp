#include <benchmark/benchmark.h>

#include "matrici/coperturaorbite.h"

// Setting up the orbit search on the largest line (the orbits of the blocks and of the subsets and
// which subset orbits each block orbit covers) and its greedy start, with no search time.
static void BM_CoperturaOrbite(benchmark::State& state, TParametriMatrice parametri, int fisse) {
    for (auto _ : state) {
        TCoperturaOrbite copertura(parametri, {fisse, 1}, 1);
        const TCoperturaOrbite::TBlocchi blocchi = copertura.Genera(0);
        if (blocchi.empty())
            state.SkipWithError("nessun disegno");
        benchmark::DoNotOptimize(blocchi.data());
    }
}
BENCHMARK_CAPTURE(BM_CoperturaOrbite, ortogonale_N20F0G8_Z20, TParametriMatrice{20, 0, 8, 8}, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CoperturaOrbite, ortogonale_N20F0G9_Z19, TParametriMatrice{20, 0, 9, 9}, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CoperturaOrbite, ridotta_N20F0G9_Z20, TParametriMatrice{20, 0, 9, 10}, 0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CoperturaOrbite, ridotta_N20F0G7_Z20, TParametriMatrice{20, 0, 7, 10}, 0)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
