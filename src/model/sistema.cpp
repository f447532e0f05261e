/*
 * Holds a whole system and carries it from its defaults through file, changes and development into
 * columns. Loading by name ends in the QIODevice version of Carica, which reads into a second
 * TSistema and takes it over through Copia; its reads must mirror the writes of Salva one for one.
 * SviluppaColonne explores the grid, then either adds each line as it is or maps a matrix onto it,
 * with DisponiFisse putting the fixed numbers where the matrix expects them.
 */
#include "model/sistema.h"

#include <algorithm>

#include <QBuffer>
#include <QFile>

#include "base/binario.h"
#include "base/cartelle.h"
#include "base/codifica.h"
#include "base/fileatomico.h"
#include "base/orologio.h"
#include "base/tdate.h"
#include "base/valoriprocesso.h"
#include "model/matriciiniziali.h"

namespace {

// A comment line longer than this is not a comment but a damaged file.
constexpr std::int32_t LunghezzaMassimaRiga = 1 << 20;

// No system file comes near this: the grid, the settings, the participants and a comment of
// thousands of lines take well under a megabyte. A longer file is refused without being read whole.
constexpr qint64 DimensioneMassimaFile = 16 << 20;

} // namespace

// The callback is stored before the body runs, because Clear already asks it for the draw number.
TSistema::TSistema(TProssimoConcorso prossimoConcorso) : ProssimoConcorso(std::move(prossimoConcorso)) {
    Puntata1Euro = true;
    Clear();
}

// The given day counts too: a Tuesday comes back unchanged, while a Sunday moves on two days. The
// date must be valid, as the loop stops only on one of the three weekdays.
QDate TSistema::ProssimoGiornoDiConcorso(QDate giorno) {
    while (giorno.dayOfWeek() != Qt::Tuesday && giorno.dayOfWeek() != Qt::Thursday &&
           giorno.dayOfWeek() != Qt::Saturday)
        giorno = giorno.addDays(1);
    return giorno;
}

void TSistema::Clear() {
    Puntata1Euro = true;
    Cruciverba.ClearSchema();
    Cruciverba.ClearNumeri();
    Cruciverba.SetLarghezza(10);
    Cruciverba.SetAltezza(10);
    Cruciverba.NumFisse = 0;
    Cruciverba.UtilizzoCombinazioni = TCruciverba::UsaRighe | TCruciverba::UsaColonne;
    LogoProspetto.Reset();
    // Reset chooses a logo to print, so this must come after it for a new system to start without
    // one.
    LogoProspetto.NessunLogo = true;
    DataConcorso = TDateDaData(ProssimoGiornoDiConcorso(Oggi()));
    NumeroConcorso = ProssimoConcorso ? ProssimoConcorso() : 1;
    SenzaSchema = true;
    Elaborazione = TElaborazioneCruciverba();
    Fisse.NumeroDiNumeri = 0;
    Modificato = false;
    PrimaVoltaSN = true;
    Soci = TListaSoci();
    Cruciverba.NomeSchema = QStringLiteral("Schema01.Tsk");
    NomeSistema = Percorso(CartellaSistemi(), QStringLiteral("SenzaNome.TSY"));
}

// NomeSistema and ProssimoConcorso are left alone: the contents are copied, not the file they
// belong to. A field added to the file format must be added here as well, or Carica would read it
// and then lose it.
void TSistema::Copia(const TSistema& s) {
    NumeroConcorso = s.NumeroConcorso;
    DataConcorso = s.DataConcorso;
    LogoProspetto.Copia(s.LogoProspetto);
    Puntata1Euro = s.Puntata1Euro;
    Abbonamento.Copia(s.Abbonamento);
    Cruciverba.Copia(s.Cruciverba);
    SenzaSchema = s.SenzaSchema;
    Elaborazione = s.Elaborazione;
    Fisse.Copia(s.Fisse);
    Modificato = s.Modificato;
    PrimaVoltaSN = s.PrimaVoltaSN;
    Commento = s.Commento;
    Soci = s.Soci;
}

bool TSistema::Salva(QIODevice& file) const {
    TScrittoreBinario w(&file);
    w.ScriviInt32(VersioneCorrente);
    w.ScriviInt32(NumeroConcorso);
    w.ScriviDouble(DataConcorso);
    w.ScriviBool(Puntata1Euro);
    Abbonamento.Salva(w);
    Elaborazione.Salva(w);
    w.ScriviBool(SenzaSchema);
    Soci.Salva(w);
    Cruciverba.Salva(w);
    // Each line is a byte count followed by its encoded bytes. The list ends with -1, which no
    // length can be, so an empty line (count 0) is kept.
    for (const QString& riga : Commento) {
        const QByteArray byte = CodificaWin1252(riga);
        w.ScriviInt32(static_cast<std::int32_t>(byte.size()));
        w.ScriviByte(byte);
    }
    w.ScriviInt32(-1);
    Fisse.Salva(w);
    LogoProspetto.Salva(w);
    return w.Ok();
}

TEsito TSistema::Salva(const QString& nome) {
    const TEsito esito = SalvaAtomico(nome, [this](QIODevice& d) { return Salva(d); });
    // Modificato is cleared only after a successful write; a failed save leaves the system marked
    // as changed.
    if (!esito.Ok)
        return TEsito::Fallito(esito.Errore);
    Modificato = false;
    return TEsito::Riuscito();
}

TEsito TSistema::Carica(QIODevice& file) {
    // Everything is read into a fresh system first, so a refused file changes nothing here.
    TSistema letto(ProssimoConcorso);
    letto.Abbonamento.Copia(Abbonamento); // an old file's short block keeps the hours and days
    TLettoreBinario r(&file);
    const auto rifiuta = [] {
        return TEsito::Fallito(QStringLiteral("File di sistema non valido o incompleto"));
    };

    const std::int32_t versione = r.LeggiInt32();
    letto.NumeroConcorso = r.LeggiInt32();
    letto.DataConcorso = r.LeggiDouble();
    letto.Puntata1Euro = r.LeggiBool();
    if (!r.Completo())
        return rifiuta();
    // The version selects how much is read here. The fields have no markers, so the wrong reader
    // would shift everything after this block.
    const bool abbonamento =
        versione <= 103 ? letto.Abbonamento.CaricaSoloDaUna(r) : letto.Abbonamento.Carica(r);
    if (!abbonamento || !letto.Elaborazione.Carica(r))
        return rifiuta();
    letto.SenzaSchema = r.LeggiBool();
    if (!r.Completo() || !letto.Soci.Carica(r) || !letto.Cruciverba.Carica(r))
        return rifiuta();

    letto.Commento.clear();
    for (;;) {
        // Without this test a file that ends before the closing -1 could not be told from one with
        // another line.
        if (r.Rimanenti() < 4)
            return rifiuta();
        const std::int32_t n = r.LeggiInt32();
        if (n == -1)
            break;
        // The count is checked before that many bytes are requested, so a damaged length is
        // refused here.
        if (n < 0 || n > LunghezzaMassimaRiga || n > r.Rimanenti())
            return rifiuta();
        letto.Commento << DecodificaWin1252(r.LeggiByte(n));
    }
    if (!letto.Fisse.Carica(r) || !letto.LogoProspetto.Carica(r))
        return rifiuta();

    // Set only now that the whole file has been accepted: a refused one leaves the earlier value.
    VersioneLetta() = versione;
    const QString nome = NomeSistema;
    Copia(letto);
    NomeSistema = nome;
    Modificato = false;
    return TEsito::Riuscito();
}

TEsito TSistema::Carica(const QString& nome) {
    QFile file(TrovaFile(nome));
    if (!file.open(QIODevice::ReadOnly))
        return TEsito::Fallito(file.errorString());
    // A device that never ends (/dev/zero, a pipe) is not read past the largest system file.
    QByteArray contenuto = file.read(DimensioneMassimaFile + 1);
    if (file.error() != QFileDevice::NoError)
        return TEsito::Fallito(file.errorString());
    // One byte beyond the limit was requested, so a file that is too long shows by its size:
    // 16777216 bytes pass, 16777217 do not.
    if (contenuto.size() > DimensioneMassimaFile)
        return TEsito::Fallito(QStringLiteral("File di sistema non valido: più grande di %1 MB")
                                   .arg(DimensioneMassimaFile >> 20));
    QBuffer buffer(&contenuto);
    buffer.open(QIODevice::ReadOnly);
    return Carica(buffer);
}

// True for the changes that touch the grid, its fixed numbers or its lines. Development and
// guarantee only decide how the lines are played, so the numbers entered stay.
bool TSistema::SvuotaNumeri(TModificaSistema modifica) {
    switch (modifica) {
    case TModificaSistema::Schema:
    case TModificaSistema::Dimensioni:
    case TModificaSistema::Fisse:
    case TModificaSistema::Linee:
        return true;
    case TModificaSistema::Sviluppo:
    case TModificaSistema::Garanzia:
        return false;
    }
    return false;
}

void TSistema::Modifica(TModificaSistema modifica) {
    Modificato = true;
    if (SvuotaNumeri(modifica))
        Cruciverba.ClearNumeri();
}

TCombinazione TSistema::DisponiFisse(const TCombinazione& linea, const TCombinazione& fisse, int numFisse) {
    TCombinazione disposti = linea;
    if (numFisse <= 0)
        return disposti;
    disposti.Differenza(fisse);
    const int resto = disposti.NumeroDiNumeri;
    const int spostamento = fisse.NumeroDiNumeri;
    if (resto + spostamento > TCombinazione::Capacita)
        return linea;
    // From the end downwards, since source and target overlap: going up with a shift of 1 would
    // overwrite position 2 before it was moved.
    for (int i = resto; i >= 1; --i)
        disposti.Numeri[static_cast<std::size_t>(i + spostamento)] =
            disposti.Numeri[static_cast<std::size_t>(i)];
    for (int i = 1; i <= spostamento; ++i)
        disposti.Numeri[static_cast<std::size_t>(i)] = fisse.Numeri[static_cast<std::size_t>(i)];
    disposti.NumeroDiNumeri = static_cast<std::int16_t>(resto + spostamento);
    return disposti;
}

// Replaces the content of colonne. After a failure it may still hold the columns of earlier lines,
// so it counts only on success. When given, lette keeps the matrices between calls under their
// name alone, without the folder, so one map must serve one folder.
TEsito TSistema::SviluppaColonne(T_GestoreListaColonne& colonne, const QString& cartellaMatrici,
                                 TMatriciLette* lette) {
    const QString cartella = cartellaMatrici.isEmpty() ? CartellaMatrici() : cartellaMatrici;
    colonne.Clear();
    Cruciverba.Esplora();
    T_GestoreListaColonne letta;
    for (const TCruciCombinazione& linea : Cruciverba.Combinazioni) {
        const int l = linea.Lunghezza();
        const TElaborazioneCombinazione scelta = Elaborazione.ElaborazioneLinea(linea);
        // A line of 10 is already a single column, so it is played whole even when a reduction is
        // chosen for it.
        if ((!scelta.Ridotto && !scelta.Ortogonale) || l == 10) {
            // An entry holds at most 14 numbers: a longer line cannot be played whole.
            if (linea.Comb.NumeroDiNumeri > LunghezzaMassimaColonna) {
                return TEsito::Fallito(
                    QStringLiteral("Non è possibile sviluppare integralmente combinazioni di ") +
                    QString::number(l) + QStringLiteral(" numeri !"));
            }
            if (!colonne.AggiungiColonna(CombinazioneInColonna(linea.Comb)))
                return TEsito::Fallito(T_GestoreListaColonne::TestoMemoriaEsaurita);
            continue;
        }
        // Ridotto wins when both flags are set. With guarantee 8 a reduced line asks for g 8 and e
        // 10, an orthogonal one for 8 and 8, the same pairs TMatriceCostiRO::Imposta uses.
        const int g = scelta.Ridotto ? scelta.GaranziaRid : scelta.GaranziaOrto;
        const int e = scelta.Ridotto ? 10 : g;
        const QString nome = T_GestoreListaColonne::NomeMatrice(l, Cruciverba.NumFisse, g, e);
        TCombinazione disposti = DisponiFisse(linea.Comb, Cruciverba.Fisse, Cruciverba.NumFisse);
        // A line with empty cells (a grid still to be filled, as when leaving the first step) has
        // fewer distinct numbers than cells: its other positions stand for empty cells.
        for (int i = disposti.NumeroDiNumeri + 1; i <= l && i <= TCombinazione::Capacita; ++i)
            disposti.Numeri[static_cast<std::size_t>(i)] = 0;
        // For example 12 cells with 9 distinct numbers: positions 10 to 12 were zeroed above and
        // the count rises from 9 to 12.
        disposti.NumeroDiNumeri = static_cast<std::int16_t>(std::max<int>(disposti.NumeroDiNumeri, l));
        const T_GestoreListaColonne* matrice = nullptr;
        if (lette != nullptr) {
            if (const auto trovata = lette->find(nome); trovata != lette->end())
                matrice = &trovata->second;
        }
        if (matrice == nullptr) {
            QFile file(FileMatrice(cartella, nome));
            if (!file.open(QIODevice::ReadOnly)) {
                return TEsito::Fallito(QStringLiteral("Non è possibile ridurre combinazioni di ") +
                                       QString::number(l) + QStringLiteral(" numeri !"));
            }
            if (!letta.CaricaMatriceDaFile(file))
                return TEsito::Fallito(T_GestoreListaColonne::TestoLettura);
            // With a map the pointer goes to the copy stored there; without one it goes to letta,
            // which the next matrix read reuses, so it is good for this line only.
            matrice = lette != nullptr ? &lette->insert_or_assign(nome, letta).first->second : &letta;
        }
        // A matrix whose positions point past the line's numbers is not for this line.
        if (const TEsito mappata = colonne.AggiungiMatriceMappata(*matrice, disposti); !mappata)
            return mappata;
    }
    return TEsito::Riuscito();
}

// The result carries the address of Abbonamento and the caller's matrix pointer, so it must not
// outlive either.
TParametriCosto TSistema::ParametriCosto(bool schedinaDaUna, const TMatriceCostiRO* matrice) const {
    return {Puntata1Euro, &Abbonamento, schedinaDaUna, matrice};
}

double TSistema::CostoColonna(bool schedinaDaUna) const {
    // The :: is needed: the member of the same name would otherwise hide the free function.
    return ::CostoColonna(ParametriCosto(schedinaDaUna, nullptr));
}

std::int32_t TSistema::NumeroDiSoci() const {
    const std::int32_t n = Soci.NumeroDiSoci();
    // A named list that is still empty gives 0; it becomes 1 because the cost is divided by this
    // number.
    return n == 0 ? 1 : n;
}
