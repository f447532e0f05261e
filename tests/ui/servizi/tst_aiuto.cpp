/*
 * Checks the help from its pages up to the windows that ask for it: the shipped pages agree with
 * the declared topics and their own links, the help window opens, searches and walks its history,
 * and F1 or a help button sends the right topic number. Search order and history run on three
 * small pages with known words. Tests of the requesting windows install TVisoreRegistrato, which
 * takes the requests in place of the help window; the modal-dialog test needs the real one and
 * installs none. Topic 40 is the contents page and the fallback, and -1 means that no topic page
 * is shown.
 */
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <memory>

#include "aiutidialoghi.h"
#include "ambienteprincipale.h"
#include "app/configurazione.h"
#include "ui/impostazioni/formdatiricevitoria.h"
#include "ui/principale/formprincipale.h"
#include "ui/scelta/formcustomrid.h"
#include "ui/schemi/formeditorschemi.h"
#include "ui/schemi/formselezionaschema.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/finestraaiuto.h"
#include "ui/servizi/testoaiuto.h"

namespace {

// The build defines WFL_AIUTO as the folder of the shipped pages; QStringLiteral needs it to be a
// quoted literal.
const QString Pagine = QStringLiteral(WFL_AIUTO);

// Writes UTF-8, so the accented "Città" is stored as the pages' reader expects. The destructor
// closes the file, so the page is complete when the function returns.
void Scrivi(const QString& file, const QString& testo) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(testo.toUtf8());
}

// A help folder of three small pages, for the search and the history.
struct TPagineProva {
    // The tests count on these words: "stampante" occurs once in 14 and three times in 45,
    // "sommario" only in the title of 40, and "taratura" in both 40 and 45. Changing a text can
    // change the expected search results.
    TPagineProva() {
        Scrivi(Dir.filePath(QStringLiteral("40.html")),
               QStringLiteral(
                   "<html><head><title>Sommario</title></head><body><p>Indice: "
                   "<a href=\"14.html\">finestra</a> <a href=\"45.html\">taratura</a></p></body></html>"));
        Scrivi(Dir.filePath(QStringLiteral("14.html")),
               QStringLiteral("<html><head><title>La finestra principale</title></head><body>"
                              "<p>La stampante stampa le schedine.</p></body></html>"));
        Scrivi(Dir.filePath(QStringLiteral("45.html")),
               QStringLiteral("<html><head><title>Taratura</title></head><body><p>Taratura della stampante: "
                              "stampante, stampante, Città.</p></body></html>"));
    }
    QTemporaryDir Dir;
};

// The help the windows asked for, in place of the help window.
struct TVisoreRegistrato {
    // The callback holds this object's address, so the object must not be copied or moved, and the
    // destructor takes the callback out before the address goes stale.
    TVisoreRegistrato() {
        ImpostaVisoreAiuto([this](int argomento, QWidget* da) {
            Argomenti << argomento;
            Da = da;
        });
    }
    ~TVisoreRegistrato() { ImpostaVisoreAiuto({}); }
    QList<int> Argomenti;
    QWidget* Da = nullptr;
};

QAction* Azione(const QWidget* w, const QString& nome) {
    return Trova<QAction>(w, nome);
}

} // namespace

class TstAiuto : public QObject {
    Q_OBJECT

private slots:
    // Every topic the windows declare has its page, and every page named by a number is a
    // declared topic's.
    void ogniArgomentoHaLaSuaPagina() {
        const QDir dir(Pagine);
        QSet<int> dichiarati;
        for (const int a : ArgomentiAiuto) {
            // Looked up before insert(), because a set keeps one copy and would swallow a topic
            // declared twice.
            QVERIFY2(!dichiarati.contains(a), qPrintable(QString::number(a)));
            dichiarati.insert(a);
            QVERIFY2(dir.exists(QString::number(a) + QStringLiteral(".html")),
                     qPrintable(QString::number(a)));
        }
        for (const QString& f : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            bool numero = false;
            // toInt() clears the flag for names that are not numbers, so such pages need no topic.
            const int n = QFileInfo(f).completeBaseName().toInt(&numero);
            QVERIFY2(!numero || dichiarati.contains(n), qPrintable(f));
        }
    }

    // Links and pictures of the pages point at files that are there.
    void collegamentiDellePagine() {
        const QDir dir(Pagine);
        // Group 1 is the file name without its fragment: 14.html#x gives 14.html. A colon stops
        // the match, so addresses with a scheme are skipped, and so are links that start with #
        // and stay within the page.
        static const QRegularExpression rif(QStringLiteral("(?:href|src)=\"([^\"#:]+)(?:#[^\"]*)?\""));
        int visti = 0;
        for (const QString& f : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
            QFile in(dir.filePath(f));
            QVERIFY(in.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(in.readAll());
            QVERIFY2(html.contains(QStringLiteral("<title>")), qPrintable(f));
            for (auto it = rif.globalMatch(html); it.hasNext();) {
                const QString bersaglio = it.next().captured(1);
                QVERIFY2(dir.exists(bersaglio), qPrintable(f + QStringLiteral(" -> ") + bersaglio));
                ++visti;
            }
        }
        // Without this, an empty folder or a pattern that no longer fits the pages would pass with
        // nothing checked.
        QVERIFY(visti > 0);
    }

    void paginaDellArgomento_data() {
        QTest::addColumn<int>("argomento");
        QTest::addColumn<int>("aperto");
        QTest::newRow("finestra principale") << 14 << 14;
        QTest::newRow("taratura") << 45 << 45;
        QTest::newRow("argomento senza pagina") << 99 << 40;
        QTest::newRow("numero negativo") << -3 << 40;
    }
    void paginaDellArgomento() {
        QFETCH(int, argomento);
        QFETCH(int, aperto);
        TFinestraAiuto f(Pagine);
        f.Apri(argomento);
        QCOMPARE(f.Argomento(), aperto);
        QVERIFY(!f.Testo()->toPlainText().isEmpty());
        QVERIFY(f.windowTitle().contains(f.Testo()->documentTitle()));
        // The shared style sheet (aiuto.css) reaches the page: its heading is in the pages' blue.
        QTextBlock titolo = f.Testo()->document()->begin();
        // Walks the paragraphs to the one whose text equals the title. If none does, the block
        // ends up invalid and the next check stops before its first fragment is read.
        while (titolo.isValid() && titolo.text() != f.Testo()->documentTitle())
            titolo = titolo.next();
        QVERIFY(titolo.isValid());
        QCOMPARE(titolo.begin().fragment().charFormat().foreground().color(), QColor(0x1f, 0x5f, 0xa8));
    }

    // Without any page the window says where they were looked for; nothing else happens.
    void senzaPagine() {
        QTemporaryDir vuota;
        TFinestraAiuto f(vuota.path());
        f.Apri(14);
        QCOMPARE(f.Argomento(), -1);
        QVERIFY(f.Testo()->toPlainText().contains(QDir::toNativeSeparators(vuota.path())));
    }

    void indietroEAvanti() {
        TPagineProva p;
        TFinestraAiuto f(p.Dir.path());
        QAction* indietro = Azione(&f, QStringLiteral("ComIndietro"));
        QAction* avanti = Azione(&f, QStringLiteral("ComAvanti"));
        f.Apri(40);
        QVERIFY(!indietro->isEnabled());
        f.Apri(14);
        f.Apri(45);
        QVERIFY(indietro->isEnabled());
        QVERIFY(!avanti->isEnabled());
        // The history is 40, 14, 45 with the position on 45. Two steps back reach 40 and one
        // forward 14; opening the contents from there drops 45, so nothing is left ahead.
        indietro->trigger();
        QCOMPARE(f.Argomento(), 14);
        indietro->trigger();
        QCOMPARE(f.Argomento(), 40);
        QVERIFY(!indietro->isEnabled());
        QVERIFY(avanti->isEnabled());
        avanti->trigger();
        QCOMPARE(f.Argomento(), 14);
        Azione(&f, QStringLiteral("ComSommario"))->trigger();
        QCOMPARE(f.Argomento(), 40);
        QVERIFY(!avanti->isEnabled()); // a new page drops the pages ahead
    }

    void ricerca_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QStringList>("trovate"); // titles, in the order shown
        // Three occurrences on page 45 against one on page 14 put "Taratura" first.
        QTest::newRow("più occorrenze prima")
            << QStringLiteral("stampante")
            << QStringList{QStringLiteral("Taratura"), QStringLiteral("La finestra principale")};
        QTest::newRow("tutte le parole")
            << QStringLiteral("schedine  STAMPANTE") << QStringList{QStringLiteral("La finestra principale")};
        QTest::newRow("senza accenti") << QStringLiteral("citta") << QStringList{QStringLiteral("Taratura")};
        QTest::newRow("titolo") << QStringLiteral("sommario") << QStringList{QStringLiteral("Sommario")};
        QTest::newRow("nessuna") << QStringLiteral("archivio") << QStringList{};
    }
    void ricerca() {
        QFETCH(QString, testo);
        QFETCH(QStringList, trovate);
        TPagineProva p;
        TFinestraAiuto f(p.Dir.path());
        f.Apri(40);
        f.Cerca(testo);
        QCOMPARE(f.Argomento(), -1);
        const QString risultati = f.Testo()->toPlainText();
        qsizetype dove = 0;
        for (const QString& t : trovate) {
            // Each title is sought from the end of the previous one, so a wrong order fails as
            // well as a missing title. A page too many is caught by the count further down.
            const qsizetype i = risultati.indexOf(t, dove);
            QVERIFY2(i >= 0, qPrintable(risultati));
            dove = i + t.size();
        }
        if (trovate.isEmpty())
            QVERIFY(risultati.contains(QStringLiteral("Nessuna pagina")));
        else
            QVERIFY(risultati.contains(QStringLiteral("Pagine trovate: %1").arg(trovate.size())));
        // The results take their place in the history.
        Azione(&f, QStringLiteral("ComIndietro"))->trigger();
        QCOMPARE(f.Argomento(), 40);
    }

    // A result is a link to its page; following it and coming back shows the results again.
    void risultatoApreLaPagina() {
        TPagineProva p;
        TFinestraAiuto f(p.Dir.path());
        f.Apri(40);
        f.Cerca(QStringLiteral("taratura"));
        const QString html = f.Testo()->toHtml();
        // Page 40 also holds the word, in a link text, so the pattern asks for the result that
        // leads to 45.html.
        static const QRegularExpression link(QStringLiteral("href=\"(file:[^\"]*45\\.html)\""));
        const QRegularExpressionMatch m = link.match(html);
        QVERIFY2(m.hasMatch(), qPrintable(html));
        // Setting the source stands in for a click on the link. Apri() is not called, so the
        // window has to work out topic 45 from the address.
        f.Testo()->setSource(QUrl(m.captured(1)));
        QCOMPARE(f.Argomento(), 45);
        Azione(&f, QStringLiteral("ComIndietro"))->trigger();
        QVERIFY(f.Testo()->toPlainText().startsWith(QStringLiteral("Ricerca: taratura")));
    }

    // The shipped pages are searchable: calibration is found on its own page.
    void ricercaNellePagineVere() {
        TFinestraAiuto f(Pagine);
        f.Cerca(QStringLiteral("taratura stampante"));
        QVERIFY(f.Testo()->toHtml().contains(QStringLiteral("45.html")));
    }

    // F1 and the "Aiuto" button of a window ask for its topic.
    void tastoF1EPulsante() {
        TVisoreRegistrato visore;
        QDialog d;
        auto* pulsante = new QPushButton(QStringLiteral("Aiuto"), &d);
        pulsante->setEnabled(false);
        ImpostaAiuto(&d, AiutoTaratura, pulsante);
        QVERIFY(pulsante->isEnabled());
        QCOMPARE(d.property("ArgomentoAiuto").toInt(), 45);
        d.show();
        // A key sent before the window is active may not reach its shortcuts, so the wait comes
        // before F1.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(&d, Qt::Key_F1);
        pulsante->click();
        QCOMPARE(visore.Argomenti, (QList<int>{45, 45}));
        QCOMPARE(visore.Da, &d);
    }

    // The help window opened from a modal dialog belongs to that dialog, so the dialog does not
    // block it; it then opens the topic's page from the program folder.
    void finestraDaDialogoModale() {
        TRadiciTemporanee radici;
        // The temporary roots move the program folder, so the pages are copied to where
        // CartellaAiuto() will look for them.
        const QString cartella = radici.Percorso(QStringLiteral("programma/Aiuto"));
        QDir().mkpath(cartella);
        for (const QString& f : QDir(Pagine).entryList({QStringLiteral("*.html"), QStringLiteral("*.css")}))
            QVERIFY(QFile::copy(QDir(Pagine).filePath(f), cartella + u'/' + f));
        QCOMPARE(CartellaAiuto(), cartella);
        QWidget principale;
        principale.show();
        MostraAiuto(AiutoFinestraPrincipale, &principale);
        // A QPointer because the window dies with its parent: it turns null when the dialog below
        // is destroyed, where a plain pointer would dangle.
        QPointer<TFinestraAiuto> f = FinestraAiutoAperta();
        QVERIFY(f);
        QCOMPARE(f->Argomento(), 14);
        QCOMPARE(f->parentWidget(), &principale);
        {
            QDialog d(&principale);
            d.open();
            QCOMPARE(QApplication::activeModalWidget(), &d);
            MostraAiuto(AiutoDatiRicevitoria, &d);
            // The same window is reused and given the dialog as its new parent; no second one is
            // opened.
            QCOMPARE(FinestraAiutoAperta(), f.data());
            QCOMPARE(f->parentWidget(), &d);
            QVERIFY(f->isVisible());
            QCOMPARE(f->Argomento(), 11);
            MostraAiuto(12345, &d);
            QCOMPARE(f->Argomento(), 40);
        }
        QVERIFY(!f); // it went with the dialog
    }

    // The windows of the program carry their topics: the main window (F1 and "Sommario") and
    // the "Aiuto" buttons of its dialogs.
    void finestreDelProgramma() {
        TVisoreRegistrato visore;
        TAmbientePrincipale a;
        QVERIFY(a.Esito.Ok);
        {
            TFormPrincipale principale(*a.Contesto);
            principale.show();
            QVERIFY(QTest::qWaitForWindowActive(&principale));
            QTest::keyClick(&principale, Qt::Key_F1);
            Azione(&principale, QStringLiteral("ComSommario"))->trigger();
            QCOMPARE(visore.Argomenti, (QList<int>{14, 40}));
        }
        // Cleared so that the last check lists only the requests from the dialogs, in the order in
        // which they are clicked below.
        visore.Argomenti.clear();
        const auto parametri = [&a] { return a.Contesto->ParametriCosto(); };

        TFormDatiRicevitoria ricevitoria(a.Contesto->Configurazione());
        QPushButton* aiuto = nullptr;
        // This button is sought by its label. The box hands out QAbstractButton pointers, and the
        // cast holds as long as the button is a QPushButton.
        for (QAbstractButton* b : Trova<QDialogButtonBox>(&ricevitoria, QString())->buttons())
            if (b->text() == QStringLiteral("&Aiuto"))
                aiuto = static_cast<QPushButton*>(b);
        QVERIFY(aiuto && aiuto->isEnabled());
        aiuto->click();

        TFormCustomRid personale(a.Sistema(), parametri);
        Trova<QDialogButtonBox>(&personale, QString())->button(QDialogButtonBox::Help)->click();

        // The editor callback is left empty because only the help button is clicked here.
        TFormSelezionaSchema scelta(a.Sistema(), parametri, {});
        Trova<QPushButton>(&scelta, QStringLiteral("BtnAiuto"))->click();

        TFormEditorSchemi editor(a.Sistema(), parametri);
        Trova<QPushButton>(&editor, QStringLiteral("BtnAiuto"))->click();
        // In click order: TFormDatiRicevitoria asks for 11, TFormCustomRid for 30,
        // TFormSelezionaSchema for 36 and TFormEditorSchemi for 12.
        QCOMPARE(visore.Argomenti, (QList<int>{11, 30, 36, 12}));
    }
};

QTEST_MAIN(TstAiuto)
#include "tst_aiuto.moc"
