#pragma once

#include <QString>

#include <array>
#include <cstdint>

class TLettoreBinario;
class TScrittoreBinario;
struct TCruciCombinazione;

// One development choice. Neither flag: integral; Ridotto wins over Ortogonale.
struct TElaborazioneCombinazione {
    bool Ridotto = false;
    bool Ortogonale = false;
    std::int32_t GaranziaRid = 0;  // 7, 8 or 9
    std::int32_t GaranziaOrto = 0; // 7, 8 or 9
    bool operator==(const TElaborazioneCombinazione&) const = default;
};

struct TPerRCD {
    TElaborazioneCombinazione Righe;
    TElaborazioneCombinazione Colonne;
    TElaborazioneCombinazione Diagonali;
    bool operator==(const TPerRCD&) const = default;
};

struct TCustomized {
    static constexpr int LunghezzaMinima = 11;
    static constexpr int LunghezzaMassima = 26;

    bool UsaRCD = false; // true: by direction; false: by length
    TPerRCD PerRCD;
    std::array<TElaborazioneCombinazione, LunghezzaMassima - LunghezzaMinima + 1> PerLunghezze{};

    TElaborazioneCombinazione& PerLunghezza(int l) {
        return PerLunghezze[static_cast<std::size_t>(l - LunghezzaMinima)];
    }
    const TElaborazioneCombinazione& PerLunghezza(int l) const {
        return PerLunghezze[static_cast<std::size_t>(l - LunghezzaMinima)];
    }
    bool operator==(const TCustomized&) const = default;
};

// The whole setting: one choice for every line (Preset), or the custom choices.
struct TDataElaborazione {
    bool Preset = false;
    bool Ridotto = false;
    bool Ortogonale = false;
    std::int32_t GaranziaRid = 0;
    std::int32_t GaranziaOrto = 0;
    TCustomized Customized;
    bool operator==(const TDataElaborazione&) const = default;
    // One choice for every line: integral, or reduced or orthogonal at `garanzia`. The custom
    // choices stay for when the user goes back to them.
    void ImpostaUniforme(bool ridotto, bool ortogonale, int garanzia);
};

// How each line of the grid is developed into columns, with a saved copy that the custom
// reductions dialog restores when it is cancelled.
class TElaborazioneCruciverba {
public:
    static constexpr int DimensioneFile = 243;

    TDataElaborazione Data;
    TDataElaborazione PushData; // all zero until the first Push

    // Every line integral, as a new system has it.
    TElaborazioneCruciverba();

    void Push() { PushData = Data; }
    void Pop() { Data = PushData; }

    void Salva(TScrittoreBinario& w) const;
    // False on a short block; Data is then left as it was.
    bool Carica(TLettoreBinario& r);

    // The choice for one line: the single choice, the one of its direction, or the one of its
    // length. A line of 10 cells is always one column, so it gets the integral choice where the
    // setting goes by length.
    TElaborazioneCombinazione ElaborazioneLinea(const TCruciCombinazione& linea) const;
    // The choice for the lines of `lunghezza` cells when their direction is not asked: the single
    // choice, or the one of the length (integral for 10 cells). A setting by direction has no
    // choice per length, and gives the integral one.
    TElaborazioneCombinazione ElaborazioneLunghezza(int lunghezza) const;
};

// The display name of a choice ("Integrale", "Ridotto a Garanzia del Otto"...). A guarantee
// other than 7, 8 or 9 has no name: `nome` is left as it was.
void NomeSviluppo(bool ridotto, bool ortogonale, int garanziaRid, int garanziaOrto, QString& nome);
