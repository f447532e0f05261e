#pragma once

#include <QLockFile>
#include <QString>

#include "base/esito.h"

// The lock every writer of an archive file holds while it reads, changes and writes it: a lock
// file beside the archive ("NOME.lock"), so that two programs changing one archive at once (two
// imports, an import and the desktop's maintenance) never lose each other's draws. A writer that
// cannot take it within `Attesa` milliseconds leaves the archive alone and says it is in use.
class TBloccoArchivio {
public:
    static const QString TestoInUso;
    // How long a writer waits for another one to finish; tests shorten it.
    static int Attesa;

    explicit TBloccoArchivio(const QString& fileArchivio);
    ~TBloccoArchivio();
    TBloccoArchivio(const TBloccoArchivio&) = delete;
    TBloccoArchivio& operator=(const TBloccoArchivio&) = delete;

    // Riuscito when the lock is held (until this object goes), otherwise the message for the user.
    TEsito Prendi();

private:
    QLockFile Blocco;
};
