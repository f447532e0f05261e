/*
 * Times the life of a column list: filled entry by entry, written to memory, read back, and
 * produced by developing a grid. The first three cases share one generator of made-up columns, so
 * they work on the same entries for the same argument. The last case writes its own matrix file to
 * a temporary folder and passes that folder to SviluppaColonne, so the file has to be complete
 * before the loop starts.
 */
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/gestorelistacolonne.h"
#include "model/sistema.h"

// Column lists: appending, writing and reading 100,000 entries, and building the entries of a
// grid whose reduced lines give tens of thousands of columns.

namespace {

T_GestoreListaColonne Lista(int n) {
    T_GestoreListaColonne l;
    for (int i = 0; i < n; ++i) {
        T_Colonna c{};
        // Steps of 3 modulo 20 give ten different numbers, since 3 and 20 share no factor: i = 0
        // gives 1, 4, 7, 10, 13, 16, 19, 2, 5, 8. They are left unsorted, and the columns repeat
        // after every 20 values of i.
        for (int k = 0; k < 10; ++k)
            c[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(1 + (i + k * 3) % 20);
        l.AggiungiColonna(c);
    }
    return l;
}

} // namespace

static void BM_AggiungiColonne(benchmark::State& state) {
    // The list is built anew on each pass, so the time includes computing the numbers and freeing
    // the list.
    for (auto _ : state)
        benchmark::DoNotOptimize(Lista(static_cast<int>(state.range(0))).NumeroDiColonne());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AggiungiColonne)->Arg(100000)->Unit(benchmark::kMillisecond);

static void BM_ScriviColonne(benchmark::State& state) {
    const T_GestoreListaColonne l = Lista(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(l.ScriviColonne(b));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScriviColonne)->Arg(100000)->Unit(benchmark::kMillisecond);

static void BM_LeggiColonne(benchmark::State& state) {
    const T_GestoreListaColonne l = Lista(static_cast<int>(state.range(0)));
    QBuffer scritto;
    scritto.open(QIODevice::WriteOnly);
    l.ScriviColonne(scritto);
    QByteArray byte = scritto.data();
    T_GestoreListaColonne letta;
    for (auto _ : state) {
        QBuffer b(&byte);
        b.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(letta.CaricaDaFile(b));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LeggiColonne)->Arg(100000)->Unit(benchmark::kMillisecond);

// A 20 x 20 grid of rows and columns (40 lines of 20), each line reduced through a synthetic
// 1,000-record matrix: 40,000 entries.
static void BM_SviluppaColonne(benchmark::State& state) {
    QTemporaryDir dir;
    // Ten bytes a record, each a number from 1 to 20: record 0 holds the odd numbers 1 to 19,
    // record 1 the even ones 2 to 20.
    QByteArray matrice;
    for (int r = 0; r < 1000; ++r)
        for (int k = 0; k < 10; ++k)
            matrice.append(static_cast<char>(1 + (r + k * 2) % 20));
    QFile f(dir.filePath(QStringLiteral("N20F0G8V1E10L10.Cmb")));
    f.open(QIODevice::WriteOnly);
    f.write(matrice);
    // Closing flushes the 10,000 bytes to disk, where SviluppaColonne can find them through the
    // folder.
    f.close();

    TSistema s;
    s.Cruciverba.SetLarghezza(20);
    s.Cruciverba.SetAltezza(20);
    // A Latin square: every row and column holds the twenty numbers once.
    for (int x = 1; x <= 20; ++x)
        for (int y = 1; y <= 20; ++y)
            s.Cruciverba.Caselle(x, y).Numero = static_cast<std::uint8_t>(1 + (x + y) % 20);
    s.Elaborazione.Data.Preset = true;
    s.Elaborazione.Data.Ridotto = true;
    // The same 8 as in the G8 of the file name above.
    s.Elaborazione.Data.GaranziaRid = 8;
    T_GestoreListaColonne colonne;
    for (auto _ : state)
        benchmark::DoNotOptimize(s.SviluppaColonne(colonne, dir.path()).Ok);
    // Read after the loop, because the list is empty until the grid has been developed.
    state.counters["colonne"] = colonne.NumeroDiColonne();
    state.SetItemsProcessed(state.iterations() * colonne.NumeroDiColonne());
}
BENCHMARK(BM_SviluppaColonne)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
