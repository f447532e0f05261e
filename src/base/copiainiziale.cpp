/*
 * Fills a missing destination folder with the source files that match the patterns, as a whole or
 * not at all. The copies go into a temporary folder that takes the final name only when all are
 * done, so a failed copy leaves no destination and the next call can try again.
 */
#include "base/copiainiziale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "base/cartelle.h"

TEsitoCopiaIniziale CopiaCartellaIniziale(const QString& sorgente, const QString& destinazione,
                                          const QStringList& modelli) {
    TEsitoCopiaIniziale esito;
    // Anything already there, even an empty folder, is left alone.
    if (QFileInfo::exists(destinazione))
        return esito;
    const QDir origini(sorgente);
    const QStringList file =
        origini.entryList(modelli, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    if (file.isEmpty())
        return esito;
    const QString genitore = QFileInfo(destinazione).absolutePath();
    if (!QDir().mkpath(genitore)) {
        esito.Ok = false;
        esito.Errore = QStringLiteral("Impossibile creare la cartella %1").arg(genitore);
        return esito;
    }
    // Made beside the destination so that the final rename stays within one parent folder.
    QTemporaryDir provvisoria(
        Percorso(genitore, QFileInfo(destinazione).fileName() + QStringLiteral("-XXXXXX")));
    if (!provvisoria.isValid()) {
        esito.Ok = false;
        esito.Errore = provvisoria.errorString();
        return esito;
    }
    for (const QString& nome : file) {
        QFile origine(origini.filePath(nome));
        if (!origine.copy(Percorso(provvisoria.path(), nome))) {
            esito.Ok = false;
            esito.Errore =
                QStringLiteral("Impossibile copiare %1: %2").arg(origine.fileName(), origine.errorString());
            // On this early return QTemporaryDir deletes the copies made so far.
            return esito;
        }
    }
    if (!QDir().rename(provvisoria.path(), destinazione)) {
        esito.Ok = false;
        esito.Errore = QStringLiteral("Impossibile creare la cartella %1").arg(destinazione);
        return esito;
    }
    // Switched off only after the rename has succeeded; earlier, a failure would leave the
    // temporary folder behind.
    provvisoria.setAutoRemove(false);
    esito.Copiati = static_cast<int>(file.size());
    return esito;
}
