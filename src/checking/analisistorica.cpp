/*
 * Replays past draws against a set of columns and gathers, for each score from 0 to 10, hits,
 * delays and winnings. Elabora() calls Inizia() once and then Concorso() for each valid draw in
 * archive order, an order the delays depend on. The text methods derive their figures from those
 * totals, so they are meaningful only after a run.
 */
#include "checking/analisistorica.h"

void TAnalisiStorica::Azzera() {
    ConcorsiUtili = 0;
    ConcorsiScartati = 0;
    Freq = {};
    FreqRit = {};
    Vincite = {};
    Righe.clear();
}

// Copies what a run needs from each draw. Invalid draws are kept and flagged, so the discarded
// count matches a run on the archive itself. Prizes are stored by position in PuntiPremiati, the
// order Concorso() expects.
std::vector<TConcorsoCompatto> TAnalisiStorica::Compatta(const TArchivio& archivio) {
    std::vector<TConcorsoCompatto> concorsi(archivio.Estrazioni.size());
    for (std::size_t i = 0; i < concorsi.size(); ++i) {
        const TEstrazione& e = archivio.Estrazioni[i];
        TConcorsoCompatto& c = concorsi[i];
        c.Numeri = e.Comb;
        c.Valido = e.Valida();
        c.Numero = e.Numero;
        c.Anno = e.Anno();
        for (std::size_t k = 0; k < PuntiPremiati.size(); ++k)
            c.Quote[k] = e.Quote.Categoria(PuntiPremiati[k]).Quota;
    }
    return concorsi;
}

// Must precede the first Concorso(): it clears the earlier totals and loads the columns that the
// counting uses.
void TAnalisiStorica::Inizia(std::span<const TMaschera> colonne, std::size_t concorsi, bool dettaglio) {
    Azzera();
    NumeroColonne = static_cast<std::int32_t>(colonne.size());
    Piani.Imposta(colonne);
    if (dettaglio)
        Righe.reserve(concorsi);
}

// Adds one valid draw to the totals. A null `dettaglio` means that no row is kept; otherwise only
// its number and year are taken from it.
void TAnalisiStorica::Concorso(const std::array<std::uint8_t, 10>& numeri, const std::array<double, 8>& quote,
                               const TRigaConcorso* dettaglio) {
    ++ConcorsiUtili;
    TConteggi conteggi;
    Piani.Conta(numeri, conteggi);
    for (std::size_t p = 0; p < 11; ++p) {
        const bool uscito = conteggi[p] > 0;
        Freq[p].Uscito = uscito;
        FreqRit[p].Uscito = uscito;
        if (uscito) {
            // Concorsi grows by one per draw however many columns hit, while NumVincite grows by
            // the number of columns. Three columns with 8 points add 1 and 3.
            ++Freq[p].Concorsi;
            FreqRit[p].NumVincite += conteggi[p];
            FreqRit[p].RitAtt = 0;
        } else {
            // Counts the draws since the last hit. Hit, miss, miss, hit gives 0, 1, 2, 0 and a
            // maximum of 2. The maximum is updated at each miss, so it includes a delay still open
            // at the end and one before the first hit.
            ++FreqRit[p].RitAtt;
            if (FreqRit[p].RitAtt > FreqRit[p].RitMax)
                FreqRit[p].RitMax = FreqRit[p].RitAtt;
        }
    }
    TRigaConcorso riga;
    for (std::size_t k = 0; k < PuntiPremiati.size(); ++k) {
        // `i` is the score and indexes counts and winnings; `k` is the position in the prize list
        // and indexes `quote`.
        const auto i = static_cast<std::size_t>(PuntiPremiati[k]);
        const double vincita = conteggi[i] * quote[k];
        Vincite.PerPunti[i] += vincita;
        Vincite.Totale += vincita;
        riga.Vincite[i] = vincita;
    }
    if (dettaglio) {
        riga.Numero = dettaglio->Numero;
        riga.Anno = dettaglio->Anno;
        riga.Conteggi = conteggi;
        Righe.push_back(riga);
    }
}

// Returns false when the callback asks to stop; the totals then cover only the draws handled so
// far.
bool TAnalisiStorica::Elabora(const TArchivio& archivio, std::span<const TMaschera> colonne, bool dettaglio,
                              const TProgresso& progresso) {
    Inizia(colonne, archivio.Estrazioni.size(), dettaglio);
    const auto totale = static_cast<std::int32_t>(archivio.Estrazioni.size());
    std::int32_t fatti = 0;
    for (const TEstrazione& e : archivio.Estrazioni) {
        // Called before each draw with the number already done, so it starts at 0 and the last
        // call is one short of the total.
        if (progresso && !progresso(fatti, totale))
            return false;
        ++fatti;
        if (!e.Valida()) {
            // A discarded draw counts as progress but does not lengthen any delay or enter the
            // averages.
            ++ConcorsiScartati;
            continue;
        }
        std::array<double, 8> quote;
        for (std::size_t k = 0; k < PuntiPremiati.size(); ++k)
            quote[k] = e.Quote.Categoria(PuntiPremiati[k]).Quota;
        TRigaConcorso riga;
        if (dettaglio) {
            riga.Numero = e.Numero;
            riga.Anno = e.Anno();
        }
        Concorso(e.Comb, quote, dettaglio ? &riga : nullptr);
    }
    return true;
}

// Same run on draws prepared by Compatta(), with the prizes already in order; it gives the same
// totals as the archive they came from.
bool TAnalisiStorica::Elabora(std::span<const TConcorsoCompatto> concorsi, std::span<const TMaschera> colonne,
                              bool dettaglio, const TProgresso& progresso) {
    Inizia(colonne, concorsi.size(), dettaglio);
    const auto totale = static_cast<std::int32_t>(concorsi.size());
    std::int32_t fatti = 0;
    for (const TConcorsoCompatto& c : concorsi) {
        if (progresso && !progresso(fatti, totale))
            return false;
        ++fatti;
        if (!c.Valido) {
            ++ConcorsiScartati;
            continue;
        }
        TRigaConcorso riga;
        if (dettaglio) {
            riga.Numero = c.Numero;
            riga.Anno = c.Anno;
        }
        Concorso(c.Numeri, c.Quote, dettaglio ? &riga : nullptr);
    }
    return true;
}

// Average number of valid draws per draw with a hit: 100 draws with 8 hits give "12.50". A score
// that never came up gives "0", which also avoids dividing by zero.
QString TAnalisiStorica::TestoFrequenza(int punti) const {
    const std::int32_t concorsi = Freq[static_cast<std::size_t>(punti)].Concorsi;
    if (concorsi < 1)
        return QStringLiteral("0");
    return QString::number(static_cast<double>(ConcorsiUtili) / concorsi, 'f', 2);
}

// The share of draws with a hit times the current delay: 8 hits in 100 draws and a delay of 25
// give "2.00", twice the average interval.
QString TAnalisiStorica::TestoIC(int punti) const {
    if (ConcorsiUtili < 1)
        return QStringLiteral("0");
    const auto p = static_cast<std::size_t>(punti);
    return QString::number(static_cast<double>(Freq[p].Concorsi) / ConcorsiUtili * FreqRit[p].RitAtt, 'f', 2);
}

// Builds the seven fields in fixed order. Scores 4 to 6 leave the amount blank, and `importo`
// formats the others, so it must not be empty.
QStringList TAnalisiStorica::RigaSommario(int punti, const std::function<QString(double)>& importo) const {
    const auto p = static_cast<std::size_t>(punti);
    const bool senzaPremio = punti >= 4 && punti <= 6;
    return {u'"' + QString::number(punti) + u'"',
            QString::number(FreqRit[p].NumVincite),
            senzaPremio ? QString() : importo(Vincite.PerPunti[p]),
            TestoFrequenza(punti),
            QString::number(FreqRit[p].RitAtt),
            QString::number(FreqRit[p].RitMax),
            TestoIC(punti)};
}

bool TAnalisiStorica::RitardoEvidenziato(int punti) const {
    const QString ic = TestoIC(punti);
    return !ic.isEmpty() && ic[0] >= u'1' && ic[0] <= u'9';
}
