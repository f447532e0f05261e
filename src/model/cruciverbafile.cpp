// The grid's files: the schema file and the grid record inside a system file.
#include "model/cruciverba.h"

#include <QFile>

#include "base/binario.h"
#include "base/cartelle.h"
#include "base/fileatomico.h"
#include "base/valoriprocesso.h"

namespace {

// Schema files before version 1.00 start with the width instead of the version.
constexpr qint32 PrimaVersioneConProprieta = 100;

// Both loaders check sizes here before storing them, because the loops over Caselle trust
// FLarghezza and FAltezza as bounds.
bool LatoValido(qint32 v) {
    return v >= 1 && v <= TCruciverba::LatoMassimo;
}

} // namespace

// Writes the fields in the order CaricaSchema reads them, then the types column by column, so the
// two must change together. A 10 x 10 grid takes 24 + 100 = 124 bytes. Numbers and highlights are
// not part of a schema.
bool TCruciverba::SalvaSchema(QIODevice& dispositivo) const {
    TScrittoreBinario w(&dispositivo);
    w.ScriviInt32(VersioneCorrente);
    w.ScriviInt32(FLarghezza);
    w.ScriviInt32(FAltezza);
    w.ScriviBool(ProprietaSchema.DisegnaCaselleNere);
    w.ScriviZeri(3);
    w.ScriviInt32(ProprietaSchema.SfasamentoOrizzontale);
    w.ScriviInt32(ProprietaSchema.SfasamentoVerticale);
    for (int x = 1; x <= FLarghezza; ++x)
        for (int y = 1; y <= FAltezza; ++y)
            w.ScriviUInt8(Caselle(x, y).Tipo);
    return w.Ok();
}

TEsito TCruciverba::SalvaSchema(const QString& nomeFile) const {
    const TEsito esito =
        SalvaAtomico(nomeFile, [this](QIODevice& dispositivo) { return SalvaSchema(dispositivo); });
    return esito ? TEsito::Riuscito() : TEsito::Fallito(esito.Errore);
}

TEsito TCruciverba::CaricaSchema(QIODevice& dispositivo) {
    TLettoreBinario r(&dispositivo);
    const qint32 versione = r.LeggiInt32();
    qint32 larghezza;
    qint32 altezza;
    TProprietaSchema proprieta;
    // A valid width is at most 26, so it can't be mistaken for a version. A first value of 12
    // means an old file 12 wide, which keeps the default properties; 50 is taken as a width too
    // and refused below.
    if (versione >= PrimaVersioneConProprieta) {
        larghezza = r.LeggiInt32();
        altezza = r.LeggiInt32();
        proprieta.DisegnaCaselleNere = r.LeggiBool();
        r.Salta(3);
        proprieta.SfasamentoOrizzontale = r.LeggiInt32();
        proprieta.SfasamentoVerticale = r.LeggiInt32();
    } else {
        larghezza = versione;
        altezza = r.LeggiInt32();
    }
    // Tested before the sizes, so that a truncated header is reported as incomplete and not as a
    // wrong size.
    if (r.Corto())
        return TEsito::Fallito(QStringLiteral("Il file dello schema è incompleto"));
    if (!LatoValido(larghezza) || !LatoValido(altezza))
        return TEsito::Fallito(
            QStringLiteral("Dimensioni dello schema non valide: %1 x %2").arg(larghezza).arg(altezza));
    // The sizes are already checked, so at most 26 * 26 = 676 bytes are asked for.
    const QByteArray tipi = r.LeggiByte(qint64{larghezza} * altezza);
    if (r.Corto())
        return TEsito::Fallito(QStringLiteral("Il file dello schema è incompleto"));

    // Only now, with the whole file read and checked, does the grid change.
    VersioneLetta() = versione;
    FLarghezza = larghezza;
    FAltezza = altezza;
    ProprietaSchema = proprieta;
    qsizetype k = 0;
    // Only the types are replaced; numbers already in the cells stay.
    for (int x = 1; x <= larghezza; ++x)
        for (int y = 1; y <= altezza; ++y)
            Caselle(x, y).Tipo = static_cast<std::uint8_t>(tipi[k++]);
    // Of the types read, only Nera survives within the grid: the others are worked out again here.
    Esplora();
    return TEsito::Riuscito();
}

TEsito TCruciverba::CaricaSchema(const QString& nomeFile) {
    QFile file(TrovaFile(nomeFile));
    if (!file.open(QIODevice::ReadOnly))
        return TEsito::Fallito(file.errorString());
    return CaricaSchema(file);
}

void TCruciverba::Salva(TScrittoreBinario& w) const {
    w.ScriviTesto(NomeSchema, 255);
    // Writes all 676 cells whatever the grid's size, which keeps the record at a fixed length: 256
    // bytes of name, 676 * 3 = 2028 of cells and 13 of trailing fields make 2297. Here the height
    // comes before the width, the reverse of the schema file.
    for (int x = 1; x <= LatoMassimo; ++x)
        for (int y = 1; y <= LatoMassimo; ++y) {
            const TCasella& c = Caselle(x, y);
            w.ScriviUInt8(c.Tipo);
            w.ScriviUInt8(c.Numero);
            w.ScriviBool(c.Evidenziata);
        }
    w.ScriviInt32(FAltezza);
    w.ScriviInt32(FLarghezza);
    w.ScriviUInt8(UtilizzoCombinazioni);
    w.ScriviInt32(NumFisse);
}

bool TCruciverba::Carica(TLettoreBinario& r) {
    const QString nomeSchema = r.LeggiTesto(255);
    TCaselle caselle;
    for (int x = 1; x <= LatoMassimo; ++x)
        for (int y = 1; y <= LatoMassimo; ++y) {
            TCasella& c = caselle(x, y);
            c.Tipo = r.LeggiUInt8();
            c.Numero = r.LeggiUInt8();
            c.Evidenziata = r.LeggiBool();
        }
    const qint32 altezza = r.LeggiInt32();
    const qint32 larghezza = r.LeggiInt32();
    const std::uint8_t utilizzo = r.LeggiUInt8();
    const qint32 numFisse = r.LeggiInt32();
    // Everything has been read into locals up to this point, so a refusal leaves the grid
    // untouched.
    if (r.Corto() || !LatoValido(altezza) || !LatoValido(larghezza) || numFisse < 0 || numFisse > 2)
        return false;
    // ProprietaSchema and CombVin are not in this record and keep their values; the lines stay
    // those of the old grid until the caller runs Esplora.
    NomeSchema = nomeSchema;
    Caselle = caselle;
    FAltezza = altezza;
    FLarghezza = larghezza;
    UtilizzoCombinazioni = utilizzo;
    NumFisse = numFisse;
    return true;
}
