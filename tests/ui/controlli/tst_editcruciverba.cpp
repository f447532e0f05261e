#include <QSignalSpy>
#include <QTest>

#include "aiutiui.h"
#include "model/cruciverba.h"
#include "ui/controlli/editcruciverba.h"

namespace {

TCruciverba Griglia(int larghezza, int altezza) {
    TCruciverba c;
    c.SetLarghezza(larghezza);
    c.SetAltezza(altezza);
    c.Esplora();
    return c;
}

int Tipo(const TCruciverba& c, int col, int row) {
    return c.Caselle(col + 1, row + 1).Tipo;
}

} // namespace

class TstEditCruciverba : public QObject {
    Q_OBJECT
private slots:
    void dimensioni_data() {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<int>("lato");
        QTest::addColumn<bool>("bordo");
        QTest::addColumn<QSize>("attesa");
        QTest::newRow("12x10 bordo") << 12 << 10 << 20 << true << QSize(256, 214);
        QTest::newRow("12x10 senza bordo") << 12 << 10 << 20 << false << QSize(252, 210);
        QTest::newRow("26x26") << 26 << 26 << 11 << true << QSize(316, 316);
    }
    void dimensioni() {
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(int, lato);
        QFETCH(bool, bordo);
        QFETCH(QSize, attesa);
        TCruciverba c = Griglia(larghezza, altezza);
        TEditCruciverba e;
        QCOMPARE(e.size(), QSize(6 * 19 + 4, 6 * 19 + 4)); // 6 x 6 cells of 18 before a grid is bound
        e.SetBordo(bordo);
        e.SetDefaultColWidth(lato);
        e.SetDefaultRowHeight(lato);
        e.SetCruciverba(&c);
        QCOMPARE(e.size(), attesa);
        QCOMPARE(e.ColCount(), larghezza);
        QCOMPARE(e.RowCount(), altezza);
    }

    // The control's own grid goes with the first binding; later bindings never free anything.
    void secondoCruciverbaNonDistruggeIlPrimo() {
        TCruciverba primo = Griglia(10, 10);
        TCruciverba secondo = Griglia(12, 11);
        TEditCruciverba e;
        QVERIFY(!e.CruciverbaDeallocato());
        e.SetCruciverba(&primo);
        QVERIFY(e.CruciverbaDeallocato());
        e.SetCruciverba(&secondo);
        QCOMPARE(e.Cruciverba(), &secondo);
        QCOMPARE(e.ColCount(), 12);
        primo.Caselle(1, 1).Numero = 5; // still alive
        QCOMPARE(primo.Caselle(1, 1).Numero, std::uint8_t(5));
    }

    void clicTrascinamentoInModoSchema() {
        TCruciverba c = Griglia(12, 10);
        TEditCruciverba e;
        e.SetCruciverba(&c);
        e.show();
        QSignalSpy cambi(&e, &TEditCruciverba::OnChange);

        // Dragging across a row of white cells blackens them all...
        Premi(e, 0, 0);
        Muovi(e, 1, 0, Qt::LeftButton);
        Muovi(e, 2, 0, Qt::LeftButton);
        for (int col = 0; col < 3; ++col)
            QCOMPARE(Tipo(c, col, 0), int(TCasella::Nera));
        QCOMPARE(cambi.count(), 3);
        // ...and dragging back over them leaves them black.
        Muovi(e, 1, 0, Qt::LeftButton);
        Muovi(e, 0, 0, Qt::LeftButton);
        Rilascia(e, 0, 0);
        QCOMPARE(Tipo(c, 0, 0), int(TCasella::Nera));
        QCOMPARE(Tipo(c, 1, 0), int(TCasella::Nera));
        QCOMPARE(cambi.count(), 3);
        // Moving without the button toggles nothing.
        Muovi(e, 5, 5, Qt::NoButton);
        QCOMPARE(Tipo(c, 5, 5), int(TCasella::InLinea));
        QCOMPARE(e.CurrPosX(), 5);

        // A single click on a black cell turns it white and the grid is explored again: row 1 has
        // lost the cells that made it a line of 10 or more only while they were black.
        Clicca(e, 1, 0);
        QCOMPARE(Tipo(c, 1, 0), int(TCasella::InLinea));
        QCOMPARE(cambi.count(), 4);
        // The right button toggles nothing.
        Clicca(e, 4, 4, Qt::RightButton);
        QCOMPARE(Tipo(c, 4, 4), int(TCasella::InLinea));
    }

    void tastiInModoSchema() {
        TCruciverba c = Griglia(10, 10);
        TEditCruciverba e;
        e.SetCruciverba(&c);
        QTest::keyClick(&e, Qt::Key_Left);
        QTest::keyClick(&e, Qt::Key_Up);
        QCOMPARE(QPoint(e.CurrPosX(), e.CurrPosY()), QPoint(0, 0));
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(&e, Qt::Key_Right);
        QTest::keyClick(&e, Qt::Key_Right);
        QCOMPARE(e.CurrPosX(), 9);
        // Enter toggles and moves on, wrapping to the next row.
        QTest::keyClick(&e, Qt::Key_Return);
        QCOMPARE(Tipo(c, 9, 0), int(TCasella::Nera));
        QCOMPARE(QPoint(e.CurrPosX(), e.CurrPosY()), QPoint(0, 1));
        // On the last cell Enter toggles it and the cursor stays.
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(&e, Qt::Key_Down);
            QTest::keyClick(&e, Qt::Key_Right);
        }
        QCOMPARE(QPoint(e.CurrPosX(), e.CurrPosY()), QPoint(9, 9));
        QSignalSpy cambi(&e, &TEditCruciverba::OnChange);
        QTest::keyClick(&e, Qt::Key_Enter);
        QCOMPARE(Tipo(c, 9, 9), int(TCasella::Nera));
        QCOMPARE(QPoint(e.CurrPosX(), e.CurrPosY()), QPoint(9, 9));
        QTest::keyClick(&e, Qt::Key_Enter);
        QCOMPARE(Tipo(c, 9, 9), int(TCasella::InLinea));
        QCOMPARE(cambi.count(), 2);
    }

    // Display mode only shows: no toggling by mouse or keys, no focus, the click reaches the owner.
    void modoVisualizzazione() {
        TCruciverba c = Griglia(10, 10);
        TEditCruciverba e;
        e.SetCruciverba(&c);
        e.SetEditSchemaMode(false);
        e.show();
        QCOMPARE(e.focusPolicy(), Qt::NoFocus);
        QSignalSpy cambi(&e, &TEditCruciverba::OnChange);
        QSignalSpy clic(&e, &TEditCruciverba::OnClick);
        Clicca(e, 3, 2);
        QTest::keyClick(&e, Qt::Key_Return);
        QTest::keyClick(&e, Qt::Key_Right);
        QCOMPARE(cambi.count(), 0);
        QCOMPARE(Tipo(c, 3, 2), int(TCasella::InLinea));
        QCOMPARE(Tipo(c, 0, 0), int(TCasella::InLinea));
        QCOMPARE(e.CurrPosX(), 0);
        QCOMPARE(clic.count(), 1);
        QCOMPARE(clic.at(0), (QVariantList{3, 2}));
    }

    // Shown for numbers, a staggered schema moves each row (or column) by half a cell; the control
    // grows to hold it, a click finds the moved cell, and undrawn black cells take no click.
    void schemaSfalsato_data() {
        QTest::addColumn<int>("orizzontale");
        QTest::addColumn<int>("verticale");
        QTest::newRow("righe avanti") << 1 << 0;
        QTest::newRow("righe indietro") << -1 << 0;
        QTest::newRow("colonne avanti") << 0 << 1;
    }
    void schemaSfalsato() {
        QFETCH(int, orizzontale);
        QFETCH(int, verticale);
        TCruciverba c = Griglia(4, 3);
        c.ProprietaSchema.SfasamentoOrizzontale = orizzontale;
        c.ProprietaSchema.SfasamentoVerticale = verticale;
        c.ProprietaSchema.DisegnaCaselleNere = false;
        c.Caselle(4, 3).Tipo = TCasella::Nera;
        c.Esplora();
        TEditCruciverba e;
        e.SetBordo(false);
        e.SetDefaultColWidth(20);
        e.SetDefaultRowHeight(20);
        e.SetCruciverba(&c);
        e.Ridimensiona();
        const QSize diritta = e.size();
        QCOMPARE(diritta, QSize(84, 63)); // the schema editor shows the plain grid
        e.SetEditSchemaMode(false);
        const int mezza = 10; // half of a 20-pixel cell and its 1-pixel line
        QCOMPARE(e.size(),
                 diritta + QSize(std::abs(orizzontale) * 2 * mezza, std::abs(verticale) * 3 * mezza));
        const QRect primo = e.CellRect(0, 0);
        QCOMPARE(e.CellRect(0, 1).x() - primo.x(), orizzontale * mezza);
        QCOMPARE(e.CellRect(1, 0).y() - primo.y(), verticale * mezza);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 4; ++col) {
                const QRect rect = e.CellRect(col, r);
                QVERIFY(rect.left() >= 0 && rect.top() >= 0);
                int trovataC = -1;
                int trovataR = -1;
                const bool nera = col == 3 && r == 2;
                QCOMPARE(e.MouseToCell(rect.center(), trovataC, trovataR), !nera);
                if (!nera)
                    QCOMPARE(QPoint(trovataC, trovataR), QPoint(col, r));
            }
    }

    void colori() {
        // Columns only, and column 5 cut to 9 cells by a black cell: its other cells lie on no line.
        TCruciverba c = Griglia(12, 10);
        c.UtilizzoCombinazioni = TCruciverba::UsaColonne;
        c.Caselle(5, 1).Tipo = TCasella::Nera;
        c.Caselle(1, 1).Numero = 7;
        c.Caselle(1, 1).Evidenziata = true;
        c.Caselle(2, 1).Numero = 8;
        c.Caselle(3, 1).Tipo = TCasella::Nera;
        c.Caselle(4, 1).Numero = 0;
        TCombinazione vincente;
        vincente.Aggiungi({8, 11});
        c.SetCombVincente(vincente);
        TEditCruciverba e;
        e.SetDefaultColWidth(24);
        e.SetDefaultRowHeight(24);
        e.SetCruciverba(&c); // explores
        QCOMPARE(Tipo(c, 4, 5), int(TCasella::Libera));
        e.SetEditSchemaMode(false);
        e.show();

        auto interno = [&e](int col, int row) { return e.CellRect(col, row).adjusted(1, 1, -1, -1); };
        QImage img = Immagine(e);
        const QRgb rosso = qRgb(255, 0, 0);
        const QRgb bianco = qRgb(255, 255, 255);
        // Highlighted 7: white text on red.
        QVERIFY(Colori(img, interno(0, 0)).contains(rosso));
        QVERIFY(HaTinta(img, interno(0, 0), Qt::white));
        // Without checking mode 8 is black on white; with it, white on red.
        QVERIFY(!Colori(img, interno(1, 0)).contains(rosso));
        QVERIFY(HaTinta(img, interno(1, 0), Qt::black));
        e.SetModoSpoglio(true);
        img = Immagine(e);
        QVERIFY(Colori(img, interno(1, 0)).contains(rosso));
        QVERIFY(HaTinta(img, interno(1, 0), Qt::white));
        QVERIFY(!HaTinta(img, interno(1, 0), Qt::black));
        QCOMPARE(Colori(img, interno(2, 0)), QList<QRgb>{qRgb(0, 0, 0)});
        QCOMPARE(Colori(img, interno(3, 0)), QList<QRgb>{bianco}); // holds 0: no text
        QCOMPARE(Colori(img, interno(4, 5)), QList<QRgb>{qRgb(128, 128, 128)});

        // In schema mode the highlight is not shown and the cursor frame is.
        e.SetModoSpoglio(false);
        e.SetEditSchemaMode(true);
        img = Immagine(e);
        const QRect cursore = e.CellRect(0, 0);
        QCOMPARE(img.pixel(cursore.left(), cursore.center().y()), rosso);
        QCOMPARE(img.pixel(cursore.left() + 1, cursore.center().y()), rosso);
        QVERIFY(!Colori(img, cursore.adjusted(3, 3, -3, -3)).contains(rosso));
    }
};

QTEST_MAIN(TstEditCruciverba)
#include "tst_editcruciverba.moc"
