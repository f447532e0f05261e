/*
 * Counts how many columns make each score against a draw, working on bits of many columns at once.
 * Imposta transposes the column masks into one plane per number; Conta picks the ten drawn planes,
 * adds them with bitwise adders and counts the columns at each score from 1 to 10. The AVX2 and
 * plain paths share the same adder and differ in word width, and the AVX2 one hands its leftover
 * words to the plain code. Score 0 is found by subtraction, so Conta relies on the column total
 * stored by Imposta.
 */
#include "checking/pianicolonne.h"

#include <atomic>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define WFL_X86 1
#endif

namespace {

// The ten drawn planes summed column by column into four bit-planes b0..b3 (the score is at most
// 10, so b2 and b3 are never both set). Six full adders and two half adders per word. T is a
// 64-bit word or a GCC vector (whose ^ & | work lane by lane); always inlined, so the vector form
// is compiled with its caller's instruction set.
template <typename T>
[[gnu::always_inline]] inline void Somma10(const T (&x)[10], T& b0, T& b1, T& b2, T& b3) {
// Full adder on each bit position: s is the sum bit and r the carry, so three ones give s = 1 and
// r = 1, that is 3.
#define WFL_SOMMATORE(a, b, c, s, r)                                                                         \
    {                                                                                                        \
        const T u_ = (a) ^ (b);                                                                              \
        s = u_ ^ (c);                                                                                        \
        r = ((a) & (b)) | (u_ & (c));                                                                        \
    }
    T s1, c1, s2, c2, s3, c3, s4, c4, t1, d1, d2;
    // Nine planes become three sums of weight 1 and three carries of weight 2; the fourth adder
    // joins the sums, and the tenth plane enters through the half adder that follows.
    WFL_SOMMATORE(x[0], x[1], x[2], s1, c1)
    WFL_SOMMATORE(x[3], x[4], x[5], s2, c2)
    WFL_SOMMATORE(x[6], x[7], x[8], s3, c3)
    WFL_SOMMATORE(s1, s2, s3, s4, c4)
    b0 = s4 ^ x[9];
    const T c5 = s4 & x[9];
    // Five carries of weight 2 are left, c1 to c5. They reduce to b1 and to two carries of weight
    // 4, d1 and d2.
    WFL_SOMMATORE(c1, c2, c3, t1, d1)
    WFL_SOMMATORE(c4, c5, t1, b1, d2)
#undef WFL_SOMMATORE
    b2 = d1 ^ d2;
    // Both carries set mean 8. With all ten planes set, b0 = 0, b1 = 1, b2 = 0 and b3 = 1, which
    // is 10.
    b3 = d1 & d2;
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
// Has GCC build a version with the popcnt instruction and one without, picked at run time for the
// processor.
#define WFL_CLONI __attribute__((target_clones("popcnt", "default")))
#else
#define WFL_CLONI
#endif

// One word of 64 columns: the ten planes added, each score's columns counted.
[[gnu::always_inline]] inline void ContaParola(const std::uint64_t* const (&piani)[10], std::size_t w,
                                               std::int64_t (&somme)[11]) {
    std::uint64_t x[10];
    for (int i = 0; i < 10; ++i)
        x[i] = piani[i][w];
    std::uint64_t b0, b1, b2, b3;
    Somma10(x, b0, b1, b2, b3);
    // l selects on the low two bits of the score and h on the high two. Score 7 is l[3] & h[1],
    // that is b0, b1 and b2 set; h[1] need not exclude b3 because the two never meet.
    const std::uint64_t l[4] = {~(b0 | b1), b0 & ~b1, b1 & ~b0, b0 & b1};
    const std::uint64_t h[3] = {~(b2 | b3), b2, b3};
    for (int p = 1; p <= 10; ++p)
        somme[p] += __builtin_popcountll(l[p & 3] & h[p >> 2]);
}

WFL_CLONI
void ContaSemplice(const std::uint64_t* bit, std::size_t parole, const std::array<std::uint8_t, 10>& numeri,
                   std::int64_t (&somme)[11]) {
    const std::uint64_t* piani[10];
    for (int i = 0; i < 10; ++i)
        piani[i] = bit + numeri[static_cast<std::size_t>(i)] * parole;
    for (std::size_t w = 0; w < parole; ++w)
        ContaParola(piani, w, somme);
}

#ifdef WFL_X86
// Set bits of each byte, by looking up its two halves: 0xB6 gives 2 for 6 and 3 for B, so 5. The
// table is written twice because the shuffle works within each 128-bit half, and the mask after
// the shift drops bits that came from the neighbouring byte.
__attribute__((target("avx2,popcnt"))) inline __m256i ContaByte(__m256i v) {
    const __m256i tabella = _mm256_setr_epi8(0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4, 0, 1, 1, 2, 1, 2,
                                             2, 3, 1, 2, 2, 3, 2, 3, 3, 4);
    const __m256i basso = _mm256_set1_epi8(0x0f);
    const __m256i lo = _mm256_shuffle_epi8(tabella, _mm256_and_si256(v, basso));
    const __m256i hi = _mm256_shuffle_epi8(tabella, _mm256_and_si256(_mm256_srli_epi16(v, 4), basso));
    return _mm256_add_epi8(lo, hi);
}

// Compiled for AVX2 whatever the build's own target, so it may be called only after
// Avx2Disponibile has said yes.
__attribute__((target("avx2,popcnt"))) void ContaAvx2(const std::uint64_t* bit, std::size_t parole,
                                                      const std::array<std::uint8_t, 10>& numeri,
                                                      std::int64_t (&somme)[11]) {
    const std::uint64_t* piani[10];
    for (int i = 0; i < 10; ++i)
        piani[i] = bit + numeri[static_cast<std::size_t>(i)] * parole;
    const std::size_t vettori = parole / 4;
    __m256i totali[11];
    for (__m256i& t : totali)
        t = _mm256_setzero_si256();
    const __m256i uni = _mm256_set1_epi8(-1);
    // Byte counters take at most 8 per vector: 31 vectors fit before they are widened.
    for (std::size_t inizio = 0; inizio < vettori; inizio += 31) {
        // 31 × 8 = 248 still fits a byte; a 32nd vector could reach 256 and wrap to 0.
        const std::size_t fine = inizio + 31 < vettori ? inizio + 31 : vettori;
        __m256i acc[11];
        for (__m256i& a : acc)
            a = _mm256_setzero_si256();
        for (std::size_t v = inizio; v < fine; ++v) {
            __m256i x[10];
            for (int i = 0; i < 10; ++i)
                x[i] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(piani[i] + 4 * v));
            __m256i b0, b1, b2, b3;
            Somma10(x, b0, b1, b2, b3);
            // andnot inverts its first operand, so andnot(b1, b0) is b0 & ~b1, in the same order
            // as in ContaParola.
            const __m256i l[4] = {_mm256_xor_si256(_mm256_or_si256(b0, b1), uni), _mm256_andnot_si256(b1, b0),
                                  _mm256_andnot_si256(b0, b1), _mm256_and_si256(b0, b1)};
            const __m256i h[3] = {_mm256_xor_si256(_mm256_or_si256(b2, b3), uni), b2, b3};
            for (int p = 1; p <= 10; ++p)
                acc[p] = _mm256_add_epi8(acc[p], ContaByte(_mm256_and_si256(l[p & 3], h[p >> 2])));
        }
        // The sum of differences from zero adds each group of eight byte counters into a 64-bit
        // lane.
        for (int p = 1; p <= 10; ++p)
            totali[p] = _mm256_add_epi64(totali[p], _mm256_sad_epu8(acc[p], _mm256_setzero_si256()));
    }
    for (int p = 1; p <= 10; ++p) {
        alignas(32) std::int64_t q[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(q), totali[p]);
        somme[p] += q[0] + q[1] + q[2] + q[3];
    }
    // The last words that do not fill a vector.
    for (std::size_t w = 4 * vettori; w < parole; ++w)
        ContaParola(piani, w, somme);
}
#endif

// Shared by all instances; atomic because counting threads read it on each draw.
std::atomic<TPianiColonne::TPercorso> PercorsoForzato{TPianiColonne::TPercorso::Automatico};

bool Avx2Disponibile() {
#ifdef WFL_X86
    static const bool disponibile = __builtin_cpu_supports("avx2");
    return disponibile;
#else
    return false;
#endif
}

} // namespace

void TPianiColonne::ImpostaPercorso(TPercorso percorso) {
    PercorsoForzato = percorso;
}

TPianiColonne::TPercorso TPianiColonne::PercorsoAttivo() {
    const TPercorso p = PercorsoForzato;
    // Forcing Avx2 on a processor that lacks it still gives Semplice.
    if (p == TPercorso::Semplice || !Avx2Disponibile())
        return TPercorso::Semplice;
    return TPercorso::Avx2;
}

void TPianiColonne::Imposta(std::span<const TMaschera> colonne) {
    Colonne = colonne.size();
    // Rounded up: 65 columns take two words, and the 63 spare bits stay clear.
    Parole = (Colonne + 63) / 64;
    Bit.assign(21 * Parole, 0);
    for (std::size_t i = 0; i < Colonne; ++i) {
        TMaschera m = colonne[i] & 0x1ffffeu; // the numbers 1..20
        const std::uint64_t bit = std::uint64_t(1) << (i % 64);
        const std::size_t parola = i / 64;
        while (m != 0) {
            const int n = __builtin_ctz(m);
            m &= m - 1;
            // Column 70 holding number 5 sets bit 6 of word 1 in plane 5. Plane 0 exists only so
            // that a number is its own plane index.
            Bit[static_cast<std::size_t>(n) * Parole + parola] |= bit;
        }
    }
}

void TPianiColonne::Conta(const std::array<std::uint8_t, 10>& numeri, TConteggi& conteggi) const {
    std::int64_t somme[11] = {};
    // Without columns there are no planes to read, and each count comes out 0.
    if (Parole > 0) {
#ifdef WFL_X86
        if (PercorsoAttivo() == TPercorso::Avx2)
            ContaAvx2(Bit.data(), Parole, numeri, somme);
        else
#endif
            ContaSemplice(Bit.data(), Parole, numeri, somme);
    }
    std::int64_t punteggiati = 0;
    for (int p = 1; p <= 10; ++p) {
        conteggi[static_cast<std::size_t>(p)] = static_cast<std::int32_t>(somme[p]);
        punteggiati += somme[p];
    }
    // Padding columns are empty and score 0: the columns not counted above are the real zeros.
    conteggi[0] = static_cast<std::int32_t>(static_cast<std::int64_t>(Colonne) - punteggiati);
}
