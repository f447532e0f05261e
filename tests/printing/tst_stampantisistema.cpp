#include <QPrinter>
#include <QPrinterInfo>
#include <QTest>

#include "printing/stampantisistema.h"
#include "printing/taraturaschedine.h"

class TstStampantiSistema : public QObject {
    Q_OBJECT
private slots:
    void elencoFisso() {
        TStampantiElenco stampanti({QStringLiteral("A"), QStringLiteral("B")});
        QCOMPARE(stampanti.Voci(),
                 (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("PDF")}));
        QCOMPARE(stampanti.Selezionata(), QStringLiteral("A"));
        QVERIFY(!stampanti.Seleziona(QStringLiteral("C")));
        QCOMPARE(stampanti.Selezionata(), QStringLiteral("A"));
        QVERIFY(stampanti.Seleziona(QStringLiteral("B")));
        QCOMPARE(stampanti.Selezionata(), QStringLiteral("B"));
        QCOMPARE(stampanti.IndiceSelezionata(), 1);
        stampanti.SelezionaVoce(2);
        QVERIFY(stampanti.PdfScelto());
        QCOMPARE(stampanti.Selezionata(), QStringLiteral("PDF"));
        QCOMPARE(stampanti.IndiceSelezionata(), 2);
        // With nothing installed the PDF entry is the only one, and chosen.
        const TStampantiElenco nessuna;
        QCOMPARE(nessuna.Voci(), QStringList{QStringLiteral("PDF")});
        QVERIFY(nessuna.PdfScelto());
        QCOMPARE(nessuna.Selezionata(), QStringLiteral("PDF"));
    }

    // A printer named "PDF" by the system (cups-pdf's usual queue) is a printer, not the file.
    void stampanteChiamataPdf() {
        TStampantiElenco stampanti({QStringLiteral("PDF")});
        QVERIFY(!stampanti.PdfScelto());
        QCOMPARE(stampanti.IndiceSelezionata(), 0);
        QVERIFY(stampanti.Printer() != nullptr);
        stampanti.SelezionaVoce(1);
        QVERIFY(stampanti.PdfScelto());
        QVERIFY(stampanti.Printer() == nullptr);
    }

    // One printer object per chosen printer: what "Proprietà..." sets on it holds for every job
    // until another entry is chosen.
    void unOggettoPerStampante() {
        TStampantiElenco stampanti({QStringLiteral("Laser"), QStringLiteral("Getto")});
        QPrinter* laser = stampanti.Printer();
        QVERIFY(laser != nullptr);
        laser->setPageOrientation(QPageLayout::Landscape);
        QCOMPARE(stampanti.Printer(), laser);
        QVERIFY(stampanti.Seleziona(QStringLiteral("Laser")));
        QCOMPARE(stampanti.Printer()->pageLayout().orientation(), QPageLayout::Landscape);
        QVERIFY(stampanti.Seleziona(QStringLiteral("Getto")));
        QCOMPARE(stampanti.Printer()->pageLayout().orientation(), QPageLayout::Portrait);
        stampanti.SelezionaPdf();
        QVERIFY(stampanti.Printer() == nullptr);
    }

    void stampantiDelSistema() {
        // Whatever the machine has installed: the selection is one of the listed printers (the
        // default one when the system names it), or none when nothing is installed.
        TStampantiQt stampanti;
        const QStringList elenco = stampanti.Elenco();
        QCOMPARE(elenco, QPrinterInfo::availablePrinterNames());
        const QString scelta = stampanti.Selezionata();
        if (elenco.isEmpty())
            QCOMPARE(scelta, QStringLiteral("PDF"));
        else
            QVERIFY(elenco.contains(scelta));
        if (elenco.contains(QPrinterInfo::defaultPrinterName()))
            QCOMPARE(scelta, QPrinterInfo::defaultPrinterName());
        QVERIFY(!stampanti.Seleziona(QStringLiteral("nessuna stampante ha questo nome")));
        QCOMPARE(stampanti.Selezionata(), scelta);

        // The calibration of the process follows the same printers.
        T_TaraturaSchedine taratura;
        QCOMPARE(taratura.DatiTaratura.size(), elenco.size());
        QCOMPARE(taratura.Stampante().NomeStampante, scelta);
    }
};

QTEST_GUILESS_MAIN(TstStampantiSistema)
#include "tst_stampantisistema.moc"
