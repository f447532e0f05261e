/*
 * Times the writing of a synthetic archive to bytes and the parsing of such bytes back into an
 * archive. Each case prepares its data before the timed loop, and the argument, 50000, sets both
 * the number of draws and the item rate. The loading case needs the bytes that Scrivi produces, so
 * it saves the archive once first.
 */
#include <benchmark/benchmark.h>

#include <QBuffer>

#include "archiviosintetico.h"

// Loading and saving a 50,000-draw archive (11 MB of 221-byte records), in memory so that the
// figures are the parsing and formatting, not the disk.

static void BM_SalvaArchivio(benchmark::State& state) {
    const TArchivio archivio = ArchivioSintetico(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new buffer on each pass, so that no write lands on the bytes of the one before.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(archivio.Scrivi(buffer));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * TEstrazione::DimensioneRecord);
}
BENCHMARK(BM_SalvaArchivio)->Arg(50000)->Unit(benchmark::kMillisecond);

static void BM_CaricaArchivio(benchmark::State& state) {
    const TArchivio archivio = ArchivioSintetico(static_cast<int>(state.range(0)));
    QBuffer scritto;
    scritto.open(QIODevice::WriteOnly);
    archivio.Scrivi(scritto);
    QByteArray byte = scritto.data();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TArchivio::Leggi(QByteArrayView(byte)).size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * byte.size());
}
BENCHMARK(BM_CaricaArchivio)->Arg(50000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
