#pragma once

#include <QString>

#include <optional>

// The prize categories of the game: 0..3 and 7..10 are point categories, 11..14 are "Dieci+" to
// "Sette+", -4..-1 are "Tre+" to "Zero+". Scores of 4, 5 and 6 points are counted but form no category.

// The display name of a category code; nothing for 4, 5, 6 and codes outside -4..14.
std::optional<QString> NomeCategoria(int codice);
// Points of a category text: the first of "SETTE", "OTTO", "NOVE", "DIECI" found in the upper-cased
// text gives 7, 8, 9 or 10; anything else gives 0 ("Otto+" is 8, "Tre" is 0).
int PuntiCategoria(const QString& nome);
