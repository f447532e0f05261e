/*
 * Stores secrets through QtKeychain and, after the first write the keyring refuses, keeps them in
 * memory for the rest of the object's life. Each keychain job is asynchronous but is run to its
 * end in a local event loop, so callers see plain blocking calls. Sessione is never set back to
 * false, and once it is true no further job is started.
 */
#include "app/depositosegreti.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

#include "base/interazione.h"

namespace {

const QString Servizio = QStringLiteral("Tessara WinForLife");

// Runs a keychain job to its end; QtKeychain reports through a signal.
void Esegui(QKeychain::Job& job) {
    QEventLoop ciclo;
    QObject::connect(&job, &QKeychain::Job::finished, &ciclo, &QEventLoop::quit);
    // The jobs are local variables of the callers, so QtKeychain must not delete them itself when
    // they finish.
    job.setAutoDelete(false);
    job.start();
    ciclo.exec();
}

} // namespace

void TDepositoPortachiavi::PassaASessione() {
    Sessione = true;
    if (!Avvisato) {
        Avvisato = true;
        Interazione().Messaggio(QStringLiteral("Il portachiavi del desktop non è disponibile: la password "
                                               "resta nel file delle impostazioni."),
                                TTipoMessaggio::Avviso);
    }
}

QString TDepositoPortachiavi::Leggi(const QString& chiave) {
    if (Sessione || Memoria.contains(chiave))
        return Memoria.value(chiave);
    QKeychain::ReadPasswordJob job(Servizio);
    job.setKey(chiave);
    Esegui(job);
    // Any read error counts as nothing stored; only a refused write switches to memory.
    return job.error() == QKeychain::NoError ? job.textData() : QString();
}

bool TDepositoPortachiavi::Scrivi(const QString& chiave, const QString& valore) {
    if (!Sessione) {
        QKeychain::WritePasswordJob job(Servizio);
        job.setKey(chiave);
        job.setTextData(valore);
        Esegui(job);
        if (job.error() == QKeychain::NoError) {
            Memoria.remove(chiave);
            return true;
        }
        PassaASessione();
    }
    Memoria.insert(chiave, valore);
    return false;
}

void TDepositoPortachiavi::Elimina(const QString& chiave) {
    Memoria.remove(chiave);
    if (Sessione)
        return;
    QKeychain::DeletePasswordJob job(Servizio);
    job.setKey(chiave);
    Esegui(job);
}
