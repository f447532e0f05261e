/*
 * Splits a command's words into positionals, valued options and flags, then converts option values
 * to checked numbers. AnalizzaArgomenti stops at the first usage error and leaves it in Errore;
 * the numeric readers return their refusal beside the value, an empty text meaning accepted.
 */
#include "cli/argomenti.h"

#include <algorithm>

#include "cli/uscita.h"

int TArgomenti::ErroreUso(const QString& messaggio) const {
    // The leading :: reaches the free function; without it the name would find this member.
    return ::ErroreUso(messaggio, Uso);
}

TValoreOpzione<int> TArgomenti::Intero(const QString& opzione, int minimo, int massimo,
                                       std::optional<int> predefinito, const QString& messaggio) const {
    const QString rifiuto = messaggio.isEmpty()
                                ? QStringLiteral("%1 vale da %2 a %3").arg(opzione).arg(minimo).arg(massimo)
                                : messaggio;
    if (!Valori.contains(opzione)) {
        if (predefinito)
            return {*predefinito, {}};
        return {0, rifiuto};
    }
    bool ok = false;
    const int valore = Valori.value(opzione).toInt(&ok);
    if (!ok || valore < minimo || valore > massimo)
        return {0, rifiuto};
    return {valore, {}};
}

TValoreOpzione<int> TArgomenti::Intero(const QString& opzione, const QList<int>& ammessi, int predefinito,
                                       const QString& messaggio) const {
    // The range check comes first, then membership: with 0, 1, 2, 3, 7 allowed, 5 passes the range
    // and is refused below. The list must not be empty, the default must belong to it, and
    // messaggio must have text, or the refusal would read as accepted.
    const auto [minimo, massimo] = std::ranges::minmax(ammessi);
    TValoreOpzione<int> n = Intero(opzione, minimo, massimo, predefinito, messaggio);
    if (n && !ammessi.contains(n.Valore))
        n.Errore = messaggio;
    return n;
}

TValoreOpzione<std::uint64_t> TArgomenti::Naturale(const QString& opzione, std::uint64_t predefinito,
                                                   const QString& messaggio) const {
    if (!Valori.contains(opzione))
        return {predefinito, {}};
    bool ok = false;
    const std::uint64_t valore = Valori.value(opzione).toULongLong(&ok);
    if (!ok)
        return {0, messaggio.isEmpty() ? opzione + QStringLiteral(" vuole un numero intero non negativo")
                                       : messaggio};
    return {valore, {}};
}

TArgomenti AnalizzaArgomenti(const QStringList& parole, const QList<TOpzione>& opzioni, bool json) {
    TArgomenti a;
    for (qsizetype i = 0; i < parole.size(); ++i) {
        const QString& p = parole[i];
        const auto dichiarata = std::ranges::find(opzioni, p, &TOpzione::Nome);
        // Words without two leading dashes are positional, and so is a bare "--", which does not
        // end the options.
        if (!p.startsWith(QStringLiteral("--")) || p == u"--") {
            a.Posizionali << p;
        } else if (dichiarata != opzioni.end() && dichiarata->ConValore()) {
            if (i + 1 >= parole.size()) {
                a.Errore = QStringLiteral("manca il valore di ") + p;
                return a;
            }
            // The next word is taken as the value whatever it looks like, even one starting with
            // dashes, and is skipped by the loop. A repeated option keeps its last value.
            a.Valori.insert(p, parole[++i]);
        } else if (dichiarata != opzioni.end() || (json && p == u"--json")) {
            a.Flag.insert(p);
        } else {
            a.Errore = QStringLiteral("opzione sconosciuta: ") + p;
            return a;
        }
    }
    return a;
}
