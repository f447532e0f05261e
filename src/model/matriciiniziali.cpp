/*
 * Finds the file of a matrix, looking first in the folder asked for and then, for the user's
 * matrix folder alone, among the shipped ones.
 */
#include "model/matriciiniziali.h"

#include <QDir>
#include <QFileInfo>

#include "base/cartelle.h"

namespace {
QString& MatriciInstallate() {
    static QString cartella;
    return cartella;
}
} // namespace

QString CartellaMatriciProgramma() {
    return MatriciInstallate().isEmpty() ? Percorso(CartellaProgramma(), QStringLiteral("Matrici"))
                                         : MatriciInstallate();
}

void ImpostaCartellaMatriciProgramma(const QString& cartella) {
    MatriciInstallate() = cartella;
}

QString FileMatrice(const QString& cartella, const QString& nome) {
    const QString file = TrovaFile(Percorso(cartella, nome));
    // cleanPath lets "a/b/" and "a/b" compare equal.
    if (QFileInfo(file).isFile() || QDir::cleanPath(cartella) != QDir::cleanPath(CartellaMatrici()))
        return file;
    const QString installata = TrovaFile(Percorso(CartellaMatriciProgramma(), nome));
    // With the matrix in neither place the path in the requested folder is returned, and opening
    // it is left to fail at the caller.
    return QFileInfo(installata).isFile() ? installata : file;
}

TEsitoCopiaMatrici CopiaMatriciIniziali() {
    return CopiaCartellaIniziale(CartellaMatriciProgramma(), CartellaMatrici(), {QStringLiteral("*.cmb")});
}
