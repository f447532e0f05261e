#include <QCheckBox>
#include <QFile>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "aiutidialoghi.h"
#include "interazioneregistrata.h"
#include "printing/registratorepagine.h"
#include "ui/servizi/formstampatabella.h"

namespace {

// A grid of 30 rows, 420 pixels wide.
struct TGrigliaProva {
    TGrigliaProva() : Griglia(30, 3) {
        Griglia.setHorizontalHeaderLabels(
            {QStringLiteral("Numero"), QStringLiteral("Uscite"), QStringLiteral("IC")});
        for (int r = 0; r < 30; ++r)
            for (int c = 0; c < 3; ++c)
                Griglia.setItem(r, c, new QTableWidgetItem(QStringLiteral("R%1C%2").arg(r + 1).arg(c + 1)));
        Griglia.setSelectionBehavior(QAbstractItemView::SelectRows);
        Griglia.setSelectionMode(QAbstractItemView::MultiSelection);
        Griglia.resize(420, 300);
    }
    QTableWidget Griglia;
};

} // namespace

class TstFormStampaTabella : public QObject {
    Q_OBJECT
private slots:
    // Without selected rows only the interval is offered; its ends start at the first and last
    // row and cannot pass the row count; a start past the end is pulled back to the end.
    void intervallo() {
        TGrigliaProva g;
        TFormStampaTabella d(g.Griglia, QStringLiteral("Prova"));
        auto* radioInt = Trova<QRadioButton>(&d, QStringLiteral("RadioInt"));
        auto* radioSel = Trova<QRadioButton>(&d, QStringLiteral("RadioSel"));
        auto* pos1 = Trova<QSpinBox>(&d, QStringLiteral("Pos1"));
        auto* pos2 = Trova<QSpinBox>(&d, QStringLiteral("Pos2"));
        QVERIFY(radioInt->isChecked());
        QVERIFY(!radioSel->isEnabled());
        QVERIFY(Trova<QCheckBox>(&d, QStringLiteral("CheckColor"))->isChecked());
        QCOMPARE(pos1->value(), 1);
        QCOMPARE(pos2->value(), 30);
        QCOMPARE(pos2->maximum(), 30);
        pos2->setValue(10);
        pos1->setValue(20);
        QCOMPARE(pos1->value(), 10);
        pos1->setValue(4);
        pos2->setValue(2);
        QCOMPARE(pos1->value(), 2);
        pos2->setValue(6);
        QCOMPARE(pos1->value(), 2);
        QCOMPARE(d.RigheDaStampare(), (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(ScalaTabella(d.Opzioni().LarghezzaGriglia), 120);
    }

    // With selected rows: the choice prints exactly those rows, and the interval is disabled.
    void righeSelezionate() {
        TGrigliaProva g;
        g.Griglia.selectRow(7);
        g.Griglia.selectRow(2);
        TFormStampaTabella d(g.Griglia, QStringLiteral("Prova"));
        auto* radioSel = Trova<QRadioButton>(&d, QStringLiteral("RadioSel"));
        QVERIFY(radioSel->isEnabled());
        radioSel->setChecked(true);
        QVERIFY(!Trova<QSpinBox>(&d, QStringLiteral("Pos1"))->isEnabled());
        QVERIFY(!Trova<QSpinBox>(&d, QStringLiteral("Pos2"))->isEnabled());
        QCOMPARE(d.RigheDaStampare(), (QList<int>{2, 7}));
        // The grid's own selection is left as the user made it.
        QCOMPARE(g.Griglia.selectionModel()->selectedRows().size(), 2);
    }

    // "Anteprima" records the pages and shows them; the dialog then closes.
    void anteprima() {
        TGrigliaProva g;
        TFormStampaTabella d(g.Griglia, QStringLiteral("Prova"));
        int pagine = -1;
        d.MostraAnteprima = [&pagine](const TRegistratorePagine& p) { pagine = p.NumeroPagine(); };
        QTest::mouseClick(Trova<QPushButton>(&d, QStringLiteral("Anteprima")), Qt::LeftButton);
        QCOMPARE(pagine, 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }

    // With no printer installed "Stampa" writes a PDF file the user names; cancelling the chooser
    // writes nothing and leaves the dialog open.
    void stampaSenzaStampanti() {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("a printer is installed here");
        TInterazioneRegistrata interazione;
        TGrigliaProva g;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("tabella.pdf"));
        {
            TFormStampaTabella d(g.Griglia, QStringLiteral("Prova"));
            QTest::mouseClick(Trova<QPushButton>(&d, QStringLiteral("Stampa")), Qt::LeftButton);
            QVERIFY(!QFile::exists(pdf));
            QCOMPARE(d.result(), int(QDialog::Rejected));
        }
        TFormStampaTabella d(g.Griglia, QStringLiteral("Prova"));
        interazione.ProssimoFile(pdf);
        QTest::mouseClick(Trova<QPushButton>(&d, QStringLiteral("Stampa")), Qt::LeftButton);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(interazione.Messaggi().isEmpty());
    }
};

QTEST_MAIN(TstFormStampaTabella)
#include "tst_formstampatabella.moc"
