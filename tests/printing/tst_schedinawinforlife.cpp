/*
 * Checks the positions, the copying and the binary record of the TSchedinaWinforLife playslip. Its
 * positions are not stored but computed from the place of the number 1 plus offsets, some of which
 * depend on whether the playslip has one column or five. T_TaraturaStampante supplies a playslip
 * for each kind, while Salva and Carica move seven of its measures through a binary stream.
 */
#include <QBuffer>
#include <QTest>

#include "printing/schedinawinforlife.h"
#include "printing/taraturastampante.h"

class TstSchedinaWinforLife : public QObject {
    Q_OBJECT
private slots:
    void posizioniDerivate_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("posizione");
        QTest::addColumn<double>("mm");
        // Factory geometry: kinds 1-2 have the number 1 at (13, 43), kinds 3-4 at (12, 44.2).
        QTest::newRow("1 euro, una colonna") << 1 << "Top1Euro" << 101.3;
        // The offset from the number 1 depends on the kind: 44.2 + 44 = 88.2 here, against 43 +
        // 58.3 = 101.3 for the single-column playslip.
        QTest::newRow("1 euro, cinque colonne") << 3 << "Top1Euro" << 88.2;
        QTest::newRow("2 euro, una colonna") << 2 << "Top2Euro" << 106.0;
        QTest::newRow("2 euro, cinque colonne") << 4 << "Top2Euro" << 92.2;
        // 68 mm below the number 1: 44.2 + 68 = 112.2.
        QTest::newRow("riga delle ore") << 3 << "TopOra" << 112.2;
        QTest::newRow("prima riga abbonamento") << 1 << "Top1" << 133.0;
        // 43 + 94.5 = 137.5, which is 4.5 mm below the first subscription row at 133.
        QTest::newRow("seconda riga abbonamento") << 1 << "Top2" << 137.5;
        QTest::newRow("casella 0 prima riga") << 1 << "SX1(0)" << 17.0;
        // Boxes of the first row are 15 mm apart: box 0 is at 13 + 4 = 17, box 3 at 17 + 3 * 15 =
        // 62.
        QTest::newRow("casella 3 prima riga") << 1 << "SX1(3)" << 62.0;
        QTest::newRow("casella 2 seconda riga") << 1 << "SX2(2)" << 77.0;
    }
    void posizioniDerivate() {
        QFETCH(int, tipo);
        QFETCH(QString, posizione);
        QFETCH(double, mm);
        // A calibration just constructed holds the factory geometry that the expected values are
        // worked out from.
        const T_TaraturaStampante t;
        const TSchedinaWinforLife& s = t.Dati(tipo);
        const QHash<QString, double> valori{
            {QStringLiteral("Top1Euro"), s.MarginePuntataTop1Euro()},
            {QStringLiteral("Top2Euro"), s.MarginePuntataTop2Euro()},
            {QStringLiteral("TopOra"), s.MargineAbbonamentoTopOra()},
            {QStringLiteral("Top1"), s.MargineAbbonamentoTop1()},
            {QStringLiteral("Top2"), s.MargineAbbonamentoTop2()},
            {QStringLiteral("SX1(0)"), s.MargineAbbonamentoSX1(0)},
            {QStringLiteral("SX1(3)"), s.MargineAbbonamentoSX1(3)},
            {QStringLiteral("SX2(2)"), s.MargineAbbonamentoSX2(2)},
        };
        // QHash::value returns 0.0 for a missing key, so a mistyped name in a row would otherwise
        // look like a wrong position.
        QVERIFY(valori.contains(posizione));
        QCOMPARE(valori.value(posizione), mm);
    }

    void copiaNonCambiaIlTipo() {
        TSchedinaWinforLife cinque(false);
        // Nine different values, so that two fields swapped or left out in Copia cannot go
        // unnoticed.
        cinque.XPrimaCol = 1;
        cinque.YPrimaCol = 2;
        cinque.DistanzaSegniOriz = 3;
        cinque.DistanzaSegniVert = 4;
        cinque.ScrittaX = 5;
        cinque.ScrittaY = 6;
        cinque.DistanzaColonne = 7;
        cinque.LargOvale = 8;
        cinque.AltOvale = 9;
        TSchedinaWinforLife una(true);
        una.Copia(cinque);
        // The kind decides the offsets: had it been copied as well, the 1 euro box would be at 2 +
        // 44 = 46 instead of 60.3.
        QVERIFY(una.DaUna());
        QCOMPARE(una.XPrimaCol, 1.0);
        QCOMPARE(una.YPrimaCol, 2.0);
        QCOMPARE(una.DistanzaSegniOriz, 3.0);
        QCOMPARE(una.DistanzaSegniVert, 4.0);
        QCOMPARE(una.ScrittaX, 5.0);
        QCOMPARE(una.ScrittaY, 6.0);
        QCOMPARE(una.DistanzaColonne, 7.0);
        QCOMPARE(una.LargOvale, 8.0);
        QCOMPARE(una.AltOvale, 9.0);
        // The stake boxes follow the playslip's own kind, not the copied one.
        QCOMPARE(una.MarginePuntataTop1Euro(), 2.0 + 58.3);
    }

    void recordSenzaDistanzeSegni() {
        TSchedinaWinforLife s(true);
        s.XPrimaCol = 1;
        s.YPrimaCol = 2;
        s.DistanzaSegniOriz = 7; // the gaps are not part of the record
        s.DistanzaSegniVert = 9;
        s.ScrittaX = 4;
        s.ScrittaY = 8;
        s.LargOvale = 0.5;
        s.AltOvale = -1;
        s.DistanzaColonne = 16;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TScrittoreBinario w(&buffer);
        s.Salva(w);
        QVERIFY(w.Ok());
        // Seven little-endian doubles in this fixed order, 56 bytes in all. The gaps 7 and 9 set
        // above must leave no trace, since one more field would shift everything after it for
        // whoever reads the record.
        const QByteArray atteso = QByteArray::fromHex("000000000000f03f"   // XPrimaCol 1
                                                      "0000000000000040"   // YPrimaCol 2
                                                      "0000000000001040"   // ScrittaX 4
                                                      "0000000000002040"   // ScrittaY 8
                                                      "000000000000e03f"   // LargOvale 0.5
                                                      "000000000000f0bf"   // AltOvale -1
                                                      "0000000000003040"); // DistanzaColonne 16
        QCOMPARE(buffer.data(), atteso);

        QByteArray dati = atteso;
        QBuffer in(&dati);
        in.open(QIODevice::ReadOnly);
        TLettoreBinario r(&in);
        TSchedinaWinforLife letta(false);
        // Set before loading to show that Carica leaves the gaps as they are: 12 stays, and the
        // vertical gap keeps its initial 0.
        letta.DistanzaSegniOriz = 12;
        QVERIFY(letta.Carica(r));
        QCOMPARE(letta.XPrimaCol, 1.0);
        QCOMPARE(letta.YPrimaCol, 2.0);
        QCOMPARE(letta.ScrittaX, 4.0);
        QCOMPARE(letta.ScrittaY, 8.0);
        QCOMPARE(letta.LargOvale, 0.5);
        QCOMPARE(letta.AltOvale, -1.0);
        QCOMPARE(letta.DistanzaColonne, 16.0);
        QCOMPARE(letta.DistanzaSegniOriz, 12.0);
        QCOMPARE(letta.DistanzaSegniVert, 0.0);
    }

    void recordTroncatoNonCambiaNulla() {
        // 16 + 30 = 46 bytes, ten short of a record. The first two doubles are whole and would
        // read as 1 and 2, so the values may be assigned only once all seven have been read;
        // otherwise XPrimaCol would no longer be 13.
        QByteArray dati = QByteArray::fromHex("000000000000f03f0000000000000040") + QByteArray(30, '\x7f');
        QBuffer in(&dati);
        in.open(QIODevice::ReadOnly);
        TLettoreBinario r(&in);
        TSchedinaWinforLife s(true);
        s.XPrimaCol = 13;
        QVERIFY(!s.Carica(r));
        QCOMPARE(s.XPrimaCol, 13.0);
        QCOMPARE(s.YPrimaCol, 0.0);
    }
};

QTEST_GUILESS_MAIN(TstSchedinaWinforLife)
#include "tst_schedinawinforlife.moc"
