#include <QPrinterInfo>
#include <QTest>

#include "stampantisistema.h"
#include "taraturaschedine.h"

class TstStampantiSistema : public QObject {
    Q_OBJECT
private slots:
    void elencoFisso() {
        TStampantiElenco stampanti({QStringLiteral("A"), QStringLiteral("B")});
        QCOMPARE(stampanti.Selezionata(), QStringLiteral("A"));
        QVERIFY(!stampanti.Seleziona(QStringLiteral("C")));
        QCOMPARE(stampanti.Selezionata(), QStringLiteral("A"));
        QVERIFY(stampanti.Seleziona(QStringLiteral("B")));
        QCOMPARE(stampanti.Selezionata(), QStringLiteral("B"));
        QVERIFY(TStampantiElenco().Selezionata().isEmpty());
    }

    void stampantiDelSistema() {
        // Whatever the machine has installed: the selection is one of the listed printers (the
        // default one when the system names it), or none when nothing is installed.
        TStampantiQt stampanti;
        const QStringList elenco = stampanti.Elenco();
        QCOMPARE(elenco, QPrinterInfo::availablePrinterNames());
        const QString scelta = stampanti.Selezionata();
        if (elenco.isEmpty())
            QVERIFY(scelta.isEmpty());
        else
            QVERIFY(elenco.contains(scelta));
        if (elenco.contains(QPrinterInfo::defaultPrinterName()))
            QCOMPARE(scelta, QPrinterInfo::defaultPrinterName());
        QVERIFY(!stampanti.Seleziona(QStringLiteral("nessuna stampante ha questo nome")));
        QCOMPARE(stampanti.Selezionata(), scelta);

        // The calibration of the process follows the same printers.
        T_TaraturaSchedine taratura;
        QCOMPARE(taratura.DatiTaratura.size(), elenco.size());
        if (elenco.isEmpty())
            QCOMPARE(&taratura.Stampante(), &taratura.DefaultPrinter);
    }
};

QTEST_GUILESS_MAIN(TstStampantiSistema)
#include "tst_stampantisistema.moc"
