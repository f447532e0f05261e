#include "numeriitaliani.h"

QLocale LocaleNumeri() {
    return QLocale(QLocale::Italian, QLocale::Italy);
}

QString FormattaDecimale(double valore, int decimali) {
    return LocaleNumeri().toString(valore, 'f', decimali);
}
