#include "model/casuale.h"

#include <chrono>

namespace {

std::uint64_t OrologioReale() {
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

TGeneratoreCasuale::TSorgenteOrologio& Orologio() {
    static TGeneratoreCasuale::TSorgenteOrologio sorgente = &OrologioReale;
    return sorgente;
}

std::uint64_t SplitMix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint64_t Ruota(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

void TGeneratoreCasuale::Semina(std::uint64_t seme) {
    for (auto& s : Stato)
        s = SplitMix64(seme);
    Riseminature = 0;
}

void TGeneratoreCasuale::Inizializza(std::uint64_t seme) {
    Ripetibile = false;
    Semina(seme);
}

void TGeneratoreCasuale::InizializzaRipetibile(std::uint64_t seme) {
    Ripetibile = true;
    SemeRipetibile = seme;
    Semina(seme);
}

void TGeneratoreCasuale::InizializzaDaOrologio() {
    // Reseeding twice within one tick of a coarse clock must still give a new sequence, so the
    // number of reseeds is mixed in.
    const std::uint64_t riseminature = Riseminature + 1;
    std::uint64_t seme = SemeRipetibile;
    const std::uint64_t base = Ripetibile ? SplitMix64(seme) : Orologio()();
    Semina(base ^ (riseminature * 0xD1B54A32D192ED03ull));
    Riseminature = riseminature;
}

TGeneratoreCasuale::result_type TGeneratoreCasuale::operator()() {
    const std::uint64_t risultato = Ruota(Stato[1] * 5, 7) * 9;
    const std::uint64_t t = Stato[1] << 17;
    Stato[2] ^= Stato[0];
    Stato[3] ^= Stato[1];
    Stato[1] ^= Stato[2];
    Stato[0] ^= Stato[3];
    Stato[2] ^= t;
    Stato[3] = Ruota(Stato[3], 45);
    return risultato;
}

int TGeneratoreCasuale::Intero(int n) {
    if (n <= 0)
        return 0;
    // The high 32 bits scaled to 0..n-1 (multiply and shift); for the small ranges used here the
    // bias is below one part in 40 million.
    const std::uint64_t alti = (*this)() >> 32;
    return static_cast<int>((alti * static_cast<std::uint64_t>(n)) >> 32);
}

void TGeneratoreCasuale::ImpostaOrologio(TSorgenteOrologio sorgente) {
    Orologio() = sorgente ? sorgente : &OrologioReale;
}

TGeneratoreCasuale& GeneratoreCasuale() {
    thread_local TGeneratoreCasuale generatore;
    return generatore;
}
