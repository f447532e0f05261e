/*
 * Routes messages and questions to one process-wide service, falling back to the console while
 * none is installed.
 */
#include "base/interazione.h"

#include <cstdio>

namespace {

TInterazioneConsole& Console() {
    static TInterazioneConsole console;
    return console;
}

TInterazione* Installata = nullptr;

} // namespace

void TInterazione::Errore(const QString& testo, const QString& motivo) {
    Messaggio(motivo.isEmpty() ? testo : testo + QStringLiteral("\n") + motivo, TTipoMessaggio::Errore);
}

TInterazione& Interazione() {
    return Installata ? *Installata : Console();
}

// Keep the returned pointer to put the earlier service back. The installed object must outlive its
// use here.
TInterazione* InstallaInterazione(TInterazione* servizio) {
    TInterazione* precedente = Installata;
    Installata = servizio;
    return precedente;
}

void TInterazioneConsole::Messaggio(const QString& testo, TTipoMessaggio) {
    std::fprintf(stderr, "%s\n", testo.toLocal8Bit().constData());
}

// Yes/No questions get No; both sets that offer Cancel get Cancel.
TRisposta TInterazioneConsole::Domanda(const QString& testo, TPulsanti pulsanti) {
    std::fprintf(stderr, "%s\n", testo.toLocal8Bit().constData());
    return pulsanti == TPulsanti::SiNo ? TRisposta::No : TRisposta::Annulla;
}
