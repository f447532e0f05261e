#pragma once

#include <QString>

// The reduction matrices shipped in the program folder's "Matrici" are copied into the user's
// matrix folder on the first run, that is when that folder does not exist yet. An existing
// folder is never touched: the user may have replaced or removed matrices on purpose.
struct TEsitoCopiaMatrici {
    bool Ok = true;
    QString Errore;
    int Copiati = 0;
};

// The shipped matrices: CartellaProgramma() + "/Matrici".
QString CartellaMatriciProgramma();

// The files are gathered in a temporary folder beside the matrix folder and moved into place in
// one rename, so an interrupted copy leaves no half-filled folder that would stop later attempts.
TEsitoCopiaMatrici CopiaMatriciIniziali();
