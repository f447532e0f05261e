/*
 * Checks the statistics kept for the 20 numbers over an archive of draws, and the sorting of the
 * event table that holds them. The analysis skips invalid draws; a valid one either counts as an
 * occurrence of a number or lengthens its current absence. The sorting test feeds a four-event
 * table directly, without an archive.
 */
#include <QTest>

#include "archive/gestore20numeri.h"

namespace {
TEstrazione Estrazione(std::array<std::uint8_t, 10> numeri) {
    TEstrazione e;
    e.Comb = numeri;
    return e;
}
} // namespace

class TstGestore20Numeri : public QObject {
    Q_OBJECT
private slots:
    void treEstrazioni() {
        TArchivio archivio(TArchivio::Vuoto{});
        // 5 only in the first draw, 1..4 in every draw, 20 never, 11 in the first and third.
        archivio.Estrazioni = {Estrazione({1, 2, 3, 4, 5, 6, 7, 8, 9, 11}),
                               Estrazione({1, 2, 3, 4, 6, 7, 8, 9, 10, 12}),
                               Estrazione({1, 2, 3, 4, 6, 7, 8, 9, 10, 11})};
        TGestore20Numeri g(archivio);
        g.AnalizzaArchivio();
        const TGestoreEventi& ev = g.GestoreEventi;
        QCOMPARE(ev.NumeroDiEventi, 3);

        // Events are zero-based and, before a sort, sit at the index equal to their code: number 5
        // is entry 4.
        const TEvento& cinque = ev.Eventi[4];
        QCOMPARE(cinque.Codice, 4);
        QCOMPARE(cinque.Uscite, 1);
        QCOMPARE(cinque.SettimaneDiAssenza, 2);
        // The two draws since number 5 came out are still an open absence; the maximum takes in
        // just the absences closed by a later occurrence.
        QCOMPARE(cinque.MassimaAssenza, 0);
        // Frequenza is draws per occurrence, here 3 / 1 = 3. IC is the current absence divided by
        // that, 2 / 3, which has no exact double and so is compared with a tolerance.
        QCOMPARE(cinque.Frequenza(3), 3.0);
        QVERIFY(qAbs(cinque.IC(3) - 2.0 / 3.0) < 1e-12);

        const TEvento& venti = ev.Eventi[19];
        QCOMPARE(venti.Uscite, 0);
        QCOMPARE(venti.SettimaneDiAssenza, 3);
        QCOMPARE(venti.MassimaAssenza, 0);
        // With zero occurrences there is no draws-per-occurrence ratio to take, so both Frequenza
        // and IC are expected to be 0.
        QCOMPARE(venti.Frequenza(3), 0.0);
        QCOMPARE(venti.IC(3), 0.0);

        const TEvento& uno = ev.Eventi[0];
        QCOMPARE(uno.SettimaneDiAssenza, 0);
        QCOMPARE(uno.MassimaAssenza, 0);
        QCOMPARE(uno.Frequenza(3), 1.0);
        QCOMPARE(uno.IC(3), 0.0);

        const TEvento& undici = ev.Eventi[10];
        QCOMPARE(undici.Uscite, 2);
        QCOMPARE(undici.MassimaAssenza, 1); // the absence of the second draw ended in the third
        QCOMPARE(undici.SettimaneDiAssenza, 0);
    }

    void estrazioniNonValideSonoSaltate() {
        TArchivio archivio(TArchivio::Vuoto{});
        // One of these four draws counts. The others are a default draw whose numbers are all
        // zero, one with 1 twice, and one holding 0 and 21.
        archivio.Estrazioni = {TEstrazione(), Estrazione({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                               Estrazione({1, 1, 3, 4, 5, 6, 7, 8, 9, 10}),
                               Estrazione({0, 2, 3, 4, 5, 6, 7, 8, 9, 21})};
        TGestore20Numeri g(archivio);
        g.AnalizzaArchivio();
        QCOMPARE(g.GestoreEventi.NumeroDiEventi, 1);
        QCOMPARE(g.GestoreEventi.Eventi[0].Uscite, 1);
        // Number 20 is missing from the one valid draw, so its absence is 1 and not 4.
        QCOMPARE(g.GestoreEventi.Eventi[19].SettimaneDiAssenza, 1);
    }

    void archivioVuoto() {
        TArchivio archivio(TArchivio::Vuoto{});
        TGestore20Numeri g(archivio);
        g.AnalizzaArchivio();
        QCOMPARE(g.GestoreEventi.NumeroDiEventi, 0);
        for (const TEvento& e : g.GestoreEventi.Eventi)
            QVERIFY(e.Uscite == 0 && e.SettimaneDiAssenza == 0 && e.MassimaAssenza == 0);
    }

    void ordinamenti_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("crescente");
        QTest::addColumn<QList<int>>("codici");
        QTest::newRow("uscite decrescenti") << 1 << false << QList<int>{2, 1, 0, 3};
        QTest::newRow("uscite crescenti") << 1 << true << QList<int>{3, 0, 1, 2};
        // The current absences are 4, 2, 1 and 0 for events 3, 0, 1 and 2.
        QTest::newRow("assenza decrescente") << 2 << false << QList<int>{3, 0, 1, 2};
        // No absence here was closed by a later occurrence, so the maximum is 0 for all four
        // events. The tie leaves the codes ascending even though the sort is descending.
        QTest::newRow("massima assenza") << 3 << false << QList<int>{0, 1, 2, 3};
        QTest::newRow("codice crescente") << 0 << true << QList<int>{0, 1, 2, 3};
        // IC is 2 / (4 / 2) = 1 for event 0 and 1 / (4 / 3) = 0.75 for event 1. Event 2 has no
        // absence and event 3 no occurrence, so both are 0 and stay in code order.
        QTest::newRow("IC decrescente") << 4 << false << QList<int>{0, 1, 2, 3};
    }
    void ordinamenti() {
        QFETCH(int, tipo);
        QFETCH(bool, crescente);
        QFETCH(QList<int>, codici);
        TGestoreEventi g(4);
        // Event 2 occurs in all four draws, event 1 in three, event 0 in the first two, event 3 never.
        const std::int32_t d1[] = {0, 1, 2}, d2[] = {0, 1, 2}, d3[] = {1, 2}, d4[] = {2};
        g.AggiornaEvento(d1);
        g.AggiornaEvento(d2);
        g.AggiornaEvento(d3);
        g.AggiornaEvento(d4);
        g.TipoOrdinamento = tipo;
        g.Crescente = crescente;
        // Sort takes its key and direction from the two fields, so they have to be set before the
        // call.
        g.Sort();
        QList<int> ottenuti;
        for (const TEvento& e : g.Eventi)
            ottenuti << e.Codice;
        QCOMPARE(ottenuti, codici);
    }
};

QTEST_GUILESS_MAIN(TstGestore20Numeri)
#include "tst_gestore20numeri.moc"
