#pragma once

#include <QLocale>
#include <QString>

// Amounts and decimals are written and read the Italian way ("1.065,50") whatever the locale the
// machine runs with, so a retailer on a C or English system sees and types what the playslips and
// the game's tables use.
QLocale LocaleNumeri();

// The value with `decimali` decimals, a decimal comma and thousands grouped by points.
QString FormattaDecimale(double valore, int decimali);
// Money as the program shows and prints it: "€ 1.065,00", "-€ 5,50" (a negative amount that
// rounds to zero has no sign).
QString FormattaEuro(double importo);
