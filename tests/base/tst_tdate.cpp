/*
 * Checks both directions between QDateTime and a double that counts days from 30 December 1899,
 * with the time as a fraction of a day.
 */
#include <QTest>

#include "base/tdate.h"

class TstTDate : public QObject {
    Q_OBJECT
private slots:
    void conversioni_data() {
        QTest::addColumn<double>("valore");
        QTest::addColumn<QDateTime>("dataOra");
        QTest::newRow("epoca") << 0.0 << QDateTime(QDate(1899, 12, 30), QTime(0, 0));
        QTest::newRow("giorno dopo a mezzogiorno") << 1.5 << QDateTime(QDate(1899, 12, 31), QTime(12, 0));
        // The fraction is added forward even below zero: -1.25 goes back one day to the 29th, then
        // on by a quarter of a day to 06:00.
        QTest::newRow("prima dell'epoca") << -1.25 << QDateTime(QDate(1899, 12, 29), QTime(6, 0));
        QTest::newRow("2026") << 46004.0 + 8.0 / 24 << QDateTime(QDate(2025, 12, 13), QTime(8, 0));
    }
    void conversioni() {
        QFETCH(double, valore);
        QFETCH(QDateTime, dataOra);
        QCOMPARE(DataOraDaTDate(valore), dataOra);
        QCOMPARE(TDateDaDataOra(dataOra), valore);
    }

    void oggiAlleOtto() {
        // The date is read once, so midnight passing during the test can't mix two days.
        const QDate oggi = QDate::currentDate();
        const double valore = TDateDaDataOra(QDateTime(oggi, QTime(8, 0)));
        // A day count near 46000 keeps about 11 decimal digits for the time.
        QVERIFY(qAbs(valore - TDateDaData(oggi) - 8.0 / 24.0) < 1e-9);
        QCOMPARE(DataDaTDate(valore), oggi);
        QCOMPARE(DataOraDaTDate(valore).time(), QTime(8, 0));
    }
};

QTEST_GUILESS_MAIN(TstTDate)
#include "tst_tdate.moc"
