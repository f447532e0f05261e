/*
 * Drives the print-choice dialog through its named widgets and checks what comes back: the printer
 * selected in the shared list and the kind number passed by reference. One test runs start values
 * and orientations from a table through to the print button; the other cancels with an empty
 * printer list.
 */
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "aiutidialoghi.h"
#include "printing/stampantisistema.h"
#include "ui/stampa/formgeneraschstampa.h"

class TstFormGeneraSchStampa : public QObject {
    Q_OBJECT
private slots:
    void tipoDallaScelta_data() {
        QTest::addColumn<int>("prima");
        QTest::addColumn<bool>("orizzontale");
        QTest::addColumn<int>("dopo");
        QTest::newRow("1 verticale -> orizzontale") << 1 << true << 2;
        QTest::newRow("2 orizzontale -> verticale") << 2 << false << 1;
        QTest::newRow("3 resta") << 3 << false << 3;
        // Odd kinds are vertical and even ones horizontal, in pairs: 3 with horizontal gives 4, 2
        // with vertical gives 1.
        QTest::newRow("3 -> 4") << 3 << true << 4;
    }
    void tipoDallaScelta() {
        QFETCH(int, prima);
        QFETCH(bool, orizzontale);
        QFETCH(int, dopo);
        TStampantiElenco stampanti({QStringLiteral("Laser"), QStringLiteral("Getto")});
        qint32 tipo = prima;
        TFormGeneraSchStampa d(stampanti, tipo);
        QCOMPARE(Trova<QRadioButton>(&d, QStringLiteral("RadioOriz"))->isChecked(), prima % 2 == 0);
        Trova<QRadioButton>(&d, orizzontale ? QStringLiteral("RadioOriz") : QStringLiteral("RadioVert"))
            ->setChecked(true);
        auto* combo = Trova<QComboBox>(&d, QStringLiteral("ComboPrn"));
        combo->setCurrentIndex(1);
        // QComboBox sends activated() for a user's choice but not for setCurrentIndex(), so the
        // test emits it.
        emit combo->activated(1);
        QCOMPARE(stampanti.Selezionata(), QStringLiteral("Getto"));
        QTest::mouseClick(Trova<QPushButton>(&d, QStringLiteral("BtnStampa")), Qt::LeftButton);
        QVERIFY(d.Stampato);
        QCOMPARE(tipo, dopo);
    }

    void annullaESenzaStampanti() {
        TStampantiElenco nessuna;
        qint32 tipo = 1;
        TFormGeneraSchStampa d(nessuna, tipo);
        QCOMPARE(Trova<QComboBox>(&d, QStringLiteral("ComboPrn"))->currentText(), QStringLiteral("PDF"));
        QVERIFY(!Trova<QPushButton>(&d, QStringLiteral("BtnSelPrinter"))->isEnabled());
        // The orientation is changed before reject(), so the unchanged 1 below proves that
        // cancelling drops it.
        Trova<QRadioButton>(&d, QStringLiteral("RadioOriz"))->setChecked(true);
        d.reject();
        QVERIFY(!d.Stampato);
        QCOMPARE(tipo, 1);
    }
};

QTEST_MAIN(TstFormGeneraSchStampa)
#include "tst_formgeneraschstampa.moc"
