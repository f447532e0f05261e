#pragma once

#include <QString>

// A font as the settings and the printed sheets describe it; the drawing code turns it into a
// QFont. Colours are 0x00BBGGRR.
struct TFont {
    QString Nome = QStringLiteral("Courier New");
    qint32 Dimensione = 10;
    qint32 Colore = 0;
    bool Grassetto = false;
    bool Corsivo = false;
    bool Sottolineato = false;
    bool Barrato = false;

    bool operator==(const TFont&) const = default;
};
