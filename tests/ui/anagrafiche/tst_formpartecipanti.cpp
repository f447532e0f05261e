/*
 * Tests the dialog that decides how a system's cost is shared, either among named participants or
 * by a bare number of shares. The form receives the caller's TListaSoci by reference, shows it,
 * and writes it back when accepted. The tests therefore operate the radio buttons, spin box and
 * grid, then inspect the same list and the cost text computed from it. Two tests also go through
 * the dialogs opened from here, the customer chooser and the register, to check what is passed to
 * them and what comes back.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "aiutianagrafiche.h"
#include "aiutidialoghi.h"
#include "aiutoprova.h"
#include "interazioneregistrata.h"
#include "model/costi.h"
#include "ui/anagrafiche/formdbclienti.h"
#include "ui/anagrafiche/formpartecipanti.h"
#include "ui/anagrafiche/formselezionacliente.h"
#include "ui/anagrafiche/grigliaclienti.h"

namespace {
TListaSoci TreNomi() {
    // NumeroSoci is 4 while there are three names, so a test can see which of the two figures the
    // form displays or uses.
    TListaSoci l;
    // TCliente takes name, address, phone, notes, whereas the Cliente() helper takes phone before
    // address; swapping them compiles without complaint.
    l.Clienti = {TCliente(QStringLiteral("Anna"), QStringLiteral("Via Roma"), QStringLiteral("06"), {}),
                 TCliente(QStringLiteral("Bruno"), {}, {}, QStringLiteral("paga dopo")),
                 TCliente(QStringLiteral("Carla"), {}, {}, {})};
    l.NumeroSoci = 4;
    l.UsaNomi = true;
    return l;
}
} // namespace

class TstFormPartecipanti : public QObject {
    Q_OBJECT
private slots:
    // The C locale as default shows that the commas in the cost texts do not come from the system
    // settings.
    void init() { QLocale::setDefault(QLocale::c()); }

    void mostraLaListaEAbilita() {
        QTemporaryDir dir;
        TListaSoci soci = TreNomi();
        // The register path points to a file that does not exist; merely showing the list must
        // work without it.
        TFormPartecipanti f(soci, dir.filePath(QStringLiteral("DbClienti.bin")));
        QCOMPARE(ArgomentoDelPulsante(f), 28);
        auto* griglia = Trova<TGrigliaClienti>(&f, QStringLiteral("GrigliaPartecipanti"));
        QCOMPARE(griglia->rowCount(), 3);
        QCOMPARE(griglia->item(0, TGrigliaClienti::ColNome)->text(), QStringLiteral("Anna"));
        QCOMPARE(griglia->item(0, TGrigliaClienti::ColTelefono)->text(), QStringLiteral("06"));
        QCOMPARE(griglia->item(0, TGrigliaClienti::ColIndirizzo)->text(), QStringLiteral("Via Roma"));
        QCOMPARE(griglia->item(1, TGrigliaClienti::ColNote)->text(), QStringLiteral("paga dopo"));
        QVERIFY(Trova<QRadioButton>(&f, QStringLiteral("RadioNomi"))->isChecked());
        auto* spin = Trova<QSpinBox>(&f, QStringLiteral("SpinNumero"));
        // The spin box shows the stored number, 4, and not the count of names, even though names
        // are in use.
        QCOMPARE(spin->value(), 4);
        QCOMPARE(spin->minimum(), 1);
        QCOMPARE(spin->maximum(), 10000);
        QVERIFY(!spin->isEnabled());
        QVERIFY(griglia->isEnabled());

        // click() is used instead of setChecked() so that the button reacts as it does to a user.
        Trova<QRadioButton>(&f, QStringLiteral("RadioNumero"))->click();
        QVERIFY(spin->isEnabled());
        for (const char* nome : {"BtnAggiungi", "BtnElimina", "BtnArchivio"})
            QVERIFY(!Trova<QPushButton>(&f, QString::fromLatin1(nome))->isEnabled());
        QVERIFY(!griglia->isEnabled());
        // Moves the focus to the last row so that the final check can tell a reset to row 0 from a
        // row that never changed.
        griglia->setCurrentCell(2, 0);
        Trova<QRadioButton>(&f, QStringLiteral("RadioNomi"))->click();
        QCOMPARE(griglia->currentRow(), 0);
    }

    // Three names and "Specifica il Numero dei Partecipanti" with 5: five shares, names kept.
    void numeroConNomiConservati() {
        QTemporaryDir dir;
        TListaSoci soci = TreNomi();
        TFormPartecipanti f(soci, dir.filePath(QStringLiteral("DbClienti.bin")));
        Trova<QRadioButton>(&f, QStringLiteral("RadioNumero"))->click();
        Trova<QSpinBox>(&f, QStringLiteral("SpinNumero"))->setValue(5);
        f.accept();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        // Choosing the number switches the mode but does not clear the names, so the user can go
        // back to them later.
        QVERIFY(!soci.UsaNomi);
        QCOMPARE(soci.NumeroDiSoci(), 5);
        QCOMPARE(soci.Clienti.size(), 3);
        // 30 split five ways is 6,00. The first argument selects the form of the share, plain 1/5
        // or in brackets (1/5).
        QCOMPARE(TestoCostoSoci(false, 30, soci.NumeroDiSoci()), QStringLiteral("6,00 1/5"));
        QCOMPARE(TestoCostoSoci(true, 30, soci.NumeroDiSoci()), QStringLiteral("6,00 (1/5)"));
    }

    void unSoloNomeRifiutato() {
        QTemporaryDir dir;
        TListaSoci soci;
        TInterazioneRegistrata io;
        TFormPartecipanti f(soci, dir.filePath(QStringLiteral("DbClienti.bin")));
        // The form is shown so that isVisible() can prove that the refused accept() left it open.
        f.show();
        Trova<QRadioButton>(&f, QStringLiteral("RadioNomi"))->click();
        Trova<TGrigliaClienti>(&f, QStringLiteral("GrigliaPartecipanti"))
            ->AggiungiRiga(Cliente(QStringLiteral("Solo")));
        f.accept();
        QCOMPARE(io.Messaggi(),
                 QStringList{QStringLiteral("E' necessario specificare almeno due partecipanti ! ")});
        QVERIFY(f.isVisible());
        // The values were taken over before the check.
        QVERIFY(soci.UsaNomi);
        QCOMPARE(soci.Clienti.size(), 1);
        // Cancelling does not undo what the refused accept() had already written: the caller's
        // list still holds the single name.
        f.reject();
        QCOMPARE(soci.Clienti.size(), 1);
    }

    void nuovoSistemaUnaQuotaIntera() {
        TListaSoci soci;
        QCOMPARE(soci.NumeroDiSoci(), 1);
        // With a single share the text is the bare amount, without a 1/1 after it.
        QCOMPARE(TestoCostoSoci(false, 30, soci.NumeroDiSoci()), QStringLiteral("30,00"));
        QTemporaryDir dir;
        TFormPartecipanti f(soci, dir.filePath(QStringLiteral("DbClienti.bin")));
        QVERIFY(Trova<QRadioButton>(&f, QStringLiteral("RadioNumero"))->isChecked());
        QCOMPARE(Trova<QSpinBox>(&f, QStringLiteral("SpinNumero"))->value(), 1);
        // One participant is fine when given as a number; the minimum of two applies to the list
        // of names.
        f.accept();
        QCOMPARE(soci.NumeroDiSoci(), 1);
    }

    // " Aggiungi" takes a customer from the chooser; " Elimina" drops the focused row; texts are
    // cut to 80 characters; grid order is list order.
    void aggiungiDalSelettoreEdElimina() {
        QTemporaryDir dir;
        const QString registro = dir.filePath(QStringLiteral("DbClienti.bin"));
        // The note has 255 characters, well beyond what a participant keeps, to exercise the cut
        // checked at the end.
        QVERIFY(CreaRegistro(registro, {Cliente(QStringLiteral("Zeno"), {}, {}, QString(255, u'x'))}));
        TInterazioneRegistrata io;
        TListaSoci soci = TreNomi();
        TFormPartecipanti f(soci, registro);
        // Help topic for the chooser, set by whoever owns this form; it must arrive in the
        // dialog's Aiuto.
        f.AiutoSelezione = 37;
        auto* griglia = Trova<TGrigliaClienti>(&f, QStringLiteral("GrigliaPartecipanti"));
        const bool aperto =
            ConDialogo([&] { Trova<QPushButton>(&f, QStringLiteral("BtnAggiungi"))->click(); },
                       [](QWidget* d) {
                           auto* scelta = qobject_cast<TFormSelezionaCliente*>(d);
                           // A failing check inside the lambda returns from the lambda alone, but
                           // still marks the test as failed.
                           QVERIFY(scelta != nullptr);
                           QCOMPARE(scelta->Aiuto, 37);
                           // Switching to the register focuses its first row, and Zeno is the sole
                           // customer there, so accept() picks him.
                           Trova<QRadioButton>(d, QStringLiteral("RadioArchivio"))->click();
                           scelta->accept();
                       });
        QVERIFY(aperto);
        // The chosen customer goes after the existing three, at index 3.
        QCOMPARE(griglia->rowCount(), 4);
        QCOMPARE(griglia->item(3, 0)->text(), QStringLiteral("Zeno"));
        // Annulla in the chooser adds nothing.
        QVERIFY(ConDialogo([&] { Trova<QPushButton>(&f, QStringLiteral("BtnAggiungi"))->click(); },
                           [](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); }));
        QCOMPARE(griglia->rowCount(), 4);

        // Row 0 is Anna; without her the order is Bruno, Carla, Zeno, and the saved list must
        // follow it.
        griglia->setCurrentCell(0, 0);
        Trova<QPushButton>(&f, QStringLiteral("BtnElimina"))->click();
        QCOMPARE(griglia->rowCount(), 3);
        f.accept();
        QCOMPARE(soci.Clienti.size(), 3);
        QCOMPARE(soci.Clienti[0].Nome, QStringLiteral("Bruno"));
        QCOMPARE(soci.Clienti[2].Nome, QStringLiteral("Zeno"));
        // 255 characters in the register become 80 in the list of participants.
        QCOMPARE(soci.Clienti[2].Note, QString(80, u'x'));
        // Names are in use, so the divisor is the number of names, 30 / 3 = 10, and not the 4 held
        // in NumeroSoci.
        QCOMPARE(TestoCostoSoci(true, 30, soci.NumeroDiSoci()), QStringLiteral("10,00 (1/3)"));
    }

    void archivioApreIlRegistro() {
        QTemporaryDir dir;
        TInterazioneRegistrata io;
        TListaSoci soci = TreNomi();
        TFormPartecipanti f(soci, dir.filePath(QStringLiteral("DbClienti.bin")));
        f.AiutoArchivio = 4;
        QVERIFY(ConDialogo([&] { Trova<QPushButton>(&f, QStringLiteral("BtnArchivio"))->click(); },
                           [](QWidget* d) {
                               // The cast confirms that the button opens the register form itself,
                               // and gives access to the help topic passed on to it.
                               auto* archivio = qobject_cast<TFormDbClienti*>(d);
                               QVERIFY(archivio != nullptr);
                               QCOMPARE(archivio->Aiuto, 4);
                               archivio->reject();
                           }));
    }
};

QTEST_MAIN(TstFormPartecipanti)
#include "tst_formpartecipanti.moc"
