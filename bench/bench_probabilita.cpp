#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "archiviosintetico.h"
#include "checking/analisistorica.h"
#include "checking/calcoloprobabilita.h"

// The exact odds of a 10,000-column system (every column against all 184,756 possible draws), with
// both cores and with one, and the historical check of the same columns against a 50,000-draw
// synthetic archive in the same run: the cost of one scored column-draw pair of each, compared.

namespace {

constexpr std::size_t Colonne = 10000;

const std::vector<TMaschera>& Sistema() {
    static const std::vector<TMaschera> colonne = [] {
        std::mt19937 caso(42);
        std::uniform_int_distribution<int> numero(1, 20);
        std::vector<TMaschera> c(Colonne);
        for (TMaschera& m : c) {
            m = 0;
            while (__builtin_popcount(m) < 10)
                m |= TMaschera(1) << numero(caso);
        }
        return c;
    }();
    return colonne;
}

const TArchivio& Archivio() {
    static const TArchivio archivio = ArchivioSintetico(50000, 20261214);
    return archivio;
}

void BM_Probabilita(benchmark::State& state) {
    TCalcoloProbabilita calcolo;
    const int thread = static_cast<int>(state.range(0));
    for (auto _ : state) {
        calcolo.Calcola(Sistema(), 0, {}, thread);
        benchmark::DoNotOptimize(calcolo.Risultato().Garanzia);
    }
    const double coppie = static_cast<double>(Colonne) * TProbabilita::Estrazioni;
    state.counters["coppie/s"] = benchmark::Counter(coppie, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Storico(benchmark::State& state) {
    TAnalisiStorica analisi;
    for (auto _ : state) {
        analisi.Elabora(Archivio(), Sistema(), false);
        benchmark::DoNotOptimize(analisi.Vincite.Totale);
    }
    const double coppie = static_cast<double>(Colonne) * static_cast<double>(Archivio().Estrazioni.size());
    state.counters["coppie/s"] = benchmark::Counter(coppie, benchmark::Counter::kIsIterationInvariantRate);
}

// Prints, after the usual table, the time of the odds and the cost of a pair against the check's.
class TRapporto : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const auto it = r.counters.find("coppie/s");
            if (it != r.counters.end() && r.iterations > 0)
                Misure[r.benchmark_name()] = {it->second.value,
                                              r.real_accumulated_time / static_cast<double>(r.iterations)};
        }
    }
    void Stampa() const {
        const auto storico = Misure.find("BM_Storico/real_time");
        if (storico == Misure.end())
            return;
        for (const auto& [nome, descrizione] :
             {std::pair<std::string, const char*>{"BM_Probabilita/0/real_time", ""},
              {"BM_Probabilita/1/real_time", ", 1 thread"}}) {
            const auto p = Misure.find(nome);
            if (p != Misure.end() && p->second.Coppie > 0)
                std::printf("probabilita 10000 colonne%s: %.3f s; per coppia / storico per coppia = %.2f\n",
                            descrizione, p->second.Secondi, storico->second.Coppie / p->second.Coppie);
        }
    }

private:
    struct TMisura {
        double Coppie = 0;  // pairs per second
        double Secondi = 0; // wall time of one run
    };
    std::map<std::string, TMisura> Misure;
};

} // namespace

// Argument 0: one thread per core.
BENCHMARK(BM_Probabilita)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Storico)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Archivio(); // built once, outside every timing
    Sistema();
    TRapporto rapporto;
    benchmark::RunSpecifiedBenchmarks(&rapporto);
    rapporto.Stampa();
    benchmark::Shutdown();
    return 0;
}
