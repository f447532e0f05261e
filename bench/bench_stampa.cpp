// Playslip printing at the size of a large shop job: 1,000 one-column playslips written to a PDF
// (the printer's own path, drawn straight at 1,200 dpi), and the same job recorded for the preview
// with every page then rendered once, as paging through the preview does. Then the long jobs that
// go through the page recorder: a 100,000-column listing and a summary sheet followed by its
// listing, written to a PDF, with the time per page and the peak memory of the job.

#include <benchmark/benchmark.h>

#include <chrono>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "base/interazione.h"
#include "model/sistema.h"
#include "printing/formstampabollette.h"
#include "printing/registratorepagine.h"
#include "printing/stampaprospetto.h"
#include "printing/taraturaschedine.h"

namespace {

constexpr int Schedine = 1000;

// A 10 x 10 crossword with the numbers 1..20 and `colonne` columns of ten numbers made by a
// fixed rule (`passo` apart), ready to print.
struct TLavoro {
    TStampantiElenco Stampanti{QStringList{QStringLiteral("Laser")}};
    T_TaraturaSchedine Taratura{Stampanti};
    TSistema Sistema;
    TFormStampaBollette Form{Taratura};

    TLavoro(int colonne, int moltiplicatore, int passo) {
        TCombinazione numeri;
        for (int n = 1; n <= 20; ++n)
            numeri.Aggiungi(static_cast<std::uint8_t>(n));
        Sistema.Cruciverba.InserisciNumeri(1, 1, numeri, TCombinazione(), false);
        Sistema.Cruciverba.Esplora();
        Sistema.NomeSistema = QStringLiteral("Banco.TSY");
        Form.Sistema = &Sistema;
        for (int i = 0; i < colonne; ++i) {
            T_Colonna c{};
            for (int j = 0; j < 10; ++j)
                c[static_cast<std::size_t>(j)] =
                    static_cast<std::uint8_t>((i * moltiplicatore + passo * j) % 20 + 1);
            OrdinaColonna(c);
            Form.Colonne.AggiungiColonna(c);
        }
        Form.Opzioni.Cedolina = false;
        Form.ImpostaTutto();
    }
    // The playslip job of the first benchmarks, with the given ink use.
    explicit TLavoro(int consumo) : TLavoro(Schedine, 1, 2) { Taratura.Stampante().Consumo = consumo; }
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

// Peak resident memory of the process, in MB, since the last reset: the kernel's high-water mark
// is set back to the current size by writing 5 to clear_refs.
void AzzeraPicco() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}
double PiccoMB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (riga.startsWith("VmHWM:"))
            return riga.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// A system of `colonne` columns of ten numbers, listed `perBlocco` (1 or 5) to a block.
struct TLungo : TLavoro {
    TLungo(int colonne, int perBlocco) : TLavoro(colonne, 7, 3) {
        Form.Opzioni.Tabulato = true;
        Form.Opzioni.TipoSchedina = perBlocco == 1 ? 1 : 3;
        Form.Opzioni.ColonnePerSchedina = perBlocco;
        Form.ImpostaTutto();
    }
};

void Misura(benchmark::State& state, int pagine, double secondi) {
    state.counters["pagine"] = pagine;
    state.counters["ms_per_pagina"] = pagine > 0 ? secondi * 1000 / pagine : 0;
    state.counters["picco_MB"] = PiccoMB();
}

void BM_TabulatoLungoPdf(benchmark::State& state) {
    TLungo lavoro(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("tabulato.pdf"));
    double secondi = 0;
    for (auto _ : state) {
        AzzeraPicco();
        const auto inizio = std::chrono::steady_clock::now();
        if (!lavoro.Form.StampaPdf(pdf))
            state.SkipWithError("PDF non scritto");
        secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    }
    Misura(state, lavoro.Form.PagineStampate, secondi);
    state.counters["MB_pdf"] = QFileInfo(pdf).size() / 1e6;
}
BENCHMARK(BM_TabulatoLungoPdf)
    ->Args({100000, 1})
    ->Args({100000, 5})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_ProspettoConTabulatoPdf(benchmark::State& state) {
    TLungo lavoro(static_cast<int>(state.range(0)), 1);
    TStampaProspetto prospetto(lavoro.Sistema, lavoro.Form);
    prospetto.Opzioni.Tabulato = true;
    prospetto.Opzioni.Copie = 1;
    prospetto.Opzioni.CopiaPerPartecipante = false;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("prospetto.pdf"));
    double secondi = 0;
    for (auto _ : state) {
        AzzeraPicco();
        const auto inizio = std::chrono::steady_clock::now();
        if (!prospetto.StampaPdf(pdf))
            state.SkipWithError("PDF non scritto");
        secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    }
    Misura(state, prospetto.PagineStampate, secondi);
}
BENCHMARK(BM_ProspettoConTabulatoPdf)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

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
