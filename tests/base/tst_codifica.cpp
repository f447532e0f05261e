/*
 * Checks the conversion between text and Windows-1252 bytes, both as a round trip and on single
 * characters.
 */
#include <QTest>

#include "base/codifica.h"

class TstCodifica : public QObject {
    Q_OBJECT
private slots:
    void ogniByteTornaUguale() {
        QByteArray tutti;
        for (int b = 0; b < 256; ++b)
            tutti.append(static_cast<char>(b));
        const QString testo = DecodificaWin1252(tutti);
        QCOMPARE(testo.size(), 256);
        // Windows-1252 leaves a few byte values unassigned, such as 0x81; they too must decode to
        // something that encodes back to the same byte.
        QCOMPARE(CodificaWin1252(testo), tutti);
    }

    void caratteriNoti_data() {
        QTest::addColumn<QString>("carattere");
        QTest::addColumn<int>("byte");
        QTest::newRow("euro") << QStringLiteral("€") << 0x80;
        QTest::newRow("a grave") << QStringLiteral("à") << 0xE0;
        QTest::newRow("o grave") << QStringLiteral("ò") << 0xF2;
        QTest::newRow("virgolette") << QStringLiteral("“") << 0x93;
        // A character outside the code page becomes a question mark, so text, unlike bytes, may
        // not survive a round trip.
        QTest::newRow("fuori pagina") << QStringLiteral("Ω") << int('?');
    }
    void caratteriNoti() {
        QFETCH(QString, carattere);
        QFETCH(int, byte);
        QCOMPARE(CodificaWin1252(carattere), QByteArray(1, static_cast<char>(byte)));
    }
};

QTEST_GUILESS_MAIN(TstCodifica)
#include "tst_codifica.moc"
