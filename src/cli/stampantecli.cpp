/*
 * Turns the options of a printing command into a destination and a playslip format, and reports
 * where the pages went. Leggi fills both names and must run before the other methods; when both
 * are given the PDF file wins, because SuStampante() looks at FilePdf alone.
 */
#include "cli/stampantecli.h"

#include <QPrinter>

#include "cli/uscita.h"
#include "printing/opzionistampa.h"
#include "printing/stampantisistema.h"

TValoreOpzione<TFormatoSchedine> LeggiFormatoSchedine(const TArgomenti& a) {
    const TValoreOpzione<int> tipo = a.Intero(QStringLiteral("--tipo"), 1, 4, 1);
    if (!tipo)
        return {{}, tipo.Errore};
    // The limit serves twice, as the default and as the upper bound. With --tipo 1 and
    // --per-schedina 3, the 3 passes the 1..5 range but exceeds the kind's limit of 1, so the
    // second message answers.
    const int massimo = TOpzioniStampa::MassimoColonne(tipo.Valore);
    const TValoreOpzione<int> perSchedina = a.Intero(QStringLiteral("--per-schedina"), 1, 5, massimo);
    if (!perSchedina)
        return {{}, perSchedina.Errore};
    if (perSchedina.Valore > massimo)
        return {{}, QStringLiteral("le schedine da 1 combinazione (--tipo 1 e 2) ne prendono solo 1")};
    return {{tipo.Valore, perSchedina.Valore}, {}};
}

bool TDestinazioneStampa::Leggi(const TArgomenti& a) {
    FilePdf = a.Valore(QStringLiteral("--pdf"));
    Stampante = a.Valore(QStringLiteral("--stampante"));
    return a.Ha(QStringLiteral("--pdf")) || a.Ha(QStringLiteral("--stampante"));
}

bool TDestinazioneStampa::PreparaStampante(QPrinter& printer) const {
    TStampantiQt sistema;
    if (!sistema.Elenco().contains(Stampante)) {
        Errore(QStringLiteral("Stampante sconosciuta: ") + Stampante);
        return false;
    }
    printer.setPrinterName(Stampante);
    return true;
}

QString TDestinazioneStampa::Chiave() const {
    return SuStampante() ? QStringLiteral("stampante") : QStringLiteral("pdf");
}

void StampaRisultato(const TArgomenti& a, const TDestinazioneStampa& destinazione, int pagine,
                     const QJsonObject& altro) {
    if (a.Json()) {
        // insert() replaces an existing key, so the destination and the page count win over keys
        // of the same name in altro.
        QJsonObject uscita = altro;
        uscita.insert(destinazione.Chiave(), destinazione.Nome());
        uscita.insert(QStringLiteral("pagine"), pagine);
        StampaJson(uscita);
    } else {
        StampaTesto(destinazione.Nome() + QStringLiteral(": ") + QString::number(pagine) +
                    QStringLiteral(" pagine"));
    }
}
