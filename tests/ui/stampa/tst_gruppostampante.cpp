#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include "aiutidialoghi.h"
#include "interazioneregistrata.h"
#include "printing/stampantisistema.h"
#include "ui/stampa/gruppostampante.h"

using namespace Qt::StringLiterals;

namespace {

QStringList Voci(const QComboBox* c) {
    QStringList voci;
    for (int i = 0; i < c->count(); ++i)
        voci << c->itemText(i);
    return voci;
}

// Chooses an entry as the user does.
void Scegli(QComboBox* c, const QString& voce) {
    const int i = c->findText(voce);
    QVERIFY(i >= 0);
    c->setCurrentIndex(i);
    emit c->activated(i);
}

} // namespace

class TstGruppoStampante : public QObject {
    Q_OBJECT
private slots:
    void elenco_data() {
        QTest::addColumn<QStringList>("installate");
        QTest::addColumn<QString>("selezionata");
        QTest::addColumn<QStringList>("voci");
        QTest::addColumn<QString>("scelta");
        QTest::newRow("nessuna stampante") << QStringList{} << QString() << QStringList{u"PDF"_s} << u"PDF"_s;
        QTest::newRow("due stampanti") << QStringList{u"Laser"_s, u"Getto"_s} << u"Getto"_s
                                       << QStringList{u"Laser"_s, u"Getto"_s, u"PDF"_s} << u"Getto"_s;
    }
    void elenco() {
        QFETCH(QStringList, installate);
        QFETCH(QString, selezionata);
        QFETCH(QStringList, voci);
        QFETCH(QString, scelta);
        TStampantiElenco stampanti(installate);
        if (!selezionata.isEmpty())
            QVERIFY(stampanti.Seleziona(selezionata));
        TGruppoStampante gruppo(stampanti, nullptr);
        gruppo.Prepara();
        auto* combo = Trova<QComboBox>(&gruppo, u"ComboPrn"_s);
        QCOMPARE(Voci(combo), voci);
        QCOMPARE(gruppo.Stampante(), scelta);
        QCOMPARE(gruppo.PdfScelto(), scelta == u"PDF");
        QCOMPARE(gruppo.PrinterPerLavoro() == nullptr, scelta == u"PDF");
        QCOMPARE(Trova<QPushButton>(&gruppo, u"BtnSelPrinter"_s)->isEnabled(), scelta != u"PDF");
    }

    void sceltaEProprieta() {
        TStampantiElenco stampanti({u"Laser"_s, u"Getto"_s});
        TGruppoStampante gruppo(stampanti, nullptr);
        auto* combo = Trova<QComboBox>(&gruppo, u"ComboPrn"_s);
        Scegli(combo, u"Getto"_s);
        QCOMPARE(stampanti.Selezionata(), u"Getto"_s);

        // The properties set on the printer stay for the next job of the same printer...
        QPrinter* printer = gruppo.PrinterPerLavoro();
        QVERIFY(printer != nullptr);
        printer->setPageOrientation(QPageLayout::Landscape);
        QCOMPARE(gruppo.PrinterPerLavoro()->pageLayout().orientation(), QPageLayout::Landscape);
        // ...and another printer starts from its own.
        Scegli(combo, u"Laser"_s);
        QCOMPARE(stampanti.Selezionata(), u"Laser"_s);
        QCOMPARE(gruppo.PrinterPerLavoro()->pageLayout().orientation(), QPageLayout::Portrait);

        // "Proprietà..." opens the page settings of the chosen printer.
        QString aperto;
        QVERIFY(ConDialogo([&] { Trova<QPushButton>(&gruppo, u"BtnSelPrinter"_s)->click(); },
                           [&](QWidget* d) { aperto = d->windowTitle(); }));
        QCOMPARE(aperto, u"Proprietà di Laser"_s);

        // The PDF entry is the process's choice too (the calibration takes its own record), and
        // stays chosen when the list is filled again.
        Scegli(combo, u"PDF"_s);
        QVERIFY(stampanti.PdfScelto());
        QVERIFY(gruppo.PrinterPerLavoro() == nullptr);
        gruppo.Prepara();
        QCOMPARE(gruppo.Stampante(), u"PDF"_s);
        QVERIFY(!Trova<QPushButton>(&gruppo, u"BtnSelPrinter"_s)->isEnabled());
    }

    // A printer removed since it was chosen: the job does not start, the user is told, and the
    // list no longer offers it.
    void stampanteTolta() {
        TInterazioneRegistrata ui;
        TStampantiElenco stampanti({u"Laser"_s, u"Getto"_s});
        TGruppoStampante gruppo(stampanti, nullptr);
        auto* combo = Trova<QComboBox>(&gruppo, u"ComboPrn"_s);
        Scegli(combo, u"Getto"_s);
        QVERIFY(gruppo.Disponibile());
        stampanti.Nomi = {u"Laser"_s};
        QVERIFY(!gruppo.Disponibile());
        QCOMPARE(ui.Messaggi(),
                 QStringList{u"La stampante \"Getto\" non è più installata: scegliere un'altra "
                             u"stampante o \"PDF\"."_s});
        QCOMPARE(Voci(combo), (QStringList{u"Laser"_s, u"PDF"_s}));
        QVERIFY(gruppo.PdfScelto());
    }
};

QTEST_MAIN(TstGruppoStampante)
#include "tst_gruppostampante.moc"
