/*
 * Fits the columns per playslip to the chosen kind and counts the playslips needed.
 */
#include "printing/opzionistampa.h"

#include <QtGlobal>

qint32 TOpzioniStampa::AdattaColonne(qint32 tipo, qint32 valore) {
    if (DaUna(tipo))
        return 1;
    return valore <= 1 ? 5 : qMin(valore, 5);
}

qint32 TOpzioniStampa::MaxSchedine(qint32 colonne, qint32 perSchedina) {
    if (perSchedina < 1 || colonne <= 0)
        return 0;
    // A partly filled playslip counts: 12 columns at 5 each need 3.
    return colonne / perSchedina + (colonne % perSchedina != 0 ? 1 : 0);
}
