/*
 * Checks the binary writer and the two readers, one over a device and one over memory, against
 * bytes written out by hand. Values go out in call order without tags or separators, so a reader
 * must ask for the same types and text widths in the same order. Errors are not reported call by
 * call: a reader turns short and stays so, and a writer is asked through Ok after the writes.
 */
#include <QBuffer>
#include <QTest>

#include "base/binario.h"
#include "dispositivoguasto.h"

class TstBinario : public QObject {
    Q_OBJECT
private slots:
    void campiInOrdinePiccoloEndian() {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TScrittoreBinario w(&buffer);
        w.ScriviInt16(-2);
        w.ScriviUInt16(0x1234);
        // Four different bytes make the byte order visible: the low byte 04 comes first in the
        // expected data.
        w.ScriviInt32(0x01020304);
        w.ScriviDouble(1.0);
        w.ScriviBool(true);
        // A text field takes its width plus one byte: the length, the characters in Windows-1252,
        // then zeros. Here that is 06, six characters with one byte each for the accented letter
        // and the euro sign, and two zeros.
        w.ScriviTesto(QStringLiteral("Città€"), 8);
        // Text longer than the field is cut to the width, and the length byte holds the cut
        // length, 3.
        w.ScriviTesto(QStringLiteral("troppo lungo"), 3);
        QVERIFY(w.Ok());
        const QByteArray atteso = QByteArray::fromHex("feff"
                                                      "3412"
                                                      "04030201"
                                                      "000000000000f03f"
                                                      "01"
                                                      "06"
                                                      "43697474e080"
                                                      "0000"
                                                      "03"
                                                      "74726f");
        QCOMPARE(buffer.data(), atteso);

        // The buffer has to be closed to change its open mode; reopening it also puts the position
        // back at the start.
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        TLettoreBinario r(&buffer);
        QCOMPARE(r.LeggiInt16(), std::int16_t(-2));
        QCOMPARE(r.LeggiUInt16(), std::uint16_t(0x1234));
        QCOMPARE(r.LeggiInt32(), 0x01020304);
        QCOMPARE(r.LeggiDouble(), 1.0);
        QCOMPARE(r.LeggiBool(), true);
        QCOMPARE(r.LeggiTesto(8), QStringLiteral("Città€"));
        QCOMPARE(r.LeggiTesto(3), QStringLiteral("tro"));
        QVERIFY(r.Completo());
        QCOMPARE(r.Rimanenti(), 0);
    }

    void letturaCortaSiRiconosce() {
        QByteArray dati = QByteArray::fromHex("0100000002");
        QBuffer buffer(&dati);
        buffer.open(QIODevice::ReadOnly);
        TLettoreBinario r(&buffer);
        QCOMPARE(r.LeggiInt32(), 1);
        QVERIFY(r.Completo());
        // The stray byte 02 is not turned into a partial value: the result is 0, not 2.
        QCOMPARE(r.LeggiInt32(), 0); // only one byte left: zeros, and the reader is short
        QVERIFY(r.Corto());
        QCOMPARE(r.LeggiUInt8(), std::uint8_t(0)); // stays short
        QVERIFY(r.Corto());
    }

    void letturaInMemoria() {
        const QByteArray dati = QByteArray::fromHex("feff"
                                                    "04030201"
                                                    "000000000000f03f"
                                                    "01"
                                                    "414243");
        TLettoreMemoria r(dati);
        QCOMPARE(r.LeggiInt16(), std::int16_t(-2));
        QCOMPARE(r.LeggiInt32(), 0x01020304);
        QCOMPARE(r.LeggiDouble(), 1.0);
        QCOMPARE(r.LeggiBool(), true);
        QVERIFY(r.Completo());
        // Asking for 5 bytes with 3 left returns those 3 and marks the reader short, unlike a
        // number, which comes back as 0.
        QCOMPARE(r.Prendi(5), QByteArrayView("ABC"));
        QVERIFY(r.Corto());
        QCOMPARE(r.Rimanenti(), 0);
        QCOMPARE(r.LeggiInt32(), 0);
    }

    void lunghezzaTestoOltreLaLarghezza() {
        // A length byte of 200 on a 4-character field reads the 4 characters only.
        QByteArray dati = QByteArray::fromHex("c8") + QByteArray("abcd");
        QBuffer buffer(&dati);
        buffer.open(QIODevice::ReadOnly);
        TLettoreBinario r(&buffer);
        // The field width caps the length byte, so 200 neither reads past the four characters nor
        // makes the reader short.
        QCOMPARE(r.LeggiTesto(4), QStringLiteral("abcd"));
        QVERIFY(r.Completo());
    }

    void blocchiEnormiNonAllocano() {
        QByteArray dati(10, 'x');
        QBuffer buffer(&dati);
        buffer.open(QIODevice::ReadOnly);
        TLettoreBinario r(&buffer);
        // The cast comes before the shift because 1 << 40 does not fit an int. A request for 2^40
        // bytes with 10 present gives an empty result, not the 10 bytes.
        QVERIFY(r.LeggiByte(qint64(1) << 40).isEmpty());
        QVERIFY(r.Corto());
    }

    void scrittoreSegnalaIlGuasto() {
        TDispositivoGuasto guasto(5);
        TScrittoreBinario w(&guasto);
        w.ScriviInt32(7);
        QVERIFY(w.Ok());
        // The first four bytes were accepted; this second write is the one the device fails, and
        // the writer must then hold an error message.
        w.ScriviInt32(8);
        QVERIFY(!w.Ok());
        QVERIFY(!w.MessaggioErrore().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstBinario)
#include "tst_binario.moc"
