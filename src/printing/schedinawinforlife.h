#pragma once

#include "base/binario.h"

// Where the marks of one playslip kind fall on one printer, in millimetres from the top-left
// corner of the printable area. The mark grid's pitch is the gap plus the mark's size.
class TSchedinaWinforLife {
public:
    static constexpr int DimensioneRecord = 56;

    // daUna: one-column playslip (kinds 1 and 2); fixed for the object's life.
    explicit TSchedinaWinforLife(bool daUna) : UnaColonna(daUna) {}

    double XPrimaCol = 0;         // left of the mark for number 1 of the first column
    double YPrimaCol = 0;         // top of the mark for number 1
    double DistanzaSegniOriz = 0; // gap between neighbouring marks of a row
    double DistanzaSegniVert = 0; // gap between neighbouring rows of marks
    double ScrittaX = 0;          // caption line
    double ScrittaY = 0;
    double DistanzaColonne = 0; // five-column playslips: from one column's number 1 to the next
    double LargOvale = 0;       // mark size
    double AltOvale = 0;

    bool DaUna() const { return UnaColonna; }

    // The nine lengths; DaUna stays as created.
    void Copia(const TSchedinaWinforLife& s);

    double MarginePuntataTop1Euro() const { return YPrimaCol + (UnaColonna ? 58.3 : 44.0); }
    double MarginePuntataTop2Euro() const { return YPrimaCol + (UnaColonna ? 63.0 : 48.0); }
    // The five-column playslip's subscription grid: first hour row and day spacing.
    double MargineAbbonamentoTopOra() const { return YPrimaCol + 68.0; }
    static constexpr double DistanzaGiorniOriz() { return 10.0; }
    // The one-column playslip's two subscription rows; box n counts from 0.
    double MargineAbbonamentoTop1() const { return YPrimaCol + 90.0; }
    double MargineAbbonamentoTop2() const { return YPrimaCol + 94.5; }
    double MargineAbbonamentoSX1(int n) const { return XPrimaCol + 4.0 + 15.0 * n; }
    double MargineAbbonamentoSX2(int n) const { return XPrimaCol + 4.0 + 30.0 * n; }

    // The 56-byte record of the calibration file. The mark gaps are not part of it: Carica leaves
    // them as they are. Carica changes nothing unless the whole record was read.
    void Salva(TScrittoreBinario& w) const;
    bool Carica(TLettoreBinario& r);

private:
    bool UnaColonna;
};
