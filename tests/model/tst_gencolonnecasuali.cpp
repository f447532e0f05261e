/*
 * Checks the random column generator against weights that can be worked out by hand. Each test
 * builds an archive, empty or filled with constructed draws, hands it to TGenColonneCasuali and
 * calls PreparaPesi before it reads Pesi or asks for a column. Pesi holds running totals, so one
 * number's weight is the difference between two neighbours and Pesi[20] is the sum of them.
 */
#include <QTest>

#include "costruttori.h"
#include "model/casuale.h"
#include "model/gencolonnecasuali.h"

namespace {
TEstrazione Estrazione(std::array<std::uint8_t, 10> comb) {
    TEstrazione e;
    e.Comb = comb;
    return e;
}
} // namespace

class TstGenColonneCasuali : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init before each test function, so every test starts from the same random
    // sequence whatever ran before it.
    void init() { GeneratoreCasuale().Inizializza(12345); }

    void uniforme() {
        TArchivio archivio(TArchivio::Vuoto{});
        TGenColonneCasuali g(archivio);
        g.PreparaPesi(true, false, TCombinazione());
        // A total of 20 over twenty numbers is one unit of weight each, although the archive has
        // no draws.
        QCOMPARE(g.Pesi[20], 20);
        for (int prova = 0; prova < 50; ++prova) {
            TCombinazione c;
            g.ColonnaCasuale(10, c, true);
            QCOMPARE(c.NumeroDiNumeri, 10);
            for (int i = 1; i <= 10; ++i) {
                QVERIFY(c.Numeri[static_cast<std::size_t>(i)] >= 1 &&
                        c.Numeri[static_cast<std::size_t>(i)] <= 20);
                // Strictly greater, not just ordered: this rules out a repeated number too.
                if (i > 1)
                    QVERIFY(c.Numeri[static_cast<std::size_t>(i)] >
                            c.Numeri[static_cast<std::size_t>(i - 1)]);
            }
        }
        // Starts with a 4 inside, so that a request for zero numbers has something to clear.
        TCombinazione vuota = Comb({4});
        g.ColonnaCasuale(0, vuota, false);
        QCOMPARE(vuota.NumeroDiNumeri, 0);
    }

    void soloINumeriScelti() {
        TArchivio archivio(TArchivio::Vuoto{});
        TGenColonneCasuali g(archivio);
        const TCombinazione pari = Comb({2, 4, 6, 8, 10, 12, 14, 16, 18, 20});
        g.PreparaPesi(false, true, pari);
        // One unit for each of the ten chosen numbers; the odd ones add nothing to the total.
        QCOMPARE(g.Pesi[20], 10);
        TCombinazione c;
        g.ColonnaCasuale(10, c, false);
        // With false as last argument the order is not relied on, so a sorted copy is compared;
        // with true the column is compared as it comes.
        TCombinazione ordinata = c;
        ordinata.Ordina();
        QCOMPARE(ordinata.Testo(false), pari.Testo(false));
        g.ColonnaCasuale(10, c, true);
        QCOMPARE(c.Testo(false), pari.Testo(false));
        // Asking for more than the ten numbers of positive weight gives those ten.
        g.ColonnaCasuale(12, c, true);
        QCOMPARE(c.Testo(false), pari.Testo(false));
    }

    void pesiStatistici() {
        // 100 draws: the number 1 in the first 30, then absent for the last 70... weight 30/100*70*10 = 210;
        // the number 2 in draws 1..30 and in the last one: absence 0, weight 1.
        TArchivio archivio(TArchivio::Vuoto{});
        for (int d = 0; d < 100; ++d) {
            std::array<std::uint8_t, 10> comb{3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
            if (d < 30)
                comb = {1, 2, 5, 6, 7, 8, 9, 10, 11, 12};
            // The last draw drops 3 and brings 2 back, which sets their absences to 1 and 0.
            if (d == 99)
                comb = {2, 4, 5, 6, 7, 8, 9, 10, 11, 12};
            archivio.Estrazioni.push_back(Estrazione(comb));
        }
        TGenColonneCasuali g(archivio);
        g.PreparaPesi(false, true, TCombinazione());
        const auto peso = [&g](int i) {
            return g.Pesi[static_cast<std::size_t>(i)] - g.Pesi[static_cast<std::size_t>(i - 1)];
        };
        QCOMPARE(peso(1), 210);
        // The formula alone would give 31/100*0*10 = 0. The expected 1 leaves a number that has
        // just come out still drawable, unlike 20, which never came out.
        QCOMPARE(peso(2), 1);
        // 3: 69 occurrences (draws 30..98), absent 1 → 69/100*1*10 = 6.9 → 7.
        QCOMPARE(peso(3), 7);
        // 20 never drawn: occurrences 0 → weight 0.
        QCOMPARE(peso(20), 0);
    }

    void mezziAlPari() {
        // 20 draws: 13 only in the 15th (1/20 x 5 x 10 = 2.5, rounds to 2), 14 in the 13th to 15th
        // (3/20 x 5 x 10 = 7.5, rounds to 8).
        TArchivio archivio(TArchivio::Vuoto{});
        for (int d = 0; d < 20; ++d) {
            std::array<std::uint8_t, 10> comb{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
            // d counts from 0, so 12 and 13 are the 13th and 14th draws. Five draws follow d = 14,
            // hence the absence of 5 for both numbers.
            if (d == 12 || d == 13)
                comb[8] = 14;
            if (d == 14) {
                comb[8] = 13;
                comb[9] = 14;
            }
            archivio.Estrazioni.push_back(Estrazione(comb));
        }
        TGenColonneCasuali g(archivio);
        g.PreparaPesi(false, true, TCombinazione());
        // Halves go to the even neighbour: 2.5 becomes 2 and 7.5 becomes 8. Rounding halves up
        // would give 3 here.
        QCOMPARE(g.Pesi[13] - g.Pesi[12], 2);
        QCOMPARE(g.Pesi[14] - g.Pesi[13], 8);
    }
};

QTEST_GUILESS_MAIN(TstGenColonneCasuali)
#include "tst_gencolonnecasuali.moc"
