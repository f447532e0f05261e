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
    if (!file.commit())
        return {false, file.errorString()};
    return {true, {}};
}
