/*
 * Moves the two print layouts and their fonts between memory and an ini file. Each layout owns one
 * section and writes its own keys there, then hands the same section to the font helpers, which
 * add theirs. Loading passes the current field as the fallback for nearly every key, so what the
 * object holds before Carica decides the result for an incomplete file.
 */
#include "printing/imptabulato.h"

namespace {
const QString Tabulato = QStringLiteral("Tabulato");
const QString Prospetto = QStringLiteral("Prospetto");
} // namespace

// The keys carry no prefix for the font's role, so a section holds one font; a second one saved
// there would overwrite the first. The key names must stay identical to those in CaricaFont.
void SalvaFont(TFileIni& ini, const QString& sezione, const TFont& font) {
    ini.ScriviTesto(sezione, QStringLiteral("Font Name"), font.Nome);
    ini.ScriviIntero(sezione, QStringLiteral("Font Color"), font.Colore);
    ini.ScriviIntero(sezione, QStringLiteral("Font Size"), font.Dimensione);
    ini.ScriviBool(sezione, QStringLiteral("Font Bold"), font.Grassetto);
    ini.ScriviBool(sezione, QStringLiteral("Font Italic"), font.Corsivo);
    ini.ScriviBool(sezione, QStringLiteral("Font Underline"), font.Sottolineato);
    ini.ScriviBool(sezione, QStringLiteral("Font StrikeOut"), font.Barrato);
}

void CaricaFont(const TFileIni& ini, const QString& sezione, TFont& font) {
    font.Nome = ini.LeggiTesto(sezione, QStringLiteral("Font Name"), font.Nome);
    font.Colore = ini.LeggiIntero(sezione, QStringLiteral("Font Color"), font.Colore);
    font.Dimensione = ini.LeggiIntero(sezione, QStringLiteral("Font Size"), font.Dimensione);
    font.Grassetto = ini.LeggiBool(sezione, QStringLiteral("Font Bold"), font.Grassetto);
    font.Corsivo = ini.LeggiBool(sezione, QStringLiteral("Font Italic"), font.Corsivo);
    font.Sottolineato = ini.LeggiBool(sezione, QStringLiteral("Font Underline"), font.Sottolineato);
    font.Barrato = ini.LeggiBool(sezione, QStringLiteral("Font StrikeOut"), font.Barrato);
}

void TImpTabulato::Salva(TFileIni& ini) const {
    ini.ScriviIntero(Tabulato, QStringLiteral("SpazioOriz"), SpazioOriz);
    ini.ScriviIntero(Tabulato, QStringLiteral("SpazioVert"), SpazioVert);
    ini.ScriviIntero(Tabulato, QStringLiteral("ColoreBordi"), ColoreBordi);
    SalvaFont(ini, Tabulato, Font);
}

void TImpTabulato::Carica(const TFileIni& ini) {
    SpazioOriz = ini.LeggiIntero(Tabulato, QStringLiteral("SpazioOriz"), SpazioOriz);
    SpazioVert = ini.LeggiIntero(Tabulato, QStringLiteral("SpazioVert"), SpazioVert);
    // Unlike the two spacings, a missing border colour gives 0 and not the value held before the
    // load.
    ColoreBordi = ini.LeggiIntero(Tabulato, QStringLiteral("ColoreBordi"), 0);
    CaricaFont(ini, Tabulato, Font);
}

void TImpProspetto::Salva(TFileIni& ini) const {
    ini.ScriviIntero(Prospetto, QStringLiteral("ColoreBordiCommento"), ColoreBordiCommento);
    ini.ScriviIntero(Prospetto, QStringLiteral("ColoreBordiIntestazione"), ColoreBordiIntestazione);
    SalvaFont(ini, Prospetto, FontCommento);
}

void TImpProspetto::Carica(const TFileIni& ini) {
    ColoreBordiCommento =
        ini.LeggiIntero(Prospetto, QStringLiteral("ColoreBordiCommento"), ColoreBordiCommento);
    ColoreBordiIntestazione =
        ini.LeggiIntero(Prospetto, QStringLiteral("ColoreBordiIntestazione"), ColoreBordiIntestazione);
    // With no "Font Size" key, a freshly built object keeps the 8 points its constructor set.
    CaricaFont(ini, Prospetto, FontCommento);
}
