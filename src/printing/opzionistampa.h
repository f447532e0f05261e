#pragma once

#include <QString>

#include "model/abbonamento.h"

// What a playslip job prints, as the print panel of the main window's printing step holds it
// ("Schedine e Tabulati" with its printer group, stake and subscription) together with the
// settings the printing reads. The panel fills it; the printing reads it and never a control.
struct TOpzioniStampa {
    // The printer entry that writes a PDF file, offered also when no printer is installed.
    static QString StampantePdf() { return QStringLiteral("PDF"); }

    bool Tabulato = false;         // "Tabulato" instead of "Schedine"
    bool Pausa = false;            // "Pausa tra due Schedine"
    bool Cedolina = true;          // "Stampa Cedolina"
    qint32 TipoSchedina = 1;       // the four kind radios, 1..4
    qint32 ColonnePerSchedina = 1; // "Comb. per Schedina"
    bool Tutte = true;             // "Tutte (N)"; false: the "Bollette" text
    QString Bollette;              // "1,6,10-14"
    bool Puntata1Euro = true;      // "1 €" / "2 €"
    TAbbonamentoConcorsi Abbonamento;
    bool Colore = true; // "Stampa a Colori": the stub's picture in colour
    QString Stampante;  // the chosen printer, StampantePdf() for a file

    // From the configuration.
    bool CostoGrande = true;
    bool StampaConcorso = true;
    QString IntestazioneRicevitoria;
    QString TelefonoRicevitoria;

    // The kind of the radios "1 Combinazione" / "5 Combinazioni" and "Verticale" / "Orizzontale".
    static qint32 Tipo(bool cinqueColonne, bool orizzontale) {
        return (cinqueColonne ? 3 : 1) + (orizzontale ? 1 : 0);
    }
    static bool DaUna(qint32 tipo) { return tipo < 3; }
    static bool Orizzontale(qint32 tipo) { return tipo % 2 == 0; }
    // The most columns a playslip of the kind takes, the maximum of "Comb. per Schedina".
    static qint32 MassimoColonne(qint32 tipo) { return DaUna(tipo) ? 1 : 5; }
    // "Comb. per Schedina" after a change of kind: a one-column kind takes 1; on a five-column
    // kind a value of 1 becomes 5 and the others stay (at most 5).
    static qint32 AdattaColonne(qint32 tipo, qint32 valore);
    // The playslips the columns fill.
    static qint32 MaxSchedine(qint32 colonne, qint32 perSchedina);
    // The caption of "Tutte".
    static QString TestoTutte(qint32 maxSchedine) {
        return QStringLiteral("Tutte (") + QString::number(maxSchedine) + u')';
    }
};
