/*
 * Turns the answer to a save question into leave to go on: "Sì" depends on the save, "No" grants
 * it, "Annulla" refuses.
 */
#include "ui/servizi/confermasalvataggio.h"

#include "base/interazione.h"

QString DomandaSovrascrivi() {
    return QStringLiteral("Il file esiste gia. Vuoi sovrascriverlo ? ");
}

bool ConfermaSalvataggio(const QString& domanda, bool annullabile, const std::function<bool()>& salva) {
    const TRisposta r =
        Interazione().Domanda(domanda, annullabile ? TPulsanti::SiNoAnnulla : TPulsanti::SiNo);
    if (r == TRisposta::Si)
        return salva();
    return r != TRisposta::Annulla;
}
