#pragma once

#include <QString>

#include <memory>

#include "app/depositosegreti.h"
#include "base/esito.h"
#include "base/fileini.h"
#include "model/matricecosti.h"
#include "printing/imptabulato.h"
#include "printing/taraturaschedine.h"

struct T_DatiRicevitoria {
    QString Intestazione;
    QString Indirizzo;
    QString Citta;
    QString Telefono;
};

struct TProxy {
    static constexpr int LunghezzaIndirizzo = 255; // a host name as well as an address
    bool UsaProxy = false;
    QString Indirizzo = QStringLiteral("192.168.0.1");
    qint32 Porta = 80;
};

struct TInternet {
    TProxy Proxy;
    QString NomeUtente;
    QString Password; // kept in the keyring, never in the settings file
    // The download service: its address (https; none until the user sets it), the namespace its
    // SOAP actions are formed from, and the account-recovery page.
    QString Servizio;
    QString SpazioNomi = QStringLiteral("http://tempuri.org/");
    QString PaginaRecupero;
};

// The maker's web pages and mail address that the "Valdoria sul Web" entries open; an empty one
// leaves its entry disabled. Read from the settings file, never written by the program.
struct TPagineProduttore {
    QString PaginaPrincipale;
    QString Ordinazioni;
    QString Aggiornamenti;
    QString Download;
    QString EMail;
    QString AreaPersonale;
};

// The program's settings: the INI file "Tessara WinForLife.ini" in the settings folder, the
// playslip calibration in "Taratura.cfg", and the cost matrix built from the matrix files.
// Settings are written only when a dialog that changed them is confirmed.
class TConfigurazione {
public:
    static const QString NomeFile; // "Tessara WinForLife.ini"

    // Defaults, then the settings file, the calibration and the cost matrix. The printers and the
    // secret store must outlive the object.
    explicit TConfigurazione(TDepositoSegreti& segreti,
                             const TStampantiSistema& stampanti = StampantiSistema());
    TConfigurazione(const TConfigurazione&) = delete;
    TConfigurazione& operator=(const TConfigurazione&) = delete;

    T_TaraturaSchedine TaraturaSchedine;
    bool CostoGrande = true;
    bool EvidenzaDiagonali = true;
    bool StampaConcorso = true;
    QString Sfondo;
    T_DatiRicevitoria DatiRicevitoria;
    TMatriceCostiRO MatriceCostiRO;
    TInternet Internet;
    TPagineProduttore PagineProduttore;
    TImpTabulato ImpTabulato;
    TImpProspetto ImpProspetto;
    qint32 Tiposchedina = 1;

    // Reads the settings file, then the calibration file.
    void Carica();
    // Writes the settings file (atomically), then the calibration file. A failure comes back with
    // the message the user reads: "Impossibile salvare le impostazioni: " and the reason when the
    // settings file cannot be written (the calibration is then not touched), or the calibration's.
    TEsito Salva();
    void ImpostaMatriceCostiRO();

    bool SchedinaDaUna() const { return Tiposchedina < 3; }
    int ColonnePerSchedina() const { return SchedinaDaUna() ? 1 : 5; }

    static QString PercorsoFile();

private:
    void CaricaIni(const TFileIni& ini);
    void SalvaIni(TFileIni& ini) const;
    // A password found in the settings file goes to the keyring and leaves the file.
    void SpostaPasswordNelPortachiavi(TFileIni& ini);

    TDepositoSegreti& Segreti;
};
