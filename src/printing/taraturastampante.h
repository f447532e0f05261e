#pragma once

#include <QString>

#include <array>

#include "base/binario.h"
#include "printing/schedinawinforlife.h"

// The calibration of one printer: a geometry for each of the four playslip kinds, the ink use
// of the marks and whether the caption line is printed.
class T_TaraturaStampante {
public:
    static constexpr int DimensioneRecord = 4 * TSchedinaWinforLife::DimensioneRecord + 256 + 4 + 1; // 485
    static constexpr int LunghezzaNome = 255;

    // Factory values.
    T_TaraturaStampante();

    QString NomeStampante; // as the system lists it, at most 255 characters
    qint32 Consumo = 2;    // 0 "Basso", 1 "Medio", 2 "Alto"
    bool StampaScritta = true;

    // Kinds 1..4: 1 and 2 are one-column playslips, 2 and 4 are fed horizontally.
    TSchedinaWinforLife& Dati(int tipo) { return Geometrie[Indice(tipo)]; }
    const TSchedinaWinforLife& Dati(int tipo) const { return Geometrie[Indice(tipo)]; }

    // Back to the factory values; the horizontal kinds start from the vertical ones.
    void Reset();

    // The 485-byte record of the calibration file. Carica changes nothing unless the whole record
    // was read.
    void Salva(TScrittoreBinario& w) const;
    bool Carica(TLettoreBinario& r);

private:
    static std::size_t Indice(int tipo);

    std::array<TSchedinaWinforLife, 4> Geometrie;
};
