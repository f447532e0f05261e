/*
 * Checks the window that edits the customer register, and the printing of that register, against
 * files in temporary folders. A test creates the register, opens the form on it, changes the grid
 * through the form's actions or cell by cell, then closes and reads the names back from the file.
 * Accepting the form stores the changes and rejecting it drops them. Failures to open or save are
 * observed through the recorder, created before the form since opening happens in the constructor.
 */
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include "aiutianagrafiche.h"
#include "aiutidialoghi.h"
#include "aiutoprova.h"
#include "interazioneregistrata.h"
#include "ui/anagrafiche/formdbclienti.h"
#include "ui/anagrafiche/grigliaclienti.h"
#include "ui/anagrafiche/stampaclienti.h"

namespace {
// A PDF writer that counts its pages.
class TPdfContato : public QPdfWriter {
public:
    using QPdfWriter::QPdfWriter;
    // Overrides the virtual call that printing code makes to start a new sheet, so pages are
    // counted without parsing the PDF.
    bool newPage() override {
        ++Pagine;
        return QPdfWriter::newPage();
    }
    // Starts at 1 because the first page exists as soon as painting begins; newPage() is called
    // just for those after it.
    int Pagine = 1;
};
} // namespace

class TstFormDbClienti : public QObject {
    Q_OBJECT
private slots:
    void modificheSalvateConChiudi() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DbClienti.bin"));
        QVERIFY(CreaRegistro(nome, {Cliente(QStringLiteral("Carla")), Cliente(QStringLiteral("Anna")),
                                    Cliente(QStringLiteral("Bruno"))}));
        TInterazioneRegistrata io;
        TFormDbClienti f(nome);
        auto* griglia = Trova<TGrigliaClienti>(&f, QStringLiteral("GrigliaClienti"));
        QCOMPARE(griglia->rowCount(), 3);
        QCOMPARE(ArgomentoDelPulsante(f), 4);
        QCOMPARE(ArgomentoDelTasto(f), 4);
        // The customers were written as Carla, Anna, Bruno; the grid shows them in order of name.
        QCOMPARE(griglia->item(0, 0)->text(), QStringLiteral("Anna"));

        // "Cancella" removes the focused row; "Aggiungi" appends an empty one in editing.
        griglia->setCurrentCell(1, 0);
        // Row 1 is Bruno. Removing him and adding an empty row brings the count back to three,
        // with the new row last, at index 2.
        Trova<QAction>(&f, QStringLiteral("AzioneCancella"))->trigger();
        Trova<QAction>(&f, QStringLiteral("AzioneAggiungi"))->trigger();
        QCOMPARE(griglia->rowCount(), 3);
        QCOMPARE(griglia->currentRow(), 2);
        QVERIFY(griglia->InModifica());
        // While a cell is being edited, its editor is a child of the grid, which is how the test
        // reaches it.
        auto* editor = griglia->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        QCOMPARE(editor->maxLength(), 50);
        editor->setText(QStringLiteral("Dario"));
        // Enter confirms the cell and moves on to the next one.
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(griglia->item(2, 0)->text(), QStringLiteral("Dario"));
        QCOMPARE(griglia->currentColumn(), 1);
        griglia->item(0, 1)->setText(QStringLiteral("06 99"));

        // Meanwhile another program adds a customer: saving keeps it.
        QVERIFY(CreaRegistro(nome, {Cliente(QStringLiteral("Elena"))}));
        f.accept();
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(io.Messaggi().isEmpty());
        // Bruno is gone, Dario is added and Elena, unknown to the form, survives. Saving therefore
        // has to apply the form's own changes to the current file; writing the grid over it would
        // lose Elena.
        QCOMPARE(NomiRegistro(nome), (QStringList{QStringLiteral("Anna"), QStringLiteral("Carla"),
                                                  QStringLiteral("Dario"), QStringLiteral("Elena")}));
        TFormDbClienti di_nuovo(nome);
        QCOMPARE(Trova<TGrigliaClienti>(&di_nuovo, QStringLiteral("GrigliaClienti"))->item(0, 1)->text(),
                 QStringLiteral("06 99"));
    }

    void annullaNonSalva() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DbClienti.bin"));
        QVERIFY(CreaRegistro(nome, {Cliente(QStringLiteral("Anna"))}));
        TInterazioneRegistrata io;
        TFormDbClienti f(nome);
        auto* griglia = Trova<TGrigliaClienti>(&f, QStringLiteral("GrigliaClienti"));
        griglia->item(0, 0)->setText(QStringLiteral("Cambiata"));
        // Leaves an unfinished empty row on top of the changed name; rejecting must discard both.
        Trova<QAction>(&f, QStringLiteral("AzioneAggiungi"))->trigger();
        f.reject();
        QCOMPARE(NomiRegistro(nome), QStringList{QStringLiteral("Anna")});
    }

    // A cell still being edited when "Chiudi" is pressed is stored too.
    void chiudiConfermaLaCellaInModifica() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DbClienti.bin"));
        TInterazioneRegistrata io;
        TFormDbClienti f(nome);
        Trova<QAction>(&f, QStringLiteral("AzioneAggiungi"))->trigger();
        auto* griglia = Trova<TGrigliaClienti>(&f, QStringLiteral("GrigliaClienti"));
        auto* editor = griglia->findChild<QLineEdit*>();
        QVERIFY(editor != nullptr);
        editor->setText(QStringLiteral("In corso"));
        // No Enter was pressed, so the text is still in the editor alone; accept() has to commit
        // it before saving.
        f.accept();
        QCOMPARE(NomiRegistro(nome), QStringList{QStringLiteral("In corso")});
    }

    void erroriDiAccessoESalvataggio() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DbClienti.bin"));
        // A folder with the register's name makes both opening and saving fail, whatever the
        // user's permissions.
        QVERIFY(QDir().mkpath(nome)); // a folder where the file should be
        TInterazioneRegistrata io;
        TFormDbClienti f(nome);
        QCOMPARE(io.Messaggi().size(), 1);
        QVERIFY(io.Messaggi()[0].startsWith(QStringLiteral("Impossibile accedere al database clienti\n\n")));
        auto* griglia = Trova<TGrigliaClienti>(&f, QStringLiteral("GrigliaClienti"));
        QCOMPARE(griglia->rowCount(), 0);
        // The grid still takes rows after a failed opening; the returned index finds the row again
        // at the end.
        const int riga = griglia->AggiungiRiga(Cliente(QStringLiteral("Da non perdere")));
        f.show();
        f.accept();
        QCOMPARE(io.Messaggi().size(), 2);
        QVERIFY(io.Messaggi()[1].startsWith(QStringLiteral("Impossibile salvare il database clienti\n\n")));
        // The window stays open with what was typed.
        QVERIFY(f.isVisible());
        QCOMPARE(griglia->item(riga, 0)->text(), QStringLiteral("Da non perdere"));
    }

    void stampaDelRegistro() {
        QTemporaryDir dir;
        QList<TRigaCliente> righe;
        // Notes of 200 characters check that long text does not take extra lines, which would
        // raise the page count.
        for (int i = 0; i < 60; ++i)
            righe.append(Cliente(QStringLiteral("Cliente %1").arg(i), QStringLiteral("06 %1").arg(i),
                                 QStringLiteral("Via Lunga %1").arg(i), QString(200, u'n')));
        TPdfContato pdf(dir.filePath(QStringLiteral("clienti.pdf")));
        // Paper and resolution are fixed because the count depends on them: Letter is 279.4 mm
        // high, less 30 mm of margins leaves 249.4, room for at most 41 lines of 6 mm.
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setResolution(300);
        QVERIFY(StampaClienti(pdf, righe));
        // 6 mm lines on a Letter page with 15 mm margins: 60 rows need a second page, not a third.
        QCOMPARE(pdf.Pagine, 2);
        TPdfContato vuoto(dir.filePath(QStringLiteral("vuoto.pdf")));
        // An empty register still counts as a successful print and asks for no further page.
        QVERIFY(StampaClienti(vuoto, {}));
        QCOMPARE(vuoto.Pagine, 1);
    }
};

QTEST_MAIN(TstFormDbClienti)
#include "tst_formdbclienti.moc"
