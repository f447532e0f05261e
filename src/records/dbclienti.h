#pragma once

#include <QList>
#include <QString>

#include "base/esito.h"
#include "records/rigacliente.h"

// The customer register: the file "DbClienti.bin" of the customers folder, an SQLite database
// with one table of four texts. The folder may be shared by several programs, so every change is
// one short write transaction; a register locked by another writer is waited for briefly, then
// reported as busy. A file that is not a register of ours (damaged, or some other file) is never
// written to: Apri moves it aside under a new name and starts a fresh register.
class TDbClienti {
public:
    static constexpr int AttesaPredefinita = 2000;    // milliseconds a busy register is waited for
    static constexpr int IdApplicazione = 0x57464C43; // "WFLC", in the database header

    explicit TDbClienti(const QString& nomeFile = NomeFilePredefinito(), int attesaMs = AttesaPredefinita);
    ~TDbClienti();
    TDbClienti(const TDbClienti&) = delete;
    TDbClienti& operator=(const TDbClienti&) = delete;

    static QString NomeFilePredefinito();
    static QString MessaggioAccesso();     // "Impossibile accedere al database clienti"
    static QString MessaggioSalvataggio(); // "Impossibile salvare il database clienti"

    // Opens the register, creating it when the file is missing or empty.
    TEsito Apri();
    bool Aperto() const;
    void Chiudi();
    // Where Apri moved a file that was not a register; empty when it moved nothing.
    const QString& FileMessoDaParte() const { return MessoDaParte; }
    // The message that tells the user about it.
    QString MessaggioMessoDaParte() const;

    // Every row, in order of name (letter case ignored), then of insertion.
    TEsito Leggi(QList<TRigaCliente>& righe);
    // Appends one row (its texts cut to their limits) and gives it its key.
    TEsito Aggiungi(TRigaCliente& riga);
    // Stores what changed from `lette` (the rows as read) to `attuali`, in one transaction:
    // rows gone are deleted, rows changed are updated, rows without a key are appended (wholly
    // empty ones are skipped). Rows other programs added meanwhile stay; a changed row another
    // program deleted meanwhile is appended again. `attuali` gets the keys and the cut texts.
    TEsito SalvaModifiche(const QList<TRigaCliente>& lette, QList<TRigaCliente>& attuali);

private:
    enum class TStato { Registro, Nuovo, Estraneo, Errore };
    TEsito ApriConnessione();
    TStato Esamina(QString& errore);
    TEsito CreaStruttura();
    // The end of Apri once the file has been examined: a new file gets the table.
    TEsito Prosegui(TStato stato, const QString& errore);
    bool MettiDaParte(QString& errore);

    QString NomeFile;
    QString NomeConnessione;
    int AttesaMs;
    QString MessoDaParte;
};
