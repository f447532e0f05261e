/*
 * Checks a printer calibration object: the factory measures of its four playslip kinds, what Reset
 * restores, and what a load does with a cut record. The kinds are reached through Dati by the
 * numbers 1 to 4, and Dati hands out references, so an edit made through them changes the object
 * under test. Each test builds its own object, so no state passes from one to the next.
 */
#include <QBuffer>
#include <QTest>

#include "printing/taraturastampante.h"

class TstTaraturaStampante : public QObject {
    Q_OBJECT
private slots:
    void valoriDiFabbrica_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QList<double>>("valori"); // X, Y, gaps, caption, column distance, mark
        QTest::newRow("1 verticale") << 1 << QList<double>{13, 43, 12, 11.4, 5, 151, 0, 3, 2};
        QTest::newRow("2 orizzontale") << 2 << QList<double>{13, 43, 12, 11.4, 5, 151, 0, 3, 2};
        QTest::newRow("3 verticale") << 3 << QList<double>{12, 44.2, 2.5, 1.8, 5, 170, 15, 2.5, 2.2};
        QTest::newRow("4 orizzontale") << 4 << QList<double>{12, 44.2, 2.5, 1.8, 5, 170, 15, 2.5, 2.2};
    }
    void valoriDiFabbrica() {
        QFETCH(int, tipo);
        QFETCH(QList<double>, valori);
        T_TaraturaStampante t;
        // The first pass checks the values a new object starts with, the second those left by the
        // edits and the Reset that close the first pass.
        for (int volta = 0; volta < 2; ++volta) {
            const TSchedinaWinforLife& s = t.Dati(tipo);
            QCOMPARE(s.DaUna(), tipo <= 2);
            const QList<double> letti{s.XPrimaCol,         s.YPrimaCol, s.DistanzaSegniOriz,
                                      s.DistanzaSegniVert, s.ScrittaX,  s.ScrittaY,
                                      s.DistanzaColonne,   s.LargOvale, s.AltOvale};
            QCOMPARE(letti, valori);
            QCOMPARE(t.Consumo, 2);
            QVERIFY(t.StampaScritta);
            QVERIFY(t.NomeStampante.isEmpty());

            // Reset brings the factory values back after edits of every kind.
            for (int k = 1; k <= 4; ++k) {
                TSchedinaWinforLife& g = t.Dati(k);
                // DistanzaColonne is left out because Reset does not restore it for kinds 1 and 2:
                // a 99 there would make their second pass fail, which expects 0.
                g.XPrimaCol = g.YPrimaCol = g.DistanzaSegniOriz = g.DistanzaSegniVert = g.ScrittaX =
                    g.ScrittaY = g.LargOvale = g.AltOvale = 99;
            }
            t.Consumo = 0;
            t.StampaScritta = false;
            t.Reset();
        }
    }

    void resetLasciaLaDistanzaColonneDellaSchedinaDaUna() {
        // The factory table gives no column distance to one-column playslips: Reset leaves the
        // first kind's value, and the second kind copies it.
        T_TaraturaStampante t;
        t.Dati(1).DistanzaColonne = 7;
        t.Dati(2).DistanzaColonne = 8;
        t.Dati(3).DistanzaColonne = 9;
        t.Reset();
        QCOMPARE(t.Dati(1).DistanzaColonne, 7.0);
        // The 8 set for kind 2 gives way to the 7 that kind 1 kept.
        QCOMPARE(t.Dati(2).DistanzaColonne, 7.0);
        QCOMPARE(t.Dati(3).DistanzaColonne, 15.0);
    }

    void recordTroncatoNonCambiaNulla() {
        T_TaraturaStampante scritta;
        scritta.NomeStampante = QStringLiteral("Laser");
        scritta.Dati(1).XPrimaCol = 20;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TScrittoreBinario w(&buffer);
        scritta.Salva(w);
        QCOMPARE(buffer.data().size(), T_TaraturaStampante::DimensioneRecord);

        QByteArray dati = buffer.data().chopped(1); // StampaScritta is missing
        QBuffer in(&dati);
        in.open(QIODevice::ReadOnly);
        TLettoreBinario r(&in);
        T_TaraturaStampante letta;
        // A load is all or nothing: the name and the 20 come before the missing byte, yet letta
        // keeps its empty name and the factory 13.
        QVERIFY(!letta.Carica(r));
        QVERIFY(letta.NomeStampante.isEmpty());
        QCOMPARE(letta.Dati(1).XPrimaCol, 13.0);
    }
};

QTEST_GUILESS_MAIN(TstTaraturaStampante)
#include "tst_taraturastampante.moc"
