/*
 * Turns an item model into a spreadsheet or a web page. The spreadsheet path asks each cell for
 * its edit value and its display value, takes a number where either gives one, and fills a
 * TFoglioXlsx that Salva writes out. The web path builds the whole page as one string in
 * TabellaHtml, which EsportaTabellaHtml encodes and saves. Rows and columns are asked for without
 * a parent, so children of a tree model are left out.
 */
#include "spreadsheet/esportazionetabella.h"

#include <QAbstractItemModel>

#include "base/fileatomico.h"
#include "spreadsheet/foglioxlsx.h"
#include "spreadsheet/numerocella.h"

namespace {

// A cell's text; a number held as a number keeps every digit, so the sheet reads it as a number.
QString TestoCella(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits write 1234567 without an exponent and hide binary noise: 0.1
        // + 0.2 comes out as 0.3.
        return QString::number(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}

// Goes by the type the variant holds, so the text "12" is not a number here; the caller tries
// LeggiNumeroCella on such texts.
bool Numerico(const QVariant& v) {
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

QString Escape(const QString& testo) {
    QString s = testo.toHtmlEscaped();
    // Replaced after toHtmlEscaped, which would otherwise escape the ampersand of this entity
    // again.
    s.replace(u'\'', QStringLiteral("&#39;"));
    return s;
}

} // namespace

TEsito EsportaTabellaXlsx(const QAbstractItemModel& modello, const QString& nomeFile) {
    TFoglioXlsx foglio;
    // The headers fill row 1, the bold one, so model row 0 lands on sheet row 2 and model column 0
    // on sheet column 1.
    foglio.RigheGrassetto = 1;
    foglio.AdattaColonne = true;
    for (int c = 0; c < modello.columnCount(); ++c) {
        foglio.ImpostaEtichetta(1, c + 1, modello.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        for (int r = 0; r < modello.rowCount(); ++r) {
            // A model that keeps the plain number of a formatted text ("€ 12,50") gives it for
            // editing; the number goes into the sheet whole, shown as its text shows it.
            const QModelIndex i = modello.index(r, c);
            const QVariant mostrato = modello.data(i, Qt::DisplayRole);
            QVariant numero = modello.data(i, Qt::EditRole);
            // Without a numeric edit value the display value gets its chance, since it may itself
            // hold a number.
            if (!Numerico(numero))
                numero = mostrato;
            if (Numerico(numero)) {
                // The display text decides only the format here; the value comes from numero, so
                // digits the text rounds away are kept. When the text does not read as a number,
                // integer types get the whole format and the others the general one.
                const std::optional<TNumeroCella> letto = LeggiNumeroCella(mostrato.toString());
                const bool intero =
                    numero.metaType().id() != QMetaType::Double && numero.metaType().id() != QMetaType::Float;
                foglio.ImpostaNumero(r + 2, c + 1, numero.toDouble(),
                                     letto ? letto->Formato
                                           : (intero ? TFormatoNumero::Intero : TFormatoNumero::Generale));
            } else if (const QString testo = mostrato.toString();
                       const auto letto = LeggiNumeroCella(testo)) {
                // Here neither role held a number, but the text reads as one, so value and format
                // both come from the text.
                foglio.ImpostaNumero(r + 2, c + 1, letto->Valore, letto->Formato);
            } else if (!testo.isEmpty()) {
                foglio.ImpostaEtichetta(r + 2, c + 1, testo);
            }
        }
    }
    return foglio.Salva(nomeFile);
}

QString TabellaHtml(const QAbstractItemModel& modello, const QString& titolo) {
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n<title>") +
         Escape(titolo) +
         QStringLiteral("</title>\n<style>\n"
                        "body { font-family: Arial, sans-serif; font-size: 10pt; }\n"
                        "table { border-collapse: collapse; }\n"
                        "th, td { border: 1px solid #808080; padding: 2px 6px; }\n"
                        "th { background: #c0c0c0; }\n"
                        "td.n { text-align: right; }\n"
                        "</style>\n</head>\n<body>\n");
    if (!titolo.isEmpty())
        h += QStringLiteral("<h1>") + Escape(titolo) + QStringLiteral("</h1>\n");
    h += QStringLiteral("<table>\n<thead>\n<tr>");
    for (int c = 0; c < modello.columnCount(); ++c)
        h += QStringLiteral("<th>") +
             Escape(modello.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) +
             QStringLiteral("</th>");
    h += QStringLiteral("</tr>\n</thead>\n<tbody>\n");
    for (int r = 0; r < modello.rowCount(); ++r) {
        h += QStringLiteral("<tr>");
        for (int c = 0; c < modello.columnCount(); ++c) {
            const QModelIndex i = modello.index(r, c);
            // A missing alignment converts to 0, which lacks the right-align bit, so the cell gets
            // no class.
            const auto allineamento = Qt::Alignment(modello.data(i, Qt::TextAlignmentRole).toInt());
            h +=
                (allineamento & Qt::AlignRight) ? QStringLiteral("<td class=\"n\">") : QStringLiteral("<td>");
            h += Escape(TestoCella(modello.data(i, Qt::DisplayRole))) + QStringLiteral("</td>");
        }
        h += QStringLiteral("</tr>\n");
    }
    h += QStringLiteral("</tbody>\n</table>\n</body>\n</html>\n");
    return h;
}

TEsito EsportaTabellaHtml(const QAbstractItemModel& modello, const QString& titolo, const QString& nomeFile) {
    const QByteArray byte = TabellaHtml(modello, titolo).toUtf8();
    // write returns -1 on failure, which differs from the size just as a short count does, so
    // either makes the callback false.
    return SalvaAtomico(nomeFile, [&](QIODevice& d) { return d.write(byte) == byte.size(); });
}
