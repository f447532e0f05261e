/*
 * Translates between category codes and their Italian names, by table in one direction and by text
 * search in the other.
 */
#include "checking/categorie.h"

#include <array>

std::optional<QString> NomeCategoria(int codice) {
    static const std::array<const char16_t*, 19> Nomi = {
        u"Tre+",   u"Due+",  u"Uno+",  u"Zero+",  // -4..-1
        u"Zero",   u"Uno",   u"Due",   u"Tre",    // 0..3
        nullptr,   nullptr,  nullptr,             // 4..6
        u"Sette",  u"Otto",  u"Nove",  u"Dieci",  // 7..10
        u"Dieci+", u"Nove+", u"Otto+", u"Sette+", // 11..14
    };
    // The range test must come before the lookup. Code -4 sits at index 0, so 11 reads index 15,
    // "Dieci+"; 4 to 6 are in range but hold null.
    if (codice < -4 || codice > 14 || !Nomi[static_cast<std::size_t>(codice + 4)])
        return std::nullopt;
    return QString::fromUtf16(Nomi[static_cast<std::size_t>(codice + 4)]);
}

int PuntiCategoria(const QString& nome) {
    const QString maiuscolo = nome.toUpper();
    if (maiuscolo.contains(u"SETTE"))
        return 7;
    if (maiuscolo.contains(u"OTTO"))
        return 8;
    if (maiuscolo.contains(u"NOVE"))
        return 9;
    if (maiuscolo.contains(u"DIECI"))
        return 10;
    return 0;
}
