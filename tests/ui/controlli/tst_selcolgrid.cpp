#include <QPainter>
#include <QTest>

#include "aiutiui.h"
#include "ui/controlli/selcolgrid.h"

namespace {

// The rightmost and leftmost columns of dark (text) pixels inside a rectangle; -1 when none.
std::pair<int, int> Inchiostro(const QImage& img, const QRect& r) {
    int sinistra = -1;
    int destra = -1;
    for (int x = r.left(); x <= r.right(); ++x)
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                if (sinistra < 0)
                    sinistra = x;
                destra = x;
            }
    return {sinistra, destra};
}

} // namespace

class TstSelColGrid : public QObject {
    Q_OBJECT
private slots:
    void allineamentiETaglio() {
        TSelColGrid g;
        g.SetColCount(3);
        g.SetRowCount(2);
        g.SetDefaultColWidth(40);
        g.SetDefaultRowHeight(18);
        g.AdattaDimensioni();
        TSelColGrid::TAllineamenti a{};
        a[0] = TSelColGrid::Sinistra;
        a[1] = TSelColGrid::Destra;
        a[2] = TSelColGrid::Centrato;
        g.ImpostaAllineamenti(a);
        for (int c = 0; c < 3; ++c)
            g.SetCells(c, 0, QStringLiteral("12"));
        g.SetCells(0, 1, QStringLiteral("1234567890123"));
        g.show();
        const QImage img = Immagine(g);
        const QFontMetrics fm(g.font());
        const int larghezza = fm.horizontalAdvance(QStringLiteral("12"));

        const QRect sinistra = g.CellRect(0, 0);
        const QRect destra = g.CellRect(1, 0);
        const QRect centro = g.CellRect(2, 0);
        // The ink lies inside the text's advance, so it starts and ends within these bounds.
        auto [s0, d0] = Inchiostro(img, sinistra);
        QVERIFY(s0 >= sinistra.left() + 2 && d0 < sinistra.left() + 2 + larghezza);
        auto [s1, d1] = Inchiostro(img, destra);
        const int fineTesto = destra.left() + destra.width() - 2; // 2 pixels from the right edge
        QVERIFY(d1 < fineTesto && d1 >= fineTesto - 3);
        QVERIFY(s1 >= fineTesto - larghezza);
        auto [s2, d2] = Inchiostro(img, centro);
        QVERIFY(std::abs((s2 - centro.left()) - (centro.right() - d2)) <= 2);

        // A text wider than its cell is cut from the right: what is left fits in the cell and
        // starts with the first characters.
        const QRect lunga = g.CellRect(0, 1);
        auto [s3, d3] = Inchiostro(img, lunga);
        QVERIFY(s3 >= lunga.left() + 2 && s3 <= lunga.left() + 4);
        QVERIFY(d3 <= lunga.right());
        QCOMPARE(Inchiostro(img, g.CellRect(1, 1)).first, -1);
    }

    void evidenziateSelezionateEFisse() {
        TSelColGrid g;
        QFont f = g.font();
        f.setPixelSize(16);
        f.setBold(true);
        g.setFont(f);
        g.SetColCount(2);
        g.SetRowCount(45);
        g.SetFixedRows(1);
        g.SetDefaultColWidth(30);
        g.SetColoreFisso(Qt::blue);
        g.SetSelColor(Qt::yellow);
        g.resize(80, 50 * 16);
        g.SetDefaultRowHeight(16);
        TMarcheCelle evidenziate{};
        evidenziate[0][1] = true;
        evidenziate[0][41] = true; // past row 40 marks are not shown
        g.ImpostaEvidenziate(evidenziate);
        g.ImpostaSelezionata(1, 1, true);
        g.ImpostaSelezionata(1, 41, true);
        for (int r : {1, 41})
            g.SetCells(0, r, QStringLiteral("88"));
        // The owner's painting comes after the grid's own: it can draw over the cell.
        QList<QPoint> disegnate;
        connect(&g, &TSelColGrid::OnDrawCell, this,
                [&disegnate](QPainter* p, int col, int row, const QRect& r) {
                    disegnate << QPoint(col, row);
                    if (col == 0 && row == 2)
                        p->fillRect(r, Qt::green);
                });
        g.show();
        const QImage img = Immagine(g);
        QVERIFY(disegnate.contains(QPoint(1, 41)));
        QCOMPARE(Colori(img, g.CellRect(0, 2)), QList<QRgb>{qRgb(0, 255, 0)});
        QCOMPARE(Colori(img, g.CellRect(1, 0)), QList<QRgb>{qRgb(0, 0, 255)});
        QCOMPARE(Colori(img, g.CellRect(1, 1)), QList<QRgb>{qRgb(255, 255, 0)});
        QCOMPARE(Colori(img, g.CellRect(1, 41)), QList<QRgb>{qRgb(255, 255, 255)});
        QVERIFY(HaTinta(img, g.CellRect(0, 1), Qt::red));
        QVERIFY(!HaTinta(img, g.CellRect(0, 41), Qt::red));
        QVERIFY(HaTinta(img, g.CellRect(0, 41), Qt::black));
    }
};

QTEST_MAIN(TstSelColGrid)
#include "tst_selcolgrid.moc"
