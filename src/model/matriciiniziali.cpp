#include "matriciiniziali.h"

#include "cartelle.h"

QString CartellaMatriciProgramma() {
    return Percorso(CartellaProgramma(), QStringLiteral("Matrici"));
}

TEsitoCopiaMatrici CopiaMatriciIniziali() {
    return CopiaCartellaIniziale(CartellaMatriciProgramma(), CartellaMatrici(), {QStringLiteral("*.cmb")});
}
