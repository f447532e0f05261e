#pragma once

#include <QString>

#include <vector>

#include "model/abbonamento.h"
#include "model/cruciverba.h"
#include "model/elaborazionecruciverba.h"
#include "model/matricecosti.h"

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
double CostoRidottoOrtogonale(const TCruciverba& cruciverba, bool ridotto, int garanzia,
                              const TParametriCosto& p);
// Every line priced after its own development choice.
double CostoCustom(const TCruciverba& cruciverba, const TElaborazioneCruciverba& elab,
                   const TParametriCosto& p);
// The price of the grid under its development setting. The grid must be explored.
double Costo(const TCruciverba& cruciverba, const TElaborazioneCruciverba& elab, const TParametriCosto& p);

// One line of `lunghezza` numbers developed by `scelta` with `fisse` fixed numbers: reduced or
// orthogonal by the matrix counts (0 when the matrix is missing), otherwise in full.
double CostoLineaSviluppata(int lunghezza, const TElaborazioneCombinazione& scelta, int fisse,
                            const TParametriCosto& p);

// The lines of one length of a grid and their price under a development setting.
struct TCostoLunghezza {
    int Lunghezza = 0;
    int Linee = 0;
    double Importo = 0;      // all the lines of this length
    bool Disponibile = true; // false: there are lines and their development has no matrix
};
// Every length 10..26 in order, each priced by the setting's choice for that length
// (`TElaborazioneCruciverba::ElaborazioneLunghezza`) with the grid's fixed numbers. The grid must
// be explored.
std::vector<TCostoLunghezza> CostiPerLunghezza(const TCruciverba& cruciverba,
                                               const TElaborazioneCruciverba& elab, const TParametriCosto& p);

// The amount in the user's number format, with thousands separators and two decimals.
QString FormattaImporto(double importo);
// The amount, or each participant's share with " (1/n)" (breve) or " 1/n" after it when there
// are two or more participants.
QString TestoCostoSoci(bool breve, double importo, int partecipanti);
