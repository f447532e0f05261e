#pragma once

#include <QString>

#include <array>

// The number of columns of a reduced or orthogonal development, per guarantee 5..10, line length
// 10..26 and fixed numbers 0..2: the record count of the matching matrix file.
class TMatriceCostiRO {
public:
    static constexpr int GaranziaMin = 5, GaranziaMax = 10;
    static constexpr int LunghezzaMin = 10, LunghezzaMax = 26;
    static constexpr int FisseMax = 2;

    // Guarantees 7..9 from the matrix files of `cartella`: a missing file gives 1 for a line of 10
    // (the line itself) and 0 for longer ones. Guarantees 5, 6 and 10 stay 0.
    void Imposta(const QString& cartella);

    double Ridotti(int g, int n, int f) const { return Valore(RidottiV, g, n, f); }
    double Ortogonali(int g, int n, int f) const { return Valore(OrtogonaliV, g, n, f); }
    void ImpostaRidotti(int g, int n, int f, double v) { Cella(RidottiV, g, n, f) = v; }
    void ImpostaOrtogonali(int g, int n, int f, double v) { Cella(OrtogonaliV, g, n, f) = v; }

private:
    using TTabella = std::array<std::array<std::array<double, FisseMax + 1>, LunghezzaMax - LunghezzaMin + 1>,
                                GaranziaMax - GaranziaMin + 1>;
    static bool Dentro(int g, int n, int f) {
        return g >= GaranziaMin && g <= GaranziaMax && n >= LunghezzaMin && n <= LunghezzaMax && f >= 0 &&
               f <= FisseMax;
    }
    // Outside the table (a longer line, more fixed numbers) there is no matrix: 0 columns.
    static double Valore(const TTabella& t, int g, int n, int f) {
        return Dentro(g, n, f) ? t[static_cast<std::size_t>(g - GaranziaMin)]
                                  [static_cast<std::size_t>(n - LunghezzaMin)][static_cast<std::size_t>(f)]
                               : 0.0;
    }
    static double& Cella(TTabella& t, int g, int n, int f) {
        return t[static_cast<std::size_t>(g - GaranziaMin)][static_cast<std::size_t>(n - LunghezzaMin)]
                [static_cast<std::size_t>(f)];
    }

    TTabella RidottiV{};
    TTabella OrtogonaliV{};
};
