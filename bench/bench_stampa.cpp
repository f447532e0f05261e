// Playslip printing at the size of a large shop job: 1,000 one-column playslips written to a PDF
// (the printer's own path, drawn straight at 1,200 dpi), and the same job recorded for the preview
// with every page then rendered once, as paging through the preview does.

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "formstampabollette.h"
#include "interazione.h"
#include "registratorepagine.h"
#include "sistema.h"
#include "taraturaschedine.h"

namespace {

constexpr int Schedine = 1000;

struct TLavoro {
    TStampantiElenco Stampanti{QStringList{QStringLiteral("Laser")}};
    T_TaraturaSchedine Taratura{Stampanti};
    TSistema Sistema;
    TFormStampaBollette Form{Taratura};

    explicit TLavoro(int consumo) {
        TCombinazione numeri;
        for (int n = 1; n <= 20; ++n)
            numeri.Aggiungi(static_cast<std::uint8_t>(n));
        Sistema.Cruciverba.InserisciNumeri(1, 1, numeri, TCombinazione(), false);
        Sistema.Cruciverba.Esplora();
        Sistema.NomeSistema = QStringLiteral("Banco.TSY");
        Taratura.Stampante().Consumo = consumo;
        Form.Sistema = &Sistema;
        for (int i = 0; i < Schedine; ++i) {
            T_Colonna c{};
            for (int j = 0; j < 10; ++j)
                c[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>((i + 2 * j) % 20 + 1);
            OrdinaColonna(c);
            Form.Colonne.AggiungiColonna(c);
        }
        Form.Opzioni.Cedolina = false;
        Form.ImpostaTutto();
    }
};

void BM_SchedinePdf(benchmark::State& state) {
    TLavoro lavoro(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("schedine.pdf"));
    for (auto _ : state)
        if (!lavoro.Form.StampaPdf(pdf))
            state.SkipWithError("PDF non scritto");
    state.counters["pagine"] = lavoro.Form.PagineStampate;
    state.counters["MB"] = QFileInfo(pdf).size() / 1e6;
}
BENCHMARK(BM_SchedinePdf)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SchedineRegistrate(benchmark::State& state) {
    TLavoro lavoro(2);
    TRegistratorePagine pagine;
    lavoro.Form.MostraAnteprima = [&](const TRegistratorePagine& p, const QString&) { pagine = p; };
    for (auto _ : state)
        if (!lavoro.Form.Stampa(true))
            state.SkipWithError("anteprima non riuscita");
    state.counters["pagine"] = pagine.NumeroPagine();
}
BENCHMARK(BM_SchedineRegistrate)->Unit(benchmark::kMillisecond)->Iterations(3);

// One page of the recorded job drawn for the preview at 100 % (about 800 x 1,170 pixels).
void BM_PaginaAnteprima(benchmark::State& state) {
    TLavoro lavoro(2);
    TRegistratorePagine pagine;
    lavoro.Form.MostraAnteprima = [&](const TRegistratorePagine& p, const QString&) { pagine = p; };
    lavoro.Form.Stampa(true);
    int i = 0;
    state.counters["larghezza"] = pagine.Immagine(0, 1.0).width();
    for (auto _ : state) {
        const QImage immagine = pagine.Immagine(i, 1.0);
        benchmark::DoNotOptimize(immagine.constBits());
        i = (i + 1) % pagine.NumeroPagine();
    }
}
BENCHMARK(BM_PaginaAnteprima)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
