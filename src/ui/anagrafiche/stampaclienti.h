#pragma once

#include <QList>

#include "base/esito.h"
#include "records/rigacliente.h"

class QPagedPaintDevice;

// The register report "Stampa Clienti": the title "Elenco dei Clienti", the column header, then
// one framed line per customer in 10-point Arial, the last line closed by a bottom rule; a new page
// repeats the header. Drawn in millimetres on any paged device (a printer, a PDF writer).
TEsito StampaClienti(QPagedPaintDevice& dispositivo, const QList<TRigaCliente>& righe);
