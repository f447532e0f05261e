#pragma once

#include "esito.h"

class TAnalisiStorica;
class TExcel;

// Writes both tables of a historical check through a connected spreadsheet link, in one batch
// from cell (1, 1): the summary's headers in row 1 and its rows in rows 3 to 13, the draw table's
// headers in row 17 and its rows from row 18. On failure the batch is dropped.
TEsito EsportaStorico(TExcel& excel, const TAnalisiStorica& analisi);
