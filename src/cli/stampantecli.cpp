#include "cli/stampantecli.h"

#include <QPrinter>

#include "cli/argomenti.h"
#include "cli/uscita.h"
#include "printing/stampantisistema.h"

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
        QJsonObject uscita = altro;
        uscita.insert(destinazione.Chiave(), destinazione.Nome());
        uscita.insert(QStringLiteral("pagine"), pagine);
        StampaJson(uscita);
    } else {
        StampaTesto(destinazione.Nome() + QStringLiteral(": ") + QString::number(pagine) +
                    QStringLiteral(" pagine"));
    }
}
