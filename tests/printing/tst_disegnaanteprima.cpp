#include <QImage>
#include <QPainter>
#include <QTest>

#include "model/combinazione.h"
#include "model/cruciverba.h"
#include "printing/disegnaanteprima.h"

namespace {

const QRgb Sfondo = qRgb(0, 255, 255);

TCruciverba Griglia(int larghezza, int altezza,
                    std::uint8_t utilizzo = TCruciverba::UsaRighe | TCruciverba::UsaColonne) {
    TCruciverba c;
    c.UtilizzoCombinazioni = utilizzo;
    c.SetLarghezza(larghezza);
    c.SetAltezza(altezza);
    c.Esplora();
    return c;
}

QImage Disegna(const TCruciverba& c, const TOpzioniAnteprima& o, QSize dimensione) {
    QImage img(dimensione, QImage::Format_RGB32);
    img.fill(Sfondo);
    QPainter p(&img);
    DisegnaAnteprima(p, c, o);
    p.end();
    return img;
}

// The middle of cell (x, y), both from 0, of an unstaggered picture.
QPoint Mezzo(const TGeometriaAnteprima& g, int x, int y) {
    return {g.OX + x * g.Lato + g.Lato / 2, g.OY + y * g.Lato + g.Lato / 2};
}

} // namespace

class TstDisegnaAnteprima : public QObject {
    Q_OBJECT
private slots:
    void geometria_data() {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("lato");
        QTest::addColumn<QPoint>("origine");
        // 31 pixels a cell by height, more by width: the odd size goes down to 30.
        QTest::newRow("dispari") << QRect(0, 0, 400, 310) << 30 << QPoint(50, 5);
        QTest::newRow("spostato") << QRect(20, 40, 101, 205) << 10 << QPoint(20, 92);
    }
    void geometria() {
        QFETCH(QRect, rect);
        QFETCH(int, lato);
        QFETCH(QPoint, origine);
        const TCruciverba c = Griglia(10, 10);
        const TGeometriaAnteprima g = GeometriaAnteprima(c, rect);
        QCOMPARE(g.Colonne, 10);
        QCOMPARE(g.Righe, 10);
        QCOMPARE(g.Lato, lato);
        QCOMPARE(QPoint(g.OX, g.OY), origine);

        TOpzioniAnteprima o;
        o.Rect = rect;
        const QImage img = Disegna(c, o, QSize(rect.right() + 10, rect.bottom() + 10));
        // The frame is black; the lines between cells grey; the cells white.
        QCOMPARE(img.pixel(g.OX, g.OY + lato / 2), qRgb(0, 0, 0));
        QCOMPARE(img.pixel(g.OX + 10 * lato, g.OY + lato / 2), qRgb(0, 0, 0));
        QCOMPARE(img.pixel(g.OX + lato, g.OY + lato / 2), qRgb(128, 128, 128));
        QCOMPARE(img.pixel(Mezzo(g, 4, 4)), qRgb(255, 255, 255));
        QCOMPARE(img.pixel(g.OX - 1, g.OY + lato / 2), Sfondo);
        QCOMPARE(img.pixel(g.OX + 10 * lato + 1, g.OY + lato / 2), Sfondo);
    }

    // A first column of black cells that are not drawn: the picture still starts at the origin
    // computed for the nine columns left.
    void primaColonnaNera() {
        TCruciverba c = Griglia(10, 10);
        c.ProprietaSchema.DisegnaCaselleNere = false;
        for (int y = 1; y <= 10; ++y)
            c.Caselle(1, y).Tipo = TCasella::Nera;
        c.Esplora();
        const QRect rect(0, 0, 200, 200);
        const TGeometriaAnteprima g = GeometriaAnteprima(c, rect);
        QCOMPARE(g.Colonne, 9);
        QCOMPARE(g.Lato, 20);
        QCOMPARE(g.OX, 10 - 20); // cell x = 1 lands at 10
        TOpzioniAnteprima o;
        o.Rect = rect;
        const QImage img = Disegna(c, o, QSize(220, 220));
        const int y = g.OY + 30;
        QCOMPARE(img.pixel(9, y), Sfondo);
        QCOMPARE(img.pixel(10, y), qRgb(128, 128, 128));
        QCOMPARE(img.pixel(20, y), qRgb(255, 255, 255));
        QCOMPARE(img.pixel(190, y), qRgb(128, 128, 128));
        QCOMPARE(img.pixel(191, y), Sfondo);
    }

    void diagonaliPrincipali_data() {
        QTest::addColumn<bool>("stampa");
        QTest::addColumn<bool>("colori");
        QTest::addColumn<bool>("evidenza");
        QTest::addColumn<QRgb>("diagonale");
        QTest::newRow("stampa") << true << false << true << qRgb(128, 128, 128);
        QTest::newRow("stampa a colori") << true << true << true << qRgb(0, 255, 0);
        QTest::newRow("schermo") << false << true << true << qRgb(255, 255, 255);
        QTest::newRow("senza evidenza") << true << true << false << qRgb(255, 255, 255);
    }
    void diagonaliPrincipali() {
        QFETCH(bool, stampa);
        QFETCH(bool, colori);
        QFETCH(bool, evidenza);
        QFETCH(QRgb, diagonale);
        const TCruciverba c = Griglia(10, 10, TCruciverba::UsaRighe | TCruciverba::UsaDiagonaliPrincipali);
        TOpzioniAnteprima o;
        o.Rect = QRect(0, 0, 300, 300);
        o.Stampa = stampa;
        o.AColori = colori;
        o.EvidenzaDiagonali = evidenza;
        const QImage img = Disegna(c, o, QSize(300, 300));
        const TGeometriaAnteprima g = GeometriaAnteprima(c, o.Rect);
        QCOMPARE(img.pixel(Mezzo(g, 0, 0)), diagonale);
        QCOMPARE(img.pixel(Mezzo(g, 9, 0)), diagonale);
        QCOMPARE(img.pixel(Mezzo(g, 3, 6)), diagonale);
        QCOMPARE(img.pixel(Mezzo(g, 1, 0)), qRgb(255, 255, 255));
        // Printed lines are black, screen lines grey.
        QCOMPARE(img.pixel(g.OX + g.Lato, g.OY + g.Lato / 2), stampa ? qRgb(0, 0, 0) : qRgb(128, 128, 128));
    }

    void vincentiENumeri() {
        TCruciverba c = Griglia(10, 10);
        c.Caselle(2, 1).Numero = 7;
        c.Caselle(3, 1).Numero = 8;
        TCombinazione vincente;
        vincente.Aggiungi({7, 20});
        TOpzioniAnteprima o;
        o.Rect = QRect(0, 0, 400, 400);
        o.CombVin = &vincente;
        o.Numeri = true;
        const QImage img = Disegna(c, o, QSize(400, 400));
        const TGeometriaAnteprima g = GeometriaAnteprima(c, o.Rect);
        QCOMPARE(img.pixel(g.OX + g.Lato + 2, g.OY + 2), qRgb(255, 0, 0));
        QCOMPARE(img.pixel(g.OX + 2 * g.Lato + 2, g.OY + 2), qRgb(255, 255, 255));
        // The number is written inside its cell: dark pixels near the middle.
        bool scritto = false;
        const QRect cella(g.OX + 2 * g.Lato + 1, g.OY + 1, g.Lato - 1, g.Lato - 1);
        for (int y = cella.top(); y <= cella.bottom(); ++y)
            for (int x = cella.left(); x <= cella.right(); ++x)
                scritto = scritto || qGray(img.pixel(x, y)) < 100;
        QVERIFY(scritto);
        QCOMPARE(img.pixel(Mezzo(g, 5, 5)), qRgb(255, 255, 255)); // empty cells show nothing
    }

    // The secondary diagonals are ruled across the cells once cells are larger than 15 pixels.
    void diagonaliSecondarie() {
        const TCruciverba c = Griglia(12, 12, TCruciverba::UsaRighe | TCruciverba::UsaDiagonaliSecondarie);
        QVERIFY(c.Combinazioni.Count() > 12);
        TOpzioniAnteprima o;
        o.Rect = QRect(0, 0, 240, 240);
        const QImage img = Disegna(c, o, QSize(240, 240));
        const TGeometriaAnteprima g = GeometriaAnteprima(c, o.Rect);
        QCOMPARE(g.Lato, 20);
        // The line from (1, 2) down-right passes through the middle of cell (1, 2), 0-based (0, 1).
        QCOMPARE(img.pixel(Mezzo(g, 0, 1)), qRgb(0, 0, 0));
        QCOMPARE(img.pixel(Mezzo(g, 0, 0)), qRgb(255, 255, 255)); // main diagonal: not ruled
        o.Rect = QRect(0, 0, 180, 180);                           // 14-pixel cells: no lines
        const QImage piccola = Disegna(c, o, QSize(180, 180));
        QCOMPARE(piccola.pixel(Mezzo(GeometriaAnteprima(c, o.Rect), 0, 1)), qRgb(255, 255, 255));
    }

    void ruotata() {
        TCruciverba c = Griglia(12, 10);
        c.Caselle(1, 1).Tipo = TCasella::Nera;
        TOpzioniAnteprima o;
        o.Rect = QRect(0, 0, 200, 240);
        o.Orizzontale = false;
        const QImage img = Disegna(c, o, QSize(200, 240));
        // Ten columns by twelve rows of 20 pixels; the top-left cell goes to the top-right corner.
        QCOMPARE(img.pixel(200 - 10, 10), qRgb(0, 0, 0));
        QCOMPARE(img.pixel(10, 10), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(TstDisegnaAnteprima)
#include "tst_disegnaanteprima.moc"
