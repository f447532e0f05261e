/*
 * Turns a draw into a fixed 221-byte record and back, and reduces its ten numbers to a bit set
 * that decides whether the draw is usable. Salva and the in-memory Carica walk the fields in the
 * same order, so a change to one needs the same change in the other. The device Carica just
 * fetches the bytes and hands them over.
 */
#include "archive/estrazione.h"

#include <bit>

#include "base/binario.h"
#include "base/orologio.h"

TEstrazione::TEstrazione() : Data(TDateDaDataOra(QDateTime(Oggi(), QTime(8, 0)))) {}

int TEstrazione::Anno() const {
    return DataDaTDate(Data).year();
}

std::uint32_t TEstrazione::Maschera() const {
    std::uint32_t maschera = 0;
    for (std::uint8_t n : Comb)
        if (n >= 1 && n <= 20)
            maschera |= 1u << n;
    return maschera;
}

// Ten slots set at most ten bits, so a repeat or a number outside 1..20 leaves fewer: 1 to 9 plus
// a second 9 give nine bits and false.
bool TEstrazione::Valida() const {
    return std::popcount(Maschera()) == 10;
}

bool TEstrazione::Salva(QIODevice& file) const {
    TScrittoreBinario w(&file);
    w.ScriviUInt16(Numero);
    for (std::uint8_t n : Comb)
        w.ScriviUInt8(n);
    w.ScriviUInt8(Numerone);
    w.ScriviDouble(Data);
    w.ScriviDouble(Quote.Montepremi);
    // Sixteen codes of 4 + 8 bytes make 192, which with the 29 bytes before them fill the 221 of
    // DimensioneRecord.
    for (int codice : TQuote::OrdineCodici) {
        w.ScriviInt32(Quote.Categoria(codice).Vincitori);
        w.ScriviDouble(Quote.Categoria(codice).Quota);
    }
    return w.Ok();
}

bool TEstrazione::Carica(QIODevice& file) {
    const QByteArray record = file.read(DimensioneRecord);
    // Only an empty read returns false; a short one still counts as a draw.
    if (record.isEmpty())
        return false;
    Carica(QByteArrayView(record));
    return true;
}

void TEstrazione::Carica(QByteArrayView record) {
    TLettoreMemoria r(record);
    // A field is read only when the record still holds all of it; a file cut short leaves the
    // rest of its last draw at the defaults. The ten numbers take the bytes there are.
    auto intero = [&r](int byte) { return r.Rimanenti() >= byte; };
    if (intero(2))
        Numero = r.LeggiUInt16();
    for (std::uint8_t& n : Comb)
        if (intero(1))
            n = r.LeggiUInt8();
    if (intero(1))
        Numerone = r.LeggiUInt8();
    if (intero(8))
        Data = r.LeggiDouble();
    if (intero(8))
        Quote.Montepremi = r.LeggiDouble();
    for (int codice : TQuote::OrdineCodici) {
        if (intero(4))
            Quote.Categoria(codice).Vincitori = r.LeggiInt32();
        if (intero(8))
            Quote.Categoria(codice).Quota = r.LeggiDouble();
    }
}
