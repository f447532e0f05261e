#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>

class TLettoreBinario;
class TScrittoreBinario;

// A set of up to 100 small numbers: a grid's numbers, one line's numbers, the fixed numbers, a
// winning combination. Positions count from 1 as everywhere in the program (position 0 is unused);
// positions past NumeroDiNumeri carry no meaning. Operations that add keep the numbers distinct
// and ascending; Mescola and some callers write positions directly. No dynamic storage: placement
// creates and combines these objects in its inner loops.
class TCombinazione {
public:
    static constexpr int Capacita = 100;
    static constexpr int DimensioneFile = 202;

    std::array<std::int16_t, Capacita + 1> Numeri{};
    std::int16_t NumeroDiNumeri = 0;

    TCombinazione() = default;
    // Count = conteggio, every position 0.
    explicit TCombinazione(std::int16_t conteggio);

    void Copia(const TCombinazione& altra) { *this = altra; }
    // Count 0 and every position 0.
    void Svuota();

    void Ordina();
    // Values are bytes, as in the file form of the program's number lists.
    void Aggiungi(std::initializer_list<std::uint8_t> valori);
    void Aggiungi(std::uint8_t valore);
    void Togli(std::initializer_list<std::uint8_t> valori);
    void Togli(std::uint8_t valore);
    void Unisci(const TCombinazione& altra);
    void Interseca(const TCombinazione& altra);
    void Differenza(const TCombinazione& altra);
    bool Contiene(int numero) const;
    // Permutes positions 1..count: at random through the process generator, or by a fixed rule
    // that gives the same order every time for the same count and starting order.
    void Mescola(bool casuale);

    // Count (2 bytes) and the 100 positions (200 bytes).
    void Salva(TScrittoreBinario& w) const;
    // False when the block is short or its count lies outside 0..100; the count is then held
    // within 0..100 so the object stays usable.
    bool Carica(TLettoreBinario& r);

    QString ToString() const;
    // Numbers separated by single blanks; with `allinea` a number below 10 gets one more blank
    // before it. 91 and 92 are written "R1" and "R2", larger values "E".
    QString Testo(bool allinea) const;
    // Reads back a text written by Testo (numbers of one or two digits separated by blanks).
    // False on a piece that is not a decimal number; the numbers read before it remain.
    bool DaTesto(const QString& testo);

    bool operator==(const TCombinazione& altra) const;

private:
    void AggiungiSeAssente(std::int16_t valore);
    void TogliPrimo(std::int16_t valore);
};

// Binomial coefficient C(n, k): the number of 10-number columns of an integral line of n numbers
// when k = 10. 0 when k < 0 or k > n.
std::int64_t NumeroCombinazioni(std::int32_t n, std::int32_t k);
