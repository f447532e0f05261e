/*
 * Runs the archive commands as short dialogs with the user: choose a folder or file, do the work,
 * report the outcome. Results from the archive go through MostraEsito, whose answer decides
 * whether a command goes on, while the import words its own messages because it may have to ask a
 * question halfway. Backup and export read the archive in memory. Restore and import change the
 * files on disk, and both bring memory back in line through Ricarica.
 */
#include "ui/servizi/flussoarchivio.h"

#include <QDir>

#include "archive/archivio.h"
#include "archive/csvarchivio.h"
#include "base/cartelle.h"
#include "base/interazione.h"
#include "ui/controlli/sceltafile.h"
#include "ui/servizi/mostraesito.h"

namespace FlussoArchivio {

bool Ricarica(TArchivio& archivio) {
    return MostraEsito(archivio.Carica());
}

bool Backup(const TArchivio& archivio) {
    const QString cartella = Interazione().ScegliCartella(
        QStringLiteral("Selezionare la directory di destinazione"), CartellaDati() + u'/', true);
    // An empty folder means nothing was chosen, and the short circuit then keeps Salva from
    // running on an empty path.
    if (cartella.isEmpty() || !MostraEsito(archivio.Salva(cartella)))
        return false;
    Interazione().Messaggio(QStringLiteral("Backup effettuato con successo."));
    return true;
}

bool Ripristina(TArchivio& archivio) {
    const QString cartella = Interazione().ScegliCartella(
        QStringLiteral("Selezionare la cartella contenente gli archivi"), CartellaDati() + u'/', true);
    if (cartella.isEmpty())
        return false;
    // Loading overwrites the archive in memory before anything is written, so a failure of either
    // step leaves memory out of step with the draws folder until Ricarica runs.
    if (!MostraEsito(archivio.Carica(cartella)) || !MostraEsito(archivio.Salva())) {
        Ricarica(archivio);
        return false;
    }
    Interazione().Messaggio(QStringLiteral("Gli archivi sono stati ripristinati correttamente."));
    return true;
}

bool EsportaCsv(const TArchivio& archivio) {
    const QString nome = ScegliFileNuovo(QStringLiteral("Esporta l'archivio in CSV"),
                                         Percorso(CartellaDati(), QStringLiteral("EstrazioniWinForLife.csv")),
                                         {QStringLiteral("File CSV"), {QStringLiteral("csv")}},
                                         QStringLiteral("Il file esiste già. Sostituirlo ?"));
    if (nome.isEmpty() || !MostraEsito(TCsvArchivio::EsportaFile(archivio.Estrazioni, nome)))
        return false;
    Interazione().Messaggio(
        QStringLiteral("Esportati %1 concorsi in %2.").arg(archivio.Estrazioni.size()).arg(nome));
    return true;
}

bool ImportaCsv(TArchivio& archivio) {
    const QString nome =
        Interazione().ScegliFileDaAprire(QStringLiteral("Importa l'archivio da CSV"), CartellaDati(),
                                         {{QStringLiteral("File CSV"), {QStringLiteral("csv")}}});
    if (nome.isEmpty())
        return false;
    // The target folder has to exist before the import writes there; mkpath also succeeds when it
    // is already present.
    QDir().mkpath(CartellaConcorsi());
    const QString file = TArchivio::PercorsoFile({});
    TCsvArchivio::TConteggio conto;
    TEsito esito = TCsvArchivio::ImportaFile(nome, file, false, &conto);
    // A row that conflicts with the archive can only come in by replacing the archive: the user
    // reads the conflict and decides.
    bool sostituito = false;
    // The first attempt runs with replacement off. A failure with RigaConflitto at 12, say, leads
    // to the question, while one with RigaConflitto at 0 goes straight to the error message below.
    if (!esito && conto.RigaConflitto > 0) {
        if (Interazione().Domanda(esito.Errore +
                                      QStringLiteral("\n\nSostituire l'archivio con i concorsi del file ?"),
                                  TPulsanti::SiNo) != TRisposta::Si)
            return false;
        esito = TCsvArchivio::ImportaFile(nome, file, true, &conto);
        sostituito = true;
    }
    if (!esito) {
        Interazione().Messaggio(
            QStringLiteral("Importazione non eseguita: l'archivio non è stato modificato.\n\n") +
                esito.Errore,
            TTipoMessaggio::Errore);
        return false;
    }
    // The import works on the file, not on the object in memory, so the reload must come before
    // the message that counts archivio.Estrazioni.
    Ricarica(archivio);
    Interazione().Messaggio(
        sostituito ? QStringLiteral("Archivio sostituito: %1 concorsi.").arg(archivio.Estrazioni.size())
                   : QStringLiteral("Aggiunti %1 concorsi, %2 già presenti.")
                         .arg(conto.Aggiunte)
                         .arg(conto.Saltate));
    return true;
}

} // namespace FlussoArchivio
