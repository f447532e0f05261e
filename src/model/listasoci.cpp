/*
 * Stores the participants as one block whose fields have no tags, so Salva and Carica must keep
 * the same order.
 */
#include "model/listasoci.h"

#include "base/binario.h"

void TListaSoci_Common::Clear() {
    Clienti.clear();
    NumeroSoci = 1;
    UsaNomi = false;
}

void TListaSoci_Common::Salva(TScrittoreBinario& w) const {
    w.ScriviInt32(static_cast<qint32>(Clienti.size()));
    for (const TCliente& c : Clienti)
        c.Salva(w);
    w.ScriviInt32(NumeroSoci);
    w.ScriviBool(UsaNomi);
}

bool TListaSoci_Common::Carica(TLettoreBinario& r) {
    Clienti.clear();
    // A zero or negative count reads no record, and the two fields that follow are still expected.
    const qint32 n = r.LeggiInt32();
    // One record at a time: a count larger than the file allocates nothing.
    for (qint32 i = 0; i < n; ++i) {
        TCliente c;
        if (!c.Carica(r))
            return false;
        Clienti.append(c);
    }
    const qint32 numero = r.LeggiInt32();
    const bool usaNomi = r.LeggiBool();
    if (r.Corto())
        return false;
    NumeroSoci = numero;
    UsaNomi = usaNomi;
    return true;
}
