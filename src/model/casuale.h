#pragma once

#include <cstdint>
#include <limits>

// The random generator behind shuffles, random placement and random columns: one engine per
// thread (the interface thread has its own, and so has each worker of the best-distribution
// search). Tests seed it with a fixed value; the program seeds it from the clock where a fresh
// sequence is wanted. The engine (xoshiro256**) is small and reseeds in a few operations, because
// placement reseeds it many times per filling.
class TGeneratoreCasuale {
public:
    using result_type = std::uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    TGeneratoreCasuale() { Inizializza(0); }

    void Inizializza(std::uint64_t seme);
    // Seeds with `seme` and makes the later clock reseeds repeatable too: they derive from `seme`
    // and the number of reseeds instead of the clock, until the next Inizializza. A seeded search
    // places the numbers of each attempt the same way on any thread.
    void InizializzaRipetibile(std::uint64_t seme);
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
    void Semina(std::uint64_t seme);

    std::uint64_t Stato[4] = {};
    std::uint64_t Riseminature = 0;
    bool Ripetibile = false;
    std::uint64_t SemeRipetibile = 0;
};

// The calling thread's generator.
TGeneratoreCasuale& GeneratoreCasuale();
