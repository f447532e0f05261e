/*
 * Turns the texts of a row of boxes into a TCombinazione and stops at the first box that breaks
 * the rules. LeggiCombinazioneVincente only cuts a pasted text into ten pieces; the checks on each
 * piece are made in LeggiNumeri. After an error the combination still holds the numbers accepted
 * before the offending box, so Ok has to be looked at first.
 */
#include "model/letturanumeri.h"

#include "base/traduttore.h"

namespace {

TEsitoLettura Errore(const char16_t* testo, int casella) {
    return {false, Tradotto(QString::fromUtf16(testo)), casella};
}

const char16_t* const Incompleti = u"Non sono stati inseriti tutti i numeri.";
const char16_t* const NonValidi = u"Uno o più numeri inseriti non sono validi.";
const char16_t* const Ripetuti = u"Uno dei numeri è stato inserito più di una volta.";

} // namespace

TEsitoLettura LeggiNumeri(const QStringList& caselle, const TRegoleNumeri& regole, TCombinazione& comb) {
    comb = TCombinazione();
    for (int i = 0; i < caselle.size(); ++i) {
        const QString testo = caselle[i].trimmed();
        if (testo == u"*")
            continue;
        bool numero = false;
        const int b = testo.toInt(&numero);
        if (!numero) {
            if (regole.Obbligatori)
                return Errore(Incompleti, i);
            comb.Numeri[static_cast<std::size_t>(++comb.NumeroDiNumeri)] = 0;
            continue;
        }
        const bool speciale = regole.Ammetti99 && b == 99;
        if (!speciale && (b < regole.MinNumero || b > regole.MaxNumero))
            return Errore(NonValidi, i);
        // Only the boxes already accepted are compared, so the second of two equal ones is
        // reported: 5 7 5 gives box 2.
        if (!speciale && !regole.ConsentiDuplicati && comb.Contiene(b))
            return Errore(Ripetuti, i);
        if (comb.NumeroDiNumeri >= TCombinazione::Capacita)
            return Errore(NonValidi, i);
        comb.Numeri[static_cast<std::size_t>(++comb.NumeroDiNumeri)] = static_cast<std::int16_t>(b);
    }
    return {};
}

TEsitoLettura LeggiCombinazioneVincente(const QString& testo, TCombinazione& comb) {
    // Any run of blanks, tabs or line ends separates two numbers (pasted draws come with tabs).
    QStringList pezzi = testo.simplified().split(QChar(u' '), Qt::SkipEmptyParts);
    if (pezzi.size() > 10)
        return Errore(NonValidi, 10);
    // The empty padding makes LeggiNumeri name the first absent number: after seven valid pieces
    // the error is on box 7.
    while (pezzi.size() < 10)
        pezzi << QString();
    return LeggiNumeri(pezzi, TRegoleNumeri{true, 1, 20, false, false}, comb);
}
