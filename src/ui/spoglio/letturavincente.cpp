/*
 * Reads the boxes' texts, has LeggiNumeri judge them and reports any refusal to the user.
 */
#include "ui/spoglio/letturavincente.h"

#include <QStringList>

#include "base/interazione.h"
#include "model/letturanumeri.h"
#include "ui/controlli/casselector.h"
#include "ui/controlli/editnum.h"

bool LeggiVincente(TCasSelector& caselle, TCombinazione& vincente, bool silenzioso) {
    QStringList testi;
    for (int i = 1; i <= caselle.TotaleNumeri(); ++i)
        testi << caselle.Casella(i)->text();
    // Read into a local first, so the caller's combination is untouched on failure.
    TCombinazione letta;
    const TEsitoLettura esito = LeggiNumeri(testi, TRegoleNumeri{true, 1, 20, false, false}, letta);
    if (!esito.Ok) {
        if (!silenzioso) {
            Interazione().Messaggio(esito.Messaggio);
            // esito.Casella counts from 0, Casella() from 1; outside the range, no box takes the
            // focus.
            if (esito.Casella >= 0 && esito.Casella < caselle.TotaleNumeri()) {
                TEditNum* box = caselle.Casella(esito.Casella + 1);
                box->setFocus();
                box->selectAll();
            }
        }
        return false;
    }
    vincente = letta;
    return true;
}
