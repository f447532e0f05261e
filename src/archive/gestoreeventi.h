#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "archive/evento.h"

// A set of events updated draw by draw and sorted by one of five keys.
class TGestoreEventi {
public:
    enum Ordinamento : std::int32_t {
        PerCodice = 0,
        PerUscite = 1,
        PerAssenza = 2,
        PerMassimaAssenza = 3,
        PerIC = 4
    };

    explicit TGestoreEventi(std::int32_t eventiTotali);

    std::vector<TEvento> Eventi;
    std::int32_t PrimaUtile = 0;
    std::int32_t UltimaUtile = 0;
    std::int32_t Posizione = 0;
    std::int32_t NumeroDiEventi = 0; // draws analysed
    std::int32_t TipoOrdinamento = PerCodice;
    bool Crescente = false;

    // One draw in which the events at these list positions occurred. Positions outside the list
    // are ignored. Apply every draw before the first Sort: positions are list positions.
    void AggiornaEvento(std::span<const std::int32_t> posizioni);
    // A stable sort, so equal keys keep their current order.
    void Sort();
};
