/*
 * Wraps a QLockFile named after the archive: Prendi waits for it and turns a failure into a text
 * for the user, and the destructor releases it.
 */
#include "archive/bloccoarchivio.h"

#include <QDir>
#include <QFileInfo>

const QString TBloccoArchivio::TestoInUso =
    QStringLiteral("L'archivio dei concorsi è in uso da un altro programma: riprovare tra qualche istante. "
                   "L'archivio non è stato modificato.");
int TBloccoArchivio::Attesa = 5000;

TBloccoArchivio::TBloccoArchivio(const QString& fileArchivio)
    : Blocco(fileArchivio + QStringLiteral(".lock")) {}

TBloccoArchivio::~TBloccoArchivio() {
    // Without a successful Prendi this does nothing, so another program's lock stays in place.
    Blocco.unlock();
}

TEsito TBloccoArchivio::Prendi() {
    // The lock file goes beside the archive, so its folder must exist first.
    QDir().mkpath(QFileInfo(Blocco.fileName()).absolutePath());
    if (Blocco.tryLock(Attesa))
        return TEsito::Riuscito();
    // Here another holder kept the lock for the whole wait; other errors, such as a folder without
    // write permission, get the message below.
    if (Blocco.error() == QLockFile::LockFailedError)
        return TEsito::Fallito(TestoInUso);
    return TEsito::Fallito(
        QStringLiteral(
            "Impossibile bloccare l'archivio dei concorsi (%1): l'archivio non è stato modificato.")
            .arg(Blocco.fileName()));
}
