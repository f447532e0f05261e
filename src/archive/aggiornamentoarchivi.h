#pragma once

#include <QString>
#include <QUrl>

#include <functional>

#include "archive/servizioutenti.h"
#include "base/esito.h"

class TScaricatore;

// Where the service is and who asks it.
struct TAccountServizio {
    QString Indirizzo;  // the service's address (a setting)
    QString SpazioNomi; // its namespace, from which the SOAP actions are formed (a setting)
    QString CodiceUtente;
    QString Password;
    QString Intestazione;
};

// The archive download and the program update: ask the service where the files lie, fetch the
// archive and swap it in only when it is whole and plausible, look for a newer installer and save
// it in the update folder. Nothing downloaded is ever run. Every outcome comes back as the text to
// show; the questions are the caller's, their answers come in as parameters.
class TAggiornamentoArchivi {
public:
    static const QString NomeProgrammaServizio;    // "TessaraWinForLife"
    static const QString TestoErroreConnessione;   // the firewall message
    static const QString TestoErroreTrasferimento; // "Errore durante il tranferimento dei files"
    static const QString TestoCompletato;          // "Aggiornamento degli archivi completato con successo"
    static const QString TestoNessunUpdate;        // "Non sono disponibili update su internet."

    TAggiornamentoArchivi(TScaricatore& scaricatore, const TAccountServizio& account);

    // Called with the step and the number of steps as each transfer starts.
    std::function<void(int passo, int passi)> Passo;

    // True when the account code or the password is empty once every blank is removed.
    static bool CredenzialiMancanti(const QString& codice, const QString& password);

    // The service address must be an https address; plain http is accepted for a loopback server,
    // or when the user confirmed (`inChiaroConfermato`) the question of DomandaIndirizzo, since
    // the password would travel in the clear.
    TEsito ControllaIndirizzo(bool inChiaroConfermato = false) const;
    // The question to ask before sending the account to a valid plain-http address of another
    // host; empty when there is nothing to ask.
    QString DomandaIndirizzo() const;

    // Asks the service: code 15 for the archive, 99 for the update. Fails with the service's own
    // text when it refuses, with the firewall message when it cannot be reached.
    TEsito ChiediServizio(int codiceServizio);
    const TRispostaServizio& Risposta() const { return RispostaCorrente; }

    // Fetches the archive next to `fileArchivio` into "<name>.tmp" and renames it over the archive
    // only when it holds whole records of valid draws and is not shorter than the archive it
    // replaces. Otherwise the old file stays as it was and the temporary file is removed.
    TEsito ScaricaArchivio(const QString& fileArchivio);

    // The update check after ChiediServizio(99), in three steps. PreparaControllo makes the update
    // folder `cartellaDati`/Update and returns the version of the installer the service offers
    // when it is newer than this program (empty when there is none). ScaricaInstallatore saves
    // that installer in the update folder (`salvato`: its path); it is never run. ChiudiControllo
    // ends the check, whatever its outcome.
    QString PreparaControllo(const QString& cartellaDati);
    TEsito ScaricaInstallatore(const QString& cartellaDati, QString* salvato = nullptr);
    static void ChiudiControllo(const QString& cartellaDati);
    static QString CartellaUpdate(const QString& cartellaDati);

    // The checks of a downloaded archive: whole 221-byte records, every draw valid, no shorter
    // than `dimensioneVecchio`.
    static TEsito ArchivioPlausibile(QByteArrayView byte, qint64 dimensioneVecchio);
    // The version an installer's name offers: the three digits before its first "." with a point
    // after the first ("Setup120.exe" offers "1.20"; a "00" loses the fourth character, "2.0").
    // Empty when those three characters are not digits.
    static QString VersioneOfferta(const QString& nomeInstallatore);
    // Text comparison of two version texts of that form, as the program has always made it.
    static bool VersionePiuNuova(const QString& corrente, const QString& offerta);
    // The part after the last "/" or "\" of the installer's address.
    static QString NomeInstallatore(const QString& indirizzo);

private:
    TScaricatore& Scaricatore;
    TAccountServizio Account;
    TRispostaServizio RispostaCorrente;
};
