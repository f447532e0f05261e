/*
 * Turns the words of a command line into a call to a handler. A plain command goes straight to
 * EseguiGestore; a family looks up its first word among the sub-commands and passes on the rest.
 * EseguiGestore then answers a help request or parses the options and runs Gestore.
 */
#include "cli/comando.h"

#include <algorithm>

#include "cli/uscita.h"

namespace {

bool ChiedeAiuto(const QString& parola) {
    return parola == u"--help" || parola == u"-h";
}

QString Etichetta(const TOpzione& o) {
    return o.ConValore() ? o.Nome + u' ' + o.Valore : o.Nome;
}

} // namespace

int TComando::Esegui(const QStringList& parole) const {
    if (Sottocomandi.empty())
        return EseguiGestore(parole, Uso);
    if (parole.isEmpty())
        return ErroreUso(SenzaSottocomando, Uso);
    if (ChiedeAiuto(parole.first())) {
        StampaTesto(Aiuto());
        return UscitaOk;
    }
    const auto sotto = std::ranges::find(Sottocomandi, parole.first(), &TComando::Nome);
    if (sotto == Sottocomandi.end())
        return ErroreUso(SottocomandoIgnoto + parole.first(), Uso);
    // The sub-command gets the family's usage text for its errors, while its help still shows its
    // own. EseguiGestore is called directly, so families nest one level deep.
    return sotto->EseguiGestore(parole.mid(1), Uso);
}

int TComando::EseguiGestore(const QStringList& parole, const QString& usoErrori) const {
    // Help is asked for anywhere on the line, before anything else is checked.
    if (std::ranges::any_of(parole, ChiedeAiuto)) {
        StampaTesto(Aiuto());
        return UscitaOk;
    }
    TArgomenti a = AnalizzaArgomenti(parole, Opzioni, Json);
    // Set before the error test because ErroreUso needs it, both here and later inside the
    // handler.
    a.Uso = usoErrori;
    if (!a.Errore.isEmpty())
        return a.ErroreUso(a.Errore);
    return Gestore(a);
}

QString TComando::Aiuto() const {
    // A first pass finds the widest label among the described options, so the second can align the
    // descriptions.
    qsizetype larghezza = 0;
    for (const TOpzione& o : Opzioni)
        if (!o.Descrizione.isEmpty())
            larghezza = std::max(larghezza, Etichetta(o).size());
    QString testo = Uso;
    for (const TOpzione& o : Opzioni)
        if (!o.Descrizione.isEmpty())
            testo += QStringLiteral("\n  ") + Etichetta(o).leftJustified(larghezza) + QStringLiteral("  ") +
                     o.Descrizione;
    return testo;
}
