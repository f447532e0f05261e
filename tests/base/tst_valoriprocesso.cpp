/*
 * Checks values held for the whole process: the program version as text, the reseller lines and
 * the print font. These outlive a single test, so the tests reload or reset them before relying on
 * their content.
 */
#include <QDir>
#include <QFile>
#include <QTest>

#include "base/valoriprocesso.h"
#include "radicitemporanee.h"

class TstValoriProcesso : public QObject {
    Q_OBJECT
private slots:
    void versioneProgramma_data() {
        QTest::addColumn<int>("versione");
        QTest::addColumn<QString>("testo");
        // The number splits at the hundreds: 110 gives 1 and 10. The remainder isn't padded, so
        // 100 becomes 1.0 and not 1.00.
        QTest::newRow("110") << 110 << QStringLiteral("1.10");
        QTest::newRow("100") << 100 << QStringLiteral("1.0");
        QTest::newRow("125") << 125 << QStringLiteral("1.25");
    }
    void versioneProgramma() {
        QFETCH(int, versione);
        QFETCH(QString, testo);
        QCOMPARE(VersioneProgramma(versione), testo);
    }

    void versioneCorrente() {
        QCOMPARE(VersioneCorrente, 110);
        QCOMPARE(VersioneProgramma(), QStringLiteral("1.10"));
    }

    void rivenditori() {
        TRadiciTemporanee radici;
        QVERIFY(QDir().mkpath(CartellaProgramma()));
        // The folder exists but the file doesn't, which gives an empty list.
        CaricaRivenditori();
        QVERIFY(Rivenditori().isEmpty());
        QFile f(CartellaProgramma() + QStringLiteral("/Reseller.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("https://esempio.invalid/ordini\r\nSeconda riga\r\n");
        // Closing flushes the buffered bytes; otherwise the load below could find an empty file.
        f.close();
        CaricaRivenditori();
        // Line ends are stripped, and the final one doesn't add an empty third entry.
        QCOMPARE(Rivenditori(), (QStringList{QStringLiteral("https://esempio.invalid/ordini"),
                                             QStringLiteral("Seconda riga")}));
        // The reset empties the list in memory while the file is still on disk.
        AzzeraValoriProcesso();
        QVERIFY(Rivenditori().isEmpty());
    }

    void fontStampa() {
        AzzeraValoriProcesso();
        QCOMPARE(FontStampa().Nome, QStringLiteral("Courier New"));
        QCOMPARE(FontStampa().Dimensione, 10);
        QVERIFY(!FontStampa().Grassetto && !FontStampa().Corsivo);
    }
};

QTEST_GUILESS_MAIN(TstValoriProcesso)
#include "tst_valoriprocesso.moc"
