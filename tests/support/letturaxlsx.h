#pragma once

#include <QMap>
#include <QPair>
#include <QString>

// A cell of an .xlsx as a real spreadsheet reader (openpyxl) sees it.
struct TCellaLetta {
    bool Numero = false; // a number cell; otherwise a text
    double Valore = 0.0;
    QString Testo;
    QString Formato; // the number format, "General" when none
    bool Grassetto = false;
};

struct TFoglioLetto {
    QString Errore; // empty when the file was read
    QString NomeFoglio;
    QMap<QPair<int, int>, TCellaLetta> Celle; // by row and column, from 1

    TCellaLetta Cella(int riga, int colonna) const { return Celle.value({riga, colonna}); }
    bool Presente(int riga, int colonna) const { return Celle.contains({riga, colonna}); }
};

// Why the reader cannot run here (no Python 3 with openpyxl), or an empty text when it can.
QString LettoreXlsxMancante();
// The first sheet of `file`, read by openpyxl.
TFoglioLetto LeggiXlsx(const QString& file);
