#pragma once

#include <QIODevice>
#include <QString>

#include <array>
#include <cstdint>

#include "base/esito.h"
#include "model/casella.h"
#include "model/combinazione.h"
#include "model/crucicombinazione.h"
#include "model/gioco.h"
#include "model/insiemenumeri.h"

class TLettoreBinario;
class TScrittoreBinario;

// Drawing properties of a schema (12 bytes in files, with 3 padding bytes after the flag).
struct TProprietaSchema {
    bool DisegnaCaselleNere = true;
    std::int32_t SfasamentoOrizzontale = 0; // half cells
    std::int32_t SfasamentoVerticale = 0;   // half cells
    bool operator==(const TProprietaSchema&) const = default;
};

// The lines of a grid in the order exploration finds them. The capacity covers the most lines
// any 26 x 26 grid can have (two runs per row and per column, 66 diagonals), so exploring never
// allocates.
class TListaLinee {
public:
    static constexpr int Capacita = 2 * TCaselle::Lato + 2 * TCaselle::Lato + 66;

    int Count() const { return Numero; }
    bool isEmpty() const { return Numero == 0; }
    const TCruciCombinazione& operator[](int i) const { return Linee[static_cast<std::size_t>(i)]; }
    const TCruciCombinazione* begin() const { return Linee.data(); }
    const TCruciCombinazione* end() const { return Linee.data() + Numero; }

private:
    friend class TCruciverba;
    TCruciCombinazione& Nuova() { return Linee[static_cast<std::size_t>(Numero++)]; }
    void Svuota() { Numero = 0; }

    std::array<TCruciCombinazione, Capacita> Linee{};
    int Numero = 0;
};

// The crossword: up to 26 x 26 cells, some blacked out by a schema, with the numbers 1..20 in the
// free cells. Its lines (runs of at least 10 free cells along rows and columns, and the diagonals
// of a grid without black cells) are what the system plays. X is the column (1..width), Y the row
// (1..height).
class TCruciverba {
public:
    static constexpr int LatoMassimo = TCaselle::Lato;
    static constexpr int LineaMinima = 10;
    static constexpr int DimensioneRecord = 2297;

    // Bits of UtilizzoCombinazioni.
    static constexpr std::uint8_t UsaRighe = 1;
    static constexpr std::uint8_t UsaColonne = 2;
    static constexpr std::uint8_t UsaDiagonaliPrincipali = 4;
    static constexpr std::uint8_t UsaDiagonaliSecondarie = 8;

    TCaselle Caselle;
    std::int32_t NumFisse = 0;
    TCombinazione CombVin;
    TListaLinee Combinazioni;
    TCombinazione Fisse;
    std::array<std::int32_t, LatoMassimo + 1> Lunghezze{}; // by line length, 10..26
    std::int32_t CaselleNonValide = 0;
    QString NomeSchema;
    TProprietaSchema ProprietaSchema;
    std::uint8_t UtilizzoCombinazioni = UsaRighe | UsaColonne;
    bool Selezionato = false;

    // 10 x 10, no cells set, rows and columns played. Not explored yet, like a fresh grid.
    TCruciverba() = default;

    int Larghezza() const { return FLarghezza; }
    int Altezza() const { return FAltezza; }
    // Store the value and explore when it differs. Values are held to 1..26.
    void SetLarghezza(int l);
    void SetAltezza(int a);

    // Copies size, all cells, schema name and properties, winning combination, NumFisse,
    // Selezionato and the played lines; not the lines themselves: the copy is explored by its user.
    void Copia(const TCruciverba& c);

    void ClearSchema();
    void ClearNumeri();
    void ClearEvidenziati();
    void Inverti();
    int CaselleDisponibili() const;
    bool Completo() const;
    // What the user is told when a crossword that is not complete is printed or checked.
    static QString MessaggioIncompleto();
    void NumeriSelezionati(TCombinazione& comb) const;
    // How many cells that are not black hold each number 1..20 (index 0 is not used).
    std::array<int, NumeriDelGioco + 1> Presenze() const;
    void SetCombVincente(const TCombinazione& c) { CombVin = c; }

    void Esplora();

    // Schema file: version, width, height, properties and one type byte per cell. A file stating
    // a size outside 1..26, or ending early, is refused and the grid is left as it was.
    TEsito SalvaSchema(const QString& nomeFile) const;
    bool SalvaSchema(QIODevice& dispositivo) const;
    TEsito CaricaSchema(const QString& nomeFile);
    TEsito CaricaSchema(QIODevice& dispositivo);

    // The grid's 2297-byte record inside a system file. Carica does not explore; on a short
    // block or a size or fixed-number count out of range it returns false and changes nothing.
    void Salva(TScrittoreBinario& w) const;
    bool Carica(TLettoreBinario& r);

    // Placement. NumeriInteressati: the numbers in cells that share a played line with (x, y).
    void NumeriInteressati(int x, int y, TCombinazione& comb) const;
    // Moves (x, y) to the first non-black cell at or after it, row by row (oriz) or column by
    // column; false, with the position just past the end, when there is none.
    bool VaiAllaPrimaLibera(int& x, int& y, bool oriz) const;
    // Fills the grid from (x, y) on, fixed numbers first, never repeating a number in a played
    // line; false when some cell can take no number (it and all later cells stay empty).
    bool InserisciNumeri(int x, int y, TCombinazione& comb, const TCombinazione& fs,
                         bool distribuzioneCasuale);
    // "Cambia Distribuzione": the grid's own numbers placed again at random, the numbers common
    // to every line first when the grid plays fixed numbers. False when they cannot fill the grid
    // again (the partial placement stays, so the user sees where it stopped).
    bool CambiaDistribuzione();

    // The sentence that says how the system wins, from the played lines; n is its phrase count.
    void ImpostaComeSivince(QString& s, int& n, bool breve) const;

private:
    bool Nera(int x, int y) const { return Caselle(x, y).Tipo == TCasella::Nera; }
    void ScansionaLinee(bool righe);
    void FormaDiagonali();
    void AggiungiDiagonale(int x, int y, int passoX, bool principale);
    void AggiungiLinea(const TInsiemeNumeri& numeri, TPunto inizio, TPunto fine, int n);

    std::int32_t FLarghezza = 10;
    std::int32_t FAltezza = 10;
    TInsiemeNumeri Comuni; // exploration's running intersection of the lines' numbers
};
