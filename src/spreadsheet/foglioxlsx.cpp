/*
 * Plays the part of a spreadsheet program in memory and writes the result as an .xlsx file. A
 * driver such as TExcel opens a topic with Apri, then sends macros to Esegui or blocks to Invia,
 * which hand their texts to ImpostaTesto; ImpostaNumero stores numbers directly. Celle holds the
 * cells by row and column, both from 1. Salva goes through them, decides between text and number
 * for those marked DaLeggere, and passes them to the library.
 */
#include "spreadsheet/foglioxlsx.h"

#include <algorithm>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include "base/fileatomico.h"

const QString TFoglioXlsx::NomeFoglio = QStringLiteral("Foglio1");
const QString TFoglioXlsx::Argomento = QStringLiteral("[Cartella1]Foglio1");

namespace {

// "R12C3" and "R1C1:R200C7"; rows and columns from 1, at most the limits of an .xlsx sheet.
bool LeggiCella(const QString& testo, int& riga, int& colonna) {
    // At most seven and five digits keep toInt from overflowing; the sheet's limits are checked
    // afterwards, so R1048577C1 has the right form but is refused.
    static const QRegularExpression forma(QStringLiteral("^R(\\d{1,7})C(\\d{1,5})$"));
    const QRegularExpressionMatch m = forma.match(testo);
    if (!m.hasMatch())
        return false;
    riga = m.captured(1).toInt();
    colonna = m.captured(2).toInt();
    return riga >= 1 && riga <= 1048576 && colonna >= 1 && colonna <= 16384;
}

} // namespace

bool TFoglioXlsx::Apri(const QString& servizio, const QString& argomento) {
    if (servizio.compare(QStringLiteral("Excel"), Qt::CaseInsensitive) != 0)
        return false;
    // "System" is accepted in any letter case, the sheet's topic only as written. A refused topic
    // leaves the one opened before in place.
    if (argomento.compare(QStringLiteral("System"), Qt::CaseInsensitive) != 0 && argomento != Argomento)
        return false;
    ArgomentoAperto = argomento;
    Aperta = true;
    return true;
}

// Understands SELECT and FORMULA, under either topic, and refuses the rest. The unnamed argument
// is the wait flag, which makes no difference because the work is done before the call returns.
bool TFoglioXlsx::Esegui(const QString& macro, bool) {
    if (!Aperta)
        return false;
    static const QRegularExpression seleziona(QStringLiteral("^\\[SELECT\\(\"([^\"]*)\"\\)\\]$"));
    // The text runs to the last "," before the cell reference, so it may hold quotes and commas.
    static const QRegularExpression formula(QStringLiteral("^\\[FORMULA\\(\"(.*)\",\"([^\"]*)\"\\)\\]$"),
                                            QRegularExpression::DotMatchesEverythingOption);
    int riga = 0;
    int colonna = 0;
    if (const auto m = seleziona.match(macro); m.hasMatch()) {
        if (!LeggiCella(m.captured(1), riga, colonna))
            return false;
        RigaSelezionata = riga;
        ColonnaSelezionata = colonna;
        return true;
    }
    // For example [FORMULA("a","b","R1C2")] puts the text a","b into row 1, column 2.
    if (const auto m = formula.match(macro); m.hasMatch()) {
        if (!LeggiCella(m.captured(2), riga, colonna))
            return false;
        ImpostaTesto(riga, colonna, m.captured(1));
        return true;
    }
    return false;
}

std::optional<QString> TFoglioXlsx::Richiedi(const QString& voce) {
    if (!Aperta)
        return std::nullopt;
    // Each command finishes within its own call, so the answer is fixed and TExcel's wait ends at
    // its first question.
    if (voce == u"Status")
        return QStringLiteral("Ready");
    // TExcel::InviaBlocco cuts this reply at the exclamation mark and opens the left part as a
    // topic, so that part must be exactly what Apri accepts.
    if (voce == u"Selection")
        return Argomento + u'!' + QStringLiteral("R%1C%2").arg(RigaSelezionata).arg(ColonnaSelezionata);
    return std::nullopt;
}

bool TFoglioXlsx::Invia(const QString& voce, const QStringList& righe) {
    // A block is taken only while the sheet's own topic is open, not under "System".
    if (!Aperta || ArgomentoAperto != Argomento)
        return false;
    const QStringList estremi = voce.split(u':');
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    if (estremi.size() != 2 || !LeggiCella(estremi[0], r1, c1) || !LeggiCella(estremi[1], r2, c2) ||
        r2 < r1 || c2 < c1)
        return false;
    // Lines and cells beyond the range are ignored, and empty cells are skipped rather than
    // erasing what is there: a line of "a", nothing and "b" sent to R1C1:R1C3 sets columns 1 and
    // 3.
    for (qsizetype i = 0; i < righe.size() && r1 + i <= r2; ++i) {
        const QStringList celle = righe[i].split(u'\t');
        for (qsizetype j = 0; j < celle.size() && c1 + j <= c2; ++j)
            if (!celle[j].isEmpty())
                ImpostaTesto(r1 + static_cast<int>(i), c1 + static_cast<int>(j), celle[j]);
    }
    return true;
}

void TFoglioXlsx::ImpostaNumero(int riga, int colonna, double valore, TFormatoNumero formato) {
    // Replaces whatever the cell held. The false tells Salva that the entry needs no reading; its
    // text then serves only to measure the column.
    Celle.insert({riga, colonna}, {QString::number(valore, 'g', 15), false, TNumeroCella{valore, formato}});
}

int TFoglioXlsx::Righe() const {
    // Stays 0 for an empty sheet; gaps count, so a lone cell in row 12 gives 12.
    int n = 0;
    for (auto it = Celle.keyBegin(); it != Celle.keyEnd(); ++it)
        n = std::max(n, it->first);
    return n;
}

int TFoglioXlsx::Colonne() const {
    int n = 0;
    for (auto it = Celle.keyBegin(); it != Celle.keyEnd(); ++it)
        n = std::max(n, it->second);
    return n;
}

TEsito TFoglioXlsx::Salva(const QString& nomeFile) const {
    // The library writes to a file name of its own; the finished file is then copied into place.
    QTemporaryDir cartella;
    if (!cartella.isValid())
        return TEsito::Fallito(cartella.errorString());
    const QByteArray temporaneo = QFile::encodeName(cartella.filePath(QStringLiteral("foglio.xlsx")));
    lxw_workbook* libro = workbook_new(temporaneo.constData());
    if (libro == nullptr)
        return TEsito::Fallito(QStringLiteral("Impossibile creare il foglio di calcolo"));
    lxw_worksheet* foglio = workbook_add_worksheet(libro, NomeFoglio.toUtf8().constData());
    // One format per kind of number, bold or not; the library keeps them until the book is closed.
    auto formato = [&, cache = QMap<QPair<int, bool>, lxw_format*>()](
                       std::optional<TFormatoNumero> numero, bool inGrassetto) mutable -> lxw_format* {
        // A null format is the library's default, enough for plain texts and general numbers.
        if (!inGrassetto && (!numero || *numero == TFormatoNumero::Generale))
            return nullptr;
        const int tipo = numero ? static_cast<int>(*numero) : -1;
        // The first request for a pair inserts a null entry, filled just below through the
        // reference; later cells reuse it instead of adding a format each.
        lxw_format*& f = cache[{tipo, inGrassetto}];
        if (f == nullptr) {
            f = workbook_add_format(libro);
            if (inGrassetto)
                format_set_bold(f);
            if (numero == TFormatoNumero::Intero)
                format_set_num_format(f, "0");
            else if (numero == TFormatoNumero::DueDecimali)
                format_set_num_format(f, "0.00");
            else if (numero == TFormatoNumero::Importo)
                format_set_num_format(f, "#,##0.00");
        }
        return f;
    };
    QMap<int, qsizetype> larghezze; // characters of the longest text of each column
    for (auto it = Celle.constBegin(); it != Celle.constEnd(); ++it) {
        // The library counts rows and columns from 0, Celle from 1.
        const auto riga = static_cast<lxw_row_t>(it.key().first - 1);
        const auto colonna = static_cast<lxw_col_t>(it.key().second - 1);
        const bool inGrassetto = it.key().first <= RigheGrassetto;
        QString testo = it.value().Testo;
        std::optional<TNumeroCella> numero = it.value().Numero;
        if (it.value().DaLeggere) {
            // The link pads what it writes with blanks; the sheet keeps the entry alone.
            testo = testo.trimmed();
            // A leading apostrophe marks a text: '12 is written as the text 12, while 12 without
            // it goes to LeggiNumeroCella.
            if (testo.startsWith(u'\''))
                testo.remove(0, 1);
            else
                numero = LeggiNumeroCella(testo);
        }
        if (numero)
            worksheet_write_number(foglio, riga, colonna, numero->Valore,
                                   formato(numero->Formato, inGrassetto));
        else if (!testo.isEmpty())
            worksheet_write_string(foglio, riga, colonna, testo.toUtf8().constData(),
                                   formato(std::nullopt, inGrassetto));
        // Measured after the trimming, so blanks used as padding do not widen the column.
        qsizetype& l = larghezze[it.key().second];
        l = std::max(l, testo.size());
    }
    // Ten characters give 10 * 1.1 + 2 = 13 units; 255 is the widest column a sheet allows.
    if (AdattaColonne)
        for (auto it = larghezze.constBegin(); it != larghezze.constEnd(); ++it) {
            // A character of the default font is one unit; bold headers and a margin need a little more.
            const double larghezza = std::min<double>(255, static_cast<double>(it.value()) * 1.1 + 2);
            const auto c = static_cast<lxw_col_t>(it.key() - 1);
            worksheet_set_column(foglio, c, c, larghezza, nullptr);
        }
    // Closing writes the file and frees the book with its formats, so neither may be used from
    // here on.
    const lxw_error errore = workbook_close(libro);
    if (errore != LXW_NO_ERROR)
        return TEsito::Fallito(QString::fromUtf8(lxw_strerror(errore)));
    // The finished file is read into memory because the temporary folder is removed when the
    // function returns.
    QFile scritto(QFile::decodeName(temporaneo));
    if (!scritto.open(QIODevice::ReadOnly))
        return TEsito::Fallito(scritto.errorString());
    const QByteArray byte = scritto.readAll();
    return SalvaAtomico(nomeFile, [&](QIODevice& d) { return d.write(byte) == byte.size(); });
}
