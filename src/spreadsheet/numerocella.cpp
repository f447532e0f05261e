/*
 * Turns the text of a cell into a number and a display format by trying a fixed series of anchored
 * patterns, the first match winning. The matching branch rewrites the separators to the plain
 * point form and passes the digits to Valore. When no pattern fits, or the conversion fails, the
 * result is empty and the caller treats the text as a label.
 */
#include "spreadsheet/numerocella.h"

#include <QRegularExpression>

namespace {

std::optional<double> Valore(QString cifre) {
    bool ok = false;
    const double v = cifre.toDouble(&ok); // C locale: point as decimal separator
    return ok ? std::optional<double>(v) : std::nullopt;
}

} // namespace

std::optional<TNumeroCella> LeggiNumeroCella(const QString& testo) {
    static const QRegularExpression euro(QStringLiteral("^€\\s*"));
    static const QRegularExpression intero(QStringLiteral("^-?\\d+$"));
    static const QRegularExpression punto(QStringLiteral("^-?\\d+\\.(\\d+)$"));
    static const QRegularExpression esponente(QStringLiteral("^-?\\d+(\\.\\d+)?[eE][+-]?\\d+$"));
    // "14.983,50" and "591,50": points between thousands, a comma before the decimals.
    static const QRegularExpression italiano(QStringLiteral("^-?(\\d{1,3}(\\.\\d{3})+|\\d+),(\\d+)$"));
    // "14,983.50": commas between thousands, a point before the decimals.
    static const QRegularExpression migliaiaVirgola(QStringLiteral("^-?\\d{1,3}(,\\d{3})+\\.(\\d+)$"));

    QString s = testo.trimmed();
    const bool conEuro = s.contains(euro);
    s.remove(euro);

    TNumeroCella n;
    std::optional<double> v;
    if (intero.match(s).hasMatch()) {
        v = Valore(s);
        n.Formato = TFormatoNumero::Intero;
    } else if (const auto m = punto.match(s); m.hasMatch()) {
        v = Valore(s);
        // A lone point is a decimal separator even before three digits: "14.983" is 14.983 in
        // Generale, while "2.58" gets DueDecimali.
        n.Formato = m.capturedLength(1) == 2 ? TFormatoNumero::DueDecimali : TFormatoNumero::Generale;
    } else if (esponente.match(s).hasMatch()) {
        v = Valore(s);
    } else if (const auto m = italiano.match(s); m.hasMatch()) {
        // "14.983,50" loses its points, then the comma becomes one: "14983.50". In the opposite
        // order the decimal point would be removed too.
        v = Valore(s.remove(u'.').replace(u',', u'.'));
        n.Formato = m.capturedLength(3) == 2 ? TFormatoNumero::Importo : TFormatoNumero::Generale;
    } else if (const auto m = migliaiaVirgola.match(s); m.hasMatch()) {
        v = Valore(s.remove(u','));
        n.Formato = m.capturedLength(2) == 2 ? TFormatoNumero::Importo : TFormatoNumero::Generale;
    }
    if (!v)
        return std::nullopt;
    n.Valore = *v;
    if (conEuro)
        n.Formato = TFormatoNumero::Importo;
    return n;
}
