/*
 * Drives the window that lists the plays of an agenda file, and the dialog that edits one play,
 * through their real widgets, then reads back what they show or store. Several tests write a
 * three-play agenda into a temporary folder, build the form on that path, act through its commands
 * and check the grid, the list in memory or the file loaded again. Messages, questions and file
 * choosers land in a recorder, which is created before the form because loading happens in the
 * form's constructor. Answers must be queued on it before the command that asks. A fixed clock and
 * the C locale keep dates and amounts repeatable.
 */
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "aiutidialoghi.h"
#include "aiutoprova.h"
#include "base/cartelle.h"
#include "base/orologio.h"
#include "base/tdate.h"
#include "interazioneregistrata.h"
#include "records/agenda.h"
#include "ui/anagrafiche/formagendagiocate.h"
#include "ui/anagrafiche/formmodificagiocata.h"
#include "ui/anagrafiche/intestazionebande.h"
#include "ui/anagrafiche/modellogiocate.h"

namespace {
// Dates are day numbers whose fraction is the time of day: Giorno - 10 is 3 December, Giorno +
// 0.25 is six in the morning of the 13th.
constexpr double Giorno = 46369; // 13 December 2026

// Fills just the fields the tests vary and leaves the others at their defaults. Program 16 is also
// what the form proposes for a new play.
TGiocataInAgenda Giocata(const QString& descrizione, double costo, double vincita, double data,
                         qint32 programma = 16) {
    TGiocataInAgenda g;
    g.DescrizioneGiocata = descrizione;
    g.Costo = costo;
    g.Vincita = vincita;
    g.Data = data;
    g.Programma = programma;
    return g;
}

// Three plays in file order: the oldest, the newest, the middle one.
bool ScriviAgenda(const QString& nome) {
    TAgenda a;
    // File order, date order and cost order all differ, so a test can tell a grid row from a
    // position in the list. Costs add up to 6 + 3 + 1 = 10 and winnings to 4.5, the figures the
    // summary is checked against.
    a.ListaGiocate = {Giocata(QStringLiteral("Prima"), 6, 0, Giorno - 10),
                      Giocata(QStringLiteral("Ultima"), 3, 4.5, Giorno, 2),
                      Giocata(QStringLiteral("Media"), 1, 0, Giorno - 5, 0)};
    // The outcome goes back to the caller, which stops with QVERIFY if the agenda could not be
    // written.
    return bool(a.Salva(nome));
}

// Reads through the model attached to the view, so the row is the one currently displayed, after
// sorting, and not the position in the agenda.
QString Cella(const QTableView* g, int riga, int colonna) {
    return g->model()->index(riga, colonna).data().toString();
}

// Gathers the descriptions from top to bottom, so that one comparison checks the whole sort order.
QStringList Descrizioni(const QTableView* g) {
    QStringList d;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        d << Cella(g, r, TModelloGiocate::ColDescrizione);
    return d;
}
} // namespace

class TstFormAgendaGiocate : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // With the C locale as default, the decimal commas and thousands dots expected below must
        // come from the form itself and not from the machine's settings.
        QLocale::setDefault(QLocale::c());
        // The hour is deliberately not midnight: nuovaGiocata expects a new play to carry the bare
        // day 46369, which a date taken with its time, 46369.75, would fail.
        ImpostaOrologio([] { return QDateTime(QDate(2026, 12, 13), QTime(18, 0)); });
    }
    void cleanup() { ImpostaOrologio({}); }

    void grigliaERiepilogo() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DatiAgenda.Dat"));
        QVERIFY(ScriviAgenda(nome));
        TInterazioneRegistrata io;
        TFormAgendaGiocate f(nome);
        // The constructor has already read the file by now; an empty record proves that a sound
        // agenda loads without any message.
        QVERIFY(io.Registro.isEmpty());
        QCOMPARE(ArgomentoDelPulsante(f), 1);
        auto* griglia = Trova<QTableView>(&f, QStringLiteral("GrigliaGiocate"));
        // Newest first.
        QCOMPARE(Descrizioni(griglia),
                 (QStringList{QStringLiteral("Ultima"), QStringLiteral("Media"), QStringLiteral("Prima")}));
        QCOMPARE(Cella(griglia, 0, TModelloGiocate::ColCosto), QStringLiteral("€ 3,00"));
        QCOMPARE(Cella(griglia, 0, TModelloGiocate::ColVincita), QStringLiteral("€ 4,50"));
        QCOMPARE(Cella(griglia, 0, TModelloGiocate::ColProgramma), NomeProgramma(2));
        // Row 1 is "Media", stored with program 0, which shows as an empty cell instead of a name.
        QCOMPARE(Cella(griglia, 1, TModelloGiocate::ColProgramma), QString()); // no program chosen
        QCOMPARE(Cella(griglia, 0, TModelloGiocate::ColData), QStringLiteral("13/12/2026"));
        auto* bande = qobject_cast<TIntestazioneBande*>(griglia->horizontalHeader());
        QVERIFY(bande != nullptr);
        // The header groups columns under band titles; one column from each group is enough to
        // tell where the two bands lie.
        QCOMPARE(bande->TitoloBanda(TModelloGiocate::ColFile), QStringLiteral("Giocate"));
        QCOMPARE(bande->TitoloBanda(TModelloGiocate::ColDescrizioneVincita), QStringLiteral("Vincite"));

        auto* riepilogo = Trova<QTableWidget>(&f, QStringLiteral("GrigliaRiepilogo"));
        // The summary row holds spending, winnings, balance, number of plays and number of winning
        // plays. Here 6 + 3 + 1 = 10 spent and 4.5 won give 4.5 - 10 = -5.5, with one winner out
        // of three.
        QCOMPARE(riepilogo->item(0, 0)->text(), QStringLiteral("€ 10,00"));
        QCOMPARE(riepilogo->item(0, 1)->text(), QStringLiteral("€ 4,50"));
        QCOMPARE(riepilogo->item(0, 2)->text(), QStringLiteral("-€ 5,50"));
        QCOMPARE(riepilogo->item(0, 3)->text(), QStringLiteral("3"));
        QCOMPARE(riepilogo->item(0, 4)->text(), QStringLiteral("1"));
        QCOMPARE(riepilogo->item(0, 2)->background().color(), QColor(Qt::red));
        // And on screen the cell really is red.
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        // The item's background could be right and still be painted over by a style, so the
        // rendered pixels are checked as well.
        const QImage img = riepilogo->viewport()->grab().toImage();
        const QRect cella = riepilogo->visualItemRect(riepilogo->item(0, 2));
        // Three pixels in from the corner, the sample misses the cell's border and lands on plain
        // background.
        QCOMPARE(QColor(img.pixel(cella.left() + 3, cella.top() + 3)), QColor(Qt::red));

        // Winning back the spending turns the balance white.
        griglia->setCurrentIndex(griglia->model()->index(2, 0)); // "Prima"
        // The first lambda opens the modal dialog and blocks until it closes; the second runs
        // meanwhile and operates it.
        QVERIFY(ConDialogo([&] { f.Modifica(); },
                           [](QWidget* d) {
                               Trova<QDoubleSpinBox>(d, QStringLiteral("EditVincita"))->setValue(5.5);
                               qobject_cast<QDialog*>(d)->accept();
                           }));
        // "Prima" now wins 5.5, so winnings are 4.5 + 5.5 = 10 against 10 spent. Zero is the
        // boundary case and counts as not losing; the summary must refresh by itself after the
        // edit.
        QCOMPARE(riepilogo->item(0, 2)->text(), QStringLiteral("€ 0,00"));
        QCOMPARE(riepilogo->item(0, 2)->background().color(), QColor(Qt::white));
        QCOMPARE(riepilogo->item(0, 4)->text(), QStringLiteral("2"));
        f.hide();
    }

    // After sorting by another column, the commands act on the play of the focused row.
    // "Esporta in excel": the grid in its sorted order, amounts as numbers, the chooser opening in
    // the maker's documents folder.
    void esportaInExcel() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DatiAgenda.Dat"));
        QVERIFY(ScriviAgenda(nome));
        TInterazioneRegistrata io;
        TFormAgendaGiocate f(nome);
        auto* azione = Trova<QAction>(&f, QStringLiteral("AzioneEsporta"));
        QVERIFY(azione->isEnabled());
        QVERIFY(Trova<QAction>(&f, QStringLiteral("AzioneStampa"))->isEnabled());
        const QString xlsx = dir.filePath(QStringLiteral("agenda.xlsx"));
        // Queues the path that the next file chooser will return, so it has to come before the
        // trigger.
        io.ProssimoFile(xlsx);
        azione->trigger();
        // The chooser was offered a folder ending in a slash, with no file name after it.
        QCOMPARE(io.Proposte, QStringList{CartellaProduttoreDocumenti() + u'/'});
        QProcess unzip;
        // An xlsx file is a zip archive; -p sends the sheet's XML to standard output, so nothing
        // needs extracting to disk. The unzip program must be installed where the tests run.
        unzip.start(QStringLiteral("unzip"),
                    {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet1.xml")});
        QVERIFY(unzip.waitForFinished(30000));
        // Row 1 is taken by the headings, so the first play sits in row 2, with costs in column C
        // and winnings in F. Each pattern skips the remaining attributes of the cell and then
        // wants the bare number, with a decimal point.
        const QString foglio = QString::fromUtf8(unzip.readAllStandardOutput());
        // Newest first: "Ultima" cost 3 and won 4.5, then "Media" and "Prima".
        // Amounts are number cells, in the money format (the style attribute).
        for (const char* cella :
             {"C2\"[^>]*><v>3</v>", "F2\"[^>]*><v>4.5</v>", "C3\"[^>]*><v>1</v>", "C4\"[^>]*><v>6</v>"})
            QVERIFY2(foglio.contains(QRegularExpression(QStringLiteral("<c r=\"") + QLatin1String(cella))),
                     cella);
    }

    void comandiSullaRigaAFuocoDopoUnOrdinamento() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DatiAgenda.Dat"));
        QVERIFY(ScriviAgenda(nome));
        TInterazioneRegistrata io;
        TFormAgendaGiocate f(nome);
        auto* griglia = Trova<QTableView>(&f, QStringLiteral("GrigliaGiocate"));
        QCOMPARE(f.GetCurrentID(), 1); // nothing focused yet
        // By rising cost the rows become "Media" 1, "Ultima" 3, "Prima" 6, an order that matches
        // neither the file nor the dates.
        griglia->sortByColumn(TModelloGiocate::ColCosto, Qt::AscendingOrder);
        QCOMPARE(Descrizioni(griglia),
                 (QStringList{QStringLiteral("Media"), QStringLiteral("Ultima"), QStringLiteral("Prima")}));
        griglia->setCurrentIndex(griglia->model()->index(0, 0));
        // GetCurrentID counts from 1 in the agenda's list, not in the grid: "Media" is on the top
        // row but third in the file. The matching index in ListaGiocate() is therefore one less,
        // 2.
        QCOMPARE(f.GetCurrentID(), 3);

        QVERIFY(ConDialogo([&] { f.Modifica(); },
                           [](QWidget* d) {
                               QCOMPARE(Trova<QLineEdit>(d, QStringLiteral("EditDescrizione"))->text(),
                                        QStringLiteral("Media"));
                               Trova<QLineEdit>(d, QStringLiteral("EditDescrizione"))
                                   ->setText(QStringLiteral("Media cambiata"));
                               qobject_cast<QDialog*>(d)->accept();
                           }));
        QCOMPARE(f.ListaGiocate()[2].DescrizioneGiocata, QStringLiteral("Media cambiata"));
        // The edit refreshes the grid, yet focus must stay on the same play, or the next command
        // would hit another one.
        QCOMPARE(f.GetCurrentID(), 3);
        // Enter on the focused row opens the same play.
        f.show();
        // Key events need an active window with the grid focused, so being merely exposed is not
        // enough here.
        QVERIFY(QTest::qWaitForWindowActive(&f));
        griglia->setFocus();
        QVERIFY(ConDialogo([&] { QTest::keyClick(griglia, Qt::Key_Return); },
                           [](QWidget* d) {
                               QCOMPARE(Trova<QLineEdit>(d, QStringLiteral("EditDescrizione"))->text(),
                                        QStringLiteral("Media cambiata"));
                               qobject_cast<QDialog*>(d)->reject();
                           }));
        f.hide();

        // "Elimina" asks first; No keeps the play.
        griglia->setCurrentIndex(griglia->model()->index(1, 0)); // "Ultima", list position 2
        // No answer is queued, and the recorder's reply then counts as a refusal: the question is
        // logged and the list keeps its three plays.
        f.Elimina();
        QCOMPARE(io.Registro.last(), QStringLiteral("Domanda: Vuoi eliminare la giocata selezionata ? "));
        QCOMPARE(f.ListaGiocate().size(), 3);
        // A queued answer serves the next question, so it is set right before the second attempt.
        io.ProssimaRisposta(TRisposta::Si);
        f.Elimina();
        QCOMPARE(f.ListaGiocate().size(), 2);
        // Only "Ultima" has gone, though it stood on grid row 1; the rest keep file order,
        // untouched by the sort on screen.
        QCOMPARE(f.ListaGiocate()[0].DescrizioneGiocata, QStringLiteral("Prima"));
        QCOMPARE(f.ListaGiocate()[1].DescrizioneGiocata, QStringLiteral("Media cambiata"));

        // Closing saves.
        f.accept();
        // A separate TAgenda reads the file again, so the comparison covers what reached the disk
        // and not what the form still holds.
        TAgenda letta;
        QVERIFY(letta.Carica(nome));
        QCOMPARE(letta.ListaGiocate, f.ListaGiocate());
    }

    void nuovaGiocata() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DatiAgenda.Dat"));
        TInterazioneRegistrata io;
        TFormAgendaGiocate f(nome);
        QCOMPARE(f.ProgrammaPredefinito, 16);
        QVERIFY(io.Registro.isEmpty()); // a missing file is an empty agenda
        // Cancelling the dialog must leave no half-made play in the list.
        QVERIFY(ConDialogo([&] { f.Nuova(); }, [](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); }));
        QVERIFY(f.ListaGiocate().isEmpty());
        QVERIFY(ConDialogo(
            [&] { f.Nuova(); },
            [](QWidget* d) {
                // A new play starts from ProgrammaPredefinito, 16, and from the date of the fixed
                // clock.
                QCOMPARE(Trova<QComboBox>(d, QStringLiteral("ComboProgramma"))->currentText(),
                         QStringLiteral("Tessara WinForLife"));
                QCOMPARE(Trova<QDateEdit>(d, QStringLiteral("EditData"))->date(), QDate(2026, 12, 13));
                // 120 characters are entered to pass the limit; the stored description must come
                // out cut to 100.
                Trova<QLineEdit>(d, QStringLiteral("EditDescrizione"))->setText(QString(120, u'd'));
                Trova<QDoubleSpinBox>(d, QStringLiteral("EditCosto"))->setValue(12.5);
                Trova<QLineEdit>(d, QStringLiteral("EditFile"))->setText(QStringLiteral("Dieci.tsy"));
                qobject_cast<QDialog*>(d)->accept();
            }));
        QCOMPARE(f.ListaGiocate().size(), 1);
        const TGiocataInAgenda& g = f.ListaGiocate()[0];
        QCOMPARE(g.Programma, 16);
        QCOMPARE(g.DescrizioneGiocata, QString(100, u'd'));
        QCOMPARE(g.Costo, 12.5);
        QCOMPARE(g.NomeDelFileDelSistema, QStringLiteral("Dieci.tsy"));
        // Exact equality holds because a new play stores the day without the clock's 18:00.
        QCOMPARE(g.Data, Giorno);
        // The play just added has become the focused one; in a list of one this value is also what
        // an unfocused grid returns.
        QCOMPARE(f.GetCurrentID(), 1);
        f.reject(); // any way of closing saves
        TAgenda letta;
        QVERIFY(letta.Carica(nome));
        QCOMPARE(letta.ListaGiocate.size(), 1);
    }

    void modificaGiocata() {
        // The quarter day gives the play a time that the date editor does not show, to find out
        // whether an edit loses it.
        TGiocataInAgenda g = Giocata(QStringLiteral("Vecchia"), 2, 1, Giorno + 0.25, 7);
        const TGiocataInAgenda prima = g;
        {
            // The dialog works on the caller's play by reference and writes to it on accept; the
            // inner scopes destroy each dialog before the play is inspected.
            TFormModificaGiocata d(g);
            // Programs count from 1 and combo entries from 0, so program 7 is entry 6, and entry
            // 15 chosen further down becomes program 16.
            QCOMPARE(Trova<QComboBox>(&d, QStringLiteral("ComboProgramma"))->currentIndex(), 6);
            QCOMPARE(Trova<QComboBox>(&d, QStringLiteral("ComboProgramma"))->count(), 18);
            Trova<QLineEdit>(&d, QStringLiteral("EditDescrizione"))->setText(QStringLiteral("Nuova"));
            d.reject();
            QVERIFY(!d.Accettata());
        }
        QCOMPARE(g, prima);
        {
            TFormModificaGiocata d(g);
            Trova<QComboBox>(&d, QStringLiteral("ComboProgramma"))->setCurrentIndex(15);
            Trova<QLineEdit>(&d, QStringLiteral("EditDescrizioneVincita"))
                ->setText(QStringLiteral("Cinque punti"));
            d.accept();
            QVERIFY(d.Accettata());
        }
        QCOMPARE(g.Programma, 16);
        QCOMPARE(g.DescrizioneVincita, QStringLiteral("Cinque punti"));
        QCOMPARE(g.Data, Giorno + 0.25); // the date untouched keeps its time of day
        {
            TFormModificaGiocata d(g);
            Trova<QDateEdit>(&d, QStringLiteral("EditData"))->setDate(QDate(2026, 12, 1));
            d.accept();
        }
        // Choosing another day replaces the whole value: 1 December is 46369 - 12 = 46357, and the
        // quarter day is dropped.
        QCOMPARE(g.Data, Giorno - 12);
        // A program outside the list shows no choice and stays as it was.
        g.Programma = 40;
        {
            TFormModificaGiocata d(g);
            // The combo has 18 entries, so 40 matches none and the index is -1. Accepting must not
            // turn that -1 into a program number.
            QCOMPARE(Trova<QComboBox>(&d, QStringLiteral("ComboProgramma"))->currentIndex(), -1);
            d.accept();
        }
        QCOMPARE(g.Programma, 40);
    }

    // Amounts are typed with the decimal comma and shown "€ 1.065,00", whatever the locale
    // (these tests run under C).
    void importiAllItaliana() {
        TGiocataInAgenda g = Giocata(QStringLiteral("Costosa"), 2, 1, Giorno, 7);
        g.Vincita = 1065;
        {
            TFormModificaGiocata d(g);
            auto* costo = Trova<QDoubleSpinBox>(&d, QStringLiteral("EditCosto"));
            QCOMPARE(Trova<QDoubleSpinBox>(&d, QStringLiteral("EditVincita"))->text(),
                     QStringLiteral("€ 1.065,00"));
            // The spin box's inner line edit is selected whole, so the typed keys replace the old
            // amount instead of being inserted into it.
            costo->findChild<QLineEdit*>()->selectAll();
            QTest::keyClicks(costo, QStringLiteral("72,5"));
            // Turns the typed text into a value at once, without waiting for Enter or for the
            // focus to leave.
            costo->interpretText();
            d.accept();
        }
        QCOMPARE(g.Costo, 72.5);
    }

    void erroriDiCaricamento() {
        QTemporaryDir dir;
        const QString nome = dir.filePath(QStringLiteral("DatiAgenda.Dat"));
        QVERIFY(ScriviAgenda(nome));
        QFile file(nome);
        // Cuts the file to 755 bytes, too short for the three plays written. The one play still
        // complete must be loaded, along with a single error message.
        QVERIFY(file.resize(4 + 731 + 20));
        TInterazioneRegistrata io;
        TFormAgendaGiocate f(nome);
        QCOMPARE(io.Messaggi().size(), 1);
        QVERIFY(io.Messaggi()[0].startsWith(
            QStringLiteral("Errore durante il caricamento dell'agenda delle giocate\n\n")));
        QCOMPARE(f.ListaGiocate().size(), 1);
        f.accept();
        QVERIFY(!f.isVisible());
        // The file as it was is kept beside the saved one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    }

    // Closing after a failed save asks; No keeps the window and the plays.
    void salvataggioFallitoChiedePrimaDiChiudere() {
        QTemporaryDir dir;
        const QString cartella = dir.filePath(QStringLiteral("Agenda"));
        QVERIFY(QDir().mkpath(cartella));
        const QString nome = cartella + QStringLiteral("/DatiAgenda.Dat");
        QVERIFY(ScriviAgenda(nome));
        TInterazioneRegistrata io;
        TFormAgendaGiocate f(nome);
        // Shown first, because the later isVisible() checks mean something only if the window was
        // open to begin with.
        f.show();
        QVERIFY(QDir(cartella).removeRecursively()); // the folder vanishes: saving must fail
        f.accept();
        // The failure comes as a question and not as a plain message; with no answer queued it
        // counts as No, so the window stays.
        QCOMPARE(io.Registro.size(), 1);
        QVERIFY(io.Registro[0].startsWith(
            QStringLiteral("Domanda: Errore durante il salvataggio dell'agenda delle giocate\n\n")));
        QVERIFY(f.isVisible());
        QCOMPARE(f.ListaGiocate().size(), 3);
        io.ProssimaRisposta(TRisposta::Si);
        // close() takes the same path as accept(): saving fails again, a second question is
        // recorded, and this time the queued Si lets the window go without a saved file.
        f.close();
        QCOMPARE(io.Registro.size(), 2);
        QVERIFY(!f.isVisible());
    }
};

// Supplies main() with the QApplication that widgets need. The .moc include is required because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TstFormAgendaGiocate)
#include "tst_formagendagiocate.moc"
