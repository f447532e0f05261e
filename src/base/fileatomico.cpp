#include "fileatomico.h"

#include <QSaveFile>

TEsitoSalvataggio SalvaAtomico(const QString& nomeFile, const TScrittura& scrittura) {
    QSaveFile file(nomeFile);
    if (!file.open(QIODevice::WriteOnly))
        return {false, file.errorString()};
    if (!scrittura(file)) {
        const QString errore = file.errorString();
        file.cancelWriting();
        return {false, errore.isEmpty() ? QStringLiteral("Scrittura non riuscita") : errore};
    }
    // Qt 6.4 commits even when writing out the last buffered block failed (a full disk):
    // flush first, so a truncated file never replaces the old one.
    if (!file.flush()) {
        const QString errore = file.errorString();
        file.cancelWriting();
        return {false, errore};
    }
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}
