// Placing numbers in the grid: which numbers a cell may not take, where the next free cell is,
// and the automatic filling of the whole grid.
#include "model/cruciverba.h"

#include <algorithm>

#include "model/casuale.h"
#include "model/insiemenumeri.h"

void TCruciverba::NumeriInteressati(int x, int y, TCombinazione& comb) const {
    comb.Svuota();
    if (x < 1 || x > FLarghezza || y < 1 || y > FAltezza)
        return;
    TInsiemeNumeri numeri;
    auto aggiungi = [&](TInsiemeNumeri& insieme, int cx, int cy) {
        if (Caselle(cx, cy).Numero != 0)
            insieme.Aggiungi(Caselle(cx, cy).Numero);
    };
    // Rows and columns count up to the nearest black cell, whatever the length of the run.
    if (UtilizzoCombinazioni & UsaRighe) {
        for (int cx = x + 1; cx <= FLarghezza && !Nera(cx, y); ++cx)
            aggiungi(numeri, cx, y);
        for (int cx = x - 1; cx >= 1 && !Nera(cx, y); --cx)
            aggiungi(numeri, cx, y);
    }
    if (UtilizzoCombinazioni & UsaColonne) {
        for (int cy = y + 1; cy <= FAltezza && !Nera(x, cy); ++cy)
            aggiungi(numeri, x, cy);
        for (int cy = y - 1; cy >= 1 && !Nera(x, cy); --cy)
            aggiungi(numeri, x, cy);
    }
    // Diagonals are taken whole: the main ones when they are played, any diagonal of at least
    // 10 cells when the secondary ones are.
    if (UtilizzoCombinazioni & (UsaDiagonaliPrincipali | UsaDiagonaliSecondarie)) {
        const bool principali = UtilizzoCombinazioni & UsaDiagonaliPrincipali;
        const bool secondarie = UtilizzoCombinazioni & UsaDiagonaliSecondarie;
        TInsiemeNumeri diagonale;
        int celle = 1;
        for (int cx = x + 1, cy = y + 1; cx <= FLarghezza && cy <= FAltezza; ++cx, ++cy, ++celle)
            aggiungi(diagonale, cx, cy);
        for (int cx = x - 1, cy = y - 1; cx >= 1 && cy >= 1; --cx, --cy, ++celle)
            aggiungi(diagonale, cx, cy);
        if ((principali && x == y) || (secondarie && celle >= LineaMinima))
            numeri |= diagonale;

        diagonale.Svuota();
        celle = 1;
        for (int cx = x - 1, cy = y + 1; cx >= 1 && cy <= FAltezza; --cx, ++cy, ++celle)
            aggiungi(diagonale, cx, cy);
        for (int cx = x + 1, cy = y - 1; cx <= FLarghezza && cy >= 1; ++cx, --cy, ++celle)
            aggiungi(diagonale, cx, cy);
        if ((principali && FLarghezza - x + 1 == y) || (secondarie && celle >= LineaMinima))
            numeri |= diagonale;
    }
    numeri.ScriviIn(comb);
}

bool TCruciverba::VaiAllaPrimaLibera(int& x, int& y, bool oriz) const {
    x = std::max(x, 1);
    y = std::max(y, 1);
    if (oriz) {
        while (y <= FAltezza) {
            if (x > FLarghezza) {
                x = 1;
                ++y;
            } else if (Nera(x, y)) {
                ++x;
            } else {
                return true;
            }
        }
    } else {
        while (x <= FLarghezza) {
            if (y > FAltezza) {
                y = 1;
                ++x;
            } else if (Nera(x, y)) {
                ++y;
            } else {
                return true;
            }
        }
    }
    return false;
}

namespace {

// One pool of candidate numbers with its cursor: the search starts at the cursor, runs to the
// end, then once more from the start; the cursor moves past every number looked at.
bool Scegli(const TCombinazione& pool, int& cursore, const TInsiemeNumeri& vietati, std::int16_t& scelto) {
    for (int giro = 0; giro < 2; ++giro) {
        while (cursore <= pool.NumeroDiNumeri) {
            const std::int16_t v = pool.Numeri[static_cast<std::size_t>(cursore++)];
            if (!vietati.Contiene(v)) {
                scelto = v;
                return true;
            }
        }
        cursore = 1;
    }
    cursore = pool.NumeroDiNumeri + 1;
    return false;
}

constexpr int Lato = TCruciverba::LatoMassimo;

// The numbers already written in each stretch of row or column between black cells, and on
// each diagonal. The filling writes cells in order and updates these sets as it goes, so finding
// a cell's forbidden numbers costs a few unions instead of walking its lines; the result is the
// same as NumeriInteressati on the partly filled grid.
struct TTracciaLinee {
    enum { Riga, Colonna };
    int Tratto[2][Lato][Lato]; // [Riga or Colonna][x-1][y-1]: the stretch the cell lies in
    TInsiemeNumeri Tratti[2][Lato * Lato];
    TInsiemeNumeri Discendenti[2 * Lato - 1]; // down-right, by x - y + height - 1
    TInsiemeNumeri Ascendenti[2 * Lato - 1];  // down-left, by x + y - 2
    bool GiocaDiscendente[2 * Lato - 1];
    bool GiocaAscendente[2 * Lato - 1];
};

} // namespace

bool TCruciverba::InserisciNumeri(int x, int y, TCombinazione& comb, const TCombinazione& fs,
                                  bool distribuzioneCasuale) {
    comb.Differenza(fs);
    ClearNumeri();

    TInsiemeNumeri usatiNelCiclo;
    int contatoreCiclo = 0;
    int cursoreFisse = 1;
    int cursoreComb = 1;
    comb.Mescola(distribuzioneCasuale);

    const int w = FLarghezza;
    const int h = FAltezza;
    const bool righe = UtilizzoCombinazioni & UsaRighe;
    const bool colonne = UtilizzoCombinazioni & UsaColonne;
    const bool diagonali = UtilizzoCombinazioni & (UsaDiagonaliPrincipali | UsaDiagonaliSecondarie);

    TTracciaLinee t;
    for (const int verso : {TTracciaLinee::Riga, TTracciaLinee::Colonna}) {
        const bool perRighe = verso == TTracciaLinee::Riga;
        int tratti = 0;
        for (int o = 1; o <= (perRighe ? h : w); ++o) {
            bool nelTratto = false;
            for (int i = 1; i <= (perRighe ? w : h); ++i) {
                const int cx = perRighe ? i : o;
                const int cy = perRighe ? o : i;
                if (Nera(cx, cy)) {
                    nelTratto = false;
                    continue;
                }
                if (!nelTratto)
                    t.Tratti[verso][tratti++].Svuota();
                nelTratto = true;
                t.Tratto[verso][cx - 1][cy - 1] = tratti - 1;
            }
        }
    }
    if (diagonali) {
        const bool principali = UtilizzoCombinazioni & UsaDiagonaliPrincipali;
        const bool secondarie = UtilizzoCombinazioni & UsaDiagonaliSecondarie;
        int celleDiscendenti[2 * Lato - 1] = {};
        int celleAscendenti[2 * Lato - 1] = {};
        for (int cx = 1; cx <= w; ++cx)
            for (int cy = 1; cy <= h; ++cy) {
                ++celleDiscendenti[cx - cy + h - 1];
                ++celleAscendenti[cx + cy - 2];
            }
        for (int d = 0; d < w + h - 1; ++d) {
            t.Discendenti[d].Svuota();
            t.Ascendenti[d].Svuota();
            // x = y on the diagonal through the top-left corner, x + y = width + 1 on the one
            // through the top-right corner.
            t.GiocaDiscendente[d] =
                (principali && d == h - 1) || (secondarie && celleDiscendenti[d] >= LineaMinima);
            t.GiocaAscendente[d] =
                (principali && d == w - 1) || (secondarie && celleAscendenti[d] >= LineaMinima);
        }
    }

    // Cells before (x, y) in row order are left empty.
    int cx = std::max(x, 1);
    for (int cy = std::max(y, 1); cy <= h; ++cy, cx = 1) {
        for (; cx <= w; ++cx) {
            if (Nera(cx, cy))
                continue;
            const int dDiscendente = cx - cy + h - 1;
            const int dAscendente = cx + cy - 2;
            TInsiemeNumeri vietati;
            TInsiemeNumeri& trattoRiga =
                t.Tratti[TTracciaLinee::Riga][t.Tratto[TTracciaLinee::Riga][cx - 1][cy - 1]];
            TInsiemeNumeri& trattoColonna =
                t.Tratti[TTracciaLinee::Colonna][t.Tratto[TTracciaLinee::Colonna][cx - 1][cy - 1]];
            if (righe)
                vietati |= trattoRiga;
            if (colonne)
                vietati |= trattoColonna;
            if (diagonali) {
                if (t.GiocaDiscendente[dDiscendente])
                    vietati |= t.Discendenti[dDiscendente];
                if (t.GiocaAscendente[dAscendente])
                    vietati |= t.Ascendenti[dAscendente];
            }

            std::int16_t scelto = 0;
            if (!Scegli(fs, cursoreFisse, vietati, scelto) && !Scegli(comb, cursoreComb, vietati, scelto))
                return false;

            const auto valore = static_cast<std::uint8_t>(scelto);
            Caselle(cx, cy).Numero = valore;
            if (valore != 0) {
                trattoRiga.Aggiungi(valore);
                trattoColonna.Aggiungi(valore);
                if (diagonali) {
                    t.Discendenti[dDiscendente].Aggiungi(valore);
                    t.Ascendenti[dAscendente].Aggiungi(valore);
                }
            }
            if (!usatiNelCiclo.Contiene(valore)) {
                usatiNelCiclo.Aggiungi(valore);
                ++contatoreCiclo;
            }
            if (contatoreCiclo == comb.NumeroDiNumeri) {
                // A new cycle: a fresh order of the pool. The cursors keep their places.
                GeneratoreCasuale().InizializzaDaOrologio();
                comb.Mescola(distribuzioneCasuale);
                usatiNelCiclo.Svuota();
                contatoreCiclo = 0;
            }
        }
    }
    return true;
}

bool TCruciverba::CambiaDistribuzione() {
    TCombinazione pool;
    NumeriSelezionati(pool);
    Esplora();
    TCombinazione fisse;
    if (NumFisse > 0)
        fisse = Fisse;
    ClearEvidenziati();
    return InserisciNumeri(1, 1, pool, fisse, true);
}
