#pragma once

#include <QString>

#include "base/copiainiziale.h"

// The reduction matrices shipped in the program folder's "Matrici" are copied into the user's
// matrix folder on the first run, that is when that folder does not exist yet. An existing
// folder is never touched: the user may have replaced or removed matrices on purpose.
using TEsitoCopiaMatrici = TEsitoCopiaIniziale;

// The shipped matrices: CartellaProgramma() + "/Matrici", or the folder named by
// ImpostaCartellaMatriciProgramma (the command line, which keeps no program folder of its own).
QString CartellaMatriciProgramma();
void ImpostaCartellaMatriciProgramma(const QString& cartella);

TEsitoCopiaMatrici CopiaMatriciIniziali();

// The file of the matrix `nome` in `cartella`. The user's matrix folder (CartellaMatrici()) may
// lack a shipped matrix (a command line run before the desktop program's first start, a file
// removed by mistake): the shipped one is used then. Any other folder is taken as it is.
QString FileMatrice(const QString& cartella, const QString& nome);
