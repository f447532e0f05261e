/*
 * Formats numbers through one fixed Italian locale.
 */
#include "base/numeriitaliani.h"

#include <QtNumeric>

QLocale LocaleNumeri() {
    return QLocale(QLocale::Italian, QLocale::Italy);
}

QString FormattaDecimale(double valore, int decimali) {
    return LocaleNumeri().toString(valore, 'f', decimali);
}

QString FormattaEuro(double importo) {
    // The sign follows the rounded cents: -0.004 prints as "€ 0,00", -0.006 as "-€ 0,01".
    const bool negativo = importo < 0 && qRound64(qAbs(importo) * 100) != 0;
    return (negativo ? QStringLiteral("-€ ") : QStringLiteral("€ ")) + FormattaDecimale(qAbs(importo), 2);
}
