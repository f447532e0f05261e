#pragma once

#include <QIODevice>
#include <QString>

#include <vector>

#include "archive/estrazione.h"

// The archive of past draws, in file order: the last draw is the most recent. The file is a plain
// sequence of 221-byte records with no header.
class TArchivio {
public:
    static const QString NomeFile; // "EstrazioniWinForLifeC.dat"

    // Loads the archive of the draws folder at once.
    TArchivio();
    // An empty archive that loads nothing (tests and tools fill it themselves).
    struct Vuoto {};
    explicit TArchivio(Vuoto) {}

    std::vector<TEstrazione> Estrazioni;

    // An empty path means the draws folder; otherwise the file of the same name in that folder.
    // Both report their failure to the user and return false. A draws folder without an archive
    // file (a new installation) loads as an empty archive, without a message.
    // Writing the draws folder's archive holds its lock (TBloccoArchivio); a file another program
    // holds is left alone with the message that the archive is in use.
    bool Carica(const QString& cartellaBackup = {});
    bool Salva(const QString& cartellaBackup = {}) const;

    enum class TSalvataggio { Salvato, CambiatoSuDisco, Fallito };
    // Saves the draws folder's archive only when the file is still the one this archive last
    // loaded or saved: another program's changes are never overwritten. On CambiatoSuDisco nothing
    // is written and the caller tells the user and reloads; Fallito has shown its message.
    TSalvataggio SalvaSeInvariato();

    // Asks for a folder and saves a copy of the archive there.
    bool Backup();
    // Asks for a folder, loads its archive and writes it to the draws folder. When the folder
    // holds no readable archive, the draws folder's archive is loaded again so memory and disk agree.
    bool Ripristina();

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
    bool ScriviCartellaConcorsi() const;
};
