#pragma once

#include <QList>

#include "model/cliente.h"

class TLettoreBinario;
class TScrittoreBinario;

// The participants of a system: either just their number or their names. The number divides the
// system's cost into shares.
class TListaSoci_Common {
public:
    virtual ~TListaSoci_Common() = default;

    QList<TCliente> Clienti; // the named participants
    qint32 NumeroSoci = 1;   // the number when they are not named
    bool UsaNomi = false;    // the named list counts

    // The block of the system file: the count of Clienti, their 324-byte records, NumeroSoci and
    // UsaNomi. Carica empties the list first, then keeps every record read whole; NumeroSoci and
    // UsaNomi change only when they were read. False when the block ended early.
    virtual bool Carica(TLettoreBinario& r);
    virtual void Salva(TScrittoreBinario& w) const;

    // No participants named, one participant.
    void Clear();
    qint32 NumeroDiSoci() const { return UsaNomi ? static_cast<qint32>(Clienti.size()) : NumeroSoci; }
};

// The list a system carries.
class TListaSoci : public TListaSoci_Common {};
