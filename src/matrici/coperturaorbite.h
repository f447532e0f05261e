#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "matrici/gruppociclico.h"
#include "matrici/insiemeindici.h"
#include "matrici/orbite.h"
#include "model/verificamatrice.h"

// Searches a matrix that a group leaves invariant. Coverage is invariant too, so a block orbit
// covers the whole orbit of a subset or none of it: the design becomes a choice of block orbits
// that covers every orbit of subsets, each block orbit weighing its size. After a greedy start
// the search swaps one orbit out and one in at a time, with weights on the target orbits that grow
// while they stay uncovered, and takes an orbit away each time everything is covered.
class TCoperturaOrbite {
public:
    using TBlocchi = std::vector<std::uint32_t>;
    using TDiario = std::function<void(const QString&)>;

    TCoperturaOrbite(const TParametriMatrice& parametri, const TSceltaGruppo& scelta, std::uint64_t seme);

    // The blocks of the lightest invariant design found within `secondi` (a greedy one at the
    // least); empty when the parameters leave nothing to search.
    TBlocchi Genera(double secondi);

    void ImpostaDiario(TDiario diario) { Diario = std::move(diario); }

private:
    void Azzera();
    void Aggiungi(std::int32_t orbita);
    void Togli(std::int32_t orbita);
    void Segna(std::int32_t bersaglio, int passo);
    void NuovoTimbro();
    std::int64_t Guadagno(std::int32_t orbita);
    std::int64_t Perdita(std::int32_t orbita) const;
    std::int64_t Peso() const;
    void Goloso();
    void Ricerca(double secondi, std::vector<std::int32_t>& migliore);
    TBlocchi Espandi(const std::vector<std::int32_t>& orbite) const;

    TParametriMatrice P;
    TGruppoCiclico Gruppo;
    std::unique_ptr<TOrbite> Blocchi;  // orbits of the k-subsets
    std::unique_ptr<TOrbite> Bersagli; // orbits of the subsets to cover
    std::mt19937_64 Caso;
    // Per block orbit the target orbits it covers, and per target orbit the block orbits that
    // cover it, each as one flat list with a start per orbit.
    std::vector<std::int64_t> InizioCopre, InizioCopertoDa;
    std::vector<std::int32_t> Copre, CopertoDa;
    std::vector<std::int64_t> Valore; // what leaving a target orbit uncovered costs now

    std::vector<std::int32_t> Conta;   // per target orbit, the chosen block orbits covering it
    TInsiemeIndici Scoperti;           // the uncovered target orbits
    TInsiemeIndici Scelte;             // the chosen block orbits
    std::vector<std::uint32_t> Timbro; // marks the targets of the orbit being added
    std::uint32_t TimbroCorrente = 0;
    TDiario Diario;
};
