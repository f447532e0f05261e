/*
 * Cuts the texts given to the constructor to the field length and stores a customer as a fixed
 * record, whose field order Salva and Carica must share.
 */
#include "model/cliente.h"

#include "base/binario.h"

TCliente::TCliente(const QString& nome, const QString& indirizzo, const QString& telefono,
                   const QString& note)
    : Nome(nome.left(LunghezzaCampo)), Indirizzo(indirizzo.left(LunghezzaCampo)),
      Telefono(telefono.left(LunghezzaCampo)), Note(note.left(LunghezzaCampo)) {}

void TCliente::Salva(TScrittoreBinario& w) const {
    for (const QString* campo : {&Nome, &Telefono, &Indirizzo, &Note})
        w.ScriviTesto(*campo, LunghezzaCampo);
}

bool TCliente::Carica(TLettoreBinario& r) {
    // Filled in disk order, so index 1 is the telephone and index 2 the address.
    QString campi[4];
    for (QString& campo : campi)
        campo = r.LeggiTesto(LunghezzaCampo);
    if (r.Corto())
        return false;
    Nome = campi[0];
    Telefono = campi[1];
    Indirizzo = campi[2];
    Note = campi[3];
    return true;
}
