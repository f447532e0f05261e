/*
 * Checks a grid whose cells can be marked by clicking: when a click marks, what colours a marked
 * cell gets, and how the view follows the keyboard. Marks and clicks are reported apart, so the
 * tests count OnChange and OnClick separately.
 */
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "aiutiui.h"
#include "ui/controlli/selgrid.h"

class TstSelGrid : public QObject {
    Q_OBJECT
private slots:
    void clicSegnaLaCella() {
        TSelGrid g;
        g.SetColCount(4);
        g.SetRowCount(3);
        g.AdattaDimensioni();
        g.show();
        QSignalSpy cambi(&g, &TSelGrid::OnChange);
        QSignalSpy clic(&g, &TSelGrid::OnClick);
        Clicca(g, 1, 2); // without AutomaticSelect nothing is marked, the click still counts
        QVERIFY(!g.Selezionata(1, 2));
        QCOMPARE(clic.count(), 1);

        g.SetAutomaticSelect(true);
        Clicca(g, 1, 2);
        QVERIFY(g.Selezionata(1, 2));
        Clicca(g, 1, 2);
        QVERIFY(!g.Selezionata(1, 2));
        // One change for marking and one for unmarking; the click made before AutomaticSelect was
        // set changed nothing.
        QCOMPARE(cambi.count(), 2);
        // Other buttons reach neither the marks nor the grid's own handling.
        Clicca(g, 3, 0, Qt::RightButton);
        QVERIFY(!g.Selezionata(3, 0));
        // Three left clicks so far; the right one is not counted and leaves the current cell at
        // (1, 2).
        QCOMPARE(clic.count(), 3);
        QCOMPARE(QPoint(g.Col(), g.Row()), QPoint(1, 2));

        g.SoloSelezionabili = true;
        g.ImpostaSelezionabile(0, 0, true);
        // Only (0, 0) has been made selectable, so this click marks nothing and the next one
        // brings the single new change.
        Clicca(g, 0, 1);
        Clicca(g, 0, 0);
        QVERIFY(!g.Selezionata(0, 1));
        QVERIFY(g.Selezionata(0, 0));
        QCOMPARE(cambi.count(), 3);
    }

    void coloriETesto() {
        TSelGrid g;
        g.SetColCount(3);
        g.SetRowCount(2);
        g.SetDefaultColWidth(30);
        g.AdattaDimensioni();
        g.SetSelColor(Qt::yellow);
        g.SetCells(0, 0, QStringLiteral("12"));
        g.ImpostaSelezionata(1, 0, true);
        g.show();
        const QImage img = Immagine(g);
        // The marked cell has no text, so the selection colour must be the only colour in it.
        QCOMPARE(Colori(img, g.CellRect(1, 0)), QList<QRgb>{qRgb(255, 255, 0)});
        QVERIFY(HaTinta(img, g.CellRect(0, 0), Qt::black));
        QCOMPARE(Colori(img, g.CellRect(2, 1)), QList<QRgb>{qRgb(255, 255, 255)});
    }

    void scorrimentoConLaTastiera() {
        TSelGrid g;
        g.SetColCount(2);
        g.SetRowCount(20);
        g.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        g.resize(80, 10 * 16 + 4);
        g.show();
        QSignalSpy celle(&g, &TSelGrid::OnSelectCell);
        QTest::keyClick(&g, Qt::Key_PageDown);
        QTest::keyClick(&g, Qt::Key_PageDown);
        QTest::keyClick(&g, Qt::Key_PageDown);
        // The last row is 19, and paging stops there instead of running past it.
        QCOMPARE(g.Row(), 19);
        QVERIFY(g.TopRow() > 0);
        QVERIFY(!g.CellRect(0, 19).isEmpty());
        QCOMPARE(g.CellRect(0, 19).bottom() < g.viewport()->height(), true);
        // A cell scrolled out of view has an empty rectangle.
        QVERIFY(g.CellRect(0, 0).isEmpty());
        // The scroll bar counts rows, not pixels: its value is the index of the top row.
        QCOMPARE(g.verticalScrollBar()->value(), g.TopRow());
        QCOMPARE(celle.last(), (QVariantList{0, 19}));
    }
};

QTEST_MAIN(TstSelGrid)
#include "tst_selgrid.moc"
