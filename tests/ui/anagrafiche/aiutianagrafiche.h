/*
 * Prepares and checks customer registers: rows built by Cliente go to CreaRegistro, and
 * NomiRegistro reads the names back through a separate TDbClienti.
 */
#pragma once

#include <QList>

#include "records/dbclienti.h"
#include "records/rigacliente.h"

// A register file holding the given customers, written through a connection of its own.
inline bool CreaRegistro(const QString& nome, const QList<TRigaCliente>& righe) {
    TDbClienti db(nome);
    if (!db.Apri())
        return false;
    // Stops at the first row refused, after earlier ones have already been added.
    for (TRigaCliente r : righe)
        if (!db.Aggiungi(r))
            return false;
    return true;
}

inline TRigaCliente Cliente(const QString& nome, const QString& telefono = {}, const QString& indirizzo = {},
                            const QString& note = {}) {
    TRigaCliente r;
    r.Nome = nome;
    r.Telefono = telefono;
    r.Indirizzo = indirizzo;
    r.Note = note;
    return r;
}

inline QStringList NomiRegistro(const QString& nome) {
    TDbClienti db(nome);
    QList<TRigaCliente> righe;
    // A failure gives one marker entry, which keeps it distinct from an empty register's empty
    // list.
    if (!db.Apri() || !db.Leggi(righe))
        return {QStringLiteral("<errore>")};
    QStringList nomi;
    for (const TRigaCliente& r : righe)
        nomi << r.Nome;
    return nomi;
}
