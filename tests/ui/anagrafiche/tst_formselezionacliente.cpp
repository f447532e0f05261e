/*
 * Tests the dialog that supplies one customer, either typed in as new or picked from the register.
 * A test prepares the register file, builds the form on it, chooses a source with the radio
 * buttons and accepts; SceltaFatta() then tells whether there is a result and Cliente() returns
 * it. The register is read again at the end, because a new customer may also be stored there while
 * a picked one must not be stored twice. The recorder is created before the form, whose
 * constructor already reports an unreadable register.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "aiutianagrafiche.h"
#include "aiutidialoghi.h"
#include "aiutoprova.h"
#include "interazioneregistrata.h"
#include "ui/anagrafiche/formselezionacliente.h"
#include "ui/anagrafiche/grigliaclienti.h"

class TstFormSelezionaCliente : public QObject {
    Q_OBJECT
private slots:
    void registroVuotoOffreSoloNuovoCliente() {
        QTemporaryDir dir;
        TInterazioneRegistrata io;
        TFormSelezionaCliente f(dir.filePath(QStringLiteral("DbClienti.bin")));
        QCOMPARE(ArgomentoDelTasto(f), 37);
        // A register that does not exist yet is normal and is not reported, unlike the damaged one
        // in registroRovinatoSegnalato.
        QVERIFY(io.Registro.isEmpty());
        QVERIFY(Trova<QRadioButton>(&f, QStringLiteral("RadioNuovo"))->isChecked());
        // With no customers to pick from, the register choice is disabled and the fields for a new
        // one are ready for typing.
        QVERIFY(!Trova<QRadioButton>(&f, QStringLiteral("RadioArchivio"))->isEnabled());
        QVERIFY(Trova<QCheckBox>(&f, QStringLiteral("CheckAggiungi"))->isChecked());
        for (const char* nome : {"EditNome", "EditTelefono", "EditIndirizzo", "EditNote"})
            QVERIFY(Trova<QLineEdit>(&f, QString::fromLatin1(nome))->isEnabled());
    }

    // Qt Test runs the test of the same name once for each row added here, with the value fetched
    // by QFETCH.
    void nuovoClienteArchiviatoSoloConLaCasella_data() {
        QTest::addColumn<bool>("aggiungi");
        QTest::newRow("casella spuntata") << true;
        QTest::newRow("casella tolta") << false;
    }
    void nuovoClienteArchiviatoSoloConLaCasella() {
        QFETCH(bool, aggiungi);
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DbClienti.bin"));
        QVERIFY(CreaRegistro(nome, {Cliente(QStringLiteral("Zeno"))}));
        TInterazioneRegistrata io;
        TFormSelezionaCliente f(nome);
        Trova<QLineEdit>(&f, QStringLiteral("EditNome"))->setText(QStringLiteral("Mario Bianchi"));
        Trova<QLineEdit>(&f, QStringLiteral("EditTelefono"))->setText(QStringLiteral("333 111"));
        Trova<QLineEdit>(&f, QStringLiteral("EditIndirizzo"))->setText(QStringLiteral("Via Po 3"));
        Trova<QLineEdit>(&f, QStringLiteral("EditNote"))->setText(QStringLiteral("abbonato"));
        // The box starts out ticked, so the second row of data is the one that really changes it.
        Trova<QCheckBox>(&f, QStringLiteral("CheckAggiungi"))->setChecked(aggiungi);
        f.accept();
        QVERIFY(f.SceltaFatta());
        // Address comes before phone in TCliente; the expected value also proves that the four
        // fields are not mixed up.
        QCOMPARE(f.Cliente(), TCliente(QStringLiteral("Mario Bianchi"), QStringLiteral("Via Po 3"),
                                       QStringLiteral("333 111"), QStringLiteral("abbonato")));
        QVERIFY(io.Messaggi().isEmpty());
        // The customer is returned in both cases; the box decides only whether the register gains
        // the name. Names are compared in alphabetical order, so Mario comes before Zeno.
        const QStringList attesi = aggiungi
                                       ? QStringList{QStringLiteral("Mario Bianchi"), QStringLiteral("Zeno")}
                                       : QStringList{QStringLiteral("Zeno")};
        QCOMPARE(NomiRegistro(nome), attesi);
    }

    void clienteDallArchivio() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DbClienti.bin"));
        // The second customer has a 50-character name and a 255-character note. He is written last
        // but sorts first.
        QVERIFY(CreaRegistro(nome, {Cliente(QStringLiteral("Zeno")),
                                    Cliente(QString(50, u'a'), QStringLiteral("06"),
                                            QStringLiteral("Via Roma"), QString(255, u'n'))}));
        TInterazioneRegistrata io;
        TFormSelezionaCliente f(nome);
        auto* archivio = Trova<QRadioButton>(&f, QStringLiteral("RadioArchivio"));
        auto* griglia = Trova<TGrigliaClienti>(&f, QStringLiteral("GrigliaClienti"));
        QVERIFY(archivio->isEnabled());
        QCOMPARE(griglia->rowCount(), 2);
        QCOMPARE(griglia->item(0, 0)->text(), QString(50, u'a')); // in order of name

        // Its own button focuses the first row; a click on a cell picks the register choice.
        archivio->click();
        QCOMPARE(griglia->currentRow(), 0);
        QVERIFY(!Trova<QLineEdit>(&f, QStringLiteral("EditNome"))->isEnabled());
        // Goes back to the new customer so that the click on a cell below has a choice to change.
        Trova<QRadioButton>(&f, QStringLiteral("RadioNuovo"))->click();
        QVERIFY(Trova<QLineEdit>(&f, QStringLiteral("EditNome"))->isEnabled());
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // Cell rectangles are in viewport coordinates, so the click goes to the viewport and needs
        // a window already laid out.
        const QRect cella = griglia->visualItemRect(griglia->item(1, 2));
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, cella.center());
        QVERIFY(archivio->isChecked());
        QCOMPARE(griglia->currentRow(), 1);
        // Returns to the long entry, since the click had moved the focus to Zeno on row 1.
        griglia->setCurrentCell(0, 0);
        f.accept();
        QVERIFY(f.SceltaFatta());
        QCOMPARE(f.Cliente().Nome, QString(50, u'a'));
        // The name passes whole, while the note is cut from 255 to 80 characters on its way out of
        // the dialog.
        QCOMPARE(f.Cliente().Note, QString(80, u'n'));
        QCOMPARE(f.Cliente().Indirizzo, QStringLiteral("Via Roma"));
        // Picking an existing customer adds nothing to the register, although the box for adding
        // starts out ticked.
        QCOMPARE(NomiRegistro(nome).size(), 2);
    }

    void senzaNomeNonSiSceglie() {
        QTemporaryDir dir;
        TInterazioneRegistrata io;
        TFormSelezionaCliente f(dir.filePath(QStringLiteral("DbClienti.bin")));
        Trova<QLineEdit>(&f, QStringLiteral("EditTelefono"))->setText(QStringLiteral("06"));
        // A phone number alone is not enough: accept() gives a message and makes no choice.
        f.accept();
        QVERIFY(!f.SceltaFatta());
        QCOMPARE(io.Messaggi().size(), 1);
        // The result is still 0, so accept() was refused and did not finish the dialog as
        // accepted.
        QCOMPARE(f.result(), 0);
    }

    void registroRovinatoSegnalato() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DbClienti.bin"));
        QFile file(nome);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Plain text under the register's name makes a file that exists but cannot be read as a
        // database.
        file.write("non un database, solo testo");
        file.close();
        TInterazioneRegistrata io;
        TFormSelezionaCliente f(nome);
        QCOMPARE(io.Messaggi().size(), 1);
        QVERIFY(io.Messaggi()[0].startsWith(QStringLiteral("Impossibile accedere al database clienti")));
        // After the message the dialog stays usable, but without the choice from the register.
        QVERIFY(!Trova<QRadioButton>(&f, QStringLiteral("RadioArchivio"))->isEnabled());
        // The test wrote one file and two are there after opening, so the failed access puts
        // another file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }
};

QTEST_MAIN(TstFormSelezionaCliente)
#include "tst_formselezionacliente.moc"
