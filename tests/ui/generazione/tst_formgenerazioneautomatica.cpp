/*
 * Runs the dialog that generates systems and prints them, and judges the outcome by the PDF it
 * writes, the messages it shows and the codes left in the folder of stored systems. TBanco holds a
 * started program and the form; a test sets widgets found by object name, queues an output file
 * with ProssimoFile, clicks a button and then inspects the result. The PDF is read through the
 * external programs pdftotext and pdfinfo, which must be on the path.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "aiutidialoghi.h"
#include "ambienteprincipale.h"
#include "printing/generazioneautomatica.h"
#include "ui/controlli/graphnumselector.h"
#include "ui/generazione/formgenerazioneautomatica.h"
#include "ui/servizi/formsaver.h"

namespace {

// Looks a widget up by type and object name. A missing one ends the run through qFatal with its
// name, so callers can use the pointer unchecked; the widget still belongs to its parent.
template <typename T> T* Figlio(QWidget& w, const char* nome) {
    T* c = w.findChild<T*>(QString::fromLatin1(nome));
    if (c == nullptr)
        qFatal("manca %s", nome);
    return c;
}

QString TestoPdf(const QString& pdf) {
    QProcess p;
    // The "-" sends the extracted text to standard output, which is read once the program has
    // finished. If it cannot start, the result is an empty string.
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PaginePdf(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    p.waitForFinished();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(QString::fromUtf8(p.readAllStandardOutput()));
    // Without a "Pages:" line, as when the PDF was never written, the result is -1, which no
    // expected count can equal.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The dialog on a started program whose 10 x 10 grid holds the numbers 1..20; the printer dialog
// is answered by `Stampa`, and its calls are counted.
struct TBanco {
    // Declared before Form so that it is destroyed after it: the form is built on this object's
    // context and printers.
    TAmbientePrincipale A;
    std::unique_ptr<TFormGenerazioneAutomatica> Form;
    bool Stampa = true;
    int DialoghiStampante = 0;

    TBanco() {
        TCombinazione numeri;
        for (int n = 1; n <= 20; ++n)
            numeri.Aggiungi(static_cast<std::uint8_t>(n));
        A.Cruciverba().InserisciNumeri(1, 1, numeri, TCombinazione(), false);
        A.Cruciverba().Esplora();
        A.Contesto->Configurazione().Tiposchedina = 3;
        Crea();
    }
    // Replaces the form while the program stays as it is, so a test can change settings or save
    // the form's state and then start from a new one. The old form is destroyed here, and pointers
    // to its widgets with it.
    void Crea() {
        Form = std::make_unique<TFormGenerazioneAutomatica>(*A.Contesto, A.Stampanti);
        // Stands in for the printer dialog: it leaves its argument untouched, and returning false
        // acts as a cancel. It captures this, so the bench must stay where it was built.
        Form->ScegliStampante = [this](qint32&) {
            ++DialoghiStampante;
            return Stampa;
        };
        Form->Prepara();
    }
    template <typename T> T* C(const char* nome) { return Figlio<T>(*Form, nome); }
    QStringList Codici() const { return TGenerazioneAutomatica::Codici(CartellaSistemiAutomatici()); }
};

} // namespace

class TestFormGenerazioneAutomatica : public QObject {
    Q_OBJECT
private slots:
    void caratteristiche_data() {
        QTest::addColumn<int>("lato");
        QTest::addColumn<int>("uso");
        QTest::addColumn<QStringList>("attesi");
        QTest::newRow("9x9 righe e colonne") << 9 << int(TCruciverba::UsaRighe | TCruciverba::UsaColonne)
                                             << QStringList{QStringLiteral("9x9"), QStringLiteral("Si"),
                                                            QStringLiteral("Si"), QStringLiteral("Nessuna")};
        // The diagonals get a single label: "Nessuna" with neither flag set, "Secondarie" with
        // just the secondary one and "Tutte" with both.
        QTest::newRow("solo secondarie") << 10 << int(TCruciverba::UsaDiagonaliSecondarie)
                                         << QStringList{QStringLiteral("10x10"), QStringLiteral("No"),
                                                        QStringLiteral("No"), QStringLiteral("Secondarie")};
        QTest::newRow("tutte") << 12
                               << int(TCruciverba::UsaRighe | TCruciverba::UsaDiagonaliPrincipali |
                                      TCruciverba::UsaDiagonaliSecondarie)
                               << QStringList{QStringLiteral("12x12"), QStringLiteral("Si"),
                                              QStringLiteral("No"), QStringLiteral("Tutte")};
    }
    void caratteristiche() {
        QFETCH(int, lato);
        QFETCH(int, uso);
        QFETCH(QStringList, attesi);
        TBanco b;
        TCruciverba& c = b.A.Cruciverba();
        c.SetLarghezza(lato);
        c.SetAltezza(lato);
        c.UtilizzoCombinazioni = static_cast<std::uint8_t>(uso);
        // The bench already prepared the form on the 10 x 10 grid, so it has to be prepared again
        // to show the new size and flags.
        b.Form->Prepara();
        QCOMPARE((QStringList{b.C<QLabel>("LabelDim")->text(), b.C<QLabel>("LabelOriz")->text(),
                              b.C<QLabel>("LabelVert")->text(), b.C<QLabel>("LabelDiag")->text()}),
                 attesi);
        QCOMPARE(b.C<QLabel>("LabelFisse")->text(), QStringLiteral("0"));
        QVERIFY(b.C<QLabel>("LabelCosto")->text().startsWith(QStringLiteral("€ ")));
        QCOMPARE(b.C<QLabel>("LabelSv")->text(), QStringLiteral("Integrale"));
        QVERIFY(!b.C<QLabel>("Anteprima")->pixmap().isNull());
    }

    void cinqueSistemiNumerati() {
        TBanco b;
        // A copy of the cells, taken before the click, to show that generating leaves the open
        // grid as it was.
        const TCaselle prima = b.A.Cruciverba().Caselle;
        const QString pdf = b.A.Radici.Percorso(QStringLiteral("sistemi.pdf"));
        // Queued before the click, because the click returns only when the PDF has been written.
        b.A.Ui.ProssimoFile(pdf);
        b.C<QPushButton>("GeneraStampa")->click();
        QCOMPARE(b.DialoghiStampante, 1);
        QVERIFY2(b.A.Ui.Messaggi().isEmpty(), qPrintable(b.A.Ui.Messaggi().join(u'\n')));
        // Five systems of a stub and four five-column playslips each.
        QCOMPARE(PaginePdf(pdf), 5 * 5);
        const QString testo = TestoPdf(pdf);
        for (int k = 1; k <= 5; ++k)
            QVERIFY2(testo.contains(QStringLiteral("Sistema Nº %1 Sc. Nº 1").arg(k)),
                     qPrintable(testo.left(400)));
        QVERIFY(b.A.Cruciverba().Caselle == prima);
        // Codes are stored only when stubs are printed alone, as codiciMemorizzati does.
        QVERIFY(b.Codici().isEmpty());
    }

    void fermaDopoIlSistema() {
        TBanco b;
        const QString pdf = b.A.Radici.Percorso(QStringLiteral("fermato.pdf"));
        b.A.Ui.ProssimoFile(pdf);
        // The click below blocks until the job ends, so the cancel has to come from inside it: the
        // zero timer fires when events are next processed, with the progress dialog already up. If
        // the dialog were not found, all five systems would be printed and the page count would be
        // 25 instead of 5.
        QTimer::singleShot(0, b.Form.get(), [&b] {
            if (auto* d = b.Form->findChild<QProgressDialog*>(QStringLiteral("Avanzamento")))
                d->cancel();
        });
        b.C<QPushButton>("GeneraStampa")->click();
        // The system in progress is finished and printed; no other is started.
        QCOMPARE(PaginePdf(pdf), 5);
        QVERIFY(b.C<QPushButton>("GeneraStampa")->isEnabled());
    }

    void annulloERifiuto() {
        TBanco b;
        b.Stampa = false;
        b.C<QPushButton>("GeneraStampa")->click();
        QCOMPARE(b.DialoghiStampante, 1);
        // Cancelling the printer dialog ends the job at once: nothing more is asked or shown.
        QVERIFY(b.A.Ui.Registro.isEmpty());

        // Too few numbers picked for the chosen-numbers technique: refused before the printer dialog.
        b.C<QRadioButton>("RadioScelta")->setChecked(true);
        TCombinazione pochi;
        pochi.Aggiungi({1, 2, 3});
        b.C<TGraphNumSelector>("ProSelector")->ImpostaSelezionati(pochi);
        QCOMPARE(b.C<QLabel>("LabelNum")->text(), QStringLiteral("3"));
        b.C<QPushButton>("GeneraStampa")->click();
        // Still 1, the call from the cancelled attempt above.
        QCOMPARE(b.DialoghiStampante, 1);
        QCOMPARE(b.A.Ui.Messaggi(),
                 QStringList{QStringLiteral("La quantità di numeri selezionati è insufficiente")});
    }

    void codiciMemorizzati() {
        TBanco b;
        // The stubs print the generation logo; the system keeps its own.
        b.A.Sistema().LogoProspetto.NessunLogo = true;
        b.A.Contesto->LogoGenerazione().Segno = 3;
        // The form is built again so that it starts from the logo just set.
        b.Crea();
        b.C<QSpinBox>("NumSist")->setValue(3);
        b.C<QCheckBox>("CheckSoloCed")->setChecked(true);
        const QString cedole = b.A.Radici.Percorso(QStringLiteral("cedole.pdf"));
        b.A.Ui.ProssimoFile(cedole);
        b.C<QPushButton>("GeneraStampa")->click();
        const QStringList codici = b.Codici();
        QCOMPARE(codici.size(), 3);
        // One page per system: the stub without its four playslips.
        QCOMPARE(PaginePdf(cedole), 3);
        const QString testo = TestoPdf(cedole);
        for (const QString& c : codici)
            QVERIFY(testo.contains(QStringLiteral("Sistema Nº ") + c));
        // Sign 3 appears as "Gemelli", once on each stub.
        QCOMPARE(testo.count(QStringLiteral("Gemelli")), 3);
        QVERIFY(b.A.Sistema().LogoProspetto.NessunLogo);

        b.C<QTabWidget>("PageControl1")->setCurrentIndex(1);
        auto* lista = b.C<QListWidget>("ListBoxSistMem");
        auto* codice = b.C<QLineEdit>("EditCodiceSist");
        QCOMPARE(lista->count(), 3);
        // Typing filters the list by the start of the code. Other codes may share the first
        // character, so only the lower bound is certain.
        codice->setText(codici[0].left(1));
        QVERIFY(lista->count() >= 1);

        // A click fills the code box; the list then shows that code alone, selected.
        codice->clear();
        // Clearing the box has brought back the full list, in the same order as Codici, so row 1
        // is codici[1]. Setting the row is not a click, which is why the slot is called by hand.
        lista->setCurrentRow(1);
        b.Form->ListBoxSistMemClick();
        QCOMPARE(codice->text(), codici[1]);
        QCOMPARE(lista->count(), 1);
        QCOMPARE(lista->currentItem()->text(), codici[1]);

        // Printed and then deleted: the box is emptied and the list shows the other codes.
        const QString pdf = b.A.Radici.Percorso(QStringLiteral("memorizzato.pdf"));
        b.A.Ui.ProssimoFile(pdf);
        b.C<QPushButton>("BtnStampaMemorizzati")->click();
        // A system printed from its stored code is headed "Sistema N. ", while the stubs carry
        // "Sistema Nº ".
        QVERIFY(TestoPdf(pdf).contains(QStringLiteral("Sistema N. ") + codici[1]));
        QVERIFY(codice->text().isEmpty());
        QCOMPARE(b.Codici(), (QStringList{codici[0], codici[2]}));
        QCOMPARE(lista->count(), 2);

        // Codes that name no stored system, or that are no code at all.
        for (const QString& sbagliato : {codici[1], QStringLiteral("../x"), QStringLiteral("1*")}) {
            // Emptied on each round, so the comparison sees only the message for this code.
            b.A.Ui.Registro.clear();
            codice->setText(sbagliato);
            b.C<QPushButton>("BtnDelete")->click();
            QCOMPARE(b.A.Ui.Messaggi(), QStringList{QStringLiteral("Il codice del sistema non è esatto")});
        }
        codice->setText(codici[2]);
        b.C<QPushButton>("BtnDelete")->click();
        QCOMPARE(b.Codici(), QStringList{codici[0]});
        QVERIFY(codice->text().isEmpty());
    }

    // "..." chooses the logo of the generated systems; the system's own logo is left alone.
    void logoDeiSistemiGenerati() {
        TBanco b;
        // Gives the system's own logo a known value, the "Scorpione" expected at the end, so that
        // a change to it would show.
        b.A.Sistema().LogoProspetto.Reset();
        const bool finestra =
            ConDialogo([&] { b.C<QPushButton>("BtnSelLogo")->click(); },
                       [](QWidget* d) {
                           Trova<QCheckBox>(d, QStringLiteral("CheckNonSt"))->setChecked(true);
                           Trova<QPushButton>(d, QStringLiteral("BtnOk"))->click();
                       });
        QVERIFY(finestra);
        QCOMPARE(b.C<QLineEdit>("EditLogo")->text(), QStringLiteral("Nessun logo"));
        QVERIFY(!b.A.Sistema().LogoProspetto.NessunLogo);
        QCOMPARE(b.A.Sistema().LogoProspetto.Descrizione(), QStringLiteral("Scorpione"));
    }

    void statoRipristinato() {
        TBanco b;
        TFormSaver saver;
        b.C<QSpinBox>("NumSist")->setValue(12);
        b.C<QSpinBox>("SpinNumNum")->setValue(16);
        b.C<QRadioButton>("RadioStatistica")->setChecked(true);
        TCombinazione scelti;
        scelti.Aggiungi({4, 5, 6});
        b.C<TGraphNumSelector>("ProSelector")->ImpostaSelezionati(scelti);
        b.C<QTabWidget>("PageControl1")->setCurrentIndex(1);
        // Saved before Crea, which destroys this form.
        saver.SalvaForm(b.Form.get());

        b.Crea();
        // The values come back into a new form, so they can only come from the saver. Prepara runs
        // afterwards and must keep them while it brings the labels up to date.
        QVERIFY(saver.RipristinaForm(b.Form.get()));
        b.Form->Prepara();
        QCOMPARE(b.C<QSpinBox>("NumSist")->value(), 12);
        QVERIFY(b.C<QRadioButton>("RadioStatistica")->isChecked());
        QCOMPARE(b.C<TGraphNumSelector>("ProSelector")->NumeriSelezionati().NumeroDiNumeri, 3);
        QCOMPARE(b.C<QLabel>("LabelNum")->text(), QStringLiteral("3"));
        // The minimum in the caption follows the restored SpinNumNum, 16.
        QCOMPARE(b.C<QRadioButton>("RadioScelta")->text(),
                 QStringLiteral("Casuale nell'ambito dei numeri (Minimo 16)"));
        // The board keeps its picks but is off for a technique other than the chosen numbers.
        QVERIFY(!b.C<TGraphNumSelector>("ProSelector")->isEnabled());
        QCOMPARE(b.C<QTabWidget>("PageControl1")->currentIndex(), 1);
    }
};

// Supplies main with a QApplication, which widgets need, and runs the private slots. The moc
// output is included after it because the Q_OBJECT class is defined in this source file rather
// than in a header.
QTEST_MAIN(TestFormGenerazioneAutomatica)
#include "tst_formgenerazioneautomatica.moc"
