/*
 * Cuts customer rows to the register's limits and converts them to and from TCliente.
 */
#include "records/rigacliente.h"

TRigaCliente TRigaCliente::Limitata() const {
    TRigaCliente r = *this;
    r.Nome.truncate(LunghezzaNome);
    r.Telefono.truncate(LunghezzaTelefono);
    r.Indirizzo.truncate(LunghezzaIndirizzo);
    r.Note.truncate(LunghezzaNote);
    return r;
}

bool TRigaCliente::Vuota() const {
    // A text of blanks alone counts as empty; the key is not looked at.
    return Nome.trimmed().isEmpty() && Telefono.trimmed().isEmpty() && Indirizzo.trimmed().isEmpty() &&
           Note.trimmed().isEmpty();
}

TCliente TRigaCliente::ComeCliente() const {
    return TCliente(Nome, Indirizzo, Telefono, Note);
}

TRigaCliente TRigaCliente::DaCliente(const TCliente& cliente) {
    // Id stays 0, so the new row counts as not yet stored.
    TRigaCliente r;
    r.Nome = cliente.Nome;
    r.Telefono = cliente.Telefono;
    r.Indirizzo = cliente.Indirizzo;
    r.Note = cliente.Note;
    return r.Limitata();
}
