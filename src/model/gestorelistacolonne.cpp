/*
 * Keeps a list of entries and moves it to and from files, as 14-byte records, 10-byte records or
 * text. Both readers share CaricaRecord and differ in record size, while the savers hand
 * SalvaAtomico a writing function that returns false when a write fails. A matrix loaded from
 * 10-byte records holds positions rather than numbers, and AggiungiMatriceMappata turns them into
 * entries of another list.
 */
#include "model/gestorelistacolonne.h"

#include <QFile>

#include <new>

#include "base/fileatomico.h"

namespace {

constexpr int RecordPerBlocco = 1000;

} // namespace

const QString T_GestoreListaColonne::TestoMemoriaEsaurita =
    QStringLiteral("Memoria Esaurita. Impossibile Completare lo Sviluppo");
const QString T_GestoreListaColonne::TestoLettura =
    QStringLiteral("Errore Di Lettura Sul File. Impossibile Leggere le Colonne.");

bool T_GestoreListaColonne::AggiungiColonna(const T_Colonna& col) {
    try {
        Lista.push_back(col);
        return true;
    } catch (const std::bad_alloc&) {
        Lista.clear();
        // Clearing alone keeps the capacity; this asks for the memory itself to be given back.
        Lista.shrink_to_fit();
        return false;
    }
}

int T_GestoreListaColonne::TutteUguali() const {
    if (Lista.empty())
        return 0;
    const int prima = LunghezzaColonna(Lista.front());
    for (const T_Colonna& c : Lista)
        if (LunghezzaColonna(c) != prima)
            return 0;
    return prima;
}

int T_GestoreListaColonne::MaxLunghezza() const {
    int massimo = 10;
    for (const T_Colonna& c : Lista)
        massimo = std::max(massimo, LunghezzaColonna(c));
    return massimo;
}

bool T_GestoreListaColonne::ScriviColonne(QIODevice& file) const {
    // Blocks of 1000 records, as the files have always been written.
    static_assert(sizeof(T_Colonna) == 14);
    // The records go out straight from the vector's storage, which works because entries are
    // contiguous and exactly 14 bytes long. For 2500 entries the 35000 bytes leave as 14000, 14000
    // and 7000; a short write counts as a failure.
    const auto* dati = reinterpret_cast<const char*>(Lista.data());
    const qint64 totale = static_cast<qint64>(Lista.size()) * 14;
    for (qint64 fatto = 0; fatto < totale;) {
        const qint64 n = std::min<qint64>(RecordPerBlocco * 14, totale - fatto);
        if (file.write(dati + fatto, n) != n)
            return false;
        fatto += n;
    }
    return true;
}

TEsito T_GestoreListaColonne::SalvaSuFile(const QString& nome) const {
    const TEsito esito = SalvaAtomico(nome, [this](QIODevice& d) { return ScriviColonne(d); });
    return esito.Ok ? TEsito::Riuscito() : TEsito::Fallito(esito.Errore);
}

bool T_GestoreListaColonne::CaricaRecord(QIODevice& file, int dimensione) {
    Lista.clear();
    // A sequential device cannot tell how much is left, so the list then grows as it is read; the
    // reserve saves reallocations and does not change the result.
    if (!file.isSequential())
        Lista.reserve(static_cast<std::size_t>(std::max<qint64>(0, file.size() - file.pos()) / dimensione));
    // The buffer holds a whole number of records, so none straddles two blocks.
    QByteArray blocco(static_cast<qsizetype>(RecordPerBlocco) * dimensione, '\0');
    for (;;) {
        // A block may arrive in pieces from a sequential device; gather it whole.
        qint64 letti = 0;
        while (letti < blocco.size()) {
            const qint64 n = file.read(blocco.data() + letti, blocco.size() - letti);
            if (n < 0) {
                // Earlier blocks may already have been added, so they are dropped too.
                Lista.clear();
                return false;
            }
            if (n == 0)
                break;
            letti += n;
        }
        // Integer division leaves out a partial record at the end: 37 bytes of 14-byte records
        // give 2 entries and 9 ignored bytes.
        const qint64 interi = letti / dimensione;
        const auto* byte = reinterpret_cast<const std::uint8_t*>(blocco.constData());
        for (qint64 r = 0; r < interi; ++r) {
            // Zeroing first matters for 10-byte records, whose copy does not reach the last four
            // cells.
            T_Colonna col{};
            std::copy_n(byte + r * dimensione, dimensione, col.begin());
            Lista.push_back(col);
        }
        // A block that is not full means the data has ended. When it ends exactly on a block
        // boundary, one more pass reads 0 bytes and stops here.
        if (letti < blocco.size())
            return true;
    }
}

bool T_GestoreListaColonne::CaricaDaFile(QIODevice& file) {
    return CaricaRecord(file, 14);
}

bool T_GestoreListaColonne::CaricaMatriceDaFile(QIODevice& file) {
    return CaricaRecord(file, 10);
}

TEsito T_GestoreListaColonne::CaricaDaFileFN(const QString& nome) {
    QFile file(nome);
    if (!file.open(QIODevice::ReadOnly) || !CaricaDaFile(file)) {
        // A failed open does not reach CaricaRecord, so the old entries have to be cleared here.
        Lista.clear();
        return TEsito::Fallito(QStringLiteral("Impossibile Caricare Il File Colonnare"));
    }
    return TEsito::Riuscito();
}

TEsito T_GestoreListaColonne::EsportaAscii(const QString& nome) const {
    const TEsito esito = SalvaAtomico(nome, [this](QIODevice& d) {
        for (const T_Colonna& c : Lista) {
            const QByteArray riga = TestoColonna(c, true).toLatin1() + "\r\n";
            if (d.write(riga) != riga.size())
                return false;
        }
        return true;
    });
    return esito.Ok ? TEsito::Riuscito() : TEsito::Fallito(esito.Errore);
}

TEsito T_GestoreListaColonne::EsportaCmb(const QString& nome) const {
    const TEsito esito = SalvaAtomico(nome, [this](QIODevice& d) {
        for (const T_Colonna& c : Lista)
            if (d.write(reinterpret_cast<const char*>(c.data()), 10) != 10)
                return false;
        return true;
    });
    return esito.Ok ? TEsito::Riuscito() : TEsito::Fallito(esito.Errore);
}

QString T_GestoreListaColonne::NomeMatrice(int n, int f, int g, int e) {
    return QStringLiteral("N%1F%2G%3V1E%4L10.Cmb").arg(n, 2, 10, QLatin1Char('0')).arg(f).arg(g).arg(e);
}

TEsito T_GestoreListaColonne::AggiungiMatriceMappata(const T_GestoreListaColonne& matrice,
                                                     const TCombinazione& disposti) {
    const int n = disposti.NumeroDiNumeri;
    // The whole matrix is checked before the first append, which is what lets a bad position leave
    // the list unchanged.
    for (const T_Colonna& m : matrice.Lista)
        for (int i = 0; i < LunghezzaColonna(m); ++i)
            if (m[static_cast<std::size_t>(i)] > n)
                return TEsito::Fallito(TestoLettura);
    Lista.reserve(Lista.size() + matrice.Lista.size());
    for (T_Colonna col : matrice.Lista) {
        // The length is taken before mapping: an empty cell maps to 0, which would end the entry.
        const int lunghezza = LunghezzaColonna(col);
        for (int i = 0; i < lunghezza; ++i) {
            const int v = col[static_cast<std::size_t>(i)];
            col[static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(disposti.Numeri[static_cast<std::size_t>(v)] & 0xFF);
        }
        // The arranged numbers need not be in order: with 9, 4, 15 at positions 1 to 3, the entry
        // 1 2 3 maps to 9 4 15 and needs sorting.
        OrdinaColonna(col);
        // A failure here has already emptied the list, including the entries it held before this
        // call.
        if (!AggiungiColonna(col))
            return TEsito::Fallito(TestoMemoriaEsaurita);
    }
    return TEsito::Riuscito();
}

std::vector<std::uint32_t> T_GestoreListaColonne::Maschere() const {
    std::vector<std::uint32_t> maschere;
    maschere.reserve(Lista.size());
    // Each mask sits at the index of its entry, so a position found in one vector is valid in the
    // other.
    for (const T_Colonna& c : Lista)
        maschere.push_back(MascheraColonna(c));
    return maschere;
}
