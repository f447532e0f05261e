/*
 * Analyses how often each of the 20 numbers came out in an archive of draws, and how long it has
 * been absent. The archive is loaded first, the analysis then fills the list of events, and one
 * loop builds the JSON and the text side by side, so the two outputs hold the same figures.
 */
#include <QJsonArray>

#include <cmath>

#include "archive/gestore20numeri.h"
#include "cli/argomenti.h"
#include "cli/comandi.h"
#include "cli/fonti.h"
#include "cli/uscita.h"

namespace {
// Rounds through hundredths: 3.14159 becomes 314.159, then 314, then 3.14.
double DueDecimali(double x) {
    return std::round(x * 100.0) / 100.0;
}
} // namespace

int ComandoNumeri(const TArgomenti& a) {
    if (!a.Posizionali.isEmpty() || !a.Ha(QStringLiteral("--archivio")))
        return a.ErroreUso(QStringLiteral("serve --archivio FILE"));
    TArchivio archivio(TArchivio::Vuoto{});
    if (!CaricaArchivio(a.Valore(QStringLiteral("--archivio")), archivio))
        return Errore(QStringLiteral("Impossibile caricare gli archivi."));

    TGestore20Numeri analisi(archivio);
    analisi.AnalizzaArchivio();
    // The count of draws is the base passed to Frequenza and IC for each number.
    const std::int32_t validi = analisi.GestoreEventi.NumeroDiEventi;
    QJsonArray numeri;
    QString testo = QStringLiteral("Analisi dei 20 numeri WinForLife: %1 concorsi\n"
                                   "Numero  Uscite  Frequenza  Rit. Att.  Rit. Max     IC\n")
                        .arg(validi);
    for (const TEvento& e : analisi.GestoreEventi.Eventi) {
        // Codice counts from 0, so code 0 is number 1.
        const int numero = e.Codice + 1;
        numeri.append(QJsonObject{{QStringLiteral("numero"), numero},
                                  {QStringLiteral("uscite"), e.Uscite},
                                  {QStringLiteral("ritardo_attuale"), e.SettimaneDiAssenza},
                                  {QStringLiteral("ritardo_massimo"), e.MassimaAssenza},
                                  {QStringLiteral("frequenza"), DueDecimali(e.Frequenza(validi))},
                                  {QStringLiteral("ic"), DueDecimali(e.IC(validi))}});
        // The text rounds through its own format, from the unrounded values.
        testo += QStringLiteral("%1  %2  %3  %4  %5  %6\n")
                     .arg(numero, 6)
                     .arg(e.Uscite, 6)
                     .arg(e.Frequenza(validi), 9, 'f', 2)
                     .arg(e.SettimaneDiAssenza, 9)
                     .arg(e.MassimaAssenza, 8)
                     .arg(e.IC(validi), 6, 'f', 2);
    }
    if (a.Json())
        StampaJson({{QStringLiteral("concorsi"), validi}, {QStringLiteral("numeri"), numeri}});
    else
        StampaTesto(testo);
    return UscitaOk;
}
