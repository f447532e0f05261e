#pragma once

#include <QString>

#include "abbonamento.h"
#include "cruciverba.h"
#include "elaborazionecruciverba.h"
#include "matricecosti.h"

// What a price depends on beyond the grid: the system's stake and subscription, and the
// configuration's playslip kind and matrix counts.
struct TParametriCosto {
    bool Puntata1Euro = true;
    const TAbbonamentoConcorsi* Abbonamento = nullptr;
    bool SchedinaDaUna = true;
    const TMatriceCostiRO* Matrice = nullptr; // no matrix: reduced and orthogonal lines cost 0
};

// All the 10-number combinations of n numbers at the stake, times the subscription's draws.
double CostoSviluppo(int n, bool puntata1Euro, const TAbbonamentoConcorsi* abbonamento, bool schedinaDaUna);
// CostoSviluppo with the system's stake and subscription and the configuration's playslip kind.
double CostoLinea(int n, const TParametriCosto& p);
// One column.
double CostoColonna(const TParametriCosto& p);

// The grid's lines, each played whole.
double CostoIntegrale(const TCruciverba& cruciverba, const TParametriCosto& p);
// Every line reduced (or orthogonal) with one guarantee, priced by the matrix counts.
double CostoRidottoOrtogonale(const TCruciverba& cruciverba, bool ridotto, int garanzia, const TParametriCosto& p);
// Every line priced after its own development choice.
double CostoCustom(const TCruciverba& cruciverba, const TElaborazioneCruciverba& elab, const TParametriCosto& p);
// The price of the grid under its development setting. The grid must be explored.
double Costo(const TCruciverba& cruciverba, const TElaborazioneCruciverba& elab, const TParametriCosto& p);

// The amount in the user's number format, with thousands separators and two decimals.
QString FormattaImporto(double importo);
// The amount, or each participant's share with " (1/n)" (breve) or " 1/n" after it when there
// are two or more participants.
QString TestoCostoSoci(bool breve, double importo, int partecipanti);
