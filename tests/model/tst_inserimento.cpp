#include <QTest>

#include "aiutimodello.h"
#include "model/casuale.h"
#include "model/cruciverba.h"

using namespace Qt::StringLiterals;

namespace {

QList<int> Riga(const TCruciverba& g, int y) {
    QList<int> l;
    for (int x = 1; x <= g.Larghezza(); ++x)
        l << g.Caselle(x, y).Numero;
    return l;
}

std::uint64_t OrologioFermo() {
    return 123456789;
}

} // namespace

class TstInserimento : public QObject {
    Q_OBJECT
private slots:
    // Random fillings reseed from the clock at every cycle: a stopped clock and a fixed seed make
    // every test repeat exactly.
    void init() {
        TGeneratoreCasuale::ImpostaOrologio(&OrologioFermo);
        GeneratoreCasuale().Inizializza(31);
    }
    void cleanup() { TGeneratoreCasuale::ImpostaOrologio(nullptr); }

    void numeriInteressatiRigheEColonne() {
        TCruciverba g = Griglia(12, 10, 1);
        g.Caselle(3, 1).Tipo = TCasella::Nera;
        g.Caselle(1, 1).Numero = 1; // beyond the black cell
        g.Caselle(2, 1).Numero = 2; // beyond the black cell
        g.Caselle(4, 1).Numero = 4;
        g.Caselle(5, 1).Numero = 5; // the cell itself
        g.Caselle(12, 1).Numero = 12;
        g.Caselle(5, 10).Numero = 15; // same column
        g.Caselle(6, 2).Numero = 16;  // elsewhere
        TCombinazione c(4);
        g.NumeriInteressati(5, 1, c);
        QCOMPARE(Elenco(c), (QList<int>{4, 12}));

        g.UtilizzoCombinazioni = 2;
        g.NumeriInteressati(5, 1, c);
        QCOMPARE(Elenco(c), QList<int>{15});
        // Up the column, a black cell ends the walk as well.
        g.Caselle(5, 6).Tipo = TCasella::Nera;
        g.NumeriInteressati(5, 1, c);
        QVERIFY(Elenco(c).isEmpty());
        g.NumeriInteressati(5, 8, c);
        QCOMPARE(Elenco(c), QList<int>{15});

        g.UtilizzoCombinazioni = 0;
        g.NumeriInteressati(5, 10, c);
        QVERIFY(Elenco(c).isEmpty());
    }

    void numeriInteressatiDiagonali() {
        TCruciverba g = Griglia(12, 12, 8);
        // (6, 3) lies on a down-right diagonal of 9 cells and a down-left one of 8.
        g.Caselle(4, 1).Numero = 1;
        g.Caselle(12, 9).Numero = 2;
        g.Caselle(8, 1).Numero = 3;
        g.Caselle(1, 8).Numero = 4;
        TCombinazione c;
        g.NumeriInteressati(6, 3, c);
        QVERIFY(Elenco(c).isEmpty());

        // (5, 3) lies on a down-right diagonal of 10 cells, (3, 1) to (12, 10); a black cell
        // does not stop a diagonal.
        g.Caselle(3, 1).Numero = 5;
        g.Caselle(12, 10).Numero = 6;
        g.Caselle(8, 6).Tipo = TCasella::Nera;
        g.NumeriInteressati(5, 3, c);
        QCOMPARE(Elenco(c), (QList<int>{5, 6}));

        // Main diagonals only: (4, 4) sees the top-left one, (9, 4) the top-right one.
        g.UtilizzoCombinazioni = 4;
        g.Caselle(1, 1).Numero = 7;
        g.Caselle(12, 12).Numero = 8;
        g.Caselle(12, 1).Numero = 9;
        g.Caselle(1, 12).Numero = 10;
        g.NumeriInteressati(4, 4, c);
        QCOMPARE(Elenco(c), (QList<int>{7, 8}));
        g.NumeriInteressati(9, 4, c);
        QCOMPARE(Elenco(c), (QList<int>{9, 10}));
        g.NumeriInteressati(5, 3, c);
        QVERIFY(Elenco(c).isEmpty());
    }

    void vaiAllaPrimaLibera_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("oriz");
        QTest::addColumn<bool>("trovata");
        QTest::addColumn<int>("xAttesa");
        QTest::addColumn<int>("yAttesa");
        // Black cells: (10, 4), (1, 5), (2, 5), (2, 10), (10, 10).
        QTest::newRow("riga seguente da X = 3") << 10 << 4 << true << true << 3 << 5;
        QTest::newRow("casella libera resta") << 4 << 4 << true << true << 4 << 4;
        QTest::newRow("colonna, scende") << 1 << 5 << false << true << 1 << 6;
        QTest::newRow("colonna seguente") << 2 << 10 << false << true << 3 << 1;
        QTest::newRow("ultima nera, righe") << 10 << 10 << true << false << 1 << 11;
        QTest::newRow("ultima nera, colonne") << 10 << 10 << false << false << 11 << 1;
    }
    void vaiAllaPrimaLibera() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, oriz);
        TCruciverba g = Griglia(10, 10, 3);
        for (const auto& [nx, ny] : {std::pair{10, 4}, {1, 5}, {2, 5}, {2, 10}, {10, 10}})
            g.Caselle(nx, ny).Tipo = TCasella::Nera;
        QTEST(g.VaiAllaPrimaLibera(x, y, oriz), "trovata");
        QTEST(x, "xAttesa");
        QTEST(y, "yAttesa");
    }

    void poolInsufficiente() {
        TCruciverba g = Griglia(10, 10, 1);
        TCombinazione pool = DaUnoA(9);
        QVERIFY(!g.InserisciNumeri(1, 1, pool, TCombinazione(), false));
        QList<int> prima = Riga(g, 1);
        QCOMPARE(prima.count(0), 1);
        QCOMPARE(prima.last(), 0);
        for (int y = 2; y <= 10; ++y)
            QCOMPARE(Riga(g, y), QList<int>(10, 0));
        // The tenth cell finds all nine numbers in its row.
        TCombinazione vietati;
        g.NumeriInteressati(10, 1, vietati);
        QCOMPARE(Elenco(vietati), Elenco(DaUnoA(9)));
        // The lines are those of the empty grid.
        QCOMPARE(Elenco(g.Combinazioni[0].Comb), QList<int>{0});
    }

    void ordineFissoACicli() {
        // Rows only, pool 1..10: row 1 is the pool in its fixed shuffled order; the cycle then
        // ends, the pool is shuffled again by the same rule and row 2 follows it.
        TCruciverba g = Griglia(10, 10, 1);
        TCombinazione pool = DaUnoA(10);
        QVERIFY(g.InserisciNumeri(1, 1, pool, TCombinazione(), false));
        QCOMPARE(Riga(g, 1), (QList<int>{5, 9, 7, 1, 3, 2, 6, 10, 4, 8}));
        QCOMPARE(Riga(g, 2), (QList<int>{3, 4, 6, 5, 7, 9, 2, 8, 1, 10}));
    }

    void cursoreRuota() {
        // Pool 1..11 on rows of 10: the cursor carries over from row to row, and a cycle ends
        // (with a new shuffle) whenever all 11 numbers have been used since the last one.
        TCruciverba g = Griglia(10, 10, 1);
        TCombinazione pool = DaUnoA(11);
        QVERIFY(g.InserisciNumeri(1, 1, pool, TCombinazione(), false));
        QCOMPARE(Riga(g, 1), (QList<int>{2, 9, 11, 3, 4, 1, 10, 7, 5, 8}));
        QCOMPARE(Riga(g, 2), (QList<int>{6, 9, 5, 11, 3, 2, 8, 10, 4, 7}));
        QCOMPARE(Riga(g, 3), (QList<int>{1, 9, 5, 6, 11, 7, 8, 3, 10, 2}));
    }

    void fisseProvatePrima() {
        // Fixed 1 and 2 with the other numbers 3..10: the pool becomes 1..10. At every cell the
        // fixed numbers are tried first from their cursor; forbidden numbers are skipped.
        TCruciverba g = Griglia(10, 10, 1);
        TCombinazione pool = Da({3, 4, 5, 6, 7, 8, 9, 10});
        QVERIFY(g.InserisciNumeri(1, 1, pool, Da({1, 2}), false));
        QCOMPARE(Riga(g, 1), (QList<int>{1, 2, 5, 9, 7, 3, 6, 10, 4, 8}));
        QCOMPARE(Riga(g, 2), (QList<int>{1, 2, 3, 4, 6, 5, 7, 9, 8, 10}));
    }

    void primaCasellaPrendeLaPrimaFissa() {
        for (const bool casuale : {false, true}) {
            TCruciverba g = Griglia(10, 12, 3);
            g.Caselle(1, 1).Tipo = TCasella::Nera;
            g.Caselle(2, 1).Tipo = TCasella::Nera;
            TCombinazione pool = DaUnoA(20);
            QVERIFY(g.InserisciNumeri(1, 1, pool, Da({14, 6}), casuale));
            QCOMPARE(g.Caselle(3, 1).Numero, std::uint8_t(14));
            QCOMPARE(g.Caselle(1, 1).Numero, std::uint8_t(0));
        }
    }

    void fisseInOgniLinea() {
        TCruciverba g = Griglia(10, 10, 3);
        TCombinazione pool = Da({1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13});
        QVERIFY(g.InserisciNumeri(1, 1, pool, Da({7}), true));
        g.Esplora();
        for (const auto& linea : g.Combinazioni)
            QVERIFY(linea.Comb.Contiene(7));
        QCOMPARE(Elenco(g.Fisse), QList<int>{7});
    }

    void partenzaDopoLInizio() {
        TCruciverba g = Griglia(10, 10, 3);
        g.Caselle(1, 1).Numero = 20;
        TCombinazione pool = DaUnoA(20);
        QVERIFY(g.InserisciNumeri(3, 2, pool, Da({17}), false));
        QCOMPARE(Riga(g, 1), QList<int>(10, 0));
        QCOMPARE(Riga(g, 2).mid(0, 2), (QList<int>{0, 0}));
        QCOMPARE(g.Caselle(3, 2).Numero, std::uint8_t(17));
        QVERIFY(!g.Completo());
    }

    void distribuzioneFissaRipetibile() {
        TCruciverba a = Griglia(16, 14, 15);
        TCruciverba b = Griglia(16, 14, 15);
        b.Caselle(4, 4).Numero = 9; // what the grid held before does not matter
        const TCombinazione pool =
            Da({20, 3, 17, 8, 1, 12, 5, 19, 14, 6, 11, 2, 16, 9, 4, 18, 7, 13, 10, 15});
        TCombinazione pa = pool;
        TCombinazione pb = pool;
        GeneratoreCasuale().Inizializza(1);
        const bool ra = a.InserisciNumeri(1, 1, pa, Da({3}), false);
        GeneratoreCasuale().Inizializza(2);
        const bool rb = b.InserisciNumeri(1, 1, pb, Da({3}), false);
        QCOMPARE(ra, rb);
        QCOMPARE(a.Caselle, b.Caselle);
        QVERIFY(a.Caselle(1, 1).Numero == 3);
    }

    void distribuzioneCasualeRipetibileColSeme() {
        TCaselle risultati[2];
        for (auto& r : risultati) {
            TCruciverba g = Griglia(12, 12, 3);
            TCombinazione pool = DaUnoA(20);
            GeneratoreCasuale().Inizializza(99);
            QVERIFY(g.InserisciNumeri(1, 1, pool, TCombinazione(), true));
            r = g.Caselle;
        }
        QCOMPARE(risultati[0], risultati[1]);

        TCruciverba altra = Griglia(12, 12, 3);
        TCombinazione pool = DaUnoA(20);
        GeneratoreCasuale().Inizializza(100);
        QVERIFY(altra.InserisciNumeri(1, 1, pool, TCombinazione(), true));
        QVERIFY(altra.Caselle != risultati[0]);
    }

    void golosaSenzaRitorni() {
        // 10 numbers can fill a 10 x 10 grid of rows and columns (a Latin square), but the
        // filling never goes back on a choice and gets stuck.
        TCruciverba g = Griglia(10, 10, 3);
        TCombinazione pool = DaUnoA(10);
        QVERIFY(!g.InserisciNumeri(1, 1, pool, TCombinazione(), false));
        QVERIFY(!g.Completo());
    }

    // On many grids, with schemas and every choice of played lines: a successful filling
    // never repeats a number in a played line, and a failed one stops at a cell for which every
    // number of the pool is already in one of its lines.
    void regolaDiCollocazione() {
        GeneratoreCasuale().Inizializza(2024);
        int riuscite = 0;
        int fallite = 0;
        for (int prova = 0; prova < 300; ++prova) {
            TGeneratoreCasuale& caso = GeneratoreCasuale();
            const int w = 10 + caso.Intero(17);
            const int h = 10 + caso.Intero(17);
            const auto utilizzo = static_cast<std::uint8_t>(1 + caso.Intero(15));
            TCruciverba g = Griglia(w, h, utilizzo);
            const int nere = prova % 3 == 0 ? 0 : caso.Intero(w * h / 8);
            for (int k = 0; k < nere; ++k)
                g.Caselle(1 + caso.Intero(w), 1 + caso.Intero(h)).Tipo = TCasella::Nera;
            g.Esplora();

            TCombinazione pool = DaUnoA(12 + caso.Intero(9));
            TCombinazione fisse;
            for (int k = caso.Intero(3); k > 0; --k)
                fisse.Aggiungi(static_cast<std::uint8_t>(1 + caso.Intero(20)));
            TCombinazione tutti = pool;
            tutti.Unisci(fisse);
            const bool casuale = prova % 2 == 0;
            const bool esito = g.InserisciNumeri(1, 1, pool, fisse, casuale);

            bool primaVuotaTrovata = false;
            for (int y = 1; y <= h; ++y)
                for (int x = 1; x <= w; ++x) {
                    const TCasella& c = g.Caselle(x, y);
                    if (c.Tipo == TCasella::Nera)
                        continue;
                    TCombinazione vietati;
                    g.NumeriInteressati(x, y, vietati);
                    if (c.Numero != 0) {
                        QVERIFY2(!primaVuotaTrovata, "a cell after the failing one was filled");
                        QVERIFY2(!vietati.Contiene(c.Numero), "a number repeats in a played line");
                        QVERIFY(tutti.Contiene(c.Numero));
                    } else if (!primaVuotaTrovata) {
                        primaVuotaTrovata = true;
                        QVERIFY(!esito);
                        for (int i = 1; i <= tutti.NumeroDiNumeri; ++i)
                            QVERIFY2(vietati.Contiene(tutti.Numeri[static_cast<std::size_t>(i)]),
                                     "the filling stopped although a number was allowed");
                    }
                }
            QCOMPARE(esito, !primaVuotaTrovata);
            (esito ? riuscite : fallite) += 1;
        }
        // Both outcomes were exercised.
        QVERIFY(riuscite > 20);
        QVERIFY(fallite > 20);
    }
};

QTEST_GUILESS_MAIN(TstInserimento)
#include "tst_inserimento.moc"
