/*
 * Drives a board of numbers with simulated clicks, drags and keys, and checks which numbers end up
 * picked, how often OnChange fires and how the cells are painted. Tavola20 gives the tests the
 * same 5 x 4 layout, Cella turns a number into its cell, and Scelti flattens the selection into a
 * list that can be compared. The spy on OnChange is created after the layout, so its count covers
 * only what the test itself does.
 */
#include <QSignalSpy>
#include <QTest>

#include "aiutiui.h"
#include "ui/controlli/graphnumselector.h"

namespace {

// The 5 x 4 board of the insertion and generation dialogs, showing 1..20.
void Tavola20(TGraphNumSelector& g) {
    g.SetColCount(5);
    g.SetRowCount(4);
}

// Board cell of a number.
QPoint Cella(const TGraphNumSelector& g, int n) {
    // Numbers run from 1 along the rows, so n - 1 is split by the column count: with 5 columns, 7
    // gives column 6 % 5 = 1 and row 6 / 5 = 1.
    return {(n - 1) % g.ColCount(), (n - 1) / g.ColCount()};
}

void Clicca(TGraphNumSelector& g, int n) {
    const QPoint c = Cella(g, n);
    ::Clicca(g, c.x(), c.y());
}

QList<int> Scelti(const TGraphNumSelector& g) {
    QList<int> l;
    // Numeri is read from index 1 up to and including NumeroDiNumeri; an empty selection gives an
    // empty list.
    for (int i = 1; i <= g.NumeriSelezionati().NumeroDiNumeri; ++i)
        l << g.NumeriSelezionati().Numeri[static_cast<std::size_t>(i)];
    return l;
}

} // namespace

class TstGraphNumSelector : public QObject {
    Q_OBJECT
private slots:
    void dimensioni() {
        TGraphNumSelector g;
        QCOMPARE(g.size(), QSize(9 * 30 + 4, 10 * 24 + 4));
        Tavola20(g);
        // Changing the column and row counts is enough to resize the control: 5 cells of 30 and 4
        // of 24, plus 4 pixels each way, give 154 x 100.
        QCOMPARE(g.size(), QSize(5 * 30 + 4, 4 * 24 + 4));
        // Cells are counted from 0, so (4, 3) is the last one: 3 * 5 + 4 + 1 = 20.
        QCOMPARE(g.Numero(4, 3), 20);
    }

    void clicScegliETogli_data() {
        QTest::addColumn<bool>("consentiDeselezione");
        QTest::addColumn<QList<int>>("dopoSecondoClic");
        QTest::newRow("deselezione") << true << QList<int>{};
        QTest::newRow("senza deselezione") << false << QList<int>{7};
    }
    void clicScegliETogli() {
        QFETCH(bool, consentiDeselezione);
        QFETCH(QList<int>, dopoSecondoClic);
        TGraphNumSelector g;
        Tavola20(g);
        g.ConsentiDeselezione = consentiDeselezione;
        g.show();
        QSignalSpy cambi(&g, &TGraphNumSelector::OnChange);
        Clicca(g, 7);
        QCOMPARE(Scelti(g), QList<int>{7});
        Clicca(g, 7);
        QCOMPARE(Scelti(g), dopoSecondoClic);
        // Both rows of the table expect two signals: the second click is reported even when
        // deselection is off and 7 stays picked.
        QCOMPARE(cambi.count(), 2);
        QCOMPARE(g.UltimoNumero(), 7);
    }

    void trascinamentoENumeriNonSelezionabili() {
        TGraphNumSelector g;
        Tavola20(g);
        TCombinazione selezionabili;
        for (int n = 1; n <= 20; ++n)
            if (n != 9)
                selezionabili.Aggiungi(static_cast<std::uint8_t>(n));
        g.ImpostaSelezionabili(selezionabili);
        g.show();
        QSignalSpy cambi(&g, &TGraphNumSelector::OnChange);
        const QPoint c3 = Cella(g, 3);
        Premi(g, c3.x(), c3.y());
        Muovi(g, Cella(g, 4).x(), Cella(g, 4).y(), Qt::LeftButton);
        Muovi(g, Cella(g, 5).x(), Cella(g, 5).y(), Qt::LeftButton);
        // Dragging back over a picked number leaves it picked.
        Muovi(g, Cella(g, 4).x(), Cella(g, 4).y(), Qt::LeftButton);
        Rilascia(g, Cella(g, 4).x(), Cella(g, 4).y());
        QCOMPARE(Scelti(g), (QList<int>{3, 4, 5}));
        // One change each for 3 (the press), 4 and 5 (the moves); going back to 4 adds none.
        QCOMPARE(cambi.count(), 3);
        // Hovering picks nothing; a number that may not be picked ignores the click.
        Muovi(g, Cella(g, 8).x(), Cella(g, 8).y(), Qt::NoButton);
        Clicca(g, 9);
        QCOMPARE(Scelti(g), (QList<int>{3, 4, 5}));
        QCOMPARE(cambi.count(), 3);
        QCOMPARE(g.UltimoNumero(), 5); // the last number a click or a drag accepted
    }

    void tastiera() {
        TGraphNumSelector g;
        Tavola20(g);
        QSignalSpy cambi(&g, &TGraphNumSelector::OnChange);
        // Enter picks the cursor's number and moves right, to the next row at the end of one.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(&g, Qt::Key_Right);
        // Four steps right put the cursor on column 4 of row 0, which is number 5.
        QTest::keyClick(&g, Qt::Key_Return);
        QCOMPARE(Scelti(g), QList<int>{5});
        QCOMPARE(QPoint(g.CursoreCol(), g.CursoreRiga()), QPoint(0, 1));
        QTest::keyClick(&g, Qt::Key_Down);
        QTest::keyClick(&g, Qt::Key_Down);
        QTest::keyClick(&g, Qt::Key_Down); // held on the last row
        QTest::keyClick(&g, Qt::Key_End);
        QTest::keyClick(&g, Qt::Key_Enter);
        QTest::keyClick(&g, Qt::Key_Enter); // on the last cell the cursor stays: 20 is unpicked
        QCOMPARE(QPoint(g.CursoreCol(), g.CursoreRiga()), QPoint(4, 3));
        QCOMPARE(Scelti(g), QList<int>{5});
        // The three changes are 5 picked, 20 picked and 20 unpicked.
        QCOMPARE(cambi.count(), 3);
    }

    void impostaSelezionatiEColori() {
        TGraphNumSelector g;
        Tavola20(g);
        g.show();
        QSignalSpy cambi(&g, &TGraphNumSelector::OnChange);
        TCombinazione c;
        c.Aggiungi({2, 11});
        g.ImpostaSelezionati(c);
        // Setting the whole selection from code is reported once, not once per number.
        QCOMPARE(cambi.count(), 1);
        TCombinazione letta;
        g.LeggiSelezionati(letta);
        QVERIFY(letta == c);

        const QImage img = Immagine(g);
        QVERIFY(HaTinta(img, g.CellRect(1, 0), Qt::red));
        QVERIFY(!HaTinta(img, g.CellRect(1, 0), Qt::black));
        QVERIFY(HaTinta(img, g.CellRect(2, 0), Qt::black));
        QVERIFY(!HaTinta(img, g.CellRect(2, 0), Qt::red));
        // Numbers above MaxNumeri are not written.
        g.SetMaxNumeri(10);
        // Cell (2, 3) stands for 3 * 5 + 2 + 1 = 18, which is above 10, so only the white
        // background is left.
        QCOMPARE(Colori(Immagine(g), g.CellRect(2, 3)), QList<QRgb>{qRgb(255, 255, 255)});
    }
};

QTEST_MAIN(TstGraphNumSelector)
#include "tst_graphnumselector.moc"
