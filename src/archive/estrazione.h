#pragma once

#include <QIODevice>

#include <array>
#include <cstdint>

#include "archive/quote.h"
#include "base/tdate.h"

// One draw: its number, date and hour, the ten winning numbers in the order they were entered,
// the Numerone and the prize table.
class TEstrazione {
public:
    static constexpr int DimensioneRecord = 221;

    // Number 1, Numerone 20, no numbers, today at 08:00, an empty prize table.
    TEstrazione();

    std::uint16_t Numero = 1;
    std::uint8_t Numerone = 20;
    std::array<std::uint8_t, 10> Comb{};
    TDate Data = 0.0;
    TQuote Quote;

    void Copia(const TEstrazione& e) { *this = e; }
    int Anno() const;

    // The numbers as a bit set: bit n for the number n (1..20). Numbers outside 1..20 set nothing.
    std::uint32_t Maschera() const;
    // True when the ten numbers are distinct numbers of 1..20: a draw the statistics can use.
    bool Valida() const;

    // One 221-byte record at the device's position. Salva reports whether every byte was written.
    bool Salva(QIODevice& file) const;
    // Reads the next record (up to 221 bytes). Fields the record cannot supply whole keep their
    // values. Returns false at end of file.
    bool Carica(QIODevice& file);
    // The same from the bytes of one record (221, or fewer for the last record of a cut file).
    void Carica(QByteArrayView record);

    bool operator==(const TEstrazione&) const = default;
};
