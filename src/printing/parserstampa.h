#pragma once

#include <QList>
#include <QString>

// One item of a playslip selection: a single number or a range.
struct TParsed {
    bool Intervallo = false;
    qint32 Valore = 0;
    qint32 Inizio = 0;
    qint32 Fine = 0;
};

// Which playslips to print: all of them, or those listed in a text such as "1,6,10-14".
class TParserStampa {
public:
    QList<TParsed> Elenco;
    bool Tutte = true;
    qint32 Ultima = 0;  // the highest selected playslip, 0 when none
    qint32 Massimo = 0; // the playslips there are

    void ImpostaTutte(qint32 massimo);
    // List mode. Blanks are ignored; pieces are separated by commas, a trailing comma is allowed;
    // a piece is a number up to `massimo` or a range "a-b" with a <= b <= massimo. False for an
    // empty text or at the first piece that is not one of these.
    bool Analizza(const QString& testo, qint32 massimo);
    bool Contiene(qint32 n) const;
    bool EUltima(qint32 n) const { return n == Ultima; }
};
