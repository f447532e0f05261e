/*
 * ContaAMano works out the expected figures by brute force, and Confronta sets them against those
 * of TCalcoloProbabilita, field by field. A calculation takes plain ten-number columns, so longer
 * entries first go through ColonneGiocate; Calcola then fills the object that Risultato returns.
 * The other tests use systems small enough for their figures to be worked out by hand, and also
 * check payouts, interruption and the texts shown for a probability.
 */
#include <QTest>

#include <random>

#include "archive/archivio.h"
#include "checking/calcoloprobabilita.h"
#include "model/combinazione.h"

// The exact odds against a plain count over every possible draw: each draw built as a 20-bit set
// of ten numbers, each entry scored column by column (an entry of k > 10 numbers through the count
// of its ten-number columns making each score, C(h, p) * C(k - h, 10 - p) when h of its numbers
// are drawn).

namespace {

TMaschera Maschera(std::initializer_list<int> numeri) {
    TMaschera m = 0;
    for (int n : numeri)
        m |= TMaschera(1) << n;
    return m;
}

// The list must hold at least one entry: with none, no score would be found and migliore would
// index Righe with -1.
TProbabilita ContaAMano(const std::vector<TMaschera>& voci) {
    TProbabilita f;
    TMaschera sistema = 0;
    for (TMaschera v : voci) {
        sistema |= v;
        const int k = __builtin_popcount(v);
        f.NumeroColonne += static_cast<std::int32_t>(k > 10 ? NumeroCombinazioni(k, 10) : 1);
    }
    f.NumeriSistema = sistema;
    // One above the highest score, so the first draw always replaces it.
    f.Garanzia = 11;
    // Of the 1,048,576 masks of 20 bits, the 184,756 with ten bits set are the possible draws.
    for (std::uint32_t d = 0; d < (1u << 20); ++d) {
        if (__builtin_popcount(d) != 10)
            continue;
        // Number n is bit n in a column, so the draw moves up one place and bit 0 stays empty.
        const TMaschera estratti = d << 1; // the numbers 1..20
        std::array<std::int64_t, 11> conteggi{};
        for (TMaschera v : voci) {
            const int k = __builtin_popcount(v);
            // An entry of 12 numbers with 8 drawn gives C(8, 6) * C(4, 4) = 28 columns at 6, 8 * 4
            // = 32 at 7 and 1 * 6 = 6 at 8, which makes its 66 columns. Impossible pairs, such as
            // p above h, have to come out as zero.
            const int h = __builtin_popcount(v & estratti);
            if (k <= 10)
                ++conteggi[static_cast<std::size_t>(h)];
            else
                for (int p = 0; p <= 10; ++p)
                    conteggi[static_cast<std::size_t>(p)] +=
                        NumeroCombinazioni(h, p) * NumeroCombinazioni(k - h, 10 - p);
        }
        // The scores are visited upwards, so the last one with a column is the best. Scores 4, 5
        // and 6 do not count as a win.
        int migliore = -1;
        bool vincita = false;
        for (int p = 0; p <= 10; ++p) {
            const auto i = static_cast<std::size_t>(p);
            f.Righe[i].Colonne += conteggi[i];
            if (conteggi[i] > 0) {
                ++f.Righe[i].AlmenoUna;
                migliore = p;
                vincita = vincita || p <= 3 || p >= 7;
            }
        }
        // Migliore counts each draw once, so its rows add up to all the draws, while AlmenoUna may
        // count one draw under several scores.
        ++f.Righe[static_cast<std::size_t>(migliore)].Migliore;
        f.Vincita += vincita ? 1 : 0;
        f.Garanzia = std::min(f.Garanzia, migliore);
        TRigaPresenti& r = f.Presenti[static_cast<std::size_t>(__builtin_popcount(sistema & estratti))];
        // Estrazioni still at zero marks the first draw of the row, whose best score is taken as
        // it is; the increment must therefore come after this line.
        r.Minimo = r.Estrazioni == 0 ? migliore : std::min(r.Minimo, migliore);
        ++r.Estrazioni;
    }
    return f;
}

void Confronta(const TProbabilita& f, const TProbabilita& attese) {
    QCOMPARE(f.NumeroColonne, attese.NumeroColonne);
    QCOMPARE(f.NumeriSistema, attese.NumeriSistema);
    for (std::size_t p = 0; p <= 10; ++p) {
        QCOMPARE(f.Righe[p].Colonne, attese.Righe[p].Colonne);
        QCOMPARE(f.Righe[p].AlmenoUna, attese.Righe[p].AlmenoUna);
        QCOMPARE(f.Righe[p].Migliore, attese.Righe[p].Migliore);
        QCOMPARE(f.Presenti[p].Estrazioni, attese.Presenti[p].Estrazioni);
        QCOMPARE(f.Presenti[p].Minimo, attese.Presenti[p].Minimo);
    }
    QCOMPARE(f.Vincita, attese.Vincita);
    QCOMPARE(f.Garanzia, attese.Garanzia);
}

// Entries of 10 to 14 numbers (integral ones among them).
std::vector<TMaschera> VociCasuali(std::uint32_t seme, std::size_t quante) {
    std::mt19937 caso(seme);
    std::uniform_int_distribution<int> numero(1, 20);
    std::uniform_int_distribution<int> lunghezza(10, 14);
    std::vector<TMaschera> voci(quante);
    for (TMaschera& v : voci) {
        // About one entry in four gets a random length, which may again be 10; the others have ten
        // numbers.
        const int l = caso() % 4 == 0 ? lunghezza(caso) : 10;
        v = 0;
        while (__builtin_popcount(v) < l)
            v |= TMaschera(1) << numero(caso);
    }
    return voci;
}

// These two columns split 1..20 between them, so their scores in a draw always add up to 10.
const TMaschera Primi10 = Maschera({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
const TMaschera Ultimi10 = Maschera({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});

} // namespace

class TstProbabilita : public QObject {
    Q_OBJECT
private slots:
    // The guarantee is the best score in the worst draw. Twelve numbers leave only eight outside,
    // so at least two are drawn and some column holds both: 2. The value -1 means that no figure
    // is known beforehand and skips that check.
    void controConteggio_data() {
        QTest::addColumn<std::vector<TMaschera>>("voci");
        QTest::addColumn<int>("garanzia");
        QTest::newRow("una colonna") << std::vector<TMaschera>{Primi10} << 0;
        QTest::newRow("due colonne complementari") << std::vector<TMaschera>{Primi10, Ultimi10} << 5;
        QTest::newRow("integrale di 12")
            << std::vector<TMaschera>{Maschera({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})} << 2;
        QTest::newRow("200 voci casuali") << VociCasuali(7, 200) << -1;
    }
    void controConteggio() {
        QFETCH(std::vector<TMaschera>, voci);
        QFETCH(int, garanzia);
        const TProbabilita attese = ContaAMano(voci);
        if (garanzia >= 0)
            QCOMPARE(attese.Garanzia, garanzia);
        // The figures do not depend on how the draws are shared among threads.
        for (int thread : {1, 2, 3}) {
            TCalcoloProbabilita calcolo;
            // The zero stands for no separate set of system numbers: NumeriSistema must then be
            // the union of the columns, as ContaAMano builds it.
            QVERIFY(calcolo.Calcola(TCalcoloProbabilita::ColonneGiocate(voci), 0, {}, thread));
            Confronta(calcolo.Risultato(), attese);
        }
    }

    // Figures counted on paper for two columns that share no number: one scores a, the other
    // 10 - a, so the best never falls below 5.
    void dueColonneComplementari() {
        TCalcoloProbabilita calcolo;
        QVERIFY(calcolo.Calcola(std::vector<TMaschera>{Primi10, Ultimi10}));
        const TProbabilita& f = calcolo.Risultato();
        // Five numbers from each half: C(10, 5) = 252 ways for each.
        QCOMPARE(f.Righe[5].Migliore, 252 * 252);
        // Only the draws 1..10 and 11..20 give a 10, and each gives the other column a 0; hence
        // also the two draws with a 0 below.
        QCOMPARE(f.Righe[10].Migliore, 2);
        QCOMPARE(f.Righe[10].AlmenoUna, 2);
        QCOMPARE(f.Righe[0].AlmenoUna, 2);
        // A 4 in one column means a 6 in the other, so 4 is never the best.
        QCOMPARE(f.Righe[4].Migliore, 0);
        // No win only when the columns score 4 and 6, or 5 and 5.
        QCOMPARE(f.Vincita, TProbabilita::Estrazioni - 2 * 210 * 210 - 252 * 252);
        QCOMPARE(f.Attese(10), 2.0 / TProbabilita::Estrazioni);
        // The two columns cover all twenty numbers, so every draw has its ten among them and the
        // other rows stay empty.
        QCOMPARE(f.Presenti[10].Estrazioni, TProbabilita::Estrazioni);
        QCOMPARE(f.Presenti[10].Minimo, 5);
        QCOMPARE(f.Presenti[9].Estrazioni, 0);
    }

    // A reduction "8 with 10 drawn" of twelve numbers may play the single column 1..10: the table
    // by numbers drawn counts the twelve, and shows the 8 proven when all ten drawn are among them.
    void numeriDelSistema() {
        TCalcoloProbabilita calcolo;
        QVERIFY(calcolo.Calcola(std::vector<TMaschera>{Primi10},
                                Maschera({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})));
        const TProbabilita& f = calcolo.Risultato();
        // C(12, 10) = 66 draws lie wholly within the twelve. Each leaves two of them out; if both
        // belong to 1..10, the column scores 8.
        QCOMPARE(f.Presenti[10].Estrazioni, 66);
        QCOMPARE(f.Presenti[10].Minimo, 8);
        QCOMPARE(f.Presenti[2].Estrazioni, 66); // two of the twelve and all eight others
        // The two drawn may be 11 and 12, which the column does not hold.
        QCOMPARE(f.Presenti[2].Minimo, 0);
        // Only eight numbers lie outside the twelve, so a draw of ten takes at least two from
        // inside.
        QCOMPARE(f.Presenti[1].Estrazioni, 0);
    }

    void colonneGiocate() {
        const std::vector<TMaschera> voci = {Primi10,
                                             Maschera({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14})};
        const std::vector<TMaschera> colonne = TCalcoloProbabilita::ColonneGiocate(voci);
        // C(14, 10) = 1001 columns come from the second entry. The first of them equals Primi10
        // and is kept, so a column played twice counts twice.
        QCOMPARE(colonne.size(), std::size_t(1 + 1001));
        QCOMPARE(colonne.front(), Primi10);
        QCOMPARE(colonne[1], Primi10);
        // The first entry is left out because it repeats a column of the second. The rest are 1001
        // different sets of ten within the fourteen numbers, so none is missing.
        std::vector<TMaschera> ordinate(colonne.begin() + 1, colonne.end());
        std::sort(ordinate.begin(), ordinate.end());
        QVERIFY(std::adjacent_find(ordinate.begin(), ordinate.end()) == ordinate.end());
        for (TMaschera c : ordinate) {
            QCOMPARE(__builtin_popcount(c), 10);
            QCOMPARE(c & ~voci[1], 0u);
        }
    }

    void quoteERitorno() {
        TArchivio archivio(TArchivio::Vuoto{});
        for (const auto& [vincitori, quota] :
             std::vector<std::pair<int, double>>{{3, 10.0}, {0, 99.0}, {1, 20.0}}) {
            TEstrazione e;
            e.Quote.Categoria(10).Vincitori = vincitori;
            e.Quote.Categoria(10).Quota = quota;
            e.Quote.Categoria(3).Vincitori = 5;
            e.Quote.Categoria(3).Quota = 4.0;
            archivio.Estrazioni.push_back(e);
        }
        const TQuoteMedie quote = TProbabilita::QuoteMedie(archivio);
        QCOMPARE(quote[0].Punti, 10);
        QCOMPARE(quote[0].Concorsi, 2); // the draw without winners is left out
        // The plain mean of 10 and 20 over the draws with winners; weighting by the number of
        // winners would give 12.5.
        QCOMPARE(quote[0].Quota, 15.0);
        QCOMPARE(quote[4].Punti, 3);
        QCOMPARE(quote[4].Quota, 4.0);
        QCOMPARE(quote[4].Concorsi, 3);
        QCOMPARE(quote[1].Concorsi, 0);
        QCOMPARE(quote[1].Quota, 0.0);

        TCalcoloProbabilita calcolo;
        QVERIFY(calcolo.Calcola(std::vector<TMaschera>{Primi10}));
        const TProbabilita& f = calcolo.Risultato();
        // The other categories had no winners, so their mean payout is zero and they add nothing.
        QCOMPARE(f.RitornoAtteso(quote), f.Attese(10) * 15.0 + f.Attese(3) * 4.0);
    }

    void interruzione() {
        const std::vector<TMaschera> colonne = TCalcoloProbabilita::ColonneGiocate(VociCasuali(3, 50));
        TCalcoloProbabilita calcolo;
        int chiamate = 0;
        std::int32_t ultime = 0;
        // Returning false from the progress function asks for a stop, so the run ends at an early
        // report.
        const bool finito = calcolo.Calcola(colonne, 0, [&](std::int32_t fatte, std::int32_t) {
            ++chiamate;
            ultime = fatte;
            return false;
        });
        QVERIFY(!finito);
        QVERIFY(chiamate >= 1);
        QVERIFY(ultime < TProbabilita::Estrazioni);
        // A stopped run leaves no partial figures behind: the result is empty again.
        QCOMPARE(calcolo.Risultato().NumeroColonne, 0);

        // A stop asked before the run stops it; the next run goes to the end.
        calcolo.Interrompi();
        // The refused run uses up the request, which is why the next call can finish on the same
        // object.
        QVERIFY(!calcolo.Calcola(colonne));
        std::int32_t fatte = 0;
        QVERIFY(calcolo.Calcola(colonne, 0, [&](std::int32_t f, std::int32_t) {
            fatte = f;
            return true;
        }));
        QCOMPARE(fatte, TProbabilita::Estrazioni);
        QCOMPARE(calcolo.Risultato().NumeroColonne, static_cast<std::int32_t>(colonne.size()));
    }

    void testi_data() {
        QTest::addColumn<qint64>("estrazioni");
        QTest::addColumn<QString>("percentuale");
        QTest::addColumn<QString>("unoSu");
        QTest::newRow("tutte") << qint64(TProbabilita::Estrazioni) << QStringLiteral("100.0000%")
                               << QStringLiteral("1 su 1.0");
        // 92378 is half of the 184756 draws.
        QTest::newRow("metà") << qint64(92378) << QStringLiteral("50.0000%") << QStringLiteral("1 su 2.0");
        QTest::newRow("una") << qint64(1) << QStringLiteral("0.0005%") << QStringLiteral("1 su 184756");
        // With no favourable draw there is no ratio to work out, so a word takes its place.
        QTest::newRow("nessuna") << qint64(0) << QStringLiteral("0.0000%") << QStringLiteral("mai");
    }
    void testi() {
        QFETCH(qint64, estrazioni);
        QFETCH(QString, percentuale);
        QFETCH(QString, unoSu);
        QCOMPARE(TProbabilita::TestoPercentuale(estrazioni), percentuale);
        QCOMPARE(TProbabilita::TestoUnoSu(estrazioni), unoSu);
    }
};

QTEST_GUILESS_MAIN(TstProbabilita)
#include "tst_probabilita.moc"
