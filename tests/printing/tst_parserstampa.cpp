/*
 * Checks how TParserStampa turns a typed selection such as "1,6,10-14" into a set of numbers
 * between 1 and a given maximum. Analizza reads piece by piece, stops at the first bad one and
 * returns whether the whole text was good; Contiene, Ultima and EUltima then answer from what was
 * gathered. ImpostaTutte selects the whole range without any text.
 */
#include <QTest>

#include "printing/parserstampa.h"

using namespace Qt::StringLiterals;

class TstParserStampa : public QObject {
    Q_OBJECT
private slots:
    void analizza_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("massimo");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QList<int>>("scelte");
        QTest::addColumn<int>("ultima");
        QTest::newRow("esempio") << u"1,6,10-14"_s << 14 << true << QList<int>{1, 6, 10, 11, 12, 13, 14}
                                 << 14;
        QTest::newRow("spazi") << u" 3 - 5 "_s << 14 << true << QList<int>{3, 4, 5} << 5;
        // A comma at the end is accepted, whereas a leading or doubled one is an error.
        QTest::newRow("virgola finale") << u"2,"_s << 14 << true << QList<int>{2} << 2;
        QTest::newRow("intervallo di uno") << u"7-7"_s << 14 << true << QList<int>{7} << 7;
        // Ultima is the highest number chosen, 9, not the last one typed.
        QTest::newRow("disordinati") << u"9,2"_s << 14 << true << QList<int>{2, 9} << 9;
        QTest::newRow("discendente") << u"5-3"_s << 14 << false << QList<int>{} << 0;
        // What came before the bad piece stays selected: 1 is kept, 3 is not reached. Callers must
        // therefore look at the result before using the selection.
        QTest::newRow("pezzo vuoto") << u"1,,3"_s << 14 << false << QList<int>{1} << 1;
        QTest::newRow("virgola iniziale") << u",3"_s << 14 << false << QList<int>{} << 0;
        QTest::newRow("lettera") << u"1,a"_s << 14 << false << QList<int>{1} << 1;
        QTest::newRow("segno") << u"+3"_s << 14 << false << QList<int>{} << 0;
        QTest::newRow("negativo") << u"-3"_s << 14 << false << QList<int>{} << 0;
        QTest::newRow("vuoto") << QString() << 14 << false << QList<int>{} << 0;
        QTest::newRow("solo spazi") << u"   "_s << 14 << false << QList<int>{} << 0;
        QTest::newRow("oltre il massimo") << u"15"_s << 14 << false << QList<int>{} << 0;
        // A range past the maximum is refused whole; 10 to 14 are not taken from it.
        QTest::newRow("intervallo oltre") << u"10-15"_s << 14 << false << QList<int>{} << 0;
        // Does not fit a 32-bit int, and must be refused rather than wrap round to some smaller
        // number.
        QTest::newRow("troppo grande") << u"99999999999"_s << 14 << false << QList<int>{} << 0;
    }
    void analizza() {
        QFETCH(QString, testo);
        QFETCH(int, massimo);
        QFETCH(bool, valido);
        QFETCH(QList<int>, scelte);
        QFETCH(int, ultima);
        TParserStampa p;
        QCOMPARE(p.Analizza(testo, massimo), valido);
        QVERIFY(!p.Tutte);
        QList<int> trovate;
        // Runs from 0 to one past the maximum, so a number accepted outside the range shows up in
        // trovate.
        for (int n = 0; n <= massimo + 1; ++n)
            if (p.Contiene(n))
                trovate << n;
        QCOMPARE(trovate, scelte);
        QCOMPARE(p.Ultima, ultima);
        QVERIFY(ultima == 0 || p.EUltima(ultima));
    }

    void tutte() {
        TParserStampa p;
        // Leaves an earlier selection behind, which ImpostaTutte has to replace: 1 and 5 were not
        // in it.
        QVERIFY(p.Analizza(u"2"_s, 5));
        p.ImpostaTutte(5);
        QVERIFY(p.Tutte);
        QCOMPARE(p.Ultima, 5);
        QVERIFY(p.Contiene(1) && p.Contiene(5) && !p.Contiene(6));
        QVERIFY(p.EUltima(5));
    }
};

QTEST_GUILESS_MAIN(TstParserStampa)
#include "tst_parserstampa.moc"
