/*
 * Checks by brute force whether a matrix keeps its guarantee. The file name gives the parameters
 * and the file the records; each record becomes a bit mask of its free positions, the subsets that
 * mask covers are marked in a bitmap at their colex rank, and the bits left at zero are counted as
 * uncovered. The lowest such rank is turned back into positions as an example. A bad name, file or
 * record ends the check early with an error text in the result.
 */
#include "model/verificamatrice.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Larger files cannot be matrices of a 20-number line (that many records would repeat).
constexpr qint64 DimensioneMassima = 10 * 1024 * 1024;

// Pascal's triangle up to n = 32, enough for the bits of a 32-bit mask. Entries with r > n stay
// zero, and RangoColex relies on that: bit 0 as the first element adds C(0, 1) = 0.
struct TTabellaBinomiali {
    std::int64_t C[33][33] = {};
    TTabellaBinomiali() {
        for (int n = 0; n <= 32; ++n) {
            C[n][0] = 1;
            for (int r = 1; r <= n; ++r)
                C[n][r] = C[n - 1][r - 1] + (r < n ? C[n - 1][r] : 0);
        }
    }
};

const TTabellaBinomiali& Tabella() {
    static const TTabellaBinomiali tabella;
    return tabella;
}

} // namespace

std::int64_t Binomiale(int n, int r) {
    if (n < 0 || r < 0 || r > n || n > 32)
        return 0;
    return Tabella().C[n][r];
}

// Adds C(p, j) for the j-th set bit p, counted from the lowest. Bits 1, 2 and 4 give C(1,1) +
// C(2,2) + C(4,3) = 1 + 1 + 4 = 6: six 3-subsets have a smaller mask. Ranks start at 0 for each
// subset size, so masks of different sizes must not share a bitmap.
std::int64_t RangoColex(std::uint32_t maschera) {
    std::int64_t rango = 0;
    int j = 1;
    for (; maschera != 0; maschera &= maschera - 1, ++j)
        rango += Tabella().C[std::countr_zero(maschera)][j];
    return rango;
}

// These ranges also bound the work: free masks use at most 20 bits, and the largest bitmap needs
// C(20,10) = 184756 bits.
bool TParametriMatrice::Ammessa() const {
    return N >= 10 && N <= 20 && F >= 0 && F <= 2 && G >= 7 && G <= 9 && (E == 10 || E == G);
}

QString TParametriMatrice::NomeFile() const {
    return QStringLiteral("N%1F%2G%3V1E%4L10.Cmb").arg(N, 2, 10, QLatin1Char('0')).arg(F).arg(G).arg(E);
}

std::optional<TParametriMatrice> TParametriMatrice::DaNomeFile(const QString& nome) {
    static const QRegularExpression modello(QStringLiteral("^N(\\d\\d)F(\\d)G(\\d)V1E(\\d+)L10\\.cmb$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch trovato = modello.match(QFileInfo(nome).fileName());
    if (!trovato.hasMatch())
        return std::nullopt;
    TParametriMatrice p;
    p.N = trovato.captured(1).toInt();
    p.F = trovato.captured(2).toInt();
    p.G = trovato.captured(3).toInt();
    p.E = trovato.captured(4).toInt();
    // The pattern does not check the ranges, so this does; an E too long for an int converts to 0
    // and is refused too.
    if (!p.Ammessa())
        return std::nullopt;
    return p;
}

TRecordMatrice RecordDaMaschera(const TParametriMatrice& parametri, std::uint32_t liberi) {
    TRecordMatrice record{};
    int i = 0;
    for (int f = 1; f <= parametri.F && i < 10; ++f)
        record[i++] = static_cast<std::uint8_t>(f);
    // Each set bit becomes one position, lowest first: with F = 2, bits 0 and 3 give positions 3
    // and 6. Bits beyond ten entries are dropped, and missing ones leave zeros, which
    // MascheraDaRecord refuses.
    for (; liberi != 0 && i < 10; liberi &= liberi - 1)
        record[i++] = static_cast<std::uint8_t>(parametri.F + 1 + std::countr_zero(liberi));
    return record;
}

std::optional<std::uint32_t> MascheraDaRecord(const TParametriMatrice& parametri,
                                              const TRecordMatrice& record) {
    std::uint32_t presenti = 0;
    for (const std::uint8_t posizione : record) {
        if (posizione < 1 || posizione > parametri.N)
            return std::nullopt;
        const std::uint32_t bit = 1u << (posizione - 1);
        if (presenti & bit)
            return std::nullopt;
        presenti |= bit;
    }
    // Ten distinct positions that include all F fixed ones leave exactly 10 - F free bits after
    // the shift; with F = 2, position 5 ends up as bit 2.
    const std::uint32_t fisse = (1u << parametri.F) - 1;
    if ((presenti & fisse) != fisse)
        return std::nullopt;
    return presenti >> parametri.F;
}

TEsitoVerifica VerificaMatrice(const TParametriMatrice& parametri,
                               const std::vector<TRecordMatrice>& record) {
    TEsitoVerifica esito;
    esito.Record = static_cast<qint64>(record.size());
    if (!parametri.Ammessa()) {
        esito.Errore = QStringLiteral("parametri della matrice non ammessi");
        return esito;
    }
    const int v = parametri.Liberi();
    const int m = parametri.Bersaglio();
    esito.Sottoinsiemi = Binomiale(v, m);
    std::vector<std::uint64_t> coperti(static_cast<std::size_t>((esito.Sottoinsiemi + 63) / 64), 0);

    for (std::size_t r = 0; r < record.size(); ++r) {
        const std::optional<std::uint32_t> blocco = MascheraDaRecord(parametri, record[r]);
        if (!blocco) {
            esito.Errore = QStringLiteral("record %1 non valido: servono 10 posizioni distinte fra 1 e %2, "
                                          "comprese le fisse 1..%3")
                               .arg(r + 1)
                               .arg(parametri.N)
                               .arg(parametri.F);
            return esito;
        }
        // Setting a bit twice changes nothing, so records may overlap or repeat.
        PerOgniCoperto(parametri, *blocco, [&](std::uint32_t coperto) {
            const std::int64_t rango = RangoColex(coperto);
            coperti[static_cast<std::size_t>(rango >> 6)] |= std::uint64_t{1} << (rango & 63);
        });
    }

    // Colex order is the increasing order of the masks, so the first uncovered rank is found by
    // walking the m-subsets in that order.
    std::uint32_t primo = 0;
    for (std::size_t parola = 0; parola < coperti.size(); ++parola) {
        std::uint64_t mancanti = ~coperti[parola];
        // The last word may have spare bits that stand for no subset: with 184756 subsets only its
        // low 52 count. Without the mask the spare ones would be counted as uncovered.
        if (parola + 1 == coperti.size() && esito.Sottoinsiemi % 64 != 0)
            mancanti &= (std::uint64_t{1} << (esito.Sottoinsiemi % 64)) - 1;
        if (mancanti == 0)
            continue;
        // Scoperti is still zero only at the first word with a gap, so this must run before the
        // count is raised below.
        if (esito.Scoperti == 0) {
            const std::int64_t rango = static_cast<std::int64_t>(parola) * 64 + std::countr_zero(mancanti);
            std::uint32_t maschera = (1u << m) - 1;
            // Each step moves to the next larger mask with as many bits: 0110 has c = 2 and s = 8,
            // giving 1000 | 0001 = 1001. It takes one step per rank, but the walk happens at most
            // once per check.
            for (std::int64_t i = 0; i < rango; ++i) {
                const std::uint32_t c = maschera & (~maschera + 1);
                const std::uint32_t s = maschera + c;
                maschera = (((s ^ maschera) >> 2) / c) | s;
            }
            primo = maschera;
        }
        esito.Scoperti += std::popcount(mancanti);
    }
    if (esito.Scoperti > 0) {
        for (int f = 1; f <= parametri.F; ++f)
            esito.Esempio.append(f);
        for (std::uint32_t resto = primo; resto != 0; resto &= resto - 1)
            esito.Esempio.append(parametri.F + 1 + std::countr_zero(resto));
    }
    return esito;
}

// Reads the whole file without judging the positions, which is left to MascheraDaRecord. An empty
// file gives an empty list, not an error; `errore` may be null.
std::optional<std::vector<TRecordMatrice>> LeggiRecordMatrice(const QString& nomeFile, QString* errore) {
    QFile file(nomeFile);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errore)
            *errore = QStringLiteral("impossibile aprire %1: %2").arg(nomeFile, file.errorString());
        return std::nullopt;
    }
    if (file.size() > DimensioneMassima || file.size() % 10 != 0) {
        if (errore)
            *errore = QStringLiteral("%1: la lunghezza (%2 byte) non è un numero intero di record da 10 byte")
                          .arg(nomeFile)
                          .arg(file.size());
        return std::nullopt;
    }
    const QByteArray dati = file.readAll();
    if (dati.size() != file.size()) {
        if (errore)
            *errore = QStringLiteral("errore di lettura su %1: %2").arg(nomeFile, file.errorString());
        return std::nullopt;
    }
    std::vector<TRecordMatrice> record(static_cast<std::size_t>(dati.size() / 10));
    for (std::size_t r = 0; r < record.size(); ++r)
        for (std::size_t i = 0; i < 10; ++i)
            record[r][i] = static_cast<std::uint8_t>(dati[static_cast<qsizetype>(r * 10 + i)]);
    return record;
}

TEsitoVerifica VerificaFileMatrice(const QString& nomeFile) {
    TEsitoVerifica esito;
    const std::optional<TParametriMatrice> parametri = TParametriMatrice::DaNomeFile(nomeFile);
    if (!parametri) {
        esito.Errore = QStringLiteral("%1: il nome non è quello di una matrice (N##F#G#V1E#L10.Cmb)")
                           .arg(QFileInfo(nomeFile).fileName());
        return esito;
    }
    const std::optional<std::vector<TRecordMatrice>> record = LeggiRecordMatrice(nomeFile, &esito.Errore);
    if (!record)
        return esito;
    return VerificaMatrice(*parametri, *record);
}
