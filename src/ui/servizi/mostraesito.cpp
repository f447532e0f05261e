/*
 * Reports a failed outcome through the interaction service; success stays silent.
 */
#include "ui/servizi/mostraesito.h"

#include "base/interazione.h"

bool MostraEsito(const TEsito& esito) {
    if (!esito)
        Interazione().Messaggio(esito.Errore, TTipoMessaggio::Errore);
    return esito.Ok;
}
