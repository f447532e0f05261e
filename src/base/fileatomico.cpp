#include "base/fileatomico.h"

#include <QSaveFile>

TEsito SalvaAtomico(const QString& nomeFile, const TScrittura& scrittura) {
    QSaveFile file(nomeFile);
    if (!file.open(QIODevice::WriteOnly))
        return TEsito::Fallito(file.errorString());
    if (!scrittura(file)) {
        const QString errore = file.errorString();
        file.cancelWriting();
        return TEsito::Fallito(errore.isEmpty() ? QStringLiteral("Scrittura non riuscita") : errore);
    }
    // Qt 6.4 commits even when writing out the last buffered block failed (a full disk):
    // flush first, so a truncated file never replaces the old one.
    if (!file.flush()) {
        const QString errore = file.errorString();
        file.cancelWriting();
        return TEsito::Fallito(errore);
    }
    if (!file.commit())
        return TEsito::Fallito(file.errorString());
    return TEsito::Riuscito();
}
