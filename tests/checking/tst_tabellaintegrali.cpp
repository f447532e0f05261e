/*
 * Checks the table of integral systems against binomial coefficients worked out by hand, first one
 * row at a time, then the table's extent from 6 to 21 numbers.
 */
#include <QTest>

#include "checking/tabellaintegrali.h"

class TstTabellaIntegrali : public QObject {
    Q_OBJECT
private slots:
    void righe_data() {
        QTest::addColumn<int>("lunghezza");
        QTest::addColumn<QList<qint64>>("valori");
        // With 6 numbers several binomials have a lower index above the upper, as in 4*C(2,3) = 0,
        // so only four values stay non-zero.
        QTest::newRow("6") << 6 << QList<qint64>{1, 0, 1, 0, 0, 1, 0, 0, 0, 1};
        QTest::newRow("10") << 10 << QList<qint64>{35, 80, 15, 100, 50, 5, 80, 90, 24, 1};
        // C(18,3)=816, 4*C(17,3)=2720, C(17,2)=136, 10*C(16,3)=5600, 5*C(16,2)=600, 16,
        // 20*C(15,3)=9100, 15*C(15,2)=1575, 6*15=90.
        QTest::newRow("21") << 21 << QList<qint64>{816, 2720, 136, 5600, 600, 16, 9100, 1575, 90, 1};
    }
    void righe() {
        QFETCH(int, lunghezza);
        QFETCH(QList<qint64>, valori);
        const TRigaIntegrali riga = RigaIntegrali(lunghezza);
        QCOMPARE(riga.Lunghezza, lunghezza);
        QCOMPARE(QList<qint64>(riga.Valori.begin(), riga.Valori.end()), valori);
    }

    void tabellaDaSeiAVentuno() {
        const auto righe = TabellaIntegrali();
        // Lengths 6 to 21 inclusive: 21 - 6 + 1 = 16 rows.
        QCOMPARE(righe.size(), std::size_t(16));
        QCOMPARE(righe.front().Lunghezza, 6);
        QCOMPARE(righe.back().Lunghezza, 21);
    }
};

QTEST_GUILESS_MAIN(TstTabellaIntegrali)
#include "tst_tabellaintegrali.moc"
