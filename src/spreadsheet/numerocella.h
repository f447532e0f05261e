#pragma once

#include <QString>

#include <optional>

// How a number cell is shown: as typed, a whole number, two fixed decimals (Frequenza, IC),
// or money with thousands separators and two decimals.
enum class TFormatoNumero { Generale, Intero, DueDecimali, Importo };

struct TNumeroCella {
    double Valore = 0.0;
    TFormatoNumero Formato = TFormatoNumero::Generale;
};

// The number a cell's text stands for, as a spreadsheet program reads a typed-in number, or
// nothing for a label. Surrounding blanks are ignored. Understood: integers ("12", "-3"); a
// point as decimal separator ("591.5", "2.58", "1.5e-05"); money as the program prints it, in
// the Italian form ("14.983,50", "591,50") or with a comma between thousands ("14,983.50"),
// with or without a leading "€". A text with two decimals after a point is a fixed-notation
// figure; one whose separators can only be money's is money.
std::optional<TNumeroCella> LeggiNumeroCella(const QString& testo);
