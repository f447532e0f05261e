/*
 * Tests the dialog in which the numbers to insert are picked by hand on a board. Each test shows
 * the form, picks numbers with the buttons, a click on the board or ImpostaSelezionati, and checks
 * the total in the label; the insert button then places the numbers and the tests read the grid
 * and the messages. Fixed numbers are set in the system before the form is shown.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "aiutiinserimento.h"
#include "interazioneregistrata.h"
#include "model/sistema.h"
#include "ui/controlli/casselector.h"
#include "ui/controlli/editnum.h"
#include "ui/controlli/graphnumselector.h"
#include "ui/inserimento/formselezionanumeridains.h"

namespace {

// Form comes last because it works on Sistema and its callback writes Aggiornamenti, so both must
// exist before it and outlive it.
struct TAmbiente {
    TAmbiente() { Sistema.Cruciverba.Esplora(); }
    void Clic(const char* pulsante) { QTest::mouseClick(Trova<QPushButton>(Form, pulsante), Qt::LeftButton); }
    QString Totale() { return Trova<QLabel>(Form, "Labeltot")->text(); }
    TInterazioneRegistrata Ui;
    TSistema Sistema; // 10 x 10 without schema, rows and columns
    int Aggiornamenti = 0;
    TFormSelezionaNumeriDaIns Form{Sistema, [this] { ++Aggiornamenti; }};
};

} // namespace

class TstFormSelezionaNumeriDaIns : public QObject {
    Q_OBJECT
private slots:
    void tuttiEAzzera() {
        TAmbiente a;
        a.Form.show();
        QVERIFY(!Trova<TCasSelector>(a.Form, "Fisso")->isVisible());
        QCOMPARE(a.Totale(), QStringLiteral("0"));
        a.Clic("BtnTutti");
        QCOMPARE(a.Totale(), QStringLiteral("20"));
        // A click on the board unpicks 7.
        auto* board = Trova<TGraphNumSelector>(a.Form, "ProSelector");
        // CellRect counts from 0: (1, 1) is the second cell of the second line, which holds 7. The
        // click goes to the viewport, which is the widget that receives the mouse in a scroll
        // area.
        QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, board->CellRect(1, 1).center());
        QVERIFY(!board->NumeriSelezionati().Contiene(7));
        QCOMPARE(a.Totale(), QStringLiteral("19"));
        a.Clic("BtnAzzera");
        QCOMPARE(a.Totale(), QStringLiteral("0"));
    }

    // All 20 numbers are enough for any order of placement: a cell has 18 others in its row and
    // column, so at least two numbers are left for it.
    void inserisceTutti() {
        TAmbiente a;
        a.Form.show();
        a.Clic("BtnTutti");
        a.Clic("BtnInserisci");
        QVERIFY(a.Ui.Messaggi().isEmpty());
        QCOMPARE(a.Form.result(), int(QDialog::Accepted));
        QVERIFY(RiempitoSenzaRipetizioni(a.Sistema.Cruciverba));
        QVERIFY(a.Sistema.Modificato);
        QCOMPARE(a.Aggiornamenti, 1);
    }

    // Nine numbers stop at the tenth cell of the first row; the partial placement stays.
    void poolInsufficiente() {
        TAmbiente a;
        a.Form.show();
        TCombinazione nove;
        for (int n = 1; n <= 9; ++n)
            nove.Aggiungi(static_cast<std::uint8_t>(n));
        Trova<TGraphNumSelector>(a.Form, "ProSelector")->ImpostaSelezionati(nove);
        QCOMPARE(a.Totale(), QStringLiteral("9"));
        a.Clic("BtnInserisci");
        QCOMPARE(a.Ui.Messaggi(),
                 QStringList{QStringLiteral("La quantità di numeri selezionati è insufficiente.")});
        QVERIFY(a.Form.isVisible());
        // The row uses up one number per cell, so the ninth cell takes the last one and the tenth
        // finds none. The modified flag is set because these nine numbers remain in the grid.
        for (int x = 1; x <= 9; ++x)
            QVERIFY(Cella(a.Sistema.Cruciverba, x, 1).Numero != 0);
        QCOMPARE(Cella(a.Sistema.Cruciverba, 10, 1).Numero, 0);
        QVERIFY(a.Sistema.Modificato);
    }

    void fisse() {
        TAmbiente a;
        a.Sistema.Cruciverba.NumFisse = 2;
        a.Form.show();
        auto* fisso = Trova<TCasSelector>(a.Form, "Fisso");
        QVERIFY(fisso->isVisible());
        QCOMPARE(fisso->TotaleNumeri(), 2);
        a.Clic("BtnTutti");
        // The total adds the fixed boxes to the picked numbers without looking into them: 20 + 2 =
        // 22, with both boxes still empty.
        QCOMPARE(a.Totale(), QStringLiteral("22"));
        QVERIFY(Trova<QLabel>(a.Form, "Labeltot")->styleSheet().contains(u"red"));
        // A repeated fixed number: the boxes' message, nothing placed.
        fisso->Casella(1)->setText(QStringLiteral("4"));
        fisso->Casella(2)->setText(QStringLiteral("4"));
        a.Clic("BtnInserisci");
        QCOMPARE(a.Ui.Messaggi(),
                 QStringList{QStringLiteral("Uno dei numeri è stato inserito più di una volta.")});
        QVERIFY(GrigliaVuota(a.Sistema.Cruciverba));
        QVERIFY(!a.Sistema.Modificato);
        // The capacity is only signalled: a total above it is still placed.
        a.Ui.Registro.clear();
        fisso->Casella(2)->setText(QStringLiteral("15"));
        // 4 and 15 are also picked on the board, so the fixed numbers overlap the pool; the grid
        // must still come out without repetitions, with the first box in cell (1, 1).
        a.Clic("BtnInserisci");
        QVERIFY(a.Ui.Messaggi().isEmpty());
        QCOMPARE(Cella(a.Sistema.Cruciverba, 1, 1).Numero, 4);
        QVERIFY(RiempitoSenzaRipetizioni(a.Sistema.Cruciverba));
    }
};

QTEST_MAIN(TstFormSelezionaNumeriDaIns)
#include "tst_formselezionanumeridains.moc"
