#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <functional>
#include <map>

#include "base/traduzioniqt.h"
#include "base/valoriprocesso.h"
#include "cli/applicazionecli.h"
#include "cli/comandi.h"
#include "cli/comandomatrici.h"
#include "cli/fonti.h"
#include "cli/uscita.h"
#include "model/matriciiniziali.h"

namespace {

const char* const Uso =
    "Uso: tessara-cli COMANDO [opzioni] [--json]\n"
    "\n"
    "Comandi:\n"
    "  colonne SISTEMA.TSY [--matrici DIR]                     colonne sviluppate, in ordine\n"
    "  costo SISTEMA.TSY [--matrici DIR] [--schedina 1..4]     costo del sistema\n"
    "  spoglio SISTEMA.TSY --vincente \"n1 ... n10\" [--matrici DIR]\n"
    "                                                          colonne per punteggio\n"
    "  storico SISTEMA.TSY --archivio FILE [--matrici DIR] [--dettaglio] [--xlsx OUT.xlsx]\n"
    "                                                          spoglio storico sull'archivio\n"
    "  sistemi --vincente \"n1 ... n10\" FILE...                spoglio di piu' sistemi\n"
    "  numeri --archivio FILE                                  analisi dei 20 numeri\n"
    "  integrali                                               tabella dei sistemi integrali\n"
    "  stampa SISTEMA.TSY --pdf FILE [opzioni]                 schedine in PDF (stampa --help)\n"
    "  prospetto SISTEMA.TSY --pdf FILE [opzioni]              prospetto e cedole in PDF (prospetto --help)\n"
    "  genera SISTEMA.TSY --quanti N --numeri Q (--pdf FILE | --memorizza DIR)\n"
    "                                                          sistemi automatici (genera --help)\n"
    "  distribuzione SISTEMA.TSY --archivio FILE --tentativi N [opzioni]\n"
    "                                                          ricerca della distribuzione migliore\n"
    "  probabilita SISTEMA.TSY [--matrici DIR] [--archivio FILE]\n"
    "                                                          probabilita' esatte e garanzia del sistema\n"
    "  archivio COMANDO         archivio delle estrazioni (esporta, importa, aggiorna)\n"
    "  matrici COMANDO          matrici di riduzione (verifica, genera, importa, rapporto)\n"
    "  --help                                                  questo aiuto\n"
    "  --version                                               versione del programma\n"
    "\n"
    "Con --json l'uscita e' in JSON. Codici di uscita: 0 riuscito, 1 errore, 2 uso errato.\n";

} // namespace

int main(int argc, char* argv[]) {
    const auto app = ApplicazioneCli(argc, argv);
    QTranslator traduzioniQt;
    InstallaTraduzioniQt(traduzioniQt);
    // Matrices missing from the user's folder come from the installation, as for the desktop program.
    ImpostaCartellaMatriciProgramma(MatriciInstallate(QCoreApplication::applicationFilePath()));
    const QStringList argomenti = QCoreApplication::arguments().mid(1);
    if (argomenti.isEmpty()) {
        std::fputs(Uso, stderr);
        return UscitaUso;
    }
    const QString comando = argomenti.first();
    const QStringList resto = argomenti.mid(1);
    if (comando == u"--help" || comando == u"-h") {
        std::fputs(Uso, stdout);
        return UscitaOk;
    }
    if (comando == u"--version") {
        std::printf("tessara-cli %s\n", qPrintable(VersioneProgramma()));
        return UscitaOk;
    }
    const std::map<QString, std::function<int(const QStringList&)>> comandi = {
        {QStringLiteral("colonne"), ComandoColonne},
        {QStringLiteral("costo"), ComandoCosto},
        {QStringLiteral("spoglio"), ComandoSpoglio},
        {QStringLiteral("storico"), ComandoStorico},
        {QStringLiteral("sistemi"), ComandoSistemi},
        {QStringLiteral("integrali"), ComandoIntegrali},
        {QStringLiteral("matrici"), ComandoMatrici},
        {QStringLiteral("numeri"), ComandoNumeri},
        {QStringLiteral("stampa"), ComandoStampa},
        {QStringLiteral("prospetto"), ComandoProspetto},
        {QStringLiteral("genera"), ComandoGenera},
        {QStringLiteral("distribuzione"), ComandoDistribuzione},
        {QStringLiteral("archivio"), ComandoArchivio},
        {QStringLiteral("probabilita"), ComandoProbabilita},
    };
    const auto trovato = comandi.find(comando);
    if (trovato == comandi.end()) {
        std::fprintf(stderr, "Comando sconosciuto: %s\n", qPrintable(comando));
        std::fputs(Uso, stderr);
        return UscitaUso;
    }
    return trovato->second(resto);
}
