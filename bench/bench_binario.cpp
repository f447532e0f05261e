/*
 * Times 140,000 single-byte writes, and as many reads, through the binary writer and reader over
 * one memory buffer, counting each group of 14 bytes as one item.
 */
#include <benchmark/benchmark.h>

#include <QBuffer>

#include "base/binario.h"

// Reads and writes of the 14-byte column records that the biggest files are made of.
static void BM_ScritturaRecord(benchmark::State& state) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    for (auto _ : state) {
        // Without the rewind each pass would append another 140,000 bytes, and the growth of the
        // buffer would enter the figures.
        buffer.seek(0);
        TScrittoreBinario w(&buffer);
        for (int i = 0; i < 10000; ++i)
            for (int k = 0; k < 14; ++k)
                w.ScriviUInt8(static_cast<std::uint8_t>(k + i));
        benchmark::DoNotOptimize(w.Ok());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_ScritturaRecord);

static void BM_LetturaRecord(benchmark::State& state) {
    QByteArray dati(14 * 10000, '\x05');
    QBuffer buffer(&dati);
    buffer.open(QIODevice::ReadOnly);
    for (auto _ : state) {
        buffer.seek(0);
        TLettoreBinario r(&buffer);
        unsigned somma = 0;
        for (int i = 0; i < 10000; ++i)
            for (int k = 0; k < 14; ++k)
                somma += r.LeggiUInt8();
        // Handing over the sum, 140,000 x 5 = 700,000, keeps the compiler from dropping the reads.
        benchmark::DoNotOptimize(somma);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_LetturaRecord);

BENCHMARK_MAIN();
