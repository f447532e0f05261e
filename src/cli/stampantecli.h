#pragma once

#include <QJsonObject>
#include <QString>

#include "cli/argomenti.h"

class QPrinter;

// Where a printing command sends its pages: the PDF file of --pdf, or, with --stampante and no
// --pdf, the installed printer of that name through the system's print queue.
class TDestinazioneStampa {
public:
    // False (exit 2 for the caller) when neither --pdf nor --stampante was given.
    bool Leggi(const TArgomenti& a);
    bool SuStampante() const { return FilePdf.isEmpty(); }
    QString FilePdf;
    QString Stampante;

    // The printer object of --stampante, after checking that the system lists it: false, after
    // "Stampante sconosciuta: NOME" on standard error, when it does not.
    bool PreparaStampante(QPrinter& printer) const;
    // The JSON key and value, and the text line, that say where the pages went.
    QString Chiave() const;
    QString Nome() const { return SuStampante() ? Stampante : FilePdf; }
};

// The playslips' kind (--tipo 1..4, 1 without it) and columns per playslip (--per-schedina 1..5,
// without it as many as the kind takes).
struct TFormatoSchedine {
    int Tipo = 1;
    int PerSchedina = 1;
};
TValoreOpzione<TFormatoSchedine> LeggiFormatoSchedine(const TArgomenti& a);

// The result of a printing command: {"pdf": FILE} or {"stampante": NOME}, "pagine" and the
// command's own keys with --json; else "FILE: N pagine".
void StampaRisultato(const TArgomenti& a, const TDestinazioneStampa& destinazione, int pagine,
                     const QJsonObject& altro);
