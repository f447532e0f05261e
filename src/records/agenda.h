#pragma once

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include "base/esito.h"
#include "records/giocatainagenda.h"

// The play agenda and its file "DatiAgenda.Dat": a 4-byte header (written as 100, ignored when
// read) followed by one 731-byte record per play, in list order.
class TAgenda {
public:
    static constexpr qint32 ValoreIntestazione = 100;

    QList<TGiocataInAgenda> ListaGiocate; // in file order

    static QString NomeFilePredefinito();  // CartellaAgenda()/DatiAgenda.Dat
    static QString MessaggioCaricamento(); // "Errore durante il caricamento dell'agenda delle giocate"
    static QString MessaggioSalvataggio(); // "Errore durante il salvataggio dell'agenda delle giocate"

    // Replaces the plays with those of the file. A missing file gives an empty agenda. On an error
    // the plays read whole before it stay. A text whose length byte exceeds 100 is read as 100
    // characters and noted in Avvisi.
    TEsito Carica(const QString& nomeFile);
    TEsito Carica(QIODevice& file);
    // Writes every play. The file is replaced only once the new one is complete, so a failed save
    // keeps the old file. After a load that failed, the file not read whole is first copied aside
    // (see CopiaDiSicurezza), so saving what was read never destroys the rest.
    TEsito Salva(const QString& nomeFile);
    bool Salva(QIODevice& file) const;

    // Notes about the last load, one line per play, for the user.
    QStringList Avvisi;
    // Where the file that last failed to load was copied before it was first replaced.
    QString CopiaDiSicurezza;

private:
    bool CaricamentoIncompleto = false;
};
