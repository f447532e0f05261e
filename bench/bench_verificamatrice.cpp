/*
 * Times VerificaFileMatrice on four matrix files, opening the file by path again on each pass, and
 * reports an error in place of a time when a matrix does not pass.
 */
#include <benchmark/benchmark.h>

#include <QDir>

#include "model/verificamatrice.h"

// The exhaustive check of the largest shipped matrices, file reading included.
static void BM_VerificaMatrice(benchmark::State& state, const char* nome) {
    // WFL_MATRICI has to be defined by the build as a string literal, since QStringLiteral accepts
    // nothing else.
    const QString file = QDir(QStringLiteral(WFL_MATRICI)).filePath(QString::fromLatin1(nome));
    for (auto _ : state) {
        const TEsitoVerifica esito = VerificaFileMatrice(file);
        if (!esito.Valida())
            state.SkipWithError("matrice non valida");
        benchmark::DoNotOptimize(esito.Scoperti);
    }
}
BENCHMARK_CAPTURE(BM_VerificaMatrice, ortogonale_N20F0G9, "N20F0G9V1E9L10.Cmb")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VerificaMatrice, ortogonale_N20F0G7, "N20F0G7V1E7L10.Cmb")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VerificaMatrice, ridotta_N20F0G9, "N20F0G9V1E10L10.Cmb")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_VerificaMatrice, ridotta_N20F0G7, "N20F0G7V1E10L10.Cmb")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
