/*
 * Turns a selection text into a list of numbers and ranges that Contiene searches, or selects
 * everything up to a maximum. Analizza itself calls Contiene to find the highest selected
 * playslip, so the mode and the list must be set before that search.
 */
#include "printing/parserstampa.h"

#include <QStringList>

namespace {
// A decimal number of digits only: no sign, no blank, nothing empty.
bool Intero(const QString& testo, qint32& n) {
    if (testo.isEmpty())
        return false;
    // Checked by hand because toInt would also accept a sign.
    for (const QChar c : testo)
        if (c < u'0' || c > u'9')
            return false;
    // Digits alone are not enough: a number too large for 32 bits still fails here.
    bool ok = false;
    n = testo.toInt(&ok);
    return ok;
}
} // namespace

void TParserStampa::ImpostaTutte(qint32 massimo) {
    Massimo = massimo;
    Tutte = true;
    Ultima = massimo;
}

bool TParserStampa::Analizza(const QString& testo, qint32 massimo) {
    Tutte = false;
    Massimo = massimo;
    Elenco.clear();
    QString t = testo;
    t.remove(u' ');
    bool ok = !t.isEmpty();
    QStringList pezzi = t.split(u',');
    // What follows the last comma is a piece only when something is there.
    if (pezzi.size() > 1 && pezzi.last().isEmpty())
        pezzi.removeLast();
    // Pieces accepted before a bad one stay in the list and count for Ultima: "3,x,9" returns
    // false but leaves 3 selected.
    for (const QString& pezzo : pezzi) {
        if (!ok)
            break;
        TParsed p;
        const qsizetype trattino = pezzo.indexOf(u'-');
        if (trattino >= 0) {
            p.Intervallo = true;
            ok = Intero(pezzo.left(trattino), p.Inizio) && Intero(pezzo.mid(trattino + 1), p.Fine) &&
                 p.Fine >= p.Inizio && p.Fine <= massimo;
        } else {
            ok = Intero(pezzo, p.Valore) && p.Valore <= massimo;
        }
        if (ok)
            Elenco.append(p);
    }
    Ultima = 0;
    // Going down from the top, the first hit is the highest: "1,6,10-14" with 20 playslips gives
    // 14.
    for (qint32 n = massimo; n >= 1; --n)
        if (Contiene(n)) {
            Ultima = n;
            break;
        }
    return ok;
}

bool TParserStampa::Contiene(qint32 n) const {
    if (Tutte)
        return n <= Ultima;
    for (const TParsed& p : Elenco)
        if (p.Intervallo ? (p.Inizio <= n && n <= p.Fine) : p.Valore == n)
            return true;
    return false;
}
