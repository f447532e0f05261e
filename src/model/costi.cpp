/*
 * Turns a grid's lines into a price. Costo chooses the path for a whole grid: each line by its own
 * choice, or all of them reduced, orthogonal or in full. Each path ends in CostoSviluppo, which
 * brings in the stake and the subscription. No state is kept here, but Lunghezze and Combinazioni
 * are read as TCruciverba::Esplora left them, so a grid changed since then gets a stale price.
 */
#include "model/costi.h"

#include <QLocale>

#include "base/numeriitaliani.h"
#include "model/combinazione.h"

// For n = 12 there are C(12, 10) = 66 columns: 66 at the 1 euro stake, 132 otherwise.
double CostoSviluppo(int n, bool puntata1Euro, const TAbbonamentoConcorsi* abbonamento, bool schedinaDaUna) {
    double costo = static_cast<double>(NumeroCombinazioni(n, 10)) * (puntata1Euro ? 1 : 2);
    if (!abbonamento)
        return costo;
    if (schedinaDaUna) {
        // Choices 1..5 give 2, 3, 4, 5 and 10 times the price. Any other value, 0 included, leaves
        // the price as it is and never indexes the table.
        static constexpr int Moltiplicatori[] = {1, 2, 3, 4, 5, 10};
        const int scelta = abbonamento->AbbonamentoDaUna;
        if (scelta >= 1 && scelta <= 5)
            costo *= Moltiplicatori[scelta];
        return costo;
    }
    int ore = 0, giorni = 0;
    for (bool b : abbonamento->AbbonamentoOra)
        ore += b ? 1 : 0;
    for (bool b : abbonamento->AbbonamentoGiorno)
        giorni += b ? 1 : 0;
    // Three hours on two days multiply by 6. With no hour or no day chosen the product is 0 and is
    // skipped, otherwise the price would drop to 0.
    if (ore * giorni > 0)
        costo *= ore * giorni;
    return costo;
}

double CostoLinea(int n, const TParametriCosto& p) {
    return CostoSviluppo(n, p.Puntata1Euro, p.Abbonamento, p.SchedinaDaUna);
}

// C(10, 10) = 1, so this is the stake times the subscription factor, the unit that matrix counts
// are multiplied by.
double CostoColonna(const TParametriCosto& p) {
    return CostoLinea(10, p);
}

double CostoIntegrale(const TCruciverba& cruciverba, const TParametriCosto& p) {
    double costo = 0;
    for (int l = TCruciverba::LineaMinima; l <= TCruciverba::LatoMassimo; ++l)
        costo += cruciverba.Lunghezze[static_cast<std::size_t>(l)] * CostoLinea(l, p);
    return costo;
}

namespace {

double Colonne(const TParametriCosto& p, bool ridotto, int garanzia, int l, int fisse) {
    if (!p.Matrice)
        return 0;
    return ridotto ? p.Matrice->Ridotti(garanzia, l, fisse) : p.Matrice->Ortogonali(garanzia, l, fisse);
}

} // namespace

double CostoRidottoOrtogonale(const TCruciverba& cruciverba, bool ridotto, int garanzia,
                              const TParametriCosto& p) {
    double costo = 0;
    for (int l = TCruciverba::LineaMinima; l <= TCruciverba::LatoMassimo; ++l) {
        const int linee = cruciverba.Lunghezze[static_cast<std::size_t>(l)];
        if (linee > 0)
            costo += CostoColonna(p) * linee * Colonne(p, ridotto, garanzia, l, cruciverba.NumFisse);
    }
    return costo;
}

double CostoLineaSviluppata(int lunghezza, const TElaborazioneCombinazione& scelta, int fisse,
                            const TParametriCosto& p) {
    // Ridotto is tested first, so it wins when both flags are set; each kind has its own
    // guarantee.
    if (scelta.Ridotto)
        return CostoColonna(p) * Colonne(p, true, scelta.GaranziaRid, lunghezza, fisse);
    if (scelta.Ortogonale)
        return CostoColonna(p) * Colonne(p, false, scelta.GaranziaOrto, lunghezza, fisse);
    return CostoLinea(lunghezza, p);
}

double CostoCustom(const TCruciverba& cruciverba, const TElaborazioneCruciverba& elab,
                   const TParametriCosto& p) {
    double costo = 0;
    // Goes line by line instead of through Lunghezze because two lines of equal length may have
    // different choices.
    for (const TCruciCombinazione& linea : cruciverba.Combinazioni)
        costo +=
            CostoLineaSviluppata(linea.Lunghezza(), elab.ElaborazioneLinea(linea), cruciverba.NumFisse, p);
    return costo;
}

std::vector<TCostoLunghezza> CostiPerLunghezza(const TCruciverba& cruciverba,
                                               const TElaborazioneCruciverba& elab,
                                               const TParametriCosto& p) {
    std::vector<TCostoLunghezza> righe;
    for (int l = TCruciverba::LineaMinima; l <= TCruciverba::LatoMassimo; ++l) {
        TCostoLunghezza r;
        r.Lunghezza = l;
        r.Linee = cruciverba.Lunghezze[static_cast<std::size_t>(l)];
        const double linea = CostoLineaSviluppata(l, elab.ElaborazioneLunghezza(l), cruciverba.NumFisse, p);
        r.Importo = linea * r.Linee;
        // A full line of 10 or more numbers always costs something, so a zero price comes from a
        // missing matrix count. It matters only when the grid has lines of this length.
        r.Disponibile = linea != 0 || r.Linee == 0;
        righe.push_back(r);
    }
    return righe;
}

double Costo(const TCruciverba& cruciverba, const TElaborazioneCruciverba& elab, const TParametriCosto& p) {
    const TDataElaborazione& d = elab.Data;
    if (!d.Preset)
        return CostoCustom(cruciverba, elab, p);
    if (d.Ridotto)
        return CostoRidottoOrtogonale(cruciverba, true, d.GaranziaRid, p);
    if (d.Ortogonale)
        return CostoRidottoOrtogonale(cruciverba, false, d.GaranziaOrto, p);
    return CostoIntegrale(cruciverba, p);
}

QString FormattaImporto(double importo) {
    return FormattaDecimale(importo, 2);
}

QString TestoCostoSoci(bool breve, double importo, int partecipanti) {
    // Also keeps 0 or a negative count away from the division below.
    if (partecipanti < 2)
        return FormattaImporto(importo);
    const QString quota = FormattaImporto(importo / partecipanti);
    if (breve)
        return quota + QStringLiteral(" (1/") + QString::number(partecipanti) + u')';
    return quota + QStringLiteral(" 1/") + QString::number(partecipanti);
}
