#pragma once

#include "base/esito.h"

class QString;
class TAggiornamentoArchivi;

// The questions and messages of the download from the service.
namespace FlussoAggiornamento {

// Checks the service's address, asking before the account travels over plain http to another host.
TEsito ControllaIndirizzo(const TAggiornamentoArchivi& aggiornamento);
// The update check after the service answered: asks before fetching a newer installer, tells where
// it was saved and shows that folder. With `silenzioso` says nothing when there is no newer one.
TEsito ControllaAggiornamento(TAggiornamentoArchivi& aggiornamento, const QString& cartellaDati,
                              bool silenzioso);

} // namespace FlussoAggiornamento
