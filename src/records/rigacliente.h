#pragma once

#include <QString>

#include "model/cliente.h"

// One row of the customer register. The register keeps longer texts than a participant does:
// a row copied into a TCliente has each text cut to 80 characters.
struct TRigaCliente {
    static constexpr int LunghezzaNome = 50;
    static constexpr int LunghezzaTelefono = 20;
    static constexpr int LunghezzaIndirizzo = 90;
    static constexpr int LunghezzaNote = 255;

    qint64 Id = 0; // the register's key; 0 for a row not yet stored
    QString Nome;
    QString Telefono;
    QString Indirizzo;
    QString Note;

    // The same row with every text cut to its limit.
    TRigaCliente Limitata() const;
    bool Vuota() const;
    TCliente ComeCliente() const;
    static TRigaCliente DaCliente(const TCliente& cliente);

    bool operator==(const TRigaCliente&) const = default;
};
