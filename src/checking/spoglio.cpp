/*
 * Scores columns against a winning combination by intersecting bit masks. Spoglia files each
 * column under its score, while ContaSpoglio hands all the masks to ContaPunti and returns just
 * the totals.
 */
#include "checking/spoglio.h"

TMaschera MascheraCombinazione(const TCombinazione& comb) {
    TMaschera m = 0;
    // Numbers are read from index 1, up to the declared count or the capacity, whichever is lower.
    // A repeated number sets the same bit and counts once.
    for (int i = 1; i <= comb.NumeroDiNumeri && i <= TCombinazione::Capacita; ++i) {
        const int n = comb.Numeri[static_cast<std::size_t>(i)];
        if (n >= 1 && n <= 20)
            m |= TMaschera(1) << n;
    }
    return m;
}

int PuntiColonna(const T_Colonna& col, const TCombinazione& comb) {
    return Punti(MascheraColonna(col), MascheraCombinazione(comb));
}

TRisultatoSpoglio Spoglia(const T_GestoreListaColonne& colonne, const TCombinazione& vincente) {
    TRisultatoSpoglio r;
    const TMaschera v = MascheraCombinazione(vincente);
    std::int32_t n = 0;
    for (const T_Colonna& col : colonne) {
        // A column of up to 14 numbers against ten drawn ones scores at most 10.
        const auto p = static_cast<std::size_t>(std::min(Punti(MascheraColonna(col), v), 10));
        ++r.Ris[p];
        // The ordinal advances for every column, so scores 3, 0, 3 put ordinals 1 and 3 in the
        // list for 3.
        r.ListaVin[p].push_back({col, ++n});
    }
    return r;
}

TConteggi ContaSpoglio(const T_GestoreListaColonne& colonne, const TCombinazione& vincente) {
    TConteggi conteggi{};
    const std::vector<TMaschera> maschere = colonne.Maschere();
    ContaPunti(maschere, MascheraCombinazione(vincente), conteggi);
    return conteggi;
}
