#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

#include "app/contesto.h"
#include "app/opzioniavvio.h"
#include "base/traduzioniqt.h"
#include "ui/principale/programma.h"
#include "ui/servizi/interazioneqt.h"

namespace {

// TESSARA_MISURA_AVVIO=1 measures start-up: once the main window has been painted the program
// writes the time since main() began to standard error and ends.
std::function<void(QWidget*)> MisuraAvvio(const QElapsedTimer& orologio) {
    if (qEnvironmentVariableIsEmpty("TESSARA_MISURA_AVVIO"))
        return {};
    return [&orologio](QWidget*) {
        QCoreApplication::processEvents();
        QTextStream(stderr) << "avvio: " << orologio.elapsed() << " ms\n";
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    };
}

} // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer orologio;
    orologio.start();
    // "--version" and "--help" answer before any window exists, so they work without a display.
    QStringList parole;
    for (int i = 1; i < argc; ++i)
        parole << QString::fromLocal8Bit(argv[i]);
    const TOpzioniAvvio opzioni = AnalizzaOpzioniAvvio(parole);
    switch (opzioni.Azione) {
    case TAzioneAvvio::Versione:
        std::printf("%s\n", qPrintable(RigaVersione()));
        return 0;
    case TAzioneAvvio::Aiuto:
        std::fputs(qPrintable(UsoProgramma()), stdout);
        return 0;
    case TAzioneAvvio::Errore:
        std::fprintf(stderr, "Opzione sconosciuta: %s\n%s", qPrintable(opzioni.Errore),
                     qPrintable(UsoProgramma()));
        return 2;
    case TAzioneAvvio::Avvia:
        break;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessara WinForLife"));
    QTranslator traduzioniQt;
    InstallaTraduzioniQt(traduzioniQt);
    TInterazioneQt interazione;
    InstallaInterazione(&interazione);

    // Start-up changes the current folder; names typed in a terminal are relative to this one.
    const QStringList file = FileDaAprire(QApplication::arguments().mid(1), QDir::currentPath());
    int codice = 1;
    {
        TDepositoPortachiavi segreti;
        TContestoProcesso contesto(segreti);
        const TEsitoAvvio esito = contesto.Avvia(QApplication::applicationFilePath());
        if (!esito.Ok)
            Interazione().Messaggio(esito.Errore, TTipoMessaggio::Errore);
        else
            codice = EseguiFinestre(contesto, file, MisuraAvvio(orologio));
        // The windows are gone; the context now releases the configuration, the archive and the
        // system, then the reseller list and the translator.
    }
    InstallaInterazione(nullptr);
    return codice;
}
