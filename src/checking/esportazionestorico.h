#pragma once

#include <functional>

#include <QString>

#include "base/esito.h"

class TAnalisiStorica;
class TExcel;

// Writes both tables of a historical check through a connected spreadsheet link, in one batch
// from cell (1, 1): the summary's headers in row 1 and its rows in rows 3 to 13, the draw table's
// headers in row 17 and its rows from row 18. On failure the batch is dropped.
TEsito EsportaStorico(TExcel& excel, const TAnalisiStorica& analisi);

// The workbook of a historical check: both tables written through the link into a new sheet,
// saved as an .xlsx at `nomeFile` (replaced only once the new file is complete). The analysis
// must have kept its draw-by-draw rows. `elaboraEventi` lets pending interface events run while
// the link waits.
TEsito SalvaStoricoXlsx(const TAnalisiStorica& analisi, const QString& nomeFile,
                        const std::function<void()>& elaboraEventi = {});
