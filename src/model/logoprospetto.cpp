/*
 * Keeps the choice of a logo and derives from it the picture path and the texts that describe it.
 * For a zodiac logo ScegliSegno has to run before FileImmagine or Nome, since both read
 * SegnoCorrente and not Segno. Scelta and Applica move the stored fields as one group, so a new
 * field that must survive Push, Copia and the file belongs in both.
 */
#include "model/logoprospetto.h"

#include <QFileInfo>

#include "base/binario.h"
#include "base/cartelle.h"
#include "model/casuale.h"

namespace {
bool SegnoValido(int segno) {
    return segno >= 1 && segno <= 12;
}
} // namespace

void TLogoProspetto::Reset() {
    Applica(TScelta{});
}

void TLogoProspetto::Copia(const TLogoProspetto& src) {
    Applica(src.Scelta());
    SegnoCorrente = src.SegnoCorrente;
}

QString TLogoProspetto::NomeSegno(int segno) {
    static const char* const nomi[] = {"Ariete",     "Toro",       "Gemelli",  "Cancro",
                                       "Leone",      "Vergine",    "Bilancia", "Scorpione",
                                       "Sagittario", "Capricorno", "Acquario", "Pesci"};
    // Signs count from 1 and the table from 0: sign 8 reads nomi[7], "Scorpione".
    return SegnoValido(segno) ? QLatin1String(nomi[segno - 1]) : QString();
}

// Segno itself is not overwritten, so a random choice stays random and the next call draws again.
void TLogoProspetto::ScegliSegno() {
    if (Tipo != SegnoZodiacale)
        return;
    // A sign outside 1..12 (a damaged file) is drawn like the random choice.
    SegnoCorrente =
        SegnoValido(Segno) ? Segno : static_cast<std::uint8_t>(GeneratoreCasuale().Intero(12) + 1);
}

QString TLogoProspetto::FileImmagine(bool biancoNero) const {
    // The name comes from a system file, which may come from anyone: only its last part is used,
    // so the picture is always looked up inside its folder.
    const QString nome = QFileInfo(NomeFile).fileName();
    QString percorso;
    switch (Tipo) {
    case SegnoZodiacale:
        percorso = CartellaImmagini() + QStringLiteral("/Segni Zodiacali/Tipo") + QString::number(Serie) +
                   u'/' + NomeSegno(SegnoCorrente) + QStringLiteral(".bmp");
        break;
    case SquadraDelCuore:
        percorso = CartellaImmagini() + QStringLiteral("/Loghi Squadre/") + nome;
        break;
    case AltroLogo:
        percorso = CartellaImmagini() + QStringLiteral("/Altri Loghi/") + nome;
        break;
    default:
        return {};
    }
    // The last four characters are taken as the extension: "logo.bmp" becomes "logoBN.bmp". The
    // size test keeps the insert position from going negative.
    if (biancoNero && percorso.size() >= 4)
        percorso.insert(percorso.size() - 4, QStringLiteral("BN"));
    return percorso;
}

QString TLogoProspetto::Descrizione() const {
    if (NessunLogo)
        return QStringLiteral("Nessun logo");
    // This describes the choice, hence Segno; Nome gives the sign actually drawn.
    if (Tipo == SegnoZodiacale)
        return SegnoValido(Segno) ? NomeSegno(Segno) : QStringLiteral("Segno casuale");
    return Nome();
}

QString TLogoProspetto::Nome() const {
    if (Tipo == SegnoZodiacale)
        return NomeSegno(SegnoCorrente);
    return QFileInfo(NomeFile).completeBaseName();
}

QString TLogoProspetto::DescrizioneTipo() const {
    switch (Tipo) {
    case SegnoZodiacale:
        return QStringLiteral("Segno zodiacale");
    case SquadraDelCuore:
        return QStringLiteral("Squadra del cuore");
    case AltroLogo:
        return QStringLiteral("Sistema");
    default:
        return {};
    }
}

TLogoProspetto::TScelta TLogoProspetto::Scelta() const {
    return {Tipo, Serie, Segno, NessunLogo, NomeFile};
}

void TLogoProspetto::Applica(const TScelta& scelta) {
    Tipo = scelta.Tipo;
    Serie = scelta.Serie;
    Segno = scelta.Segno;
    NessunLogo = scelta.NessunLogo;
    NomeFile = scelta.NomeFile;
}

// There is one saved copy, not a stack: a second Push before Pop would save NessunLogo as true,
// and Pop would no longer bring the logo back.
void TLogoProspetto::Push() {
    Salvata = Scelta();
    NessunLogo = true;
}

void TLogoProspetto::Pop() {
    Applica(Salvata);
}

void TLogoProspetto::Salva(TScrittoreBinario& w) const {
    w.ScriviUInt8(Tipo);
    w.ScriviUInt8(Serie);
    w.ScriviUInt8(Segno);
    w.ScriviBool(NessunLogo);
    w.ScriviTesto(NomeFile, LunghezzaNomeFile);
}

bool TLogoProspetto::Carica(TLettoreBinario& r) {
    // Braces evaluate their items from left to right, so the reads follow the order in which Salva
    // wrote the fields.
    const TScelta letta{r.LeggiUInt8(), r.LeggiUInt8(), r.LeggiUInt8(), r.LeggiBool(),
                        r.LeggiTesto(LunghezzaNomeFile)};
    if (r.Corto())
        return false;
    Applica(letta);
    return true;
}
