#pragma once

#include <QString>

class QTableView;

// Saves every row of a grid, in the grid's order, as a spreadsheet (.xlsx) or as a web page
// (.html), in a file the user names; the chooser opens in `cartella`. False when the user
// cancels or the file could not be written (the user has been told why).
bool EsportaGriglia(QTableView& griglia, bool foglioDiCalcolo, const QString& cartella);
