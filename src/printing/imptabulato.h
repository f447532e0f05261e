#pragma once

#include "base/fileini.h"
#include "base/font.h"
#include "base/valoriprocesso.h"

// Stores a font under "Font Name", "Font Color", "Font Size", "Font Bold", "Font Italic",
// "Font Underline", "Font StrikeOut" of a section.
void SalvaFont(TFileIni& ini, const QString& sezione, const TFont& font);
// Reads the same keys; each missing key keeps the font's current value.
void CaricaFont(const TFileIni& ini, const QString& sezione, TFont& font);

// The layout of the column listing, in the section "Tabulato".
struct TImpTabulato {
    qint32 SpazioOriz = 4;     // mm between two blocks
    qint32 SpazioVert = 2;     // mm between two rows of blocks
    TFont Font = FontStampa(); // the print font
    qint32 ColoreBordi = 0;    // 0x00BBGGRR

    void Copia(const TImpTabulato& i) { *this = i; }
    void Salva(TFileIni& ini) const;
    void Carica(const TFileIni& ini);
};

// The layout of the summary sheet, in the section "Prospetto".
struct TImpProspetto {
    TImpProspetto() { FontCommento.Dimensione = 8; }
    TFont FontCommento = FontStampa();
    qint32 ColoreBordiCommento = 255;
    qint32 ColoreBordiIntestazione = 65280;

    void Copia(const TImpProspetto& i) { *this = i; }
    void Salva(TFileIni& ini) const;
    void Carica(const TFileIni& ini);
};
