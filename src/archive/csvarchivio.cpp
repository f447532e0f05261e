/*
 * Writes draws as semicolon-separated text under a fixed heading, reads such text back and merges
 * its rows into an archive file. ImportaFile drives the import: Leggi checks the rows, Unisci
 * sorts them, drops copies and decides what may be appended, and the result replaces the archive
 * in one write under the archive's lock. One bad row or conflict refuses the whole import and
 * leaves the archive file unchanged. Esporta, Intestazione and LeggiRiga must agree on the column
 * order: number, date, hour, ten numbers, numerone, montepremi, then winners and amount for each
 * category.
 */
#include "archive/csvarchivio.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "archive/archivio.h"
#include "archive/bloccoarchivio.h"
#include "archive/quote.h"
#include "base/cartelle.h"
#include "base/fileatomico.h"

namespace {

// The category names in the storage order of the prize table.
constexpr std::array<const char16_t*, 16> NomiCategorie = {
    u"Tre+",  u"Due+", u"Uno+", u"Zero+", u"Zero",   u"Uno",   u"Due",   u"Tre",
    u"Sette", u"Otto", u"Nove", u"Dieci", u"Dieci+", u"Nove+", u"Otto+", u"Sette+"};

QString Importo(double valore) {
    // The shortest digits that read back as the same double, so an exported amount is imported
    // unchanged; 1234.5 becomes "1234,5". The 'f' format avoids an exponent, which Somma would
    // refuse.
    QString testo = QString::number(valore, 'f', QLocale::FloatingPointShortest);
    testo.replace(u'.', u',');
    return testo;
}

TDate DataOra(QDate data, QTime ora) {
    // UTC has no daylight saving, so no hour is skipped or repeated when a date and an hour are
    // joined.
    return TDateDaDataOra(QDateTime(data, ora, Qt::UTC));
}

// The hour as HH:MM; seconds and milliseconds are added only for a stored time that HH:MM
// would not give back exactly (the program itself stores whole hours).
QString Ora(TDate valore) {
    const QDateTime dataOra = DataOraDaTDate(valore);
    for (const QString& formato :
         {QStringLiteral("HH:mm"), QStringLiteral("HH:mm:ss"), QStringLiteral("HH:mm:ss.zzz")}) {
        const QString testo = dataOra.time().toString(formato);
        // The text is read back through the same DataOra the import uses and must give the
        // identical value. A draw at 20:00:00 is settled by "20:00"; one at 20:00:30 fails there
        // and comes out as "20:00:30".
        if (DataOra(dataOra.date(), QTime::fromString(testo, formato)) == valore)
            return testo;
    }
    return dataOra.time().toString(QStringLiteral("HH:mm:ss.zzz"));
}

QString DataTesto(TDate valore) {
    return DataDaTDate(valore).toString(QStringLiteral("dd/MM/yyyy"));
}

// Splits one line at ";"; a field in double quotes (as spreadsheets write them) may hold ";" and
// doubled quotes. Splitting stops after `massimo` + 1 fields: a line with more is refused anyway,
// and a huge one must not be held in memory field by field.
QStringList Campi(QStringView linea, qsizetype massimo = TCsvArchivio::NumeroCampi) {
    QStringList campi;
    QString campo;
    bool virgolette = false;
    for (qsizetype i = 0; i < linea.size() && campi.size() <= massimo; ++i) {
        const QChar c = linea[i];
        if (virgolette) {
            if (c == u'"') {
                // Inside quotes a doubled quote stands for one quote character and both are
                // consumed; a single one closes the quoted part. Thus "a;""b" in quotes gives the
                // one field a;"b.
                if (i + 1 < linea.size() && linea[i + 1] == u'"') {
                    campo += u'"';
                    ++i;
                } else {
                    virgolette = false;
                }
            } else {
                campo += c;
            }
        } else if (c == u'"') {
            virgolette = true;
        } else if (c == u';') {
            campi << campo.trimmed();
            campo.clear();
        } else {
            campo += c;
        }
    }
    // The last field has no ";" after it and is added here, even when empty. If the loop stopped
    // at the limit the list already holds one field too many, which is enough for LeggiRiga to
    // refuse the line.
    if (campi.size() <= massimo)
        campi << campo.trimmed();
    return campi;
}

// A field as the message shows it: a NUL byte, which would end the text, is written as \0.
QString Mostra(const QString& campo) {
    QString testo = campo;
    return testo.replace(QChar(u'\0'), QStringLiteral("\\0"));
}

// Converts the numeric fields of one row and keeps the text of the failure in Errore. It refers to
// the caller's list, which must outlive it, and does not check the index: LeggiRiga verifies the
// number of fields first.
struct TLettoreRiga {
    const QStringList& Campi;
    QString Errore;

    // Both limits are included. `valore` is written even when the field is refused, so it may be
    // used only after a true result.
    bool Intero(int indice, const QString& nome, qint64 minimo, qint64 massimo, qint64& valore) {
        bool ok = false;
        valore = Campi[indice].toLongLong(&ok);
        // The conversion would stop at a NUL byte and take "13<NUL>99" for 13.
        if (!ok || Campi[indice].contains(QChar(u'\0')) || valore < minimo || valore > massimo) {
            Errore = QStringLiteral("%1 non valido: \"%2\" (atteso da %3 a %4)")
                         .arg(nome, Mostra(Campi[indice]))
                         .arg(minimo)
                         .arg(massimo);
            return false;
        }
        return true;
    }

    bool Somma(int indice, const QString& nome, double& valore) {
        // Plain digits with a decimal comma, or thousands grouped by points as an Italian
        // spreadsheet writes them ("1.234.567,89"). A point alone is refused: "1.234" is ambiguous.
        static const QRegularExpression forma(QStringLiteral("^-?(\\d+|\\d{1,3}(\\.\\d{3})+)(,\\d+)?$"));
        QString testo = Campi[indice];
        testo.remove(u'€');
        testo = testo.trimmed();
        if (!forma.match(testo).hasMatch()) {
            Errore = QStringLiteral("%1 non valido: \"%2\" (importo con la virgola decimale)")
                         .arg(nome, Mostra(Campi[indice]));
            return false;
        }
        // The grouping points must go before the comma becomes the decimal point, or the decimals
        // would be lost: "1.234.567,89" becomes "1234567,89" and then "1234567.89".
        testo.remove(u'.');
        testo.replace(u',', u'.');
        bool ok = false;
        valore = testo.toDouble(&ok);
        // The pattern already guarantees the form, so this catches a number with too many digits
        // for a double.
        if (!ok) {
            Errore = QStringLiteral("%1 non valido: \"%2\"").arg(nome, Campi[indice]);
            return false;
        }
        // The pattern lets a minus sign through so that a negative amount gets its own message
        // instead of the one about the decimal comma.
        if (valore < 0) {
            Errore = QStringLiteral("%1 negativo: \"%2\"").arg(nome, Campi[indice]);
            return false;
        }
        return true;
    }
};

bool LeggiRiga(const QStringList& campi, TEstrazione& e, QString& errore) {
    // Campi stops splitting past the limit, so the true number of fields is unknown here and the
    // message gives only the maximum. With too few fields the exact count is known and shown
    // below. Past both checks the fixed indices are valid.
    if (campi.size() > TCsvArchivio::NumeroCampi) {
        errore = QStringLiteral("più di %1 campi").arg(TCsvArchivio::NumeroCampi);
        return false;
    }
    if (campi.size() != TCsvArchivio::NumeroCampi) {
        errore = QStringLiteral("%1 campi invece di %2").arg(campi.size()).arg(TCsvArchivio::NumeroCampi);
        return false;
    }
    TLettoreRiga r{campi, {}};
    qint64 intero = 0;
    auto fallito = [&] {
        errore = r.Errore;
        return false;
    };
    if (!r.Intero(0, QStringLiteral("concorso"), 1, 65535, intero))
        return fallito();
    e.Numero = static_cast<std::uint16_t>(intero);

    // One or two digits are accepted for day and month, so both 5/3/2024 and the exported form
    // 05/03/2024 are read.
    const QDate data = QDate::fromString(campi[1], QStringLiteral("d/M/yyyy"));
    if (!data.isValid()) {
        errore = QStringLiteral("data non valida: \"%1\" (gg/mm/aaaa)").arg(Mostra(campi[1]));
        return false;
    }
    QTime ora;
    // The same three precisions that Ora writes; the first format that fits the whole text is
    // taken.
    for (const QString& formato :
         {QStringLiteral("H:mm"), QStringLiteral("H:mm:ss"), QStringLiteral("H:mm:ss.zzz")}) {
        ora = QTime::fromString(campi[2], formato);
        if (ora.isValid())
            break;
    }
    if (!ora.isValid()) {
        errore = QStringLiteral("ora non valida: \"%1\" (HH:MM)").arg(Mostra(campi[2]));
        return false;
    }
    e.Data = DataOra(data, ora);

    std::uint32_t visti = 0;
    for (int i = 0; i < 10; ++i) {
        if (!r.Intero(3 + i, QStringLiteral("n%1").arg(i + 1), 1, 20, intero))
            return fallito();
        // Bit n of `visti` stands for the number n. Intero has already limited it to 1-20, so the
        // shift stays within 32 bits: a first 3 sets the bit of value 8, a second 3 finds it set
        // and the row is refused.
        if (visti & (1u << intero)) {
            errore = QStringLiteral("il numero %1 è ripetuto").arg(intero);
            return false;
        }
        visti |= 1u << intero;
        e.Comb[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(intero);
    }
    // The numerone is not looked up in `visti`: it may equal one of the ten numbers.
    if (!r.Intero(13, QStringLiteral("numerone"), 1, 20, intero))
        return fallito();
    e.Numerone = static_cast<std::uint8_t>(intero);
    if (!r.Somma(14, QStringLiteral("montepremi"), e.Quote.Montepremi))
        return fallito();
    for (std::size_t k = 0; k < TQuote::OrdineCodici.size(); ++k) {
        TCategoriaQuota& c = e.Quote.Categoria(TQuote::OrdineCodici[k]);
        const QString nome = QString::fromUtf16(NomiCategorie[k]);
        // Two columns for each category after the first fifteen: k = 0 reads fields 15 and 16, k =
        // 15 reads 45 and 46. NomiCategorie must keep the order of OrdineCodici, or messages and
        // headings would name the wrong category.
        const int indice = 15 + 2 * static_cast<int>(k);
        if (!r.Intero(indice, QStringLiteral("vincitori ") + nome, 0,
                      std::numeric_limits<std::int32_t>::max(), intero))
            return fallito();
        c.Vincitori = static_cast<std::int32_t>(intero);
        if (!r.Somma(indice + 1, QStringLiteral("quota ") + nome, c.Quota))
            return fallito();
    }
    return true;
}

QString Descrivi(const TEstrazione& e) {
    return QStringLiteral("concorso %1 del %2 %3").arg(e.Numero).arg(DataTesto(e.Data), Ora(e.Data));
}

QString Riga(int linea, const QString& motivo) {
    return QStringLiteral("riga %1: %2").arg(linea).arg(motivo);
}

// Rows in date and hour order; two rows of the same date and hour must be the same draw, and the
// copy is dropped.
TEsito OrdinaEUnifica(std::vector<TCsvArchivio::TRiga>& righe, int& doppie) {
    // Sorting brings rows of equal date and hour together, so the loop below needs to compare a
    // row only with the last one kept. Being stable, the sort keeps such rows in file order.
    std::stable_sort(righe.begin(), righe.end(),
                     [](const TCsvArchivio::TRiga& a, const TCsvArchivio::TRiga& b) {
                         return a.Estrazione.Data < b.Estrazione.Data;
                     });
    std::vector<TCsvArchivio::TRiga> uniche;
    uniche.reserve(righe.size());
    for (TCsvArchivio::TRiga& r : righe) {
        if (!uniche.empty() && uniche.back().Estrazione.Data == r.Estrazione.Data) {
            // The whole draw is compared, not just its time. Three identical rows keep the first
            // and add 2 to `doppie`.
            if (uniche.back().Estrazione == r.Estrazione) {
                ++doppie;
                continue;
            }
            // The later line is reported and the earlier one named as its counterpart, as in "riga
            // 12" against "riga 7". Rows already kept have been moved out of `righe` by now, so
            // after a failure the list must not be used.
            return TEsito::Fallito(Riga(std::max(r.Linea, uniche.back().Linea),
                                        QStringLiteral("stessa data e ora della riga %1 ma dati diversi")
                                            .arg(std::min(r.Linea, uniche.back().Linea))));
        }
        uniche.push_back(std::move(r));
    }
    righe = std::move(uniche);
    return TEsito::Riuscito();
}

TEsito LeggiFile(const QString& nome, QByteArray& contenuto) {
    QFile file(nome);
    if (!file.open(QIODevice::ReadOnly))
        return TEsito::Fallito(QStringLiteral("Impossibile leggere %1: %2").arg(nome, file.errorString()));
    contenuto = file.readAll();
    // A read that breaks off still returns bytes; without this check a partial file would be taken
    // for the whole one.
    if (file.error() != QFileDevice::NoError)
        return TEsito::Fallito(QStringLiteral("Impossibile leggere %1: %2").arg(nome, file.errorString()));
    return TEsito::Riuscito();
}

} // namespace

// Builds the heading that Esporta writes and Leggi demands, so a change here makes files exported
// earlier unreadable.
QString TCsvArchivio::Intestazione() {
    QStringList campi{QStringLiteral("concorso"), QStringLiteral("data"), QStringLiteral("ora")};
    for (int i = 1; i <= 10; ++i)
        campi << QStringLiteral("n%1").arg(i);
    campi << QStringLiteral("numerone") << QStringLiteral("montepremi");
    for (const char16_t* nome : NomiCategorie)
        campi << QStringLiteral("vincitori ") + QString::fromUtf16(nome)
              << QStringLiteral("quota ") + QString::fromUtf16(nome);
    return campi.join(u';');
}

QByteArray TCsvArchivio::Esporta(const std::vector<TEstrazione>& estrazioni) {
    QByteArray csv = Intestazione().toUtf8() + '\n';
    // The 160 bytes are only an estimate of a row's length; longer rows just make the array grow.
    csv.reserve(csv.size() + static_cast<qsizetype>(estrazioni.size()) * 160);
    for (const TEstrazione& e : estrazioni) {
        QStringList campi{QString::number(e.Numero), DataTesto(e.Data), Ora(e.Data)};
        for (std::uint8_t n : e.Comb)
            campi << QString::number(n);
        campi << QString::number(e.Numerone) << Importo(e.Quote.Montepremi);
        for (int codice : TQuote::OrdineCodici)
            campi << QString::number(e.Quote.Categoria(codice).Vincitori)
                  << Importo(e.Quote.Categoria(codice).Quota);
        csv += campi.join(u';').toUtf8() + '\n';
    }
    return csv;
}

TEsito TCsvArchivio::EsportaFile(const std::vector<TEstrazione>& estrazioni, const QString& nomeCsv) {
    const QByteArray csv = Esporta(estrazioni);
    // A short write counts as a failure.
    const TEsito esito = SalvaAtomico(nomeCsv, [&csv](QIODevice& d) { return d.write(csv) == csv.size(); });
    if (!esito)
        return TEsito::Fallito(QStringLiteral("Impossibile scrivere %1: %2").arg(nomeCsv, esito.Errore));
    return esito;
}

TEsito TCsvArchivio::Leggi(QByteArrayView csv, std::vector<TRiga>& righe) {
    righe.clear();
    if (csv.startsWith("\xEF\xBB\xBF"))
        csv = csv.sliced(3);
    const QString tutto = QString::fromUtf8(csv);
    int linea = 0;
    bool intestazione = false;
    for (QStringView testo : QStringView(tutto).tokenize(u'\n')) {
        // Blank lines are counted too, so the number in a message is the one a text editor shows.
        // The text is cut at line ends before quotes are considered, so a quoted field cannot span
        // two lines.
        ++linea;
        if (testo.endsWith(u'\r'))
            testo.chop(1);
        if (testo.trimmed().isEmpty())
            continue;
        if (!intestazione) {
            QStringList attese = Intestazione().split(u';');
            QStringList trovate = Campi(testo);
            // Quotes, outer blanks and letter case do not matter in the heading. The count is
            // compared as well because a quoted field holding ";" could otherwise join into the
            // same text: "concorso;data" as one field looks like two.
            if (trovate.size() != attese.size() ||
                trovate.join(u';').compare(attese.join(u';'), Qt::CaseInsensitive) != 0) {
                righe.clear();
                return TEsito::Fallito(Riga(linea, QStringLiteral("manca l'intestazione ") + Intestazione()));
            }
            intestazione = true;
            continue;
        }
        TRiga riga;
        riga.Linea = linea;
        QString errore;
        if (!LeggiRiga(Campi(testo), riga.Estrazione, errore)) {
            // The rows already read are dropped, so the caller never gets part of a file.
            righe.clear();
            return TEsito::Fallito(Riga(linea, errore));
        }
        righe.push_back(riga);
    }
    // Reached by an empty file or one of blank lines. A heading with no rows below it is accepted
    // and gives an empty list.
    if (!intestazione)
        return TEsito::Fallito(Riga(1, QStringLiteral("manca l'intestazione ") + Intestazione()));
    return TEsito::Riuscito();
}

// Takes the rows by value because it sorts them and removes copies. `estrazioni` changes only on
// success; a failure among the rows themselves returns before `conteggio` is touched.
TEsito TCsvArchivio::Unisci(std::vector<TEstrazione>& estrazioni, std::vector<TRiga> righe, bool sostituisci,
                            TConteggio* conteggio) {
    TConteggio conto;
    const TEsito ordine = OrdinaEUnifica(righe, conto.Saltate);
    if (!ordine)
        return ordine;

    // Replacing ignores the present draws, so there can be no conflict with them, and an empty
    // list of rows empties the archive.
    if (sostituisci) {
        std::vector<TEstrazione> nuove;
        nuove.reserve(righe.size());
        for (const TRiga& r : righe)
            nuove.push_back(r.Estrazione);
        conto.Aggiunte = static_cast<int>(nuove.size());
        estrazioni = std::move(nuove);
        if (conteggio)
            *conteggio = conto;
        return TEsito::Riuscito();
    }

    // The archive's draws by date and hour, to find the rows it already holds.
    std::multimap<double, const TEstrazione*> presenti;
    // The map points into `estrazioni`, so that vector must not change until the last lookup is
    // done; the new draws are collected apart and inserted at the end. A multimap is used since
    // nothing here rules out archive draws with the same date and hour.
    for (const TEstrazione& e : estrazioni)
        presenti.emplace(e.Data, &e);
    const bool vuoto = estrazioni.empty();
    // The date of the last draw in file order, which is the most recent only as long as the
    // archive is kept in order. The 0.0 is never compared, because `vuoto` is tested first.
    const TDate ultima = vuoto ? 0.0 : estrazioni.back().Data;

    std::vector<const TRiga*> conflitti;
    std::vector<TEstrazione> nuove;
    for (const TRiga& r : righe) {
        const auto [da, a] = presenti.equal_range(r.Estrazione.Data);
        if (std::any_of(da, a, [&r](const auto& p) { return *p.second == r.Estrazione; })) {
            ++conto.Saltate;
            continue;
        }
        // With an archive ending on 10 March at 20:00, a row for 21:00 that day is appended. A row
        // for 9 March is skipped if the archive holds the identical draw, and is a conflict if it
        // is absent or differs.
        if (vuoto || r.Estrazione.Data > ultima)
            nuove.push_back(r.Estrazione);
        else
            conflitti.push_back(&r);
    }
    if (!conflitti.empty()) {
        // The conflicts are in date order, while the user looks for the first one in the file,
        // hence the smallest line number. There is at least one, and a conflict implies a
        // non-empty archive, so estrazioni.back() below exists.
        const TRiga* primo =
            *std::min_element(conflitti.begin(), conflitti.end(),
                              [](const TRiga* a, const TRiga* b) { return a->Linea < b->Linea; });
        QString motivo =
            QStringLiteral("il %1 non è nell'archivio e non è successivo al suo ultimo concorso (%2)")
                .arg(Descrivi(primo->Estrazione), Descrivi(estrazioni.back()));
        if (conflitti.size() > 1)
            motivo += QStringLiteral("; altre righe in conflitto: %1").arg(conflitti.size() - 1);
        // On a conflict only the line is handed back; the counts gathered so far are not, since
        // nothing was merged.
        if (conteggio)
            conteggio->RigaConflitto = primo->Linea;
        return TEsito::Fallito(Riga(primo->Linea, motivo));
    }
    conto.Aggiunte = static_cast<int>(nuove.size());
    // The rows were sorted and each new one is later than the last draw, so adding them at the end
    // keeps the archive in date order.
    estrazioni.insert(estrazioni.end(), nuove.begin(), nuove.end());
    if (conteggio)
        *conteggio = conto;
    return TEsito::Riuscito();
}

TEsito TCsvArchivio::ImportaFile(const QString& nomeCsv, const QString& fileArchivio, bool sostituisci,
                                 TConteggio* conteggio, std::vector<TEstrazione>* risultato) {
    QByteArray csv;
    TEsito esito = LeggiFile(nomeCsv, csv);
    if (!esito)
        return esito;
    std::vector<TRiga> righe;
    // The text is read and checked before the lock is taken, so a bad file fails without making
    // other writers wait.
    esito = Leggi(QByteArrayView(csv), righe);
    if (!esito)
        return esito;

    // From reading the archive to renaming the new file over it, no other writer may change it.
    TBloccoArchivio blocco(fileArchivio);
    esito = blocco.Prendi();
    if (!esito)
        return esito;
    QByteArray vecchio;
    // Remembered apart from the content, because a missing archive and an empty one both leave
    // `vecchio` empty.
    const bool esiste = QFile::exists(fileArchivio);
    if (esiste) {
        esito = LeggiFile(fileArchivio, vecchio);
        if (!esito)
            return esito;
    }
    // Appending to a cut archive would turn its partial last record into a draw of defaults.
    if (!sostituisci && vecchio.size() % TEstrazione::DimensioneRecord != 0)
        return TEsito::Fallito(
            QStringLiteral("L'archivio %1 è danneggiato: la sua lunghezza non è un multiplo di %2 byte.")
                .arg(fileArchivio)
                .arg(TEstrazione::DimensioneRecord));
    // A replacement does not parse the old records, so it also works over an archive of damaged
    // length, which the check above refuses only for a merge.
    std::vector<TEstrazione> estrazioni =
        sostituisci ? std::vector<TEstrazione>() : TArchivio::Leggi(QByteArrayView(vecchio));
    TConteggio conto;
    esito = Unisci(estrazioni, std::move(righe), sostituisci, &conto);
    if (!esito) {
        // Passed on even in failure, because it carries the line of the conflict.
        if (conteggio)
            *conteggio = conto;
        return esito;
    }

    TArchivio nuovo(TArchivio::Vuoto{});
    nuovo.Estrazioni = std::move(estrazioni);
    QByteArray byte;
    {
        QBuffer buffer(&byte);
        buffer.open(QIODevice::WriteOnly);
        nuovo.Scrivi(buffer);
    }
    // When the merged bytes equal the old ones, as on importing the same file twice, the archive
    // is not rewritten. A missing archive is created even if there are no draws to put in it.
    if (!esiste || byte != vecchio) {
        esito = SalvaAtomico(fileArchivio, [&byte](QIODevice& d) { return d.write(byte) == byte.size(); });
        if (!esito)
            return TEsito::Fallito(QStringLiteral("Impossibile Salvare gli archivi: %1").arg(esito.Errore));
    }
    // The counts of a successful merge and the draws are handed over only at this point, so a
    // failed write does not report draws as added.
    if (conteggio)
        *conteggio = conto;
    if (risultato)
        *risultato = std::move(nuovo.Estrazioni);
    return TEsito::Riuscito();
}
