/*
 * Seeds the user's schemas folder from the shipped one, file by file. A file that cannot be copied
 * does not stop the others: Ok becomes false, Errore keeps the last failure and Copiati counts the
 * successes.
 */
#include "model/schemiiniziali.h"

#include <QDir>
#include <QFile>

#include "base/cartelle.h"

namespace {

// Name filters of QDir ignore the letter case, so ".Tsk" and ".TSK" both count.
QStringList SchemiIn(const QString& cartella) {
    return QDir(cartella).entryList({QStringLiteral("*.tsk")}, QDir::Files, QDir::Name);
}

} // namespace

QString CartellaSchemiProgramma() {
    return Percorso(CartellaProgramma(), QStringLiteral("Schemi"));
}

TEsitoCopiaIniziale CopiaSchemiIniziali() {
    TEsitoCopiaIniziale esito;
    const QString destinazione = CartellaSchemi();
    // The test is on schema files and not on the folder, so an existing folder that holds only
    // other files is still filled.
    if (!SchemiIn(destinazione).isEmpty())
        return esito;
    const QStringList schemi = SchemiIn(CartellaSchemiProgramma());
    if (schemi.isEmpty())
        return esito;
    if (!QDir().mkpath(destinazione)) {
        esito.Ok = false;
        esito.Errore = QStringLiteral("Impossibile creare la cartella ") + destinazione;
        return esito;
    }
    for (const QString& nome : schemi) {
        // Through a temporary name, so an interrupted copy leaves no half-written schema.
        const QString finale = Percorso(destinazione, nome);
        const QString temporaneo = finale + QStringLiteral(".tmp");
        // QFile::copy never overwrites, so a temporary file left by an interrupted run would make
        // this copy fail.
        QFile::remove(temporaneo);
        if (!QFile::copy(Percorso(CartellaSchemiProgramma(), nome), temporaneo) ||
            !QFile::rename(temporaneo, finale)) {
            QFile::remove(temporaneo);
            esito.Ok = false;
            esito.Errore = QStringLiteral("Impossibile copiare lo schema ") + nome;
            continue;
        }
        ++esito.Copiati;
    }
    return esito;
}
