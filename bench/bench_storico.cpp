/*
 * Compares the speed of the historical check with a plain counting loop, and that of the
 * distribution search with one thread and with two. The cases share one archive and publish their
 * speeds as named counters. The reporter collects those counters while the table is printed, under
 * the full benchmark name, and Stampa turns them into ratios after the runs. The names and counter
 * labels therefore have to match between the registrations, the cases and the reporter.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "archiviosintetico.h"
#include "checking/analisistorica.h"
#include "checking/ricercadistribuzione.h"
#include "model/sistema.h"

// Column-draw scores per second of the historical check against a 50,000-draw synthetic archive,
// and the bare population-count loop over the same data (one population count per column and
// draw): the ratio between the two is how far the bit-plane engine goes past that loop.
// Then the best-distribution search's attempts per second on a system of about 500 columns over
// the same archive, with one worker thread and with two.

namespace {

// A local static, built on the first call and shared by the cases; main makes that call early so
// that no case pays for it.
const TArchivio& Archivio() {
    static const TArchivio archivio = ArchivioSintetico(50000, 20261213);
    return archivio;
}

// Makes random columns of ten different numbers, number n being bit n, so bit 0 stays clear. A
// number drawn twice sets the same bit again and leaves the count as it was, so the loop goes on
// until ten bits are set. The fixed seed gives both cases the same columns for the same size.
std::vector<TMaschera> Colonne(std::size_t quante) {
    std::mt19937 caso(42);
    std::uniform_int_distribution<int> numero(1, 20);
    std::vector<TMaschera> colonne(quante);
    for (TMaschera& m : colonne) {
        m = 0;
        while (__builtin_popcount(m) < 10)
            m |= TMaschera(1) << numero(caso);
    }
    return colonne;
}

void BM_Storico(benchmark::State& state) {
    const auto colonne = Colonne(static_cast<std::size_t>(state.range(0)));
    TAnalisiStorica analisi;
    for (auto _ : state) {
        analisi.Elabora(Archivio(), colonne, false);
        benchmark::DoNotOptimize(analisi.Vincite.Totale);
    }
    // The scores of one pass: 1,000 columns against 50,000 draws make 50 million. The counter flag
    // multiplies them by the number of passes and divides by the time.
    const double punteggi =
        static_cast<double>(colonne.size()) * static_cast<double>(Archivio().Estrazioni.size());
    state.counters["punteggi/s"] =
        benchmark::Counter(punteggi, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PopcountNudo(benchmark::State& state) {
    const auto colonne = Colonne(static_cast<std::size_t>(state.range(0)));
    // The masks are taken out before the loop, so that it times the counting alone.
    std::vector<TMaschera> estrazioni;
    for (const TEstrazione& e : Archivio().Estrazioni)
        estrazioni.push_back(e.Maschera());
    for (auto _ : state) {
        // 64 bits are needed: 100,000 columns by 50,000 draws at up to 10 points each could reach
        // 50 billion.
        std::uint64_t somma = 0;
        for (TMaschera d : estrazioni)
            somma += SommaPunti(colonne, d);
        benchmark::DoNotOptimize(somma);
    }
    const double punteggi = static_cast<double>(colonne.size()) * static_cast<double>(estrazioni.size());
    state.counters["punteggi/s"] =
        benchmark::Counter(punteggi, benchmark::Counter::kIsIterationInvariantRate);
}

// 12 rows of 14 cells, rows only, each reduced with guarantee 9 (10 drawn): 12 x 43 = 516 columns.
const TSistema& Sistema500() {
    static const TSistema sistema = [] {
        TSistema s;
        TCruciverba& c = s.Cruciverba;
        c.SetLarghezza(14);
        c.SetAltezza(12);
        c.UtilizzoCombinazioni = TCruciverba::UsaRighe;
        // Comes after the size and the kind of lines are set, so that the exploration works on the
        // 12 rows.
        c.Esplora();
        TCombinazione numeri;
        // The count is raised before it is used as an index, so from a count of 0 the numbers go
        // into places 1 to 20 and place 0 is left alone.
        for (int n = 1; n <= 20; ++n)
            numeri.Numeri[static_cast<std::size_t>(++numeri.NumeroDiNumeri)] = static_cast<std::int16_t>(n);
        c.InserisciNumeri(1, 1, numeri, TCombinazione(), false);
        s.Elaborazione.Data.Preset = true;
        s.Elaborazione.Data.Ridotto = true;
        s.Elaborazione.Data.GaranziaRid = 9;
        return s;
    }();
    return sistema;
}

// Runs 48 attempts a pass from the same seed, whatever the number of threads, so that the two
// rates compare like with like.
void BM_Ricerca(benchmark::State& state) {
    TRicercaDistribuzione ricerca;
    TRicercaDistribuzione::TParametri parametri;
    parametri.Tentativi = 48;
    parametri.Seme = 1;
    parametri.Thread = static_cast<int>(state.range(0));
    int colonne = 0;
    for (auto _ : state) {
        const TEsito esito = ricerca.Esegui(Sistema500(), Archivio(), QStringLiteral(WFL_MATRICI), parametri);
        // With no successful attempt there is no result to read. SkipWithError does not leave a
        // range-for loop by itself, hence the break.
        if (!esito || ricerca.Riusciti() == 0) {
            state.SkipWithError(qPrintable(esito.Errore));
            break;
        }
        colonne = ricerca.Risultato().Analisi.NumeroColonne;
    }
    state.counters["colonne"] = colonne;
    state.counters["tentativi/s"] =
        benchmark::Counter(parametri.Tentativi, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

// The work is done by worker threads, which the main thread's CPU time would miss, so wall time is
// used. It also adds "/real_time" to the names, which Stampa relies on.
BENCHMARK(BM_Ricerca)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Storico)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopcountNudo)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Prints, after the usual table, the ratio of the check's rate to the bare loop's for each size.
class TRapporto : public benchmark::ConsoleReporter {
public:
    // Keeps the usual table by calling the base class first, then stores whichever of the two
    // rates a run carries. A second report under the same name replaces the first.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            for (const char* contatore : {"punteggi/s", "tentativi/s"}) {
                const auto it = r.counters.find(contatore);
                if (it != r.counters.end())
                    Tassi[r.benchmark_name()] = it->second.value;
            }
        }
    }
    // A pair is printed only when both of its rates were collected, so a run limited by a filter
    // simply leaves out the others.
    void Stampa() const {
        for (const char* n : {"1000", "10000", "100000"}) {
            const auto s = Tassi.find(std::string("BM_Storico/") + n);
            const auto p = Tassi.find(std::string("BM_PopcountNudo/") + n);
            if (s != Tassi.end() && p != Tassi.end() && p->second > 0)
                std::printf("colonne %-7s storico/popcount nudo = %.2f\n", n, s->second / p->second);
        }
        const auto uno = Tassi.find("BM_Ricerca/1/real_time");
        const auto due = Tassi.find("BM_Ricerca/2/real_time");
        if (uno != Tassi.end() && due != Tassi.end() && uno->second > 0)
            std::printf("ricerca 500 colonne: tentativi/s 1 thread = %.1f, 2 thread = %.1f, 2/1 = %.2f\n",
                        uno->second, due->second, due->second / uno->second);
    }

private:
    std::map<std::string, double> Tassi;
};

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Archivio(); // built once, outside every timing
    TRapporto rapporto;
    benchmark::RunSpecifiedBenchmarks(&rapporto);
    // Has to follow the runs, which fill the rates it reads.
    rapporto.Stampa();
    benchmark::Shutdown();
    return 0;
}
