#pragma once

#include <QIODevice>
#include <QString>

#include <vector>

#include "archive/estrazione.h"
#include "base/esito.h"

// The archive of past draws, in file order: the last draw is the most recent. The file is a plain
// sequence of 221-byte records with no header.
class TArchivio {
public:
    static const QString NomeFile;                // "EstrazioniWinForLifeC.dat"
    static const QString TestoSalvataggioFallito; // "Impossibile Salvare gli archivi"

    // An empty archive that loads nothing until asked.
    struct Vuoto {};
    explicit TArchivio(Vuoto) {}

    std::vector<TEstrazione> Estrazioni;

    // An empty path means the draws folder; otherwise the file of the same name in that folder.
    // A failure comes back with the message the user reads: "Impossibile caricare gli archivi."
    // (the archive then holds one draw of defaults), "Impossibile ripristinare gli archivi." for
    // another folder's file (the archive is left as it was). A draws folder without an archive
    // file (a new installation) loads as an empty archive.
    // Writing the draws folder's archive holds its lock (TBloccoArchivio); a file another program
    // holds is left alone and the failure says that the archive is in use.
    TEsito Carica(const QString& cartellaBackup = {});
    TEsito Salva(const QString& cartellaBackup = {}) const;

    enum class TSalvataggio { Salvato, CambiatoSuDisco, Fallito };
    // Saves the draws folder's archive only when the file is still the one this archive last
    // loaded or saved: another program's changes are never overwritten. On CambiatoSuDisco nothing
    // is written and the caller tells the user and reloads; on Fallito `errore` receives the
    // message.
    TSalvataggio SalvaSeInvariato(QString* errore = nullptr);

    // The Numero of the last draw plus one (1 for an empty archive). It may exceed 65535;
    // the places that store a draw number refuse such a value.
    int ProssimoNumero() const;

    static QString PercorsoFile(const QString& cartellaBackup);
    // The records of a device, in order; a last partial record becomes a draw with defaults.
    static std::vector<TEstrazione> Leggi(QIODevice& dispositivo);
    static std::vector<TEstrazione> Leggi(QByteArrayView byte);
    bool Scrivi(QIODevice& dispositivo) const;

private:
    // A digest of the draws folder's file as last loaded or saved (empty: no file).
    mutable QByteArray Impronta;
    TEsito ScriviCartellaConcorsi() const;
};
