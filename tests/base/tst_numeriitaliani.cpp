/*
 * Checks that numbers are written and read the Italian way, with a point between thousands and a
 * comma before decimals. FormattaDecimale covers writing and LocaleNumeri reading.
 */
#include <QLocale>
#include <QTest>

#include "base/numeriitaliani.h"

class TstNumeriItaliani : public QObject {
    Q_OBJECT
private slots:
    // The tests run under C.UTF-8: the Italian form must not depend on the process's locale.
    void decimaliAllItaliana_data() {
        QTest::addColumn<double>("valore");
        QTest::addColumn<int>("decimali");
        QTest::addColumn<QString>("testo");
        QTest::newRow("migliaia") << 1065.0 << 2 << QStringLiteral("1.065,00");
        // The last decimal is rounded, not cut: 0.6666 gives 0,67 rather than 0,66.
        QTest::newRow("arrotondato") << 0.6666 << 2 << QStringLiteral("0,67");
        QTest::newRow("intero") << 100000.0 << 0 << QStringLiteral("100.000");
    }
    void decimaliAllItaliana() {
        QFETCH(double, valore);
        QFETCH(int, decimali);
        QFETCH(QString, testo);
        QCOMPARE(FormattaDecimale(valore, decimali), testo);
        // Formatting must leave the default locale as it was, still with a decimal point.
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
    }

    void virgolaLetta() {
        bool ok = false;
        QCOMPARE(LocaleNumeri().toDouble(QStringLiteral("72,5"), &ok), 72.5);
        QVERIFY(ok);
        QCOMPARE(LocaleNumeri().toDouble(QStringLiteral("1.065,25"), &ok), 1065.25);
        QVERIFY(ok);
    }
};

QTEST_GUILESS_MAIN(TstNumeriItaliani)
#include "tst_numeriitaliani.moc"
