/*
 * Adds up the plays in one pass and judges the balance in cents.
 */
#include "records/riepilogoagenda.h"

#include <QtGlobal>

bool TRiepilogoAgenda::InPerdita() const {
    // 0.1 + 0.2 spent and 0.3 won both give 30: no loss.
    return qRound64(Vincita * 100) < qRound64(Spesa * 100);
}

TRiepilogoAgenda TRiepilogoAgenda::Calcola(const QList<TGiocataInAgenda>& giocate) {
    TRiepilogoAgenda r;
    for (const TGiocataInAgenda& g : giocate) {
        r.Spesa += g.Costo;
        r.Vincita += g.Vincita;
        ++r.Giocate;
        if (g.Vincita > 0)
            ++r.GiocateVincenti;
    }
    return r;
}
