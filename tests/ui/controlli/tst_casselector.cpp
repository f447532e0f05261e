/*
 * Tests the row of number boxes and its single box: reading and checking the typed numbers,
 * layout, the heading over the fixed boxes, filling from a combination, typing and keyboard
 * movement. TCasSelector owns the boxes and hands them out with Casella(), counted from 1;
 * TEditNum filters keys and signals Return, Up and Down, from which the selector moves the focus.
 * Tests that check the focus show a window and wait until it is active, since hasFocus() is false
 * otherwise.
 */
#include <QSignalSpy>
#include <QTest>

#include "interazioneregistrata.h"
#include "ui/controlli/casselector.h"
#include "ui/controlli/editnum.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// These three texts must match the selector's messages letter for letter.
const QString Incompleti = QStringLiteral("Non sono stati inseriti tutti i numeri.");
const QString NonValidi = QStringLiteral("Uno o più numeri inseriti non sono validi.");
const QString Ripetuti = QStringLiteral("Uno dei numeri è stato inserito più di una volta.");

// The numbers start at index 1 and only the first NumeroDiNumeri count; what lies beyond is
// ignored.
QList<int> Elenco(const TCombinazione& c) {
    QList<int> l;
    for (int i = 1; i <= c.NumeroDiNumeri; ++i)
        l << c.Numeri[static_cast<std::size_t>(i)];
    return l;
}

// List entry 0 goes into box 1. Boxes past the end of the list keep their text.
void Scrivi(TCasSelector& s, const QStringList& testi) {
    for (int i = 0; i < testi.size(); ++i)
        s.Casella(i + 1)->setText(testi[i]);
}

} // namespace

class TstCasSelector : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the texts, whether all boxes are required, and the expected outcome. On
    // failure, numeri holds what was read before the bad box, because reading stops there. A
    // guilty box of 0 means there is none.
    void leggiNumeri_data() {
        QTest::addColumn<QStringList>("caselle");
        QTest::addColumn<bool>("obbligatori");
        QTest::addColumn<bool>("esito");
        QTest::addColumn<QList<int>>("numeri");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<int>("casellaColpevole");
        QTest::newRow("vuota") << QStringList{u"5"_s, {}, u"7"_s} << true << false << QList<int>{5}
                               << Incompleti << 2;
        // The leading space does not hide the repetition: " 5" is read as 5.
        QTest::newRow("ripetuto") << QStringList{u"5"_s, u" 5"_s, u"7"_s} << true << false << QList<int>{5}
                                  << Ripetuti << 2;
        QTest::newRow("oltre il massimo")
            << QStringList{u"5"_s, u"91"_s, u"7"_s} << true << false << QList<int>{5} << NonValidi << 2;
        // 99 is exempt both from the limit of 90 and from the ban on repetition.
        QTest::newRow("99 ripetibile") << QStringList{u"5"_s, u"99"_s, u"99"_s} << true << true
                                       << QList<int>{5, 99, 99} << QString() << 0;
        // The asterisk adds no number, so three boxes give a list of two.
        QTest::newRow("asterisco saltato")
            << QStringList{u"*"_s, u"90"_s, u"1"_s} << true << true << QList<int>{90, 1} << QString() << 0;
        // An optional empty box yields 0 and keeps its place, so 7 remains the third number.
        QTest::newRow("vuota facoltativa")
            << QStringList{u"5"_s, {}, u"7"_s} << false << true << QList<int>{5, 0, 7} << QString() << 0;
    }
    void leggiNumeri() {
        QFETCH(QStringList, caselle);
        QFETCH(bool, obbligatori);
        QFETCH(bool, esito);
        QFETCH(QList<int>, numeri);
        QFETCH(QString, messaggio);
        QFETCH(int, casellaColpevole);
        TInterazioneRegistrata registro;
        QWidget finestra;
        TCasSelector s(&finestra);
        s.SetTotaleNumeri(3);
        s.Obbligatori = obbligatori;
        finestra.show();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        Scrivi(s, caselle);

        TCombinazione c;
        // The first reading is silent; the second, into the same combination, must give the same
        // result and also report the error.
        QCOMPARE(s.LeggiNumeri(c, true), esito);
        QVERIFY(registro.Messaggi().isEmpty()); // silent
        QCOMPARE(Elenco(c), numeri);

        QCOMPARE(s.LeggiNumeri(c, false), esito);
        if (esito) {
            QVERIFY(registro.Messaggi().isEmpty());
        } else {
            QCOMPARE(registro.Messaggi(), QStringList{messaggio});
            TEditNum* colpevole = s.Casella(casellaColpevole);
            // The bad box gets the focus with its text selected, so that typing replaces it.
            QVERIFY(colpevole->hasFocus());
            QCOMPARE(colpevole->selectedText(), colpevole->text());
        }
    }

    void disposizione_data() {
        QTest::addColumn<int>("totale");
        QTest::addColumn<int>("perRiga");
        QTest::addColumn<int>("fisse");
        QTest::addColumn<QSize>("cella");
        QTest::addColumn<int>("distanza");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("righe");
        // Ten boxes of 23 and nine gaps of 1: 230 + 9 = 239.
        QTest::newRow("dieci in riga") << 10 << 10 << 0 << QSize(23, 23) << 1 << 239 << 1;
        // 4 * 30 + 3 * 5 = 135, and ten boxes at four per row need three rows.
        QTest::newRow("predefinita") << 10 << 4 << 0 << QSize(30, 20) << 5 << 135 << 3;
        // The width follows the boxes per row, not the total: three boxes still take 135, plus a
        // left margin of 3 for the bracket.
        QTest::newRow("fisse in testa") << 3 << 4 << 1 << QSize(30, 20) << 5 << 3 + 135 << 1;
    }
    void disposizione() {
        QFETCH(int, totale);
        QFETCH(int, perRiga);
        QFETCH(int, fisse);
        QFETCH(QSize, cella);
        QFETCH(int, distanza);
        QFETCH(int, larghezza);
        QFETCH(int, righe);
        TCasSelector s;
        s.SetTotaleNumeri(totale);
        s.SetNumeriPerRiga(perRiga);
        s.SetNumFisse(fisse);
        s.SetLarghezzaCella(cella.width());
        s.SetAltezzaCella(cella.height());
        s.SetDistanzaOrizzontale(distanza);
        const int h = s.AltezzaIntestazione();
        // The heading appears only when some, but not all, of the boxes in a row are fixed.
        QCOMPARE(h > 0, fisse > 0 && fisse < perRiga);
        QCOMPARE(s.width(), larghezza);
        // Rows are always 5 apart, whatever the horizontal distance: three rows of 20 take 2 * 25
        // + 20 = 70 below the heading.
        QCOMPARE(s.height(), h + (righe - 1) * (cella.height() + 5) + cella.height());
        QCOMPARE(s.Casella(1)->geometry(), QRect(QPoint(s.MargineSinistro(), h), cella));
        // QRect::bottom() is the last pixel inside, hence the minus one: the last box touches the
        // lower edge.
        QCOMPARE(s.Casella(totale)->geometry().bottom(), s.height() - 1);
        QVERIFY(s.Casella(totale + 1) == nullptr);
    }

    // "Fisse" with its red bracket over the first box, whose text is red too.
    void intestazioneFisse() {
        TCasSelector s;
        s.SetTotaleNumeri(3);
        s.SetNumFisse(1);
        // A format without alpha, so the pixels can be compared exactly with qRgb values.
        const QImage img = s.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int h = s.AltezzaIntestazione();
        // Right end of the bracket. 35 is a box of 30 plus its gap of 5, and the bracket extends 3
        // pixels on both sides: 6 + 35 - 5 - 1 = 35.
        const int x = 2 * 3 + 35 - 5 - 1;
        const QRgb rosso = qRgb(255, 0, 0);
        // Three points on the horizontal line, left, middle and right, then one on the leg that
        // goes down beside the box. Ten pixels further right the red must have ended.
        QCOMPARE(img.pixel(0, h - 3), rosso);
        QCOMPARE(img.pixel(x / 2, h - 3), rosso);
        QCOMPARE(img.pixel(x, h - 3), rosso);
        QCOMPARE(img.pixel(x, h + 2), rosso);
        QVERIFY(img.pixel(x + 10, h - 3) != rosso);
        bool testoNero = false;
        // Looks for the caption above the line. Pure red has a qGray of 87, so a limit of 80
        // accepts only darker pixels.
        for (int yy = 0; yy < h - 3; ++yy)
            for (int xx = 0; xx <= x; ++xx)
                testoNero = testoNero || qGray(img.pixel(xx, yy)) < 80;
        QVERIFY(testoNero);
        QCOMPARE(s.Casella(1)->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(s.Casella(2)->palette().color(QPalette::Text), QColor(Qt::black));
    }

    void impostaValori() {
        TCasSelector s;
        s.SetTotaleNumeri(4);
        TCombinazione c;
        // Two numbers, so the count is 2 and the boxes from the third on must stay empty.
        c.Aggiungi({12, 99});
        c.Numeri[3] = 40; // past the count: no meaning
        s.ImpostaValori(c);
        QCOMPARE(s.Casella(1)->text(), u"12"_s);
        // 99 is shown as an asterisk.
        QCOMPARE(s.Casella(2)->text(), u"*"_s);
        QCOMPARE(s.Casella(3)->text(), QString());
        // The count returned here is 90, not the number of filled boxes.
        QCOMPARE(s.Valori().NumeroDiNumeri, std::int16_t(90));
        s.SetReadOnly(true);
        QVERIFY(s.Casella(4)->isReadOnly());
    }

    void digitazione() {
        TEditNum e;
        // Six keys, of which only 1 and 2 get in: the 3 is valid but would be a third digit.
        QTest::keyClicks(&e, u"1a2 3-"_s);
        QCOMPARE(e.text(), u"12"_s); // letters and a third digit refused
        QTest::keyClick(&e, Qt::Key_Backspace);
        QCOMPARE(e.text(), u"1"_s);
        e.selectAll();
        // The 4 replaces the selected 1 and the 5 follows it.
        QTest::keyClicks(&e, u"45"_s); // a selected text is typed over
        QCOMPARE(e.text(), u"45"_s);
        QSignalSpy invio(&e, &TEditNum::OnInvio);
        QSignalSpy su(&e, &TEditNum::OnSu);
        QSignalSpy giu(&e, &TEditNum::OnGiu);
        QTest::keyClick(&e, Qt::Key_Return);
        QTest::keyClick(&e, Qt::Key_Up);
        QTest::keyClick(&e, Qt::Key_Down);
        QTest::keyClick(&e, Qt::Key_Down);
        QCOMPARE(invio.count(), 1);
        QCOMPARE(su.count(), 1);
        QCOMPARE(giu.count(), 2);
    }

    void navigazioneTraCaselle() {
        QWidget finestra;
        TCasSelector s(&finestra);
        s.SetTotaleNumeri(10);
        s.SetNumeriPerRiga(4);
        QSignalSpy cambi(&s, &TCasSelector::OnChange);
        finestra.show();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        s.Casella(1)->setFocus();
        // The focused widget is looked up again for every key, because the previous key may have
        // moved the focus.
        QTest::keyClicks(QApplication::focusWidget(), u"5"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(s.Casella(2)->hasFocus());
        // With four boxes per row, Down adds 4 and Up takes 4 away: 2, 6, 10 and back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(s.Casella(6)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(s.Casella(10)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);   // no box 14: stays
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // last box: stays
        QVERIFY(s.Casella(10)->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // no box -2: stays
        QVERIFY(s.Casella(2)->hasFocus());
        // Only the typed 5 counts as a change; moving between boxes does not.
        QCOMPARE(cambi.count(), 1);
        QCOMPARE(s.Casella(1)->text(), u"5"_s);
    }
};

QTEST_MAIN(TstCasSelector)
#include "tst_casselector.moc"
