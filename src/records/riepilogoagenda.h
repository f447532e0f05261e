#pragma once

#include <QList>

#include "records/giocatainagenda.h"

// The balance line of the agenda: money spent, money won, their difference and the counts.
struct TRiepilogoAgenda {
    double Spesa = 0;
    double Vincita = 0;
    int Giocate = 0;
    int GiocateVincenti = 0; // plays that won more than 0

    double Bilancio() const { return Vincita - Spesa; }
    // The balance is shown on red when less was won than spent. Compared in whole cents, so sums
    // that differ only by rounding count as equal.
    bool InPerdita() const;

    static TRiepilogoAgenda Calcola(const QList<TGiocataInAgenda>& giocate);
};
