#pragma once

#include <QString>

#include <cstdint>

class TLettoreBinario;
class TScrittoreBinario;

// The logo a system prints on its summary sheet and stubs: a zodiac sign (fixed, or drawn at every
// print), a favourite team's badge, another picture, or nothing.
class TLogoProspetto {
public:
    static constexpr int DimensioneFile = 55;
    static constexpr int LunghezzaNomeFile = 50;
    enum : std::uint8_t { SegnoZodiacale = 1, SquadraDelCuore = 2, AltroLogo = 3 };

    TLogoProspetto() { Reset(); }

    std::uint8_t Tipo = SegnoZodiacale;
    std::uint8_t Serie = 1;         // zodiac picture set, folder "Tipo<Serie>"; 0: the name only
    std::uint8_t Segno = 8;         // 1..12; 0 draws a sign at every print
    std::uint8_t SegnoCorrente = 0; // the sign being printed
    bool NessunLogo = false;
    QString NomeFile; // picture of kinds 2 and 3, at most 50 characters

    // Zodiac sign 8 of set 1, a logo to print; SegnoCorrente is left alone.
    void Reset();
    // Every field except the copy kept by Push.
    void Copia(const TLogoProspetto& src);

    // Kind 1: the sign to print now, drawn from the process generator when Segno is 0 (or names
    // no sign).
    void ScegliSegno();
    // "Nessun logo", "Segno casuale", or the picture's name.
    QString Descrizione() const;
    // The sign being printed for kind 1, otherwise the picture's name.
    QString Nome() const;
    QString DescrizioneTipo() const;
    bool SoloTesto() const { return Tipo == SegnoZodiacale && Serie == 0; }

    // The picture file below the images folder; the black-and-white variant has "BN" before ".bmp".
    QString FileImmagine(bool biancoNero = false) const;
    // "Ariete".."Pesci" for 1..12, empty otherwise.
    static QString NomeSegno(int segno);

    // Saves the choice and prints no logo until Pop (automatic systems print without one).
    void Push();
    void Pop();

    // The 55-byte block of the system file: Tipo, Serie, Segno, NessunLogo, NomeFile (length byte
    // and 50 characters). Carica changes nothing unless the whole block was read.
    void Salva(TScrittoreBinario& w) const;
    bool Carica(TLettoreBinario& r);

private:
    // The fields a file and Push keep; their defaults are the values after Reset.
    struct TScelta {
        std::uint8_t Tipo = SegnoZodiacale;
        std::uint8_t Serie = 1;
        std::uint8_t Segno = 8;
        bool NessunLogo = false;
        QString NomeFile;
    };
    TScelta Scelta() const;
    void Applica(const TScelta& scelta);

    TScelta Salvata;
};
