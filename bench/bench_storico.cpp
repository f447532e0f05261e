#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "analisistorica.h"
#include "archiviosintetico.h"

// Column-draw scores per second of the historical check against a 50,000-draw synthetic archive,
// and the bare population-count loop over the same data: the ratio between the two is how close
// the check comes to the practical limit.

namespace {

const TArchivio& Archivio() {
    static const TArchivio archivio = ArchivioSintetico(50000, 20261213);
    return archivio;
}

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
    const double punteggi = static_cast<double>(colonne.size()) * static_cast<double>(Archivio().Estrazioni.size());
    state.counters["punteggi/s"] = benchmark::Counter(punteggi, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PopcountNudo(benchmark::State& state) {
    const auto colonne = Colonne(static_cast<std::size_t>(state.range(0)));
    std::vector<TMaschera> estrazioni;
    for (const TEstrazione& e : Archivio().Estrazioni)
        estrazioni.push_back(e.Maschera());
    for (auto _ : state) {
        std::uint64_t somma = 0;
        for (TMaschera d : estrazioni)
            somma += SommaPunti(colonne, d);
        benchmark::DoNotOptimize(somma);
    }
    const double punteggi = static_cast<double>(colonne.size()) * static_cast<double>(estrazioni.size());
    state.counters["punteggi/s"] = benchmark::Counter(punteggi, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_Storico)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PopcountNudo)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Prints, after the usual table, the ratio of the check's rate to the bare loop's for each size.
class TRapporto : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const auto it = r.counters.find("punteggi/s");
            if (it != r.counters.end())
                Tassi[r.benchmark_name()] = it->second.value;
        }
    }
    void Stampa() const {
        for (const char* n : {"1000", "10000", "100000"}) {
            const auto s = Tassi.find(std::string("BM_Storico/") + n);
            const auto p = Tassi.find(std::string("BM_PopcountNudo/") + n);
            if (s != Tassi.end() && p != Tassi.end() && p->second > 0)
                std::printf("colonne %-7s storico/popcount nudo = %.2f\n", n, s->second / p->second);
        }
    }

private:
    std::map<std::string, double> Tassi;
};

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Archivio(); // built once, outside every timing
    TRapporto rapporto;
    benchmark::RunSpecifiedBenchmarks(&rapporto);
    rapporto.Stampa();
    benchmark::Shutdown();
    return 0;
}
