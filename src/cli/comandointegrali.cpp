/*
 * Prints the table of winnings for full systems, one row per system length. With JSON output each
 * row is an array holding the length followed by its values; otherwise the same rows become
 * aligned text under a fixed heading.
 */
#include <QJsonArray>

#include "checking/tabellaintegrali.h"
#include "cli/argomenti.h"
#include "cli/comandi.h"
#include "cli/uscita.h"

int ComandoIntegrali(const TArgomenti& a) {
    if (!a.Posizionali.isEmpty())
        return a.ErroreUso(QStringLiteral("argomenti in eccesso"));
    const auto righe = TabellaIntegrali();
    if (a.Json()) {
        QJsonArray json;
        for (const TRigaIntegrali& r : righe) {
            QJsonArray riga{r.Lunghezza};
            for (std::int64_t v : r.Valori)
                riga.append(static_cast<qint64>(v));
            json.append(riga);
        }
        StampaJson({{QStringLiteral("righe"), json}});
        return UscitaOk;
    }
    QString testo = QStringLiteral(
        "Tabella delle vincite relative ai sistemi integrali\n"
        "        | 3 Estr. |     4 Estratti  |        5 Estratti       |            6 Estratti\n"
        "  Lung. |     Tre |     Tre Quattro |     Tre Quattro  Cinque |     Tre Quattro  Cinque     Sei\n");
    for (const TRigaIntegrali& r : righe) {
        testo += QStringLiteral("%1 |").arg(r.Lunghezza, 7);
        for (std::size_t i = 0; i < r.Valori.size(); ++i) {
            testo += QStringLiteral(" %1").arg(r.Valori[i], 7);
            // The bars close the groups of 1, 2 and 3 values, after indices 0, 2 and 5, so the
            // values from index 6 on fall under the "6 Estratti" heading, which has four columns.
            if (i == 0 || i == 2 || i == 5)
                testo += QStringLiteral(" |");
        }
        testo += u'\n';
    }
    StampaTesto(testo);
    return UscitaOk;
}
