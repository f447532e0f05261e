#pragma once

#include <cstdint>
#include <limits>

// The process random generator: one shared engine behind shuffles, random placement and random
// columns. Tests seed it with a fixed value; the program seeds it from the clock where a fresh
// sequence is wanted. The engine (xoshiro256**) is small and reseeds in a few operations, because
// placement reseeds it many times per filling.
class TGeneratoreCasuale {
public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    TGeneratoreCasuale() { Inizializza(0); }

    void Inizializza(std::uint64_t seme);
    // Seeds from the clock source (the real clock unless a test installed another one).
    void InizializzaDaOrologio();
    // A uniformly distributed integer in 0..n-1; 0 when n <= 0.
    int Intero(int n);
    result_type operator()();

    // The clock that InizializzaDaOrologio reads; nullptr restores the real one. Tests install a
    // fixed source so that even the clock-seeded paths repeat.
    using TSorgenteOrologio = std::uint64_t (*)();
    static void ImpostaOrologio(TSorgenteOrologio sorgente);

private:
    std::uint64_t Stato[4] = {};
    std::uint64_t Riseminature = 0;
};

TGeneratoreCasuale& GeneratoreCasuale();
