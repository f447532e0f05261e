#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

#include "archive/archivio.h"
#include "archive/estrazione.h"
#include "base/esito.h"

// The archive as a spreadsheet table: UTF-8, fields separated by ";", decimal comma, one header
// line, one draw per line in archive order. Amounts are written with the fewest digits that read
// back to the same value, so exporting and importing into an empty archive reproduces the file.
class TCsvArchivio {
public:
    static constexpr int NumeroCampi = 47;

    // "concorso;data;ora;n1;...;n10;numerone;montepremi;vincitori Tre+;quota Tre+;..."
    static QString Intestazione();

    static QByteArray Esporta(const std::vector<TEstrazione>& estrazioni);
    static TEsito EsportaFile(const std::vector<TEstrazione>& estrazioni, const QString& nomeCsv);

    // A draw read from the table with the line it came from (counted from 1, header included).
    struct TRiga {
        int Linea = 0;
        TEstrazione Estrazione;
    };
    // Every row checked; the first bad one fails the whole table with "riga N: <reason>".
    static TEsito Leggi(QByteArrayView csv, std::vector<TRiga>& righe);

    struct TConteggio {
        int Aggiunte = 0;
        int Saltate = 0;       // equal to draws already in the archive
        int RigaConflitto = 0; // set when the merge failed on a conflict: only replacing can take the table
    };
    // The rows merged into `estrazioni`: rows equal to a draw of the archive are skipped, the rest
    // are appended in date and hour order when later than the last draw. A row not in the archive
    // and not later than its last draw is a conflict and fails the merge, leaving `estrazioni`
    // untouched. With `sostituisci` the archive becomes the rows in date and hour order.
    static TEsito Unisci(std::vector<TEstrazione>& estrazioni, std::vector<TRiga> righe, bool sostituisci,
                         TConteggio* conteggio = nullptr);

    // Reads a table file and merges it into the archive file `fileArchivio` (created when missing),
    // which is rewritten atomically, and only when draws were added or replaced. On any failure the
    // archive file is left as it was. `risultato` receives the archive after the merge.
    static TEsito ImportaFile(const QString& nomeCsv, const QString& fileArchivio, bool sostituisci,
                              TConteggio* conteggio = nullptr, std::vector<TEstrazione>* risultato = nullptr);
};
