#pragma once

#include <QString>

#include "copiainiziale.h"

// The reduction matrices shipped in the program folder's "Matrici" are copied into the user's
// matrix folder on the first run, that is when that folder does not exist yet. An existing
// folder is never touched: the user may have replaced or removed matrices on purpose.
using TEsitoCopiaMatrici = TEsitoCopiaIniziale;

// The shipped matrices: CartellaProgramma() + "/Matrici".
QString CartellaMatriciProgramma();

TEsitoCopiaMatrici CopiaMatriciIniziali();
