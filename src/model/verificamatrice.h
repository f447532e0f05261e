#pragma once

#include <QList>
#include <QString>

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

// A reduction matrix: its records hold positions 1..N of a line. Positions 1..F are the fixed
// numbers and appear in every record; the other 10 - F positions of a record lie in F+1..N.
// With v = N - F free positions, k = 10 - F free positions per record and t = G - F:
// an orthogonal matrix (E = G) puts every t-subset of the free positions inside some record;
// a reduced one (E = 10) meets every k-subset of the free positions in at least t positions.
struct TParametriMatrice {
    int N = 0;
    int F = 0;
    int G = 0;
    int E = 0;

    bool Ridotta() const { return E == 10; }
    int Liberi() const { return N - F; }                                 // v
    int PerRecord() const { return 10 - F; }                             // k
    int Soglia() const { return G - F; }                                 // t
    int Bersaglio() const { return Ridotta() ? PerRecord() : Soglia(); } // m: the subsets to cover

    // N 10..20, F 0..2, G 7..9, E = 10 or E = G.
    bool Ammessa() const;
    // "N" NN "F" F "G" G "V1E" E "L10.Cmb"
    QString NomeFile() const;
    // Reads the parameters back from a matrix file name (a path is allowed; letter case is free).
    static std::optional<TParametriMatrice> DaNomeFile(const QString& nome);
};

using TRecordMatrice = std::array<std::uint8_t, 10>;

struct TEsitoVerifica {
    QString Errore; // a malformed file or record; empty when the records are well formed
    qint64 Record = 0;
    qint64 Sottoinsiemi = 0; // how many subsets the guarantee asks for
    qint64 Scoperti = 0;     // how many of them no record covers
    QList<int> Esempio;      // positions 1..N of one uncovered subset, fixed positions included

    bool Valida() const { return Errore.isEmpty() && Scoperti == 0 && Record > 0; }
};

// Exhaustive check: every subset the guarantee asks for is marked in a bitmap by the records
// that cover it, then one pass counts the unmarked ones.
TEsitoVerifica VerificaMatrice(const TParametriMatrice& parametri, const std::vector<TRecordMatrice>& record);
// Reads N, F, G, E from the file name and the 10-byte records from the file.
TEsitoVerifica VerificaFileMatrice(const QString& nomeFile);
// The 10-byte records of a matrix file; an error text when the file cannot be read or its
// length is not a whole number of records.
std::optional<std::vector<TRecordMatrice>> LeggiRecordMatrice(const QString& nomeFile, QString* errore);

// Helpers shared with the generator: the binomial coefficient, the colex rank of a subset of
// 0..31 given as a bit mask, and the record of free-position mask `liberi` (bit i = position F+1+i).
std::int64_t Binomiale(int n, int r);
std::int64_t RangoColex(std::uint32_t maschera);
TRecordMatrice RecordDaMaschera(const TParametriMatrice& parametri, std::uint32_t liberi);
// The free-position mask of a record, or nullopt when the record breaks the rules above.
std::optional<std::uint32_t> MascheraDaRecord(const TParametriMatrice& parametri,
                                              const TRecordMatrice& record);

// Calls f(mask) for every r-subset of the bits of `insieme`.
template <class Funzione> void PerOgniSottoinsieme(std::uint32_t insieme, int r, Funzione&& f) {
    int punti[32];
    int n = 0;
    for (std::uint32_t resto = insieme; resto != 0; resto &= resto - 1)
        punti[n++] = std::countr_zero(resto);
    if (r < 0 || r > n)
        return;
    int indice[32];
    for (int i = 0; i < r; ++i)
        indice[i] = i;
    for (;;) {
        std::uint32_t maschera = 0;
        for (int i = 0; i < r; ++i)
            maschera |= 1u << punti[indice[i]];
        f(maschera);
        int i = r - 1;
        while (i >= 0 && indice[i] == n - r + i)
            --i;
        if (i < 0)
            return;
        ++indice[i];
        for (int j = i + 1; j < r; ++j)
            indice[j] = indice[j - 1] + 1;
    }
}

// Calls f(mask) for every m-subset of the v free positions that block `blocco` covers, that is
// every one sharing at least t positions with it.
template <class Funzione>
void PerOgniCoperto(const TParametriMatrice& parametri, std::uint32_t blocco, Funzione&& f) {
    const int t = parametri.Soglia();
    const int m = parametri.Bersaglio();
    const std::uint32_t fuori = ((1u << parametri.Liberi()) - 1) & ~blocco;
    for (int i = t; i <= m; ++i)
        PerOgniSottoinsieme(blocco, i, [&](std::uint32_t dentro) {
            PerOgniSottoinsieme(fuori, m - i, [&](std::uint32_t esterni) { f(dentro | esterni); });
        });
}
