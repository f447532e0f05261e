/*
 * Checks a single draw record: its defaults, its reading and writing as a fixed-size block of
 * bytes, and the rule for valid numbers. The byte test loads a fixture through a buffer, compares
 * the decoded fields with known values, then saves the same object and expects the input bytes
 * back. A fixed clock is installed before each test function and data row, because a new draw
 * takes its date from the clock.
 */
#include <QBuffer>
#include <QFile>
#include <QTest>

#include "archive/estrazione.h"
#include "base/orologio.h"

namespace {
QByteArray Fixture(const char* nome) {
    QFile f(QStringLiteral(WFL_TEST_DATA "/") + QLatin1String(nome));
    // A fixture that cannot be opened comes back as an empty array, so the size check in
    // recordByteExact fails before anything is decoded.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TstEstrazione : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ImpostaOrologio([] { return QDateTime(QDate(2026, 12, 13), QTime(15, 42)); });
    }
    void cleanup() { ImpostaOrologio({}); }

    void predefiniti() {
        const TEstrazione e;
        QCOMPARE(e.Numero, 1);
        QCOMPARE(e.Numerone, 20);
        QCOMPARE(e.Comb, (std::array<std::uint8_t, 10>{}));
        // The default date keeps the clock's day but not its time: 15:42 on the fixed clock gives
        // 8:00.
        QCOMPARE(DataOraDaTDate(e.Data), QDateTime(QDate(2026, 12, 13), QTime(8, 0)));
        QCOMPARE(e.Quote, TQuote{});
        QVERIFY(!e.Valida());
    }

    void recordByteExact() {
        QByteArray byte = Fixture("estrazione.bin");
        QCOMPARE(byte.size(), TEstrazione::DimensioneRecord);
        QBuffer in(&byte);
        in.open(QIODevice::ReadOnly);
        TEstrazione e;
        QVERIFY(e.Carica(in));
        QCOMPARE(e.Numero, 1234);
        QCOMPARE(e.Comb, (std::array<std::uint8_t, 10>{5, 1, 20, 7, 9, 11, 13, 15, 17, 19}));
        QCOMPARE(e.Numerone, 6);
        QCOMPARE(DataOraDaTDate(e.Data), QDateTime(QDate(2023, 3, 15), QTime(21, 0)));
        QCOMPARE(e.Anno(), 2023);
        QCOMPARE(e.Quote.Montepremi, 1000000.0);
        QCOMPARE(e.Quote.Categoria(10).Vincitori, 1);
        QCOMPARE(e.Quote.Categoria(10).Quota, 500000.0);
        QCOMPARE(e.Quote.Categoria(7).Quota, 250.5);
        QCOMPARE(e.Quote.Categoria(-1).Vincitori, 3000);
        QCOMPARE(e.Quote.Categoria(14).Quota, 1.25);
        QVERIFY(e.Valida());
        // Number n sets bit n, so 1 is bit 1, 20 is bit 20 and bit 0 stays clear.
        QCOMPARE(e.Maschera(), (1u << 5) | (1u << 1) | (1u << 20) | (1u << 7) | (1u << 9) | (1u << 11) |
                                   (1u << 13) | (1u << 15) | (1u << 17) | (1u << 19));

        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(e.Salva(out));
        QCOMPARE(out.data(), byte);
    }

    void validita_data() {
        QTest::addColumn<QList<int>>("numeri");
        QTest::addColumn<bool>("valida");
        QTest::newRow("dieci distinti") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 20} << true;
        // The failing rows break one rule apiece: here 1 appears twice, while the next two hold
        // ten distinct values with one of them, 0 or 21, outside 1 to 20.
        QTest::newRow("un doppione") << QList<int>{1, 1, 3, 4, 5, 6, 7, 8, 9, 20} << false;
        QTest::newRow("uno zero") << QList<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 20} << false;
        QTest::newRow("fuori campo") << QList<int>{21, 2, 3, 4, 5, 6, 7, 8, 9, 20} << false;
    }
    void validita() {
        QFETCH(QList<int>, numeri);
        QFETCH(bool, valida);
        TEstrazione e;
        for (int i = 0; i < 10; ++i)
            e.Comb[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(numeri[i]);
        QCOMPARE(e.Valida(), valida);
    }
};

QTEST_GUILESS_MAIN(TstEstrazione)
#include "tst_estrazione.moc"
