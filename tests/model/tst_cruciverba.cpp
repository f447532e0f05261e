/*
 * Checks the crossword grid model, from finding lines of cells to the bytes of its two storage
 * formats. Most tests build a grid through Griglia(), change cells directly, call Esplora() to
 * rebuild the line data and then compare lists, counters or cell types. The storage tests go
 * through in-memory buffers and compare against bytes laid out by hand, so a layout change fails
 * even when saving and loading still agree with each other. Failed loads are checked for leaving
 * the target grid as it was. Changing a cell's Tipo or Numero does not refresh the lines, so the
 * order of edit first, Esplora() second matters throughout.
 */
#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include "aiutimodello.h"
#include "base/binario.h"
#include "base/valoriprocesso.h"
#include "model/casuale.h"
#include "model/cruciverba.h"

using namespace Qt::StringLiterals;

namespace {

// "x1,y1-x2,y2/length" for every line, in list order.
QStringList Linee(const TCruciverba& g) {
    QStringList l;
    for (const auto& c : g.Combinazioni)
        l << u"%1,%2-%3,%4/%5"_s.arg(c.Inizio.X)
                 .arg(c.Inizio.Y)
                 .arg(c.Fine.X)
                 .arg(c.Fine.Y)
                 .arg(c.Lunghezza());
    return l;
}

// The callback does the writing, so one helper serves whatever takes a TScrittoreBinario. A writer
// that ends up not Ok() yields an empty array, which then fails the comparison with the expected
// bytes.
QByteArray Scritto(const std::function<void(TScrittoreBinario&)>& scrivi) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TScrittoreBinario w(&buffer);
    scrivi(w);
    return w.Ok() ? buffer.data() : QByteArray();
}

QByteArray SchemaSalvato(const TCruciverba& g) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return g.SalvaSchema(buffer) ? buffer.data() : QByteArray();
}

// The bytes are taken by value because QBuffer needs a non-const array to point at. The buffer
// reads that local copy in place, and the copy outlives the buffer since parameters are destroyed
// after locals.
TEsito CaricaSchemaDa(TCruciverba& g, QByteArray dati) {
    QBuffer buffer(&dati);
    buffer.open(QIODevice::ReadOnly);
    return g.CaricaSchema(buffer);
}

bool CaricaRecord(TCruciverba& g, QByteArray dati) {
    QBuffer buffer(&dati);
    buffer.open(QIODevice::ReadOnly);
    TLettoreBinario r(&buffer);
    return g.Carica(r);
}

// A 12 x 10 schema with black cells at (1, 1), (3, 2) and (12, 10): the other cells keep the
// type 1 that exploring the plain grid gave them. Its file, written by hand: version 110, width,
// height, flag off and 3 padding bytes, staggers 1 and -2, then 120 type bytes X-major.
TCruciverba Schema12x10() {
    TCruciverba g = Griglia(12, 10, 3);
    g.ProprietaSchema = {false, 1, -2};
    g.Caselle(1, 1).Tipo = TCasella::Nera;
    g.Caselle(3, 2).Tipo = TCasella::Nera;
    g.Caselle(12, 10).Tipo = TCasella::Nera;
    return g;
}

QByteArray TipiSchema12x10() {
    QByteArray tipi(120, '\x01');
    // The cell index is (x - 1) * 10 + (y - 1), ten being the height. So (3, 2) lands at 21 and
    // (12, 10) at 11 * 10 + 9 = 119, the last byte.
    tipi[0] = 2;          // (1, 1)
    tipi[2 * 10 + 1] = 2; // (3, 2)
    tipi[119] = 2;        // (12, 10)
    return tipi;
}

QByteArray FileSchema12x10() {
    return QByteArray::fromHex("6e000000"  // version 110
                               "0c000000"  // width 12
                               "0a000000"  // height 10
                               "00"        // black cells not drawn
                               "000000"    // padding
                               "01000000"  // horizontal stagger 1
                               "feffffff") // vertical stagger -2
           + TipiSchema12x10();
}

} // namespace

class TstCruciverba : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() ahead of each test function and again for each data row, not just once
    // for the class.
    void init() { AzzeraValoriProcesso(); }

    void nuovaGriglia() {
        const TCruciverba g;
        QCOMPARE(g.Larghezza(), 10);
        QCOMPARE(g.Altezza(), 10);
        QCOMPARE(g.UtilizzoCombinazioni, std::uint8_t(3));
        QCOMPARE(g.NumFisse, 0);
        QVERIFY(g.ProprietaSchema.DisegnaCaselleNere);
        QVERIFY(g.NomeSchema.isEmpty());
        QCOMPARE(g.Caselle, TCaselle{});
    }

    void esplora10x10RigheEColonne() {
        const TCruciverba g = Griglia(10, 10, 3);
        QStringList attese;
        for (int y = 1; y <= 10; ++y)
            attese << u"1,%1-10,%1/10"_s.arg(y);
        for (int x = 1; x <= 10; ++x)
            attese << u"%1,1-%1,10/10"_s.arg(x);
        // Comparing whole lists fixes the order too: rows from top to bottom, then columns from
        // left to right. Later tests rely on it when they pick lines by index or with mid().
        QCOMPARE(Linee(g), attese);
        // Lunghezze is indexed by line length and holds how many lines have it: ten rows and ten
        // columns of 10 cells give 20.
        QCOMPARE(g.Lunghezze[10], 20);
        QCOMPARE(g.CaselleNonValide, 0);
        QCOMPARE(g.CaselleDisponibili(), 100);
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                QCOMPARE(g.Caselle(x, y).Tipo, TCasella::InLinea);
        // Empty cells count as 0 in every line, so 0 is common to all.
        QCOMPARE(Elenco(g.Combinazioni[0].Comb), QList<int>{0});
        QCOMPARE(Elenco(g.Fisse), QList<int>{0});
    }

    void esplora10x10Diagonali() {
        const TCruciverba principali = Griglia(10, 10, 1 | 2 | 4);
        QCOMPARE(principali.Combinazioni.Count(), 22);
        // The diagonals follow the 20 rows and columns, so mid(20) leaves just the two of them.
        QCOMPARE(Linee(principali).mid(20), (QStringList{u"1,1-10,10/10"_s, u"10,1-1,10/10"_s}));
        QVERIFY(principali.Combinazioni[20].IsDiagonale());
        QCOMPARE(principali.Lunghezze[10], 22);

        const TCruciverba secondarie = Griglia(10, 10, 1 | 2 | 8);
        // A line needs at least 10 cells. On a 10 x 10 grid the longest secondary diagonal has 9,
        // so bit 8 adds nothing to the 20 rows and columns.
        QCOMPARE(secondarie.Combinazioni.Count(), 20);
    }

    void esplora12x12Secondarie() {
        const TCruciverba g = Griglia(12, 12, 8);
        // Shifting a corner diagonal by one cell leaves 11 cells and by two leaves 10; a shift of
        // three leaves 9, too few. Two shifts, on two sides, in two directions make the 8 lines.
        QCOMPARE(Linee(g),
                 (QStringList{u"1,2-11,12/11"_s, u"1,3-10,12/10"_s, u"2,1-12,11/11"_s, u"3,1-12,10/10"_s,
                              u"12,2-2,12/11"_s, u"12,3-3,12/10"_s, u"10,1-1,10/10"_s, u"11,1-1,11/11"_s}));
        QCOMPARE(g.Lunghezze[10], 4);
        QCOMPARE(g.Lunghezze[11], 4);
        // Diagonals leave every cell off the lines.
        QCOMPARE(g.CaselleNonValide, 144);
        QCOMPARE(g.CaselleDisponibili(), 0);
    }

    void diagonaliPrincipaliDiUnaGrigliaAlta() {
        // On a 10 x 19 grid the down-right diagonal from (1, 10) and the down-left one from
        // (10, 10) are not the corner diagonals: they are secondary.
        const TCruciverba principali = Griglia(10, 19, 4);
        QCOMPARE(Linee(principali), (QStringList{u"1,1-10,10/10"_s, u"10,1-1,10/10"_s}));
        const TCruciverba secondarie = Griglia(10, 19, 8);
        // A diagonal starting k rows down has min(10, 19 - k) cells, which is 10 for k from 0 to
        // 9. Leaving out k = 0, the principal one, gives 9 per direction and 18 in all.
        QCOMPARE(secondarie.Combinazioni.Count(), 18);
        QVERIFY(Linee(secondarie).contains(u"1,10-10,19/10"_s));
        QVERIFY(Linee(secondarie).contains(u"10,10-1,19/10"_s));
    }

    void rigaInterrotta() {
        // Row 1 of 14 cells with a black 7th cell: runs of 6 and 7, no line.
        TCruciverba g = Griglia(14, 10, 1);
        g.Caselle(7, 1).Tipo = TCasella::Nera;
        g.Esplora();
        QCOMPARE(g.Combinazioni.Count(), 9);
        QCOMPARE(g.Combinazioni[0].Inizio, (TPunto{1, 2}));
        QCOMPARE(g.Lunghezze[14], 9);
        // Cell (1, 1) was InLinea after the first exploration inside Griglia(). Esplora() must
        // therefore also take cells back to Libera when their line disappears, not just mark new
        // ones.
        QCOMPARE(g.Caselle(1, 1).Tipo, TCasella::Libera);
        QCOMPARE(g.Caselle(14, 1).Tipo, TCasella::Libera);
        // CaselleNonValide counts free cells that no row or column line covers. Row 1 has 14
        // cells, and the black one is not counted, hence 13.
        QCOMPARE(g.CaselleNonValide, 13);

        // Columns of 10 cells cover row 1, except column 7 whose 9 cells lie on row lines.
        g.UtilizzoCombinazioni = 3;
        g.Esplora();
        // Nine unbroken rows plus 13 of the 14 columns; column 7 keeps 9 cells under its black
        // cell and falls short of 10.
        QCOMPARE(g.Combinazioni.Count(), 9 + 13);
        QCOMPARE(g.Lunghezze[10], 13);
        QCOMPARE(g.Caselle(1, 1).Tipo, TCasella::InLinea);
        QCOMPARE(g.Caselle(7, 1).Tipo, TCasella::Nera);
        QCOMPARE(g.CaselleNonValide, 0);
    }

    void lunghezzeMiste() {
        TCruciverba g = Griglia(26, 12, 3);
        QCOMPARE(g.Lunghezze[26], 12);
        QCOMPARE(g.Lunghezze[12], 26);
        // A black cell at X = 11 of row 1 leaves runs of 10 and 15.
        g.Caselle(11, 1).Tipo = TCasella::Nera;
        g.Esplora();
        // Both runs of the broken row are long enough, so a single row yields two lines, listed
        // from left to right before row 2.
        QCOMPARE(Linee(g).mid(0, 3), (QStringList{u"1,1-10,1/10"_s, u"12,1-26,1/15"_s, u"1,2-26,2/26"_s}));
        QCOMPARE(g.Lunghezze[10], 1);
        QCOMPARE(g.Lunghezze[15], 1);
        QCOMPARE(g.Lunghezze[26], 11);
        QCOMPARE(g.Lunghezze[11], 1); // column 11, rows 2..12
        QCOMPARE(g.Lunghezze[12], 25);
    }

    void numeriDelleLineeEFisse() {
        TCruciverba g = Griglia(10, 10, 1);
        g.Caselle(1, 1).Numero = 3;
        g.Caselle(2, 1).Numero = 3;
        g.Caselle(3, 1).Numero = 5;
        g.Esplora();
        // The repeated 3 appears once in the line's set, and the seven empty cells contribute the
        // 0.
        QCOMPARE(Elenco(g.Combinazioni[0].Comb), (QList<int>{0, 3, 5}));
        // Fisse is the intersection of the lines' numbers. The other nine rows are empty and hold
        // only 0, so 3 and 5 drop out.
        QCOMPARE(Elenco(g.Fisse), QList<int>{0});

        // Every row full, with 7 and 11 in every row and row-specific other numbers.
        for (int y = 1; y <= 10; ++y)
            for (int x = 1; x <= 10; ++x)
                g.Caselle(x, y).Numero = static_cast<std::uint8_t>(x == 1   ? 11
                                                                   : x == 2 ? 7
                                                                            : (x + y) % 20 + 1);
        g.Esplora();
        // Row 1 draws 5 to 12 from the formula and row 10 draws 14 to 20 and 1, which do not
        // overlap. Only 7 and 11, planted in columns 2 and 1, can be common to all ten rows.
        QCOMPARE(Elenco(g.Fisse), (QList<int>{7, 11}));

        // Diagonals take the numbers of every cell.
        g.UtilizzoCombinazioni = 4;
        g.Esplora();
        QCOMPARE(g.Combinazioni.Count(), 2);
        // On the diagonal x = y the first two cells hold 11 and 7. From x = 3 the formula gives 2x
        // % 20 + 1, that is 7, 9, 11, 13, 15, 17, 19 and finally 1 at x = 10.
        QCOMPARE(Elenco(g.Combinazioni[0].Comb), (QList<int>{1, 7, 9, 11, 13, 15, 17, 19}));
    }

    void fisseSenzaLinee() {
        TCruciverba g = Griglia(10, 10, 3);
        QCOMPARE(g.Fisse.NumeroDiNumeri, std::int16_t(1));
        // No Esplora() follows the two setters, yet the checks read fresh results: changing the
        // size has to refresh the lines, Fisse and CaselleNonValide by itself.
        g.SetLarghezza(9);
        g.SetAltezza(9);
        QVERIFY(g.Combinazioni.isEmpty());
        QCOMPARE(g.Fisse.NumeroDiNumeri, std::int16_t(0));
        QCOMPARE(g.CaselleNonValide, 81);

        // An all-black area has no lines either; nothing stays behind from the last exploration.
        TCruciverba nera = Griglia(10, 10, 3);
        nera.Inverti();
        QVERIFY(nera.Combinazioni.isEmpty());
        QCOMPARE(nera.Fisse.NumeroDiNumeri, std::int16_t(0));
        // Black cells do not count as invalid, so a grid without free cells reports 0 although it
        // has no lines.
        QCOMPARE(nera.CaselleNonValide, 0);
    }

    void invertiDueVolte() {
        TCruciverba g = Schema12x10();
        g.Esplora();
        g.Inverti();
        QCOMPARE(g.Caselle(1, 1).Tipo, TCasella::Libera); // a lone free cell, on no line
        QCOMPARE(g.Caselle(2, 1).Tipo, TCasella::Nera);
        // The three formerly black cells, (1, 1), (3, 2) and (12, 10), are now the only free ones,
        // and none of them lies on a line.
        QCOMPARE(g.CaselleNonValide, 3);
        g.Inverti();
        // The loop covers the full 26 x 26 storage, not just the 12 x 10 area, so an inversion
        // that left cells outside the area changed would show up as well.
        for (int x = 1; x <= 26; ++x)
            for (int y = 1; y <= 26; ++y)
                QCOMPARE(g.Caselle(x, y).Tipo == TCasella::Nera,
                         Schema12x10().Caselle(x, y).Tipo == TCasella::Nera);
    }

    void copiaNonCopiaLeLinee() {
        TCruciverba g = Schema12x10();
        g.NomeSchema = u"Prova.Tsk"_s;
        g.NumFisse = 2;
        g.Selezionato = true;
        g.CombVin.Aggiungi({4, 9});
        g.Caselle(5, 5).Numero = 17;
        g.Esplora();
        TCruciverba c;
        c.Copia(g);
        QCOMPARE(c.Caselle, g.Caselle);
        QCOMPARE(c.Larghezza(), 12);
        QCOMPARE(c.Altezza(), 10);
        QCOMPARE(c.NomeSchema, g.NomeSchema);
        QCOMPARE(c.NumFisse, 2);
        QVERIFY(c.Selezionato);
        QCOMPARE(Elenco(c.CombVin), (QList<int>{4, 9}));
        QCOMPARE(c.ProprietaSchema, g.ProprietaSchema);
        // The copy has the cells but an empty line list, so code that needs lines from a copy has
        // to call Esplora() on it first, as the next step does.
        QVERIFY(c.Combinazioni.isEmpty());
        c.Esplora();
        QCOMPARE(Linee(c), Linee(g));
    }

    void completoENumeri() {
        TCruciverba g = Griglia(10, 10, 3);
        // This cell stays without a number. Completo() must still be true afterwards, because a
        // black cell does not need one.
        g.Caselle(4, 4).Tipo = TCasella::Nera;
        for (int x = 1; x <= 10; ++x)
            for (int y = 1; y <= 10; ++y)
                if (!(x == 4 && y == 4))
                    g.Caselle(x, y).Numero = static_cast<std::uint8_t>(20 - (x + y) % 5);
        QVERIFY(g.Completo());
        g.Caselle(10, 10).Numero = 0;
        QVERIFY(!g.Completo());
        g.Caselle(20, 20).Numero = 1; // outside the area
        TCombinazione usati(3);
        g.NumeriSelezionati(usati);
        // The formula gives 20 - 0 down to 20 - 4, hence 16 to 20. The 1 outside the area is left
        // out, and so is the 0 of the emptied cell (10, 10), unlike in a line's Comb, where 0
        // counts.
        QCOMPARE(Elenco(usati), (QList<int>{16, 17, 18, 19, 20}));
    }

    void schemaVersioneCorrente() {
        const TCruciverba g = Schema12x10();
        const QByteArray atteso = FileSchema12x10();
        // The head takes 4 + 4 + 4 bytes for version, width and height, 1 + 3 for the flag and its
        // padding, and 4 + 4 for the staggers, 24 in all.
        QCOMPARE(atteso.size(), 24 + 120);
        QCOMPARE(SchemaSalvato(g), atteso);

        TCruciverba letta;
        // A schema file carries cell types only. The number and the highlight set here must
        // survive the load, which therefore may not reset whole cells.
        letta.Caselle(2, 2).Numero = 9;
        letta.Caselle(2, 2).Evidenziata = true;
        QVERIFY(CaricaSchemaDa(letta, atteso));
        QCOMPARE(VersioneLetta(), 110);
        QCOMPARE(letta.Larghezza(), 12);
        QCOMPARE(letta.Altezza(), 10);
        QCOMPARE(letta.ProprietaSchema, (TProprietaSchema{false, 1, -2}));
        QCOMPARE(letta.Caselle(2, 2).Numero, std::uint8_t(9));
        QVERIFY(letta.Caselle(2, 2).Evidenziata);
        for (int x = 1; x <= 12; ++x)
            for (int y = 1; y <= 10; ++y)
                QCOMPARE(letta.Caselle(x, y).Tipo == TCasella::Nera, g.Caselle(x, y).Tipo == TCasella::Nera);
        // Loading explores: rows 1 and 10 lose one cell, row 2 breaks into 2 + 9.
        QCOMPARE(Linee(letta).mid(0, 3), (QStringList{u"2,1-12,1/11"_s, u"1,3-12,3/12"_s, u"1,4-12,4/12"_s}));
        QCOMPARE(letta.Lunghezze[11], 2);
        QCOMPARE(letta.Lunghezze[12], 7);
        QCOMPARE(letta.Lunghezze[10], 9); // columns 2 and 4..11
    }

    void schemaFormatoVecchio() {
        // Before version 100: width, height and the cells at once; the properties take defaults.
        const QByteArray vecchio = QByteArray::fromHex("0c000000"
                                                       "0a000000") +
                                   TipiSchema12x10();
        TCruciverba g;
        // Non-default values go in first, so that the comparison with TProprietaSchema{} proves
        // the load resets them and does not merely leave them alone.
        g.ProprietaSchema = {false, 3, 3};
        QVERIFY(CaricaSchemaDa(g, vecchio));
        // An old file has no version field, and its first integer is the width. A value below 100
        // marks the old format, and VersioneLetta() then reports that integer, here 12.
        QCOMPARE(VersioneLetta(), 12);
        QCOMPARE(g.Larghezza(), 12);
        QCOMPARE(g.Altezza(), 10);
        QCOMPARE(g.ProprietaSchema, TProprietaSchema{});
        QCOMPARE(g.Caselle(3, 2).Tipo, TCasella::Nera);
        QCOMPARE(g.Caselle(12, 10).Tipo, TCasella::Nera);
        QCOMPARE(g.Caselle(12, 9).Tipo, TCasella::InLinea);
    }

    void schemaNonValido_data() {
        QTest::addColumn<QByteArray>("dati");
        const QByteArray valido = FileSchema12x10();
        QTest::newRow("vuoto") << QByteArray();
        // Ten bytes end in the middle of the height, and the next row's 20 end before the second
        // stagger. Together with the row that lacks one cell byte, they cut the file in each of
        // its sections.
        QTest::newRow("intestazione corta") << valido.left(10);
        QTest::newRow("proprieta corte") << valido.left(20);
        QTest::newRow("celle corte") << valido.left(valido.size() - 1);
        QTest::newRow("larghezza 27") << QByteArray::fromHex("6e000000"
                                                             "1b000000"
                                                             "0a000000") +
                                             valido.mid(12);
        QTest::newRow("altezza 0") << QByteArray::fromHex("6e000000"
                                                          "0c000000"
                                                          "00000000") +
                                          valido.mid(12);
        // Both sizes are 2147483647, whose product does not fit in 32 bits. The range check has to
        // come before any size is computed from them.
        QTest::newRow("larghezza enorme") << QByteArray::fromHex("6e000000"
                                                                 "ffffff7f"
                                                                 "ffffff7f") +
                                                 valido.mid(12);
        // The 270 cell bytes match 27 x 10 exactly, so the width limit is the only reason to
        // refuse this file.
        QTest::newRow("vecchio largo 27") << QByteArray::fromHex("1b000000"
                                                                 "0a000000") +
                                                 QByteArray(270, '\x02');
        // The first integer is -5. Being below 100 it counts as an old file's width, so the lower
        // bound must be checked on that path too.
        QTest::newRow("vecchio negativo") << QByteArray::fromHex("fbffffff"
                                                                 "0a000000") +
                                                 QByteArray(300, '\x02');
        QTest::newRow("vecchio corto") << QByteArray::fromHex("0c000000"
                                                              "0a000000") +
                                              QByteArray(119, '\x02');
        QTest::newRow("spazzatura") << QByteArray::fromHex("8badf00ddeadbeef0102030405060708");
    }
    void schemaNonValido() {
        QFETCH(QByteArray, dati);
        TCruciverba g = Schema12x10();
        g.Caselle(5, 5).Numero = 12;
        g.Esplora();
        TCruciverba prima;
        prima.Copia(g);
        // Copia() leaves the lines out, so the reference copy must explore for itself before
        // Linee() can be compared.
        prima.Esplora();
        // 105 occurs as a version in none of the data rows, so finding it again afterwards shows
        // that a failed load does not touch the process-wide value.
        VersioneLetta() = 105;

        const TEsito esito = CaricaSchemaDa(g, dati);
        QVERIFY(!esito);
        QVERIFY(!esito.Errore.isEmpty());
        QCOMPARE(g.Caselle, prima.Caselle);
        QCOMPARE(g.Larghezza(), prima.Larghezza());
        QCOMPARE(g.Altezza(), prima.Altezza());
        QCOMPARE(g.ProprietaSchema, prima.ProprietaSchema);
        QCOMPARE(Linee(g), Linee(prima));
        QCOMPARE(VersioneLetta(), 105);
    }

    // Random bytes, sometimes behind a plausible head: every load either succeeds with a size
    // within 1..26 or changes nothing.
    void schemaCasuale() {
        TGeneratoreCasuale caso;
        // The fixed seed repeats the same 400 inputs on each run, so a failure can be reproduced.
        caso.Inizializza(17);
        int caricati = 0;
        for (int prova = 0; prova < 400; ++prova) {
            QByteArray dati(caso.Intero(800), '\0');
            for (char& b : dati)
                b = static_cast<char>(caso.Intero(prova % 2 ? 256 : 4));
            // Twelve bytes are needed for the two replacements to overwrite existing data instead
            // of lengthening the array.
            if (prova % 3 == 0 && dati.size() >= 12) {
                // Odd tries get version 110, so bytes 4 and 8 become width and height. Even ones
                // start with 10, which reads as an old file's width, and byte 4 becomes the
                // height. The bound of 30 lets sizes go past 26, so some heads are refused.
                dati.replace(0, 4, QByteArray::fromHex(prova % 2 ? "6e000000" : "0a000000"));
                dati.replace(4, 8, QByteArray(8, '\0'));
                dati[4] = static_cast<char>(1 + caso.Intero(30));
                dati[8] = static_cast<char>(1 + caso.Intero(30));
            }
            TCruciverba g = Schema12x10();
            g.Esplora();
            const TCaselle prima = g.Caselle;
            if (CaricaSchemaDa(g, dati)) {
                ++caricati;
                QVERIFY(g.Larghezza() >= 1 && g.Larghezza() <= 26);
                QVERIFY(g.Altezza() >= 1 && g.Altezza() <= 26);
            } else {
                QCOMPARE(g.Caselle, prima);
                QCOMPARE(g.Larghezza(), 12);
                QCOMPARE(g.Altezza(), 10);
            }
        }
        // Both outcomes must occur often enough; otherwise one branch of the loop would pass
        // without having tested anything.
        QVERIFY(caricati > 10 && caricati < 390);
    }

    void schemaSuFile() {
        QTemporaryDir cartella;
        const QString nome = cartella.filePath(u"Schema01.Tsk"_s);
        QVERIFY(Schema12x10().SalvaSchema(nome));
        TCruciverba g;
        // A file copied from Windows may differ in letter case.
        QVERIFY(g.CaricaSchema(cartella.filePath(u"schema01.tsk"_s)));
        QCOMPARE(g.Larghezza(), 12);
        const TEsito mancante = g.CaricaSchema(cartella.filePath(u"Manca.Tsk"_s));
        QVERIFY(!mancante);
        QVERIFY(!mancante.Errore.isEmpty());
        // The parent folders do not exist. Saving must report failure and not create them.
        QVERIFY(!Schema12x10().SalvaSchema(cartella.filePath(u"nessuna/cartella/X.Tsk"_s)));
    }

    void recordDi2297Byte() {
        // A 10-wide, 12-high grid with three cells set; exploring found no lines, so every other
        // cell has type 0.
        TCruciverba g = Griglia(10, 12, 0);
        g.NomeSchema = u"Schema01.Tsk"_s;
        // This is set after Griglia() explored with no line kinds, and without a new exploration,
        // so the cells keep type 0 while the record stores 7.
        g.UtilizzoCombinazioni = 7;
        g.NumFisse = 1;
        g.Caselle(1, 1) = {1, 5, false};
        g.Caselle(2, 1) = {2, 0, true};
        g.Caselle(26, 26) = {0, 20, false};

        // The name takes 256 bytes: one for the length, 12 here, then 255 for the characters with
        // zeros after the end, 12 + 243.
        QByteArray atteso = QByteArray::fromHex("0c") + QByteArray("Schema01.Tsk") + QByteArray(243, '\0');
        // The full 26 x 26 storage is written whatever the grid size: 676 cells of three bytes
        // (type, number, highlight) make 2028.
        QByteArray celle(2028, '\0');
        celle[0] = 1; // (1, 1) at ((1-1) * 26 + (1-1)) * 3
        celle[1] = 5;
        celle[78] = 2; // (2, 1) at ((2-1) * 26 + 0) * 3
        celle[80] = 1;
        celle[2026] = 20; // (26, 26) at (25 * 26 + 25) * 3 = 2025
        atteso += celle;
        atteso += QByteArray::fromHex("0c000000"
                                      "0a000000"
                                      "07"
                                      "01000000"); // height first
        // The sections add up to 256 + 2028 + 4 + 4 + 1 + 4 = 2297 bytes.
        QCOMPARE(atteso.size(), TCruciverba::DimensioneRecord);
        QCOMPARE(Scritto([&](TScrittoreBinario& w) { g.Salva(w); }), atteso);

        TCruciverba letta;
        QVERIFY(CaricaRecord(letta, atteso));
        QCOMPARE(letta.NomeSchema, u"Schema01.Tsk"_s);
        QCOMPARE(letta.Caselle, g.Caselle);
        QCOMPARE(letta.Larghezza(), 10);
        QCOMPARE(letta.Altezza(), 12);
        QCOMPARE(letta.UtilizzoCombinazioni, std::uint8_t(7));
        QCOMPARE(letta.NumFisse, 1);
        QVERIFY(letta.Combinazioni.isEmpty()); // loading does not explore
    }

    void recordNonValido_data() {
        QTest::addColumn<int>("posizione");
        QTest::addColumn<QByteArray>("valore");
        QTest::addColumn<bool>("tronca");
        // The positions follow the record layout: cells end at 256 + 2028 = 2284, where the height
        // starts; the width is at 2288, the line kinds at 2292 and NumFisse at 2293. Cutting at
        // 2296 drops just the last byte.
        QTest::newRow("corto") << 2296 << QByteArray() << true;
        QTest::newRow("solo il nome") << 256 << QByteArray() << true;
        QTest::newRow("altezza 27") << 2284 << QByteArray::fromHex("1b000000") << false;
        QTest::newRow("larghezza 0") << 2288 << QByteArray::fromHex("00000000") << false;
        QTest::newRow("fisse 5") << 2293 << QByteArray::fromHex("05000000") << false;
    }
    void recordNonValido() {
        QFETCH(int, posizione);
        QFETCH(QByteArray, valore);
        QFETCH(bool, tronca);
        // The source is 12 x 11 and the target 12 x 10, so a height taken over from a refused
        // record would be noticed.
        TCruciverba origine = Griglia(12, 11, 3);
        origine.Caselle(3, 3).Numero = 4;
        QByteArray dati = Scritto([&](TScrittoreBinario& w) { origine.Salva(w); });
        if (tronca)
            dati.truncate(posizione);
        else
            dati.replace(posizione, valore.size(), valore);

        TCruciverba g = Schema12x10();
        g.NomeSchema = u"Resta.Tsk"_s;
        const TCaselle prima = g.Caselle;
        QVERIFY(!CaricaRecord(g, dati));
        QCOMPARE(g.Caselle, prima);
        QCOMPARE(g.NomeSchema, u"Resta.Tsk"_s);
        QCOMPARE(g.Larghezza(), 12);
        QCOMPARE(g.Altezza(), 10);
        QCOMPARE(g.NumFisse, 0);
    }

    void comeSiVince_data() {
        QTest::addColumn<int>("utilizzo");
        QTest::addColumn<bool>("breve");
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<int>("frasi");
        const QString lungo = u"Si vince se i numeri compaiono all'interno del cruciverba allineati "_s;
        // The short form merges both kinds of diagonals into one phrase. That is why 15 gives 4
        // phrases in the long form but 3 in the short one, and 14 gives 2. The last phrase is
        // joined with "o", the earlier ones with commas.
        const QString corto = u"Si vince con i numeri "_s;
        const QString fine = u" da almeno 10 numeri"_s;
        QTest::newRow("righe e colonne")
            << 3 << false << lungo + u"nelle stesse righe o nelle stesse colonne"_s + fine << 2;
        QTest::newRow("tutte")
            << 15 << false
            << lungo +
                   u"nelle stesse righe, nelle stesse colonne, nelle stesse diagonali principali o "
                   u"nelle stesse diagonali secondarie"_s +
                   fine
            << 4;
        QTest::newRow("righe breve") << 1 << true << corto + u"nelle righe"_s + fine << 1;
        QTest::newRow("breve diagonali")
            << 14 << true << corto + u"nelle colonne o nelle diagonali"_s + fine << 2;
        QTest::newRow("tutte breve") << 15 << true
                                     << corto + u"nelle righe, nelle colonne o nelle diagonali"_s + fine << 3;
        QTest::newRow("solo secondarie")
            << 8 << false << lungo + u"nelle stesse diagonali secondarie"_s + fine << 1;
    }
    void comeSiVince() {
        QFETCH(int, utilizzo);
        QFETCH(bool, breve);
        TCruciverba g;
        g.UtilizzoCombinazioni = static_cast<std::uint8_t>(utilizzo);
        QString s;
        // Starting from -1, a value no row expects, shows that the call really sets the count.
        int n = -1;
        g.ImpostaComeSivince(s, n, breve);
        QTEST(s, "atteso");
        QTEST(n, "frasi");
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc file
// has to be included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstCruciverba)
#include "tst_cruciverba.moc"
