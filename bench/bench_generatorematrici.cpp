/*
 * Measures how many search steps the matrix generator makes per second when it has to repair a
 * cover that lacks one block. The records of a matrix file become block masks, the full set is
 * handed over as the known cover, and the set without its last block is the one to work on. The
 * generator is prepared once and keeps its state from pass to pass, so each pass continues the
 * search where the previous one stopped.
 */
#include <benchmark/benchmark.h>

#include <QDir>

#include "matrici/generatorematrici.h"

// Steps per second of the point-exchange search on a shipped matrix with one block taken away,
// the state the long search spends its time in.
static void BM_Scambi(benchmark::State& state, TParametriMatrice parametri) {
    const QString file = QDir(QStringLiteral(WFL_MATRICI)).filePath(parametri.NomeFile());
    const std::optional<std::vector<TRecordMatrice>> record = LeggiRecordMatrice(file, nullptr);
    // At least two records are needed, so that one block is left after the last is taken away.
    if (!record || record->size() < 2) {
        state.SkipWithError("matrice mancante");
        return;
    }
    TGeneratoreMatrici::TBlocchi copertura;
    for (const TRecordMatrice& r : *record)
        copertura.push_back(*MascheraDaRecord(parametri, r));
    TGeneratoreMatrici generatore(parametri, 1);
    const TGeneratoreMatrici::TBlocchi lavoro(copertura.begin(), copertura.end() - 1);
    generatore.IniziaMiglioramento(copertura, lavoro);
    std::int64_t passi = 0;
    for (auto _ : state) {
        // PassiFatti keeps counting across passes, so only the difference belongs to this one.
        const std::int64_t prima = generatore.PassiFatti();
        generatore.ContinuaMiglioramento(0.2);
        passi += generatore.PassiFatti() - prima;
    }
    state.counters["passi"] = benchmark::Counter(static_cast<double>(passi), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_Scambi, ortogonale_N19F0G8, TParametriMatrice{19, 0, 8, 8})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_Scambi, ortogonale_N20F0G8, TParametriMatrice{20, 0, 8, 8})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_Scambi, ortogonale_N20F2G7, TParametriMatrice{20, 2, 7, 7})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_Scambi, ridotta_N19F0G8, TParametriMatrice{19, 0, 8, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

BENCHMARK_MAIN();
