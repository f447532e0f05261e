/*
 * Converts text between Unicode and Windows-1252, one QChar to one byte, so both sides have the
 * same length; the fixed-width text fields depend on this. One table serves both directions.
 */
#include "base/codifica.h"

#include <array>

namespace {

// Characters of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> Alti = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString DecodificaWin1252(QByteArrayView byte) {
    QString testo;
    testo.resize(byte.size());
    QChar* out = testo.data();
    for (qsizetype i = 0; i < byte.size(); ++i) {
        const auto b = static_cast<unsigned char>(byte[i]);
        // Byte 0x83 takes entry 3 of the table, 0x0192; a byte such as 0xE8 keeps its value.
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(Alti[b - 0x80]) : QChar(char16_t(b));
    }
    return testo;
}

char CodificaCarattereWin1252(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    // The position found gives the byte back: 0x0192 at index 3 becomes 0x83.
    for (std::size_t i = 0; i < Alti.size(); ++i)
        if (Alti[i] == u)
            return static_cast<char>(0x80 + i);
    return '?';
}

QByteArray CodificaWin1252(const QString& testo) {
    QByteArray byte;
    byte.resize(testo.size());
    for (qsizetype i = 0; i < testo.size(); ++i)
        byte[i] = CodificaCarattereWin1252(testo[i]);
    return byte;
}
