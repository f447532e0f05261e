#pragma once

#include <array>
#include <cstdint>

class TLettoreBinario;
class TScrittoreBinario;

// What the subscription reads from and writes to: the main window's list of one-column choices
// and its two check lists of hours (8.00..20.00) and weekdays (Monday..Sunday).
class TControlliAbbonamento {
public:
    virtual ~TControlliAbbonamento() = default;
    virtual int IndiceDaUna() const = 0; // -1 when nothing is selected
    virtual void ImpostaIndiceDaUna(int indice) = 0;
    virtual bool OraSpuntata(int voce) const = 0; // voce 0..12 for 8..20
    virtual void SpuntaOra(int voce, bool spuntata) = 0;
    virtual bool GiornoSpuntato(int voce) const = 0; // voce 0..6 for Monday..Sunday
    virtual void SpuntaGiorno(int voce, bool spuntato) = 0;
};

// Playing the same system over several draws.
class TAbbonamentoConcorsi {
public:
    static constexpr int DimensioneFile = 24;
    static constexpr int OraMinima = 8, OraMassima = 20;

    // Index of "Nessuno", "2 Concorsi", "3 Concorsi", "4 Concorsi", "5 Concorsi", "10 Concorsi",
    // "Di oggi", "Di oggi e domani", "Per 7 giorni"; -1 when nothing is selected.
    std::int32_t AbbonamentoDaUna = 0;
    std::array<bool, OraMassima - OraMinima + 1> AbbonamentoOra{}; // 8..20
    std::array<bool, 7> AbbonamentoGiorno{};                       // Monday..Sunday

    void Copia(const TAbbonamentoConcorsi& a) { *this = a; }
    bool Ora(int h) const { return AbbonamentoOra[static_cast<std::size_t>(h - OraMinima)]; }
    bool Giorno(int d) const { return AbbonamentoGiorno[static_cast<std::size_t>(d - 1)]; }

    // 24 bytes: the choice (4), the 13 hour flags, the 7 day flags.
    void Salva(TScrittoreBinario& w) const;
    // False on a short block; fields are changed only when read whole.
    bool Carica(TLettoreBinario& r);
    // The 4-byte block of system files of version 103 and older: the choice only.
    bool CaricaSoloDaUna(TLettoreBinario& r);

    void Acquisisce(const TControlliAbbonamento& c);
    void Imposta(TControlliAbbonamento& c) const;
};
