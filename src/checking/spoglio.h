#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "checking/punteggio.h"
#include "model/colonna.h"
#include "model/combinazione.h"
#include "model/gestorelistacolonne.h"

// One column with its ordinal in the system, counted from 1.
struct TSched {
    T_Colonna Col{};
    std::int32_t N = 0;
};

// The single check: every column of a system scored against one winning combination.
struct TRisultatoSpoglio {
    TConteggi Ris{};                              // columns per score 0..10
    std::array<std::vector<TSched>, 11> ListaVin; // the columns of each score, in system order
};

// Points of an entry against a combination: how many of the combination's numbers are among the
// entry's numbers (read up to the first 0 or the fourteenth position).
int PuntiColonna(const T_Colonna& col, const TCombinazione& comb);
TMaschera MascheraCombinazione(const TCombinazione& comb);

TRisultatoSpoglio Spoglia(const T_GestoreListaColonne& colonne, const TCombinazione& vincente);
// Only the counts, for the multiple check.
TConteggi ContaSpoglio(const T_GestoreListaColonne& colonne, const TCombinazione& vincente);
