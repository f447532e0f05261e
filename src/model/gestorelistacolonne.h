#pragma once

#include <QIODevice>
#include <QString>

#include <cstdint>
#include <vector>

#include "base/esito.h"
#include "model/colonna.h"

// The playable entries of a system in append order, which is the printing and checking order.
// Entries are kept contiguously: appending is amortised constant time with no allocation per entry.
class T_GestoreListaColonne {
public:
    void Clear() { Lista.clear(); }
    static const QString TestoMemoriaEsaurita; // "Memoria Esaurita. Impossibile Completare lo Sviluppo"
    static const QString TestoLettura; // "Errore Di Lettura Sul File. Impossibile Leggere le Colonne."

    // Appends a copy. When memory runs out the whole list is cleared and the result is false.
    bool AggiungiColonna(const T_Colonna& col);

    std::int32_t NumeroDiColonne() const { return static_cast<std::int32_t>(Lista.size()); }
    const std::vector<T_Colonna>& Colonne() const { return Lista; }
    const T_Colonna& operator[](std::size_t i) const { return Lista[i]; }
    auto begin() const { return Lista.begin(); }
    auto end() const { return Lista.end(); }

    // The length of every entry when all share it, otherwise 0 (0 for an empty list).
    int TutteUguali() const;
    // The largest entry length, never below 10.
    int MaxLunghezza() const;

    // Column file: 14-byte records, no header. Saved atomically; errors come back to the caller.
    TEsito SalvaSuFile(const QString& nome) const;
    // Reads a column file; fails with "Impossibile Caricare Il File Colonnare", the list emptied.
    TEsito CaricaDaFileFN(const QString& nome);
    // 14-byte records from the device's position to its end; trailing bytes that make no whole
    // record are ignored. On a read error the list is cleared and the result is false.
    bool CaricaDaFile(QIODevice& file);
    // The same with the 10-byte records of a matrix file, each widened to an entry.
    bool CaricaMatriceDaFile(QIODevice& file);

    // One line per entry: the numbers aligned, each followed by a blank, CR LF.
    TEsito EsportaAscii(const QString& nome) const;
    // The first ten bytes of every entry.
    TEsito EsportaCmb(const QString& nome) const;

    bool ScriviColonne(QIODevice& file) const;

    // "N12F0G8V1E10L10.Cmb": the matrix of a line of n numbers with f fixed, guarantee g, reached
    // with e winning numbers among the line's (e = 10 reduced, e = g orthogonal).
    static QString NomeMatrice(int n, int f, int g, int e);
    // Appends the entries of a matrix mapped onto a line's arranged numbers: every position v is
    // replaced by the number at position v, and the entry sorted. Fails with TestoLettura, with
    // nothing appended, when a matrix entry points outside the arranged numbers (a damaged or
    // foreign file), and with TestoMemoriaEsaurita when memory runs out.
    TEsito AggiungiMatriceMappata(const T_GestoreListaColonne& matrice, const TCombinazione& disposti);

    // The entries as bit sets, for the checks.
    std::vector<std::uint32_t> Maschere() const;

private:
    bool CaricaRecord(QIODevice& file, int dimensione);

    std::vector<T_Colonna> Lista;
};
