#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/contesto.h"
#include "base/cartelle.h"
#include "ui/principale/formprincipale.h"

// Start-up of the desktop program with an empty archive, on folders that already exist (the
// first run's copying of the shipped data is done once before the timings): the process-wide
// objects, then the main window made, shown and painted. The splash window's one-second pause
// comes on top of these figures.

namespace {

const QString Programma = QStringLiteral(WFL_PROGRAMMA "/tessara");

class TCartelle {
public:
    TCartelle() {
        ImpostaRadici({Dir.filePath(QStringLiteral("local")), Dir.filePath(QStringLiteral("roaming")),
                       Dir.filePath(QStringLiteral("documenti"))});
        QDir().mkpath(CartellaConcorsi());
        QFile archivio(Percorso(CartellaConcorsi(), QStringLiteral("EstrazioniWinForLifeC.dat")));
        archivio.open(QIODevice::WriteOnly);
    }
    ~TCartelle() { ImpostaRadici(RadiciStandard()); }

private:
    QTemporaryDir Dir;
};

void Avvia(TContestoProcesso& contesto) {
    const QString corrente = QDir::currentPath();
    contesto.Avvia(Programma);
    QDir::setCurrent(corrente);
}

} // namespace

static void BM_OggettiDelProcesso(benchmark::State& state) {
    TCartelle cartelle;
    TDepositoMemoria segreti;
    TStampantiElenco stampanti;
    {
        TContestoProcesso primo(segreti, stampanti);
        Avvia(primo);
    }
    for (auto _ : state) {
        TContestoProcesso contesto(segreti, stampanti);
        Avvia(contesto);
        benchmark::DoNotOptimize(contesto.Avviato());
    }
}
BENCHMARK(BM_OggettiDelProcesso)->Unit(benchmark::kMillisecond);

static void BM_FinestraPrincipale(benchmark::State& state) {
    TCartelle cartelle;
    TDepositoMemoria segreti;
    TStampantiElenco stampanti;
    TContestoProcesso contesto(segreti, stampanti);
    Avvia(contesto);
    for (auto _ : state) {
        TFormPrincipale finestra(contesto);
        finestra.resize(1280, 800);
        finestra.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(finestra.SezioneCorrente());
    }
}
BENCHMARK(BM_FinestraPrincipale)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
