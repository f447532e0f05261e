/*
 * Copies a geometry and moves it to and from its calibration record. Salva and Carica must keep
 * the same order of seven values, since the record holds no field names.
 */
#include "printing/schedinawinforlife.h"

// Takes the two mark gaps as well, which the record leaves out.
void TSchedinaWinforLife::Copia(const TSchedinaWinforLife& s) {
    XPrimaCol = s.XPrimaCol;
    YPrimaCol = s.YPrimaCol;
    DistanzaSegniOriz = s.DistanzaSegniOriz;
    DistanzaSegniVert = s.DistanzaSegniVert;
    ScrittaX = s.ScrittaX;
    ScrittaY = s.ScrittaY;
    DistanzaColonne = s.DistanzaColonne;
    LargOvale = s.LargOvale;
    AltOvale = s.AltOvale;
}

void TSchedinaWinforLife::Salva(TScrittoreBinario& w) const {
    for (const double v : {XPrimaCol, YPrimaCol, ScrittaX, ScrittaY, LargOvale, AltOvale, DistanzaColonne})
        w.ScriviDouble(v);
}

bool TSchedinaWinforLife::Carica(TLettoreBinario& r) {
    // Read aside first, so a short record cannot leave a mix of old and new lengths.
    double v[7];
    for (double& x : v)
        x = r.LeggiDouble();
    if (r.Corto())
        return false;
    XPrimaCol = v[0];
    YPrimaCol = v[1];
    ScrittaX = v[2];
    ScrittaY = v[3];
    LargOvale = v[4];
    AltOvale = v[5];
    DistanzaColonne = v[6];
    return true;
}
