/*
 * Checks the scoring of a set of columns against a series of draws, the counts, winnings and
 * delays that result, and the texts made from them. M and Estrazione build small inputs whose
 * scores can be worked out by hand, and Elabora then fills the TAnalisiStorica object that the
 * checks read. The last test compares the fast counting functions with a plain loop over Punti.
 */
#include <QTest>

#include "checking/analisistorica.h"

namespace {
// Number n sets bit n, so bit 0 stays unused: M({1, 2}) is 6. A repeated number changes nothing,
// which would leave a column with fewer than ten.
TMaschera M(std::initializer_list<int> numeri) {
    TMaschera m = 0;
    for (int n : numeri)
        m |= TMaschera(1) << n;
    return m;
}
// Only the prizes for 10 and 3 points are set; the others keep the defaults of TEstrazione. The
// date grows with the number, so draws built in order are also in date order.
TEstrazione Estrazione(std::uint16_t numero, std::array<std::uint8_t, 10> comb, double quota10 = 0,
                       double quota3 = 0) {
    TEstrazione e;
    e.Numero = numero;
    e.Comb = comb;
    e.Data = 45000 + numero;
    e.Quote.Categoria(10).Quota = quota10;
    e.Quote.Categoria(3).Quota = quota3;
    return e;
}
// Passed to RigaSommario as its money formatter; it doesn't depend on the locale, so the expected
// texts can be fixed.
QString Euro(double x) {
    return QString::number(x, 'f', 2);
}
} // namespace

class TstAnalisiStorica : public QObject {
    Q_OBJECT
private slots:
    void colonnaUgualeAllUltimaEstrazione() {
        TArchivio archivio(TArchivio::Vuoto{});
        // The third draw holds the first one's numbers in reverse, because order must not affect
        // the score. The single column scores 10, 0 and 10.
        archivio.Estrazioni = {Estrazione(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1000),
                               Estrazione(2, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 2000),
                               Estrazione(3, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 3000)};
        const std::vector<TMaschera> colonne = {M({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})};
        TAnalisiStorica a;
        QVERIFY(a.Elabora(archivio, colonne));
        QCOMPARE(a.ConcorsiUtili, 3);
        QCOMPARE(a.FreqRit[10].NumVincite, 2);
        // The last draw won, so the current delay is 0, while the miss in the second draw leaves a
        // maximum of 1.
        QCOMPARE(a.FreqRit[10].RitAtt, 0);
        QCOMPARE(a.FreqRit[10].RitMax, 1);
        QCOMPARE(a.FreqRit[0].NumVincite, 1);
        // 1000 from the first draw plus 3000 from the third; the 2000 offered by the second isn't
        // won.
        QCOMPARE(a.Vincite.PerPunti[10], 4000.0);
        QCOMPARE(a.Vincite.Totale, 4000.0);
        QCOMPARE(a.Righe.size(), std::size_t(3));
        QCOMPARE(a.Righe[2].Vincite[10], 3000.0);
        QCOMPARE(a.Righe[1].Conteggi[0], 1);
        QCOMPARE(a.Righe[1].Vincite[0], 0.0); // an empty prize table adds counts but no euro
        QCOMPARE(a.Righe[2].Numero, 3);
    }

    void treEstrazioniTrePuntiSoloNellaPrima() {
        TArchivio archivio(TArchivio::Vuoto{});
        archivio.Estrazioni = {Estrazione(1, {1, 2, 3, 11, 12, 13, 14, 15, 16, 17}, 0, 5.5),
                               Estrazione(2, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 0, 5.5),
                               Estrazione(3, {4, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 0, 5.5)};
        // The first column scores 3, 0, 1 in the three draws; the second 4, 1, 0.
        const std::vector<TMaschera> colonne = {M({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                                                M({1, 2, 3, 5, 6, 7, 8, 9, 10, 11})};
        TAnalisiStorica a;
        QVERIFY(a.Elabora(archivio, colonne));
        QCOMPARE(a.Freq[3].Concorsi, 1);
        QCOMPARE(a.FreqRit[3].NumVincite, 1);
        QCOMPARE(a.FreqRit[4].NumVincite, 1); // the second column made 4 in the first draw
        const QStringList riga3 = a.RigaSommario(3, Euro);
        // Three points came once in three draws, so the frequency is 3/1 = 3.00. The two draws
        // since then give a delay of 2, which is also the maximum, and the IC is 1/3 * 2 = 0.67.
        QCOMPARE(riga3, (QStringList{QStringLiteral("\"3\""), QStringLiteral("1"), QStringLiteral("5.50"),
                                     QStringLiteral("3.00"), QStringLiteral("2"), QStringLiteral("2"),
                                     QStringLiteral("0.67")}));
        // A current delay that merely equals the maximum, 2 against 2, isn't highlighted here.
        QVERIFY(!a.RitardoEvidenziato(3));
        const QStringList riga4 = a.RigaSommario(4, Euro);
        QCOMPARE(riga4[2], QString()); // no prize category for 4 points
        QCOMPARE(a.Righe[0].Vincite[4], 0.0);
        // One point: the first column in the third draw only → IC 1/3 * 0, delay 0.
        QCOMPARE(a.TestoIC(1), QStringLiteral("0.00"));
        // Zero points: the first column in the second draw, the second in the third.
        QCOMPARE(a.FreqRit[0].RitAtt, 0);
        // Only the first draw lacks a column with zero points, which gives the maximum of 1.
        QCOMPARE(a.FreqRit[0].RitMax, 1);
        // Ten points never came up; the text is 0 instead of the result of a division by zero.
        QCOMPARE(a.TestoFrequenza(10), QStringLiteral("0"));
    }

    void archivioVuotoEDisegnoNonValido() {
        TArchivio archivio(TArchivio::Vuoto{});
        const std::vector<TMaschera> colonne = {M({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})};
        TAnalisiStorica a;
        // An empty archive is not a failure: the analysis completes with everything at zero.
        QVERIFY(a.Elabora(archivio, colonne));
        for (int p = 0; p <= 10; ++p) {
            QCOMPARE(a.TestoFrequenza(p), QStringLiteral("0"));
            // With no draws there is nothing to divide by, and the text is a plain 0 without
            // decimals.
            QCOMPARE(a.TestoIC(p), QStringLiteral("0"));
            QCOMPARE(a.FreqRit[static_cast<std::size_t>(p)].NumVincite, 0);
        }
        // The default draw of a failed load holds no numbers: it is skipped, not scored as 0 points.
        archivio.Estrazioni.assign(1, TEstrazione());
        QVERIFY(a.Elabora(archivio, colonne));
        QCOMPARE(a.ConcorsiUtili, 0);
        QCOMPARE(a.ConcorsiScartati, 1);
        QCOMPARE(a.FreqRit[0].NumVincite, 0);
        // A damaged draw among good ones is counted as skipped; the good ones are analysed.
        archivio.Estrazioni.push_back(Estrazione(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        // The same object is used again, and the skipped count stays 1 instead of reaching 2, so
        // each run has to start from cleared totals.
        QVERIFY(a.Elabora(archivio, colonne));
        QCOMPARE(a.ConcorsiUtili, 1);
        QCOMPARE(a.ConcorsiScartati, 1);
        QCOMPARE(a.FreqRit[10].NumVincite, 1);
    }

    void interruzioneEProgresso() {
        TArchivio archivio(TArchivio::Vuoto{});
        for (std::uint16_t i = 1; i <= 5; ++i)
            archivio.Estrazioni.push_back(Estrazione(i, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        const std::vector<TMaschera> colonne = {M({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})};
        TAnalisiStorica a;
        QList<int> chiamate;
        // The callback receives the number of draws done so far, starting from 0, and returning
        // false stops the run. It refuses at 2, so two draws are analysed and Elabora returns
        // false.
        QVERIFY(!a.Elabora(archivio, colonne, true, [&](std::int32_t fatti, std::int32_t totale) {
            chiamate << fatti;
            return totale == 5 && fatti < 2;
        }));
        QCOMPARE(chiamate, (QList<int>{0, 1, 2}));
        // What was worked out before the stop remains in the object.
        QCOMPARE(a.ConcorsiUtili, 2);
    }

    void contaPuntiComeIlCiclo() {
        // Odd lengths exercise the unrolled loop's tail.
        std::vector<TMaschera> colonne;
        // A fixed seed gives the same columns in every run. The unsigned product wraps around at
        // 32 bits, as this kind of generator expects.
        std::uint32_t x = 7;
        for (int i = 0; i < 103; ++i) {
            TMaschera m = 0;
            // A number already in the mask sets no new bit, so the loop goes on until ten
            // different ones are present.
            while (__builtin_popcount(m) < 10) {
                x = x * 1103515245u + 12345u;
                // The high half is used because the low bits of such a generator repeat quickly;
                // the remainder plus 1 stays between 1 and 20.
                m |= TMaschera(1) << (1 + (x >> 16) % 20);
            }
            colonne.push_back(m);
        }
        const TMaschera comb = M({2, 4, 6, 8, 10, 12, 14, 16, 18, 20});
        TConteggi conteggi{};
        ContaPunti(colonne, comb, conteggi);
        // The reference result, built one column at a time; both the counts for each score and the
        // total of the points must agree with it.
        TConteggi atteso{};
        std::uint64_t somma = 0;
        for (TMaschera c : colonne) {
            ++atteso[static_cast<std::size_t>(Punti(c, comb))];
            somma += static_cast<std::uint64_t>(Punti(c, comb));
        }
        QCOMPARE(conteggi, atteso);
        QCOMPARE(SommaPunti(colonne, comb), somma);
    }
};

QTEST_GUILESS_MAIN(TstAnalisiStorica)
#include "tst_analisistorica.moc"
