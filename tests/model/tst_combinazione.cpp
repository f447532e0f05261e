/*
 * Exercises the combination of numbers: set operations, shuffling, conversion to and from text,
 * and its fixed-size binary form. Numbers sit in positions starting from 1, with a separate count,
 * and several tests check the order as well as the content because some operations sort and others
 * keep the order. The random tests use one shared generator, so each seeds it before drawing.
 */
#include <QBuffer>
#include <QTest>

#include <algorithm>

#include "aiutimodello.h"
#include "base/binario.h"
#include "model/casuale.h"
#include "model/combinazione.h"

using namespace Qt::StringLiterals;

class TstCombinazione : public QObject {
    Q_OBJECT
private slots:
    void operazioniInsiemistiche() {
        TCombinazione c = Da({9, 3});
        // Adding sorts the whole combination and drops duplicates: 9 3 with 5 3 1 becomes 1 3 5 9.
        c.Aggiungi({5, 3, 1});
        QCOMPARE(Elenco(c), (QList<int>{1, 3, 5, 9}));
        c.Aggiungi(5);
        QCOMPARE(Elenco(c), (QList<int>{1, 3, 5, 9}));

        // Togli keeps the order of the rest and clears the freed position.
        TCombinazione d = Da({8, 2, 6, 4});
        // 7 is not present and is simply ignored.
        d.Togli({2, 7});
        QCOMPARE(Elenco(d), (QList<int>{8, 6, 4}));
        QCOMPARE(d.Numeri[4], std::int16_t(0));
        TCombinazione uno = Da({12});
        uno.Togli(12);
        QCOMPARE(uno.NumeroDiNumeri, std::int16_t(0));
        QCOMPARE(uno.Numeri[1], std::int16_t(0));

        // Interseca keeps the current order; with an empty other nothing is left.
        TCombinazione e = Da({9, 1, 7, 3});
        // The order follows the combination being changed, not the argument: 9 stays before 3.
        e.Interseca(Da({3, 9, 4}));
        QCOMPARE(Elenco(e), (QList<int>{9, 3}));
        e.Interseca(TCombinazione());
        QCOMPARE(e.NumeroDiNumeri, std::int16_t(0));

        TCombinazione u = Da({7, 2});
        // Union also sorts, and 2, held by both, appears once.
        u.Unisci(Da({5, 2, 1}));
        QCOMPARE(Elenco(u), (QList<int>{1, 2, 5, 7}));

        QVERIFY(u.Contiene(5));
        QVERIFY(!u.Contiene(6));
        // Zero is what unused positions contain, so it must not be taken for a member.
        QVERIFY(!TCombinazione(0).Contiene(0));
    }

    // The difference is symmetric and sorted: numbers held by just one of the two remain. In the
    // first row 4 and 9 are shared and disappear, 1 and 6 come from a, and 2 comes from b.
    void differenza_data() {
        QTest::addColumn<QList<int>>("a");
        QTest::addColumn<QList<int>>("b");
        QTest::addColumn<QList<int>>("atteso");
        QTest::newRow("generale") << QList<int>{9, 1, 4, 6} << QList<int>{4, 2, 9} << QList<int>{1, 2, 6};
        QTest::newRow("uguali") << QList<int>{3, 5} << QList<int>{5, 3} << QList<int>{};
        QTest::newRow("altra vuota ordina") << QList<int>{8, 2, 5} << QList<int>{} << QList<int>{2, 5, 8};
        QTest::newRow("se stessa vuota") << QList<int>{} << QList<int>{11, 7} << QList<int>{7, 11};
    }
    void differenza() {
        QFETCH(QList<int>, a);
        QFETCH(QList<int>, b);
        QFETCH(QList<int>, atteso);
        TCombinazione ca = Da(a);
        ca.Differenza(Da(b));
        QCOMPARE(Elenco(ca), atteso);
    }

    void mescolaFissa() {
        // Worked by hand: x = 5.6 + 14 i, p = 1 + trunc(x * x) mod 10.
        TCombinazione c = Da({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        // Position i, from 1 to 10, is swapped with position p. For i = 1, x = 19.6 and x * x =
        // 384.16, so p = 5 and the 5 moves to the front. For i = 2, x * x = 1128.96 gives p = 9.
        // For i = 9 and 10, p equals i and nothing moves.
        c.Mescola(false);
        QCOMPARE(Elenco(c), (QList<int>{5, 9, 7, 1, 3, 2, 6, 10, 4, 8}));
        TCombinazione d = Da({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        // A second run gives the same order, so the fixed shuffle keeps no state between calls.
        d.Mescola(false);
        QCOMPARE(Elenco(d), Elenco(c));

        TCombinazione vuota;
        // With no numbers there is nothing to take a remainder by, so both modes must leave the
        // combination empty.
        vuota.Mescola(false);
        vuota.Mescola(true);
        QCOMPARE(vuota.NumeroDiNumeri, std::int16_t(0));
    }

    void mescolaCasualeRipetibileDalSeme() {
        const TCombinazione base =
            Da({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
        GeneratoreCasuale().Inizializza(42);
        TCombinazione a = base;
        a.Mescola(true);
        // The first shuffle has advanced the shared generator, so without seeding it again the
        // second would differ.
        GeneratoreCasuale().Inizializza(42);
        TCombinazione b = base;
        b.Mescola(true);
        QCOMPARE(Elenco(a), Elenco(b));
        QVERIFY(Elenco(a) != Elenco(base));
        // `base` is in ascending order, so the sorted result equals it only if no number was lost
        // or repeated.
        QList<int> ordinati = Elenco(a);
        std::sort(ordinati.begin(), ordinati.end());
        QCOMPARE(ordinati, Elenco(base));
    }

    void generatoreNelLimite() {
        GeneratoreCasuale().Inizializza(7);
        QList<int> visti(6, 0);
        for (int i = 0; i < 6000; ++i) {
            const int v = GeneratoreCasuale().Intero(6);
            QVERIFY(v >= 0 && v < 6);
            ++visti[v];
        }
        // Each value is expected 1000 times in 6000 draws with a standard deviation of about 29,
        // so a margin of 200 is wide. The seed is fixed, so the outcome does not vary between
        // runs.
        for (const int n : visti)
            QVERIFY2(n > 800 && n < 1200, "Intero(6) is far from uniform");
        // A limit of zero leaves no valid value, and the generator answers 0.
        QCOMPARE(GeneratoreCasuale().Intero(0), 0);
    }

    // ToString writes the bare numbers, while Testo replaces codes such as 91, 92 and 95 with R1,
    // R2 and E. Alignment puts a blank before one-digit numbers but does not pad the single letter
    // E.
    void testi_data() {
        QTest::addColumn<QList<int>>("numeri");
        QTest::addColumn<QString>("toString");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("allineato");
        QTest::newRow("vuota") << QList<int>{} << QString() << QString() << QString();
        QTest::newRow("5 e 12") << QList<int>{5, 12} << u"5 12"_s << u"5 12"_s << u" 5 12"_s;
        QTest::newRow("codici") << QList<int>{91} << u"91"_s << u"R1"_s << u"R1"_s;
        QTest::newRow("codici 2") << QList<int>{3, 92, 95} << u"3 92 95"_s << u"3 R2 E"_s << u" 3 R2 E"_s;
    }
    void testi() {
        QFETCH(QList<int>, numeri);
        const TCombinazione c = Da(numeri);
        QTEST(c.ToString(), "toString");
        QTEST(c.Testo(false), "testo");
        QTEST(c.Testo(true), "allineato");
    }

    void daTesto() {
        const TCombinazione c = Da({4, 11, 1, 20, 9});
        // Both layouts must read back to the same numbers in the same unsorted order, whatever
        // blanks surround them.
        for (const bool allinea : {false, true}) {
            TCombinazione letta(3);
            QVERIFY(letta.DaTesto(u"  "_s + c.Testo(allinea) + u" "_s));
            QCOMPARE(Elenco(letta), Elenco(c));
        }
        TCombinazione vuota(5);
        // Blank text is valid and empties the combination, replacing what it held.
        QVERIFY(vuota.DaTesto(u"   "_s));
        QCOMPARE(vuota.NumeroDiNumeri, std::int16_t(0));

        TCombinazione errata;
        // Reading stops at the first word that is not a number: the 3 before it stays and the 5
        // after it is not read. Text containing codes therefore cannot be read back.
        QVERIFY(!errata.DaTesto(u"3 R1 5"_s));
        QCOMPARE(Elenco(errata), QList<int>{3});
    }

    void numeroCombinazioni_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<qint64>("atteso");
        QTest::newRow("20,10") << 20 << 10 << qint64(184756);
        QTest::newRow("10,10") << 10 << 10 << qint64(1);
        QTest::newRow("26,10") << 26 << 10 << qint64(5311735);
        QTest::newRow("14,10") << 14 << 10 << qint64(1001);
        // Ten numbers cannot be chosen from nine, so the result is 0 and not an error.
        QTest::newRow("9,10") << 9 << 10 << qint64(0);
    }
    void numeroCombinazioni() {
        QFETCH(int, n);
        QFETCH(int, k);
        QTEST(qint64(NumeroCombinazioni(n, k)), "atteso");
    }

    // The size does not depend on the count: 2 bytes for the count plus 100 positions of 2 bytes
    // make 202.
    void fileDi202Byte() {
        // Count 3, then positions 1..100: 5, 12, -1 and 97 zeros; all 16-bit little-endian.
        const QByteArray atteso = QByteArray::fromHex("0300"
                                                      "0500"
                                                      "0c00"
                                                      "ffff") +
                                  QByteArray(194, '\0');
        QCOMPARE(atteso.size(), TCombinazione::DimensioneFile);

        const TCombinazione c = Da({5, 12, -1});
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TScrittoreBinario w(&buffer);
        c.Salva(w);
        QVERIFY(w.Ok());
        QCOMPARE(buffer.data(), atteso);

        QByteArray dati = atteso;
        QBuffer lettura(&dati);
        lettura.open(QIODevice::ReadOnly);
        TLettoreBinario r(&lettura);
        TCombinazione letta(7);
        QVERIFY(letta.Carica(r));
        QCOMPARE(Elenco(letta), (QList<int>{5, 12, -1}));
        // The unused positions are consumed too, so a following record would start at the right
        // byte.
        QCOMPARE(lettura.pos(), qint64(202));
    }

    // The bytes 2c01 are a count of 300, cut to the capacity of 100, and fbff is -5, raised to 0.
    // The short row declares two numbers but holds only one, and its count stays 2.
    void fileNonValido_data() {
        QTest::addColumn<QByteArray>("dati");
        QTest::addColumn<int>("conteggio");
        QTest::newRow("corto") << QByteArray::fromHex("02000100") << 2;
        QTest::newRow("conteggio enorme") << (QByteArray::fromHex("2c01") + QByteArray(200, '\x01')) << 100;
        QTest::newRow("conteggio negativo") << (QByteArray::fromHex("fbff") + QByteArray(200, '\0')) << 0;
    }
    void fileNonValido() {
        QFETCH(QByteArray, dati);
        QBuffer buffer(&dati);
        buffer.open(QIODevice::ReadOnly);
        TLettoreBinario r(&buffer);
        TCombinazione c;
        // The load reports failure even when the count has been brought back into range.
        QVERIFY(!c.Carica(r));
        QTEST(int(c.NumeroDiNumeri), "conteggio");
        c.Ordina(); // the count stays within the array
        QVERIFY(c.NumeroDiNumeri <= TCombinazione::Capacita);
    }
};

QTEST_GUILESS_MAIN(TstCombinazione)
#include "tst_combinazione.moc"
