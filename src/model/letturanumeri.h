#pragma once

#include <QString>
#include <QStringList>

#include "model/combinazione.h"

// How a row of number boxes is read: the winning combination, the fixed numbers of the insertion
// dialogs and the archive entries all go through these rules.
struct TRegoleNumeri {
    bool Obbligatori = true; // an empty box is an error (otherwise it reads as 0)
    int MinNumero = 0;
    int MaxNumero = 20;
    bool ConsentiDuplicati = false;
    bool Ammetti99 = true; // 99 passes the range and the duplicate checks
};

struct TEsitoLettura {
    bool Ok = true;
    QString Messaggio; // already translated
    int Casella = -1;  // the offending box, from 0
};

// Reads the boxes in order into `comb`: "*" is skipped; the three messages are "Non sono stati
// inseriti tutti i numeri.", "Uno o più numeri inseriti non sono validi." and "Uno dei numeri è
// stato inserito più di una volta.", passed through the translation table.
TEsitoLettura LeggiNumeri(const QStringList& caselle, const TRegoleNumeri& regole, TCombinazione& comb);

// Ten distinct numbers of 1..20 from a text such as "1 5 7 ...": fewer than ten pieces is the
// "not all numbers" case, more than ten or a piece that is no number of 1..20 is the invalid case.
TEsitoLettura LeggiCombinazioneVincente(const QString& testo, TCombinazione& comb);
