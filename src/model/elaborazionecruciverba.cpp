/*
 * Decides how each line of the grid is developed, and reads and writes that setting as a fixed
 * block of bytes. A lookup tries the single choice first, then the one for the line's direction or
 * the one for its length. Salva and Carica walk the same fields in the same order, so a change to
 * one must be made in the other. The block is 15 bytes of head plus 19 choices of 12 bytes, 243 in
 * all, which is DimensioneFile.
 */
#include "model/elaborazionecruciverba.h"

#include "base/binario.h"
#include "model/crucicombinazione.h"

// With both flags left false the development is integral; the guarantees of 7 come into play once
// a flag is turned on.
TElaborazioneCruciverba::TElaborazioneCruciverba() {
    Data.Preset = true;
    Data.GaranziaRid = 7;
    Data.GaranziaOrto = 7;
    Data.Customized.UsaRCD = true;
    for (auto& scelta : Data.Customized.PerLunghezze)
        scelta = {false, false, 7, 7};
}

namespace {

// A choice inside the custom block: two flags, two padding bytes, the two guarantees.
void SalvaScelta(TScrittoreBinario& w, const TElaborazioneCombinazione& s) {
    w.ScriviBool(s.Ridotto);
    w.ScriviBool(s.Ortogonale);
    w.ScriviZeri(2);
    w.ScriviInt32(s.GaranziaRid);
    w.ScriviInt32(s.GaranziaOrto);
}

TElaborazioneCombinazione CaricaScelta(TLettoreBinario& r) {
    TElaborazioneCombinazione s;
    s.Ridotto = r.LeggiBool();
    s.Ortogonale = r.LeggiBool();
    r.Salta(2);
    s.GaranziaRid = r.LeggiInt32();
    s.GaranziaOrto = r.LeggiInt32();
    return s;
}

} // namespace

void TElaborazioneCruciverba::Salva(TScrittoreBinario& w) const {
    w.ScriviBool(Data.Ridotto);
    w.ScriviBool(Data.Ortogonale);
    w.ScriviInt32(Data.GaranziaRid);
    w.ScriviInt32(Data.GaranziaOrto);
    w.ScriviBool(Data.Preset);
    w.ScriviBool(Data.Customized.UsaRCD);
    w.ScriviZeri(3);
    SalvaScelta(w, Data.Customized.PerRCD.Righe);
    SalvaScelta(w, Data.Customized.PerRCD.Colonne);
    SalvaScelta(w, Data.Customized.PerRCD.Diagonali);
    for (const auto& scelta : Data.Customized.PerLunghezze)
        SalvaScelta(w, scelta);
}

bool TElaborazioneCruciverba::Carica(TLettoreBinario& r) {
    TDataElaborazione d;
    d.Ridotto = r.LeggiBool();
    d.Ortogonale = r.LeggiBool();
    d.GaranziaRid = r.LeggiInt32();
    d.GaranziaOrto = r.LeggiInt32();
    d.Preset = r.LeggiBool();
    d.Customized.UsaRCD = r.LeggiBool();
    r.Salta(3);
    d.Customized.PerRCD.Righe = CaricaScelta(r);
    d.Customized.PerRCD.Colonne = CaricaScelta(r);
    d.Customized.PerRCD.Diagonali = CaricaScelta(r);
    for (auto& scelta : d.Customized.PerLunghezze)
        scelta = CaricaScelta(r);
    // Tested once, after the last read and before Data is touched, because d may hold values from
    // a truncated block.
    if (r.Corto())
        return false;
    Data = d;
    return true;
}

TElaborazioneCombinazione TElaborazioneCruciverba::ElaborazioneLinea(const TCruciCombinazione& linea) const {
    if (Data.Preset)
        return {Data.Ridotto, Data.Ortogonale, Data.GaranziaRid, Data.GaranziaOrto};
    const TCustomized& c = Data.Customized;
    if (c.UsaRCD) {
        if (linea.IsRiga())
            return c.PerRCD.Righe;
        if (linea.IsColonna())
            return c.PerRCD.Colonne;
        // Whatever is neither row nor column takes the diagonal choice.
        return c.PerRCD.Diagonali;
    }
    return ElaborazioneLunghezza(linea.Lunghezza());
}

TElaborazioneCombinazione TElaborazioneCruciverba::ElaborazioneLunghezza(int lunghezza) const {
    if (Data.Preset)
        return {Data.Ridotto, Data.Ortogonale, Data.GaranziaRid, Data.GaranziaOrto};
    const TCustomized& c = Data.Customized;
    // A default choice is integral, with both guarantees 0. Length 10 ends here, while 11 maps to
    // index 0 and 26 to index 15 of PerLunghezze, so this test also keeps the index in range.
    if (c.UsaRCD || lunghezza < TCustomized::LunghezzaMinima || lunghezza > TCustomized::LunghezzaMassima)
        return {};
    return c.PerLunghezza(lunghezza);
}

void NomeSviluppo(bool ridotto, bool ortogonale, int garanziaRid, int garanziaOrto, QString& nome) {
    auto garanzia = [](int g) -> QString {
        switch (g) {
        case 7:
            return QStringLiteral("Sette");
        case 8:
            return QStringLiteral("Otto");
        case 9:
            return QStringLiteral("Nove");
        default:
            return {};
        }
    };
    if (!ridotto && !ortogonale) {
        nome = QStringLiteral("Integrale");
        return;
    }
    // With both flags set, the reduced guarantee gives the name.
    const QString cifra = garanzia(ridotto ? garanziaRid : garanziaOrto);
    if (cifra.isEmpty())
        return;
    nome =
        (ridotto ? QStringLiteral("Ridotto a Garanzia del ") : QStringLiteral("Ortogonale a Garanzia del ")) +
        cifra;
}

void TDataElaborazione::ImpostaUniforme(bool ridotto, bool ortogonale, int garanzia) {
    Preset = true;
    Ridotto = ridotto;
    // Reduced wins when both flags are passed in. Below, the guarantee of the chosen kind is
    // overwritten and the other keeps its value; an integral choice changes neither.
    Ortogonale = !ridotto && ortogonale;
    if (Ridotto)
        GaranziaRid = garanzia;
    else if (Ortogonale)
        GaranziaOrto = garanzia;
}
