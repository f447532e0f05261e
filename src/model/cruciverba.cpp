/*
 * Holds the grid's cells and derives from them the lines that are played. Changes of size or
 * schema made through the methods here end in Esplora, which rebuilds Combinazioni, Lunghezze,
 * Fisse, CaselleNonValide and the types of the cells that are not black. Row, column and diagonal
 * searches all hand their finds to AggiungiLinea, which also keeps the running intersection
 * Comuni. Code that writes Caselle or UtilizzoCombinazioni directly must call Esplora before it
 * relies on those results.
 */
#include "model/cruciverba.h"

#include "model/lineeschema.h"

// Diagonal bits are dropped, so a request of 12 (both diagonal kinds) leaves 0 and falls back to
// rows. An offset overrides the request, and the vertical one is tested last, so it wins when both
// are set.
std::uint8_t LineeConSchema(const TProprietaSchema& schema, std::uint8_t richieste) {
    auto linee = static_cast<std::uint8_t>(richieste & (TCruciverba::UsaRighe | TCruciverba::UsaColonne));
    if (schema.SfasamentoOrizzontale != 0)
        linee = TCruciverba::UsaRighe;
    if (schema.SfasamentoVerticale != 0)
        linee = TCruciverba::UsaColonne;
    return linee == 0 ? TCruciverba::UsaRighe : linee;
}

#include <algorithm>

#include "model/insiemenumeri.h"

namespace {

int EntroLato(int v) {
    return std::clamp(v, 1, TCruciverba::LatoMassimo);
}

} // namespace

void TCruciverba::SetLarghezza(int l) {
    // Held to the range before the comparison: asking for 40 on a grid already 26 wide changes
    // nothing. Cells cut off by a smaller size keep their contents and reappear when the grid
    // grows again.
    l = EntroLato(l);
    if (l == FLarghezza)
        return;
    FLarghezza = l;
    Esplora();
}

void TCruciverba::SetAltezza(int a) {
    a = EntroLato(a);
    if (a == FAltezza)
        return;
    FAltezza = a;
    Esplora();
}

// Until Esplora runs, Lunghezze, Fisse and CaselleNonValide also still describe the grid held
// before the copy.
void TCruciverba::Copia(const TCruciverba& c) {
    FAltezza = c.FAltezza;
    FLarghezza = c.FLarghezza;
    Caselle = c.Caselle;
    NomeSchema = c.NomeSchema;
    CombVin = c.CombVin;
    NumFisse = c.NumFisse;
    Selezionato = c.Selezionato;
    UtilizzoCombinazioni = c.UtilizzoCombinazioni;
    ProprietaSchema = c.ProprietaSchema;
}

void TCruciverba::ClearSchema() {
    // Covers the whole array, not just the current size, so no old black cell turns up when the
    // grid is enlarged.
    for (auto& colonna : Caselle.Celle)
        for (auto& casella : colonna)
            casella.Tipo = TCasella::Libera;
    Esplora();
}

void TCruciverba::ClearNumeri() {
    for (auto& colonna : Caselle.Celle)
        for (auto& casella : colonna)
            casella.Numero = 0;
    Esplora();
}

void TCruciverba::ClearEvidenziati() {
    for (int x = 1; x <= FLarghezza; ++x)
        for (int y = 1; y <= FAltezza; ++y)
            Caselle(x, y).Evidenziata = false;
}

void TCruciverba::Inverti() {
    // InLinea is only a provisional "not black" here: within the current size Esplora resets it to
    // Libera and marks again the cells that really lie on a line.
    for (auto& colonna : Caselle.Celle)
        for (auto& casella : colonna)
            casella.Tipo = casella.Tipo == TCasella::Nera ? TCasella::InLinea : TCasella::Nera;
    Esplora();
}

// Relies on the types set by the last Esplora; cells lying only on a diagonal are not marked
// InLinea and do not count.
int TCruciverba::CaselleDisponibili() const {
    int n = 0;
    for (int x = 1; x <= FLarghezza; ++x)
        for (int y = 1; y <= FAltezza; ++y)
            if (Caselle(x, y).Tipo == TCasella::InLinea)
                ++n;
    return n;
}

bool TCruciverba::Completo() const {
    for (int x = 1; x <= FLarghezza; ++x)
        for (int y = 1; y <= FAltezza; ++y)
            if (!Nera(x, y) && Caselle(x, y).Numero == 0)
                return false;
    return true;
}

std::array<int, NumeriDelGioco + 1> TCruciverba::Presenze() const {
    std::array<int, NumeriDelGioco + 1> presenze{};
    for (int x = 1; x <= FLarghezza; ++x)
        for (int y = 1; y <= FAltezza; ++y) {
            const TCasella& casella = Caselle(x, y);
            // The upper bound guards the array index, since Carica accepts cell numbers as they
            // are read.
            if (casella.Tipo != TCasella::Nera && casella.Numero >= 1 && casella.Numero <= NumeriDelGioco)
                ++presenze[casella.Numero];
        }
    return presenze;
}

void TCruciverba::NumeriSelezionati(TCombinazione& comb) const {
    comb.Svuota();
    TInsiemeNumeri numeri;
    for (int x = 1; x <= FLarghezza; ++x)
        for (int y = 1; y <= FAltezza; ++y)
            if (Caselle(x, y).Numero != 0)
                numeri.Aggiungi(Caselle(x, y).Numero);
    numeri.ScriviIn(comb);
}

// The order matters: types go back to Libera first, the scans then mark cells InLinea, and
// whatever is still Libera at the end is counted as not valid. Without the reset, cells would keep
// marks from an earlier exploration.
void TCruciverba::Esplora() {
    bool tutteNere = true;
    for (int x = 1; x <= FLarghezza; ++x)
        for (int y = 1; y <= FAltezza; ++y)
            if (!Nera(x, y)) {
                Caselle(x, y).Tipo = TCasella::Libera;
                tutteNere = false;
            }
    Combinazioni.Svuota();
    CaselleNonValide = 0;
    Lunghezze.fill(0);

    if (tutteNere) {
        // No line at all: nothing is common to every line.
        Fisse.Svuota();
    } else {
        if (UtilizzoCombinazioni & UsaRighe)
            ScansionaLinee(true);
        if (UtilizzoCombinazioni & UsaColonne)
            ScansionaLinee(false);
        if (UtilizzoCombinazioni & (UsaDiagonaliPrincipali | UsaDiagonaliSecondarie))
            FormaDiagonali();

        // The numbers common to every line, intersected as the lines were added.
        if (Combinazioni.isEmpty()) {
            // There are free cells but no line. Resetting the count is enough, because positions
            // past it carry no meaning.
            Fisse.NumeroDiNumeri = 0;
        } else {
            Fisse.Svuota();
            Comuni.ScriviIn(Fisse);
        }
    }

    for (int x = 1; x <= FLarghezza; ++x)
        for (int y = 1; y <= FAltezza; ++y)
            if (Caselle(x, y).Tipo == TCasella::Libera)
                ++CaselleNonValide;
}

// Rows (X runs fastest) or columns (Y runs fastest): every maximal run of non-black cells of
// 10 or more cells is a line and its cells are on a line. The cells are walked with strides over
// the X-major array, the same code for both directions.
void TCruciverba::ScansionaLinee(bool righe) {
    const int esterno = righe ? FAltezza : FLarghezza;
    const int interno = righe ? FLarghezza : FAltezza;
    // Cell (3, 5) has index 2 * 26 + 4 = 56. By rows it is reached with o = 5, i = 3 as 4 * 1 + 2
    // * 26, by columns with o = 3, i = 5 as 2 * 26 + 4 * 1.
    const std::ptrdiff_t passoInterno = righe ? TCaselle::Lato : 1;
    const std::ptrdiff_t passoEsterno = righe ? 1 : TCaselle::Lato;
    TCasella* const origine = &Caselle.Celle[0][0];

    for (int o = 1; o <= esterno; ++o) {
        TCasella* const fila = origine + (o - 1) * passoEsterno;
        int i = 1;
        while (i <= interno) {
            if (fila[(i - 1) * passoInterno].Tipo == TCasella::Nera) {
                ++i;
                continue;
            }
            // With a black cell at 12 in a row 26 wide, the runs are 1..11 and 13..26, giving
            // lines of 11 and 14. A third run of 10 could not fit, which TListaLinee's capacity
            // depends on.
            int n = 0;
            while (i + n <= interno && fila[(i + n - 1) * passoInterno].Tipo != TCasella::Nera)
                ++n;
            if (n >= LineaMinima) {
                TInsiemeNumeri numeri;
                for (int k = 0; k < n; ++k) {
                    TCasella& c = fila[(i + k - 1) * passoInterno];
                    numeri.Aggiungi(c.Numero);
                    c.Tipo = TCasella::InLinea;
                }
                if (righe)
                    AggiungiLinea(numeri, {i, o}, {i + n - 1, o}, n);
                else
                    AggiungiLinea(numeri, {o, i}, {o, i + n - 1}, n);
            }
            // A short run leaves its cells free of lines (0), unless the other direction put them on one.
            i += n;
        }
    }
}

void TCruciverba::AggiungiLinea(const TInsiemeNumeri& numeri, TPunto inizio, TPunto fine, int n) {
    TCruciCombinazione& linea = Combinazioni.Nuova();
    numeri.ScriviIn(linea.Comb);
    linea.Inizio = inizio;
    linea.Fine = fine;
    ++Lunghezze[static_cast<std::size_t>(n)];
    // Nuova has already raised the count, so 1 means the first line. It must replace Comuni, which
    // still holds the result of the previous exploration. Lines {1, 2, 3} and {2, 3, 4} then leave
    // {2, 3}.
    if (Combinazioni.Count() == 1)
        Comuni = numeri;
    else
        Comuni &= numeri;
}

void TCruciverba::FormaDiagonali() {
    // Starts are limited to those with 10 rows or columns ahead: at height 12 they are rows 1..3,
    // and the one from row 3 covers rows 3..12. The loops along the top edge leave out the
    // corners, already taken by s = 1, so no diagonal is added twice. A 26 x 26 grid gives 17 + 16
    // in each direction, 66 in all.
    for (int s = 1; s <= FAltezza - 9; ++s)
        AggiungiDiagonale(1, s, +1, s == 1);
    for (int c = 2; c <= FLarghezza - 9; ++c)
        AggiungiDiagonale(c, 1, +1, false);
    for (int s = 1; s <= FAltezza - 9; ++s)
        AggiungiDiagonale(FLarghezza, s, -1, s == 1);
    for (int c = 10; c <= FLarghezza - 1; ++c)
        AggiungiDiagonale(c, 1, -1, false);
}

// A diagonal from (x, y) downwards, stepping passoX across. The main diagonals are the two that
// start in the top corners; a diagonal is kept when its kind is played. Diagonals leave the cell
// types as they are.
void TCruciverba::AggiungiDiagonale(int x, int y, int passoX, bool principale) {
    const std::uint8_t bit = principale ? UsaDiagonaliPrincipali : UsaDiagonaliSecondarie;
    if ((UtilizzoCombinazioni & bit) == 0)
        return;
    TInsiemeNumeri numeri;
    int n = 0;
    int cx = x;
    int cy = y;
    while (cx >= 1 && cx <= FLarghezza && cy <= FAltezza) {
        numeri.Aggiungi(Caselle(cx, cy).Numero);
        ++n;
        cx += passoX;
        ++cy;
    }
    // Diagonals are played only on grids whose sides are both at least 10; on a narrower grid a
    // shorter one can form, and it is no line.
    if (n < LineaMinima || n > LatoMassimo)
        return;
    // The loop stops one step past the last cell, so the end is stepped back: from (1, 1) on a 10
    // x 10 grid it stops at (11, 11) and the line ends at (10, 10).
    AggiungiLinea(numeri, {x, y}, {cx - passoX, cy - 1}, n);
}

// n is both the next free slot in frasi and the final count, at most 4, or 3 when breve merges the
// two diagonal kinds.
void TCruciverba::ImpostaComeSivince(QString& s, int& n, bool breve) const {
    QString frasi[4];
    n = 0;
    if (UtilizzoCombinazioni & UsaRighe)
        frasi[n++] = breve ? QStringLiteral("nelle righe") : QStringLiteral("nelle stesse righe");
    if (UtilizzoCombinazioni & UsaColonne)
        frasi[n++] = breve ? QStringLiteral("nelle colonne") : QStringLiteral("nelle stesse colonne");
    if (breve) {
        if (UtilizzoCombinazioni & (UsaDiagonaliPrincipali | UsaDiagonaliSecondarie))
            frasi[n++] = QStringLiteral("nelle diagonali");
    } else {
        if (UtilizzoCombinazioni & UsaDiagonaliPrincipali)
            frasi[n++] = QStringLiteral("nelle stesse diagonali principali");
        if (UtilizzoCombinazioni & UsaDiagonaliSecondarie)
            frasi[n++] = QStringLiteral("nelle stesse diagonali secondarie");
    }
    s = breve ? QStringLiteral("Si vince con i numeri ")
              : QStringLiteral("Si vince se i numeri compaiono all'interno del cruciverba allineati ");
    for (int i = 0; i < n; ++i) {
        // Three short phrases read "nelle righe, nelle colonne o nelle diagonali": the last is
        // joined by " o ", the earlier ones by commas.
        if (i > 0)
            s += i == n - 1 ? QStringLiteral(" o ") : QStringLiteral(", ");
        s += frasi[i];
    }
    s += QStringLiteral(" da almeno 10 numeri");
}

QString TCruciverba::MessaggioIncompleto() {
    return QStringLiteral(
        "Il Cruciverba non è completo. Utilizzare la sezione \"Numeri in Gioco\" per inserire i "
        "numeri all'interno del Cruciverba.");
}
