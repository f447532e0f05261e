/*
 * Exercises the playslip calibration dialog, whose fields show tenths of a millimetre while the
 * records hold millimetres. Edits redraw the picture at once but reach the record of the current
 * printer and kind only on a change of kind, a change of printer or OK. The tests follow this from
 * typed text to drawing, record and save count, and cover undo, the PDF entry and printed test
 * sheets. A shared bench owns the objects and offers short helpers for the widgets.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "aiutidialoghi.h"
#include "interazioneregistrata.h"
#include "printing/formstampabollette.h"
#include "printing/stampantisistema.h"
#include "printing/taraturaschedine.h"
#include "ui/stampa/frmtaratura.h"

namespace {

// The order of the members matters: Taratura is built from Stampanti, and Dialogo comes last so
// that it is destroyed before the objects it was given.
struct TBanco {
    TInterazioneRegistrata Ui;
    TStampantiElenco Stampanti{QStringList{QStringLiteral("Laser"), QStringLiteral("Getto")}};
    T_TaraturaSchedine Taratura{Stampanti};
    qint32 Tipo = 1;
    int Salvataggi = 0;
    std::unique_ptr<TFrmTaratura> Dialogo;

    // Opening again replaces the previous dialog, so widget pointers and references taken from
    // that one are no longer valid. The records, Tipo and the save count carry over from one
    // opening to the next.
    TFrmTaratura& Apri() {
        Dialogo = std::make_unique<TFrmTaratura>(Taratura, Stampanti, Tipo);
        // Saving is replaced by a counter that reports success, so tests can tell whether it was
        // requested.
        Dialogo->SalvaConfigurazione = [this] {
            ++Salvataggi;
            return true;
        };
        return *Dialogo;
    }
    QString Testo(const QString& nome) const { return Trova<QLineEdit>(Dialogo.get(), nome)->text(); }
    int Valore(const QString& nome) const { return Trova<QSpinBox>(Dialogo.get(), nome)->value(); }
    void Scrivi(const QString& nome, const QString& testo) {
        Trova<QLineEdit>(Dialogo.get(), nome)->setText(testo);
    }
    void Clic(const QString& nome) {
        // Looking for QAbstractButton lets one helper serve both push buttons and radio buttons.
        QTest::mouseClick(Trova<QAbstractButton>(Dialogo.get(), nome), Qt::LeftButton);
    }
    // Record 0 belongs to the first printer. This reads the stored millimetres, not the text being
    // edited.
    const TSchedinaWinforLife& Laser(int tipo) { return Taratura.DatiTaratura[0].Dati(tipo); }
};

bool Nero(const QImage& im, int x, int y) {
    return qGray(im.pixel(x, y)) < 100;
}

} // namespace

class TstFrmTaratura : public QObject {
    Q_OBJECT
private slots:
    void valoriDiFabbrica() {
        TBanco b;
        b.Apri();
        QCOMPARE(b.Dialogo->windowTitle(), QStringLiteral("Taratura per la Stampa delle Schedine"));
        QCOMPARE(b.Dialogo->property("ContestoAiuto").toInt(), 45);
        // A stored 13.0 mm is shown as 130.
        QCOMPARE(b.Testo(QStringLiteral("XPrimaCol")), QStringLiteral("130"));
        QCOMPARE(b.Testo(QStringLiteral("YPrimaCol")), QStringLiteral("430"));
        QCOMPARE(b.Valore(QStringLiteral("SpinLOval")), 30);
        QCOMPARE(b.Valore(QStringLiteral("SpinAOval")), 20);
        QCOMPARE(b.Valore(QStringLiteral("DistanzaSegniOriz")), 120);
        QCOMPARE(b.Valore(QStringLiteral("distanzaSegniVert")), 114);
        // isHidden() is used because the dialog is never shown: isVisible() would be false for
        // every child, hidden or not.
        QVERIFY(Trova<QGroupBox>(b.Dialogo.get(), QStringLiteral("PanelDist"))->isHidden());
        QCOMPARE(Trova<QComboBox>(b.Dialogo.get(), QStringLiteral("ComboPrn"))->currentText(),
                 QStringLiteral("Laser"));

        b.Clic(QStringLiteral("Radio5C"));
        // Five columns with vertical orientation turn kind 1 into kind 3, which has values of its
        // own.
        QCOMPARE(b.Dialogo->CurrTipo, 3);
        QVERIFY(!Trova<QGroupBox>(b.Dialogo.get(), QStringLiteral("PanelDist"))->isHidden());
        QCOMPARE(b.Valore(QStringLiteral("SpinDistquadri")), 150);
        QCOMPARE(b.Testo(QStringLiteral("XPrimaCol")), QStringLiteral("120"));
    }

    void disegnoSegueIValori() {
        TBanco b;
        b.Apri();
        // Number 1's mark: pixel (2 * 13 + 4, 2 * 43), 6 x 4 pixels.
        QVERIFY(Nero(b.Dialogo->Disegno(), 26 + 4 + 3, 86 + 2));
        // 300 is 30 mm, so the mark now starts at 2 * 30 + 4 = 64 and the old place must be empty.
        b.Scrivi(QStringLiteral("XPrimaCol"), QStringLiteral("300"));
        QVERIFY(!Nero(b.Dialogo->Disegno(), 26 + 4 + 3, 86 + 2));
        QVERIFY(Nero(b.Dialogo->Disegno(), 60 + 4 + 3, 86 + 2));
        // Drawn, not stored.
        QCOMPARE(b.Laser(1).XPrimaCol, 13.0);
        // 100 is 10 mm, or 20 pixels: the mark runs from 64 to 84. The sample at 79 lies beyond
        // the 6 pixels it had before.
        Trova<QSpinBox>(b.Dialogo.get(), QStringLiteral("SpinLOval"))->setValue(100);
        QVERIFY(Nero(b.Dialogo->Disegno(), 60 + 4 + 15, 86 + 2));
        QCOMPARE(b.Laser(1).LargOvale, 3.0);
    }

    void frecce() {
        TBanco b;
        b.Apri();
        b.Clic(QStringLiteral("BtnDesS"));
        // A click moves the value by one tenth of a millimetre.
        QCOMPARE(b.Testo(QStringLiteral("XPrimaCol")), QStringLiteral("131"));
        b.Clic(QStringLiteral("BtnGiu"));
        QCOMPARE(b.Testo(QStringLiteral("YPrimaCol")), QStringLiteral("431"));
        // Zero is the lower limit: the click must not make the field negative.
        b.Scrivi(QStringLiteral("ScrittaX"), QStringLiteral("0"));
        b.Clic(QStringLiteral("BtnSinS"));
        QCOMPARE(b.Testo(QStringLiteral("ScrittaX")), QStringLiteral("0"));
        b.Scrivi(QStringLiteral("ScrittaY"), QStringLiteral("x"));
        b.Clic(QStringLiteral("BtnSuS"));
        QCOMPARE(b.Testo(QStringLiteral("ScrittaY")), QStringLiteral("x"));
        // Text that is not a number stays as typed. The two clicks, at zero and on "x", give one
        // message between them.
        QCOMPARE(b.Ui.Messaggi().size(), 1);
    }

    void testoNonNumerico() {
        TBanco b;
        b.Apri();
        b.Scrivi(QStringLiteral("YPrimaCol"), QStringLiteral("12a"));
        // The unreadable text does not block the change of kind. It is dropped, so coming back
        // shows the stored 43.0 as 430.
        b.Clic(QStringLiteral("RadioOriz"));
        QCOMPARE(b.Dialogo->CurrTipo, 2);
        b.Clic(QStringLiteral("RadioVert"));
        QCOMPARE(b.Testo(QStringLiteral("YPrimaCol")), QStringLiteral("430"));
        QCOMPARE(b.Laser(1).YPrimaCol, 43.0);
    }

    void annulla() {
        // Edits since the last change of kind are undone.
        TBanco b;
        b.Apri();
        b.Scrivi(QStringLiteral("XPrimaCol"), QStringLiteral("200"));
        b.Dialogo->reject();
        QCOMPARE(b.Laser(1).XPrimaCol, 13.0);

        // A change of kind stores the edits and makes a new undo point.
        b.Apri();
        b.Scrivi(QStringLiteral("XPrimaCol"), QStringLiteral("200"));
        b.Clic(QStringLiteral("Radio5C"));
        b.Scrivi(QStringLiteral("XPrimaCol"), QStringLiteral("99"));
        // Only the edit made after the change of kind is lost: kind 1 keeps 200 as 20.0, kind 3
        // returns from 99 to its 12.0.
        b.Dialogo->reject();
        QCOMPARE(b.Laser(1).XPrimaCol, 20.0);
        QCOMPARE(b.Laser(3).XPrimaCol, 12.0);

        // "Reset" is not undone.
        b.Taratura.DatiTaratura[0].Dati(1).YPrimaCol = 50;
        // The dialog opens on 50.0, so an ordinary undo would bring that back; 43.0 after reject()
        // shows that the reset also replaced the undo point.
        b.Apri();
        QCOMPARE(b.Testo(QStringLiteral("YPrimaCol")), QStringLiteral("500"));
        b.Clic(QStringLiteral("BtnReset"));
        QCOMPARE(b.Testo(QStringLiteral("YPrimaCol")), QStringLiteral("430"));
        b.Dialogo->reject();
        QCOMPARE(b.Laser(1).YPrimaCol, 43.0);
        // None of the cancelled openings asked for a save.
        QCOMPARE(b.Salvataggi, 0);
    }

    void okEStampante() {
        TBanco b;
        b.Apri();
        b.Scrivi(QStringLiteral("XPrimaCol"), QStringLiteral("141"));
        // Another printer: the first one's values are stored, the other's shown.
        auto* combo = Trova<QComboBox>(b.Dialogo.get(), QStringLiteral("ComboPrn"));
        combo->setCurrentIndex(1);
        // The signal is emitted by hand because setCurrentIndex() alone does not count as a user's
        // choice.
        emit combo->activated(1);
        QCOMPARE(b.Stampanti.Selezionata(), QStringLiteral("Getto"));
        // QCOMPARE compares doubles with a tolerance, so 141 divided by ten can be checked against
        // 14.1.
        QCOMPARE(b.Laser(1).XPrimaCol, 14.1);
        QCOMPARE(b.Testo(QStringLiteral("XPrimaCol")), QStringLiteral("130"));
        b.Scrivi(QStringLiteral("YPrimaCol"), QStringLiteral("425"));
        Trova<QComboBox>(b.Dialogo.get(), QStringLiteral("ComboConsumo"))->setCurrentIndex(0);
        // The change of kind stores 425 under the second printer's kind 1, and leaves a kind that
        // differs from the 1 the dialog was opened with. That difference makes accept() ask, hence
        // the answer queued next.
        b.Clic(QStringLiteral("Radio5C"));
        b.Ui.ProssimaRisposta(TRisposta::Si);
        b.Dialogo->accept();
        QCOMPARE(b.Taratura.DatiTaratura[1].Dati(1).YPrimaCol, 42.5);
        QCOMPARE(b.Taratura.DatiTaratura[1].Consumo, 0);
        QCOMPARE(b.Ui.Registro.filter(QStringLiteral("Il tipo di stampa selezionato è diverso")).size(), 1);
        // After a yes, the new kind goes back to the caller and the columns per playslip follow
        // it.
        QCOMPARE(b.Tipo, 3);
        QCOMPARE(b.Taratura.ColPerSched, 5);
        QCOMPARE(b.Salvataggi, 1);
        QCOMPARE(b.Dialogo->result(), int(QDialog::Accepted));
    }

    // With no printer the list holds "PDF" alone, and its calibration is a record of its own.
    void senzaStampanti() {
        TInterazioneRegistrata ui;
        TStampantiElenco nessuna;
        T_TaraturaSchedine taratura(nessuna);
        qint32 tipo = 1;
        TFrmTaratura d(taratura, nessuna, tipo);
        auto* combo = Trova<QComboBox>(&d, QStringLiteral("ComboPrn"));
        QCOMPARE(combo->count(), 1);
        QCOMPARE(combo->currentText(), QStringLiteral("PDF"));
        QVERIFY(!Trova<QPushButton>(&d, QStringLiteral("BtnSelPrinter"))->isEnabled());
        Trova<QLineEdit>(&d, QStringLiteral("XPrimaCol"))->setText(QStringLiteral("150"));
        d.accept();
        QCOMPARE(taratura.DatiTaratura.size(), 1);
        QCOMPARE(taratura.DatiTaratura[0].NomeStampante, QStringLiteral("PDF"));
        QCOMPARE(taratura.DatiTaratura[0].Dati(1).XPrimaCol, 15.0);
    }

    // The list is the printing step's: the printers and "PDF", the step's choice preselected.
    void pdfTraLeStampanti() {
        TBanco b;
        // Selected before opening, because the dialog takes its initial entry from the list.
        b.Stampanti.SelezionaPdf();
        b.Apri();
        auto* combo = Trova<QComboBox>(b.Dialogo.get(), QStringLiteral("ComboPrn"));
        // Two printers and "PDF".
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentText(), QStringLiteral("PDF"));
        b.Scrivi(QStringLiteral("YPrimaCol"), QStringLiteral("455"));
        b.Dialogo->accept();
        // The record is looked up by name, so the test does not depend on where it was added. A
        // negative index means not found.
        const int pdf = b.Taratura.TrovaStampante(QStringLiteral("PDF"));
        QVERIFY(pdf >= 0);
        QCOMPARE(b.Taratura.DatiTaratura[pdf].Dati(1).YPrimaCol, 45.5);
        QCOMPARE(b.Laser(1).YPrimaCol, 43.0);
        QCOMPARE(b.Salvataggi, 1);
        // Back on a printer, its own values.
        combo->setCurrentIndex(0);
        emit combo->activated(0);
        QCOMPARE(b.Testo(QStringLiteral("YPrimaCol")), QStringLiteral("430"));
    }

    // The playslip form lies under the marks where the factory calibration puts its boxes: it
    // stays there when the marks move, so the offset shows.
    void moduloSottoISegni() {
        TBanco b;
        b.Apri();
        // Number 1's box on a kind 1 playslip: 12.4 .. 16.6 mm across, 42.5 .. 45.5 mm down.
        const auto rossoVicino = [&](double xMm, double yMm) {
            const QImage im = b.Dialogo->Disegno();
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor c = im.pixelColor(qRound(2 * xMm) + 4 + dx, qRound(2 * yMm));
                if (c.red() > c.green() + 40)
                    return true;
            }
            return false;
        };
        QVERIFY(rossoVicino(12.4, 44));
        QVERIFY(rossoVicino(16.6, 44));
        b.Scrivi(QStringLiteral("XPrimaCol"), QStringLiteral("180"));
        // The box stays at 12.4 mm while the mark moves to 18 mm, which is pixel 2 * 18 + 4 = 40.
        QVERIFY(rossoVicino(12.4, 44));
        QVERIFY(!Nero(b.Dialogo->Disegno(), 26 + 4 + 3, 86 + 2));
        QVERIFY(Nero(b.Dialogo->Disegno(), 36 + 4 + 3, 86 + 2));
        // A five-column form: the last column's number 20 box, 12 + 60 + 5 across, 80.2 down.
        b.Clic(QStringLiteral("Radio5C"));
        // The box edge is 0.6 mm left of the mark, as 12.4 is to 13 on the other form.
        QVERIFY(rossoVicino(77 - 0.6, 81.3));
    }

    // Without a printer the test playslip, and the test sheet with the playslip form under the
    // marks ("Stampa il modulo di prova", for plain paper), go to the PDF file the user names.
    void provaSuPdf() {
        TInterazioneRegistrata ui;
        TStampantiElenco nessuna;
        T_TaraturaSchedine taratura(nessuna);
        TFormStampaBollette stampa(taratura);
        qint32 tipo = 1;
        // The printing form is passed in here for the test sheets; it is declared earlier, so it
        // outlives the dialog.
        TFrmTaratura d(taratura, nessuna, tipo, &stampa);
        QTemporaryDir dir;
        const QString prova = dir.filePath(QStringLiteral("prova.pdf"));
        ui.ProssimoFile(prova);
        QTest::mouseClick(Trova<QPushButton>(&d, QStringLiteral("BtnTest")), Qt::LeftButton);
        QVERIFY(QFileInfo(prova).size() > 0);
        const QString pdf = dir.filePath(QStringLiteral("modulo.pdf"));
        ui.ProssimoFile(pdf);
        QTest::mouseClick(Trova<QPushButton>(&d, QStringLiteral("BtnModulo")), Qt::LeftButton);
        QVERIFY(QFileInfo(pdf).size() > 0);
        QVERIFY(ui.Messaggi().isEmpty());
        // The status bar says where each sheet went.
        QCOMPARE(ui.Avvisi.size(), 2);
        QVERIFY(ui.Avvisi.last().startsWith(QStringLiteral("PDF salvato in ")));
        QVERIFY(ui.Avvisi.last().endsWith(QStringLiteral("modulo.pdf")));
        // The files and notices are already checked by now; a missing tool skips just the look at
        // the page itself.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) non è installato: il PDF non si può rileggere");
        // execute() waits for the tool to finish, so the picture can be loaded straight after. A
        // failed conversion shows up as a null image.
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdf,
                           dir.filePath(QStringLiteral("p"))});
        const QImage pagina(dir.filePath(QStringLiteral("p-1.png")));
        QVERIFY(!pagina.isNull());
        // Red box lines around number 1's mark, and the black mark inside them.
        const auto px = [](double mm) { return qRound(mm * 150 / 25.4); };
        int rossi = 0;
        // The window spans 30 by 25 pixels around the box; more than 20 reddish ones are taken as
        // its lines.
        for (int y = px(42); y <= px(46); ++y)
            for (int x = px(12); x <= px(17); ++x) {
                const QColor c = pagina.pixelColor(x, y);
                rossi += c.red() > c.green() + 60 ? 1 : 0;
            }
        QVERIFY2(rossi > 20, qPrintable(QString::number(rossi)));
        // The centre of a mark 3 mm wide and 2 mm high that starts at 13, 43.
        QVERIFY(qGray(pagina.pixel(px(14.5), px(44))) < 80);
    }
};

// The test class is defined in a .cpp with Q_OBJECT, so the moc output has to be included after
// it.
QTEST_MAIN(TstFrmTaratura)
#include "tst_frmtaratura.moc"
