#pragma once

#include <QString>

#include "base/interazione.h"

// A name for a new file: the save chooser with one filter, the filter's first extension added to a
// name without one, and `domanda` asked when the file exists. Empty when the user cancels or
// answers anything but Yes.
QString ScegliFileNuovo(const QString& titolo, const QString& nomeProposto, const TFiltroFile& filtro,
                        const QString& domanda);

// "Salva in PDF": a name for a new PDF file, asking before an existing one is replaced.
QString ScegliFilePdf(const QString& nomeProposto);
