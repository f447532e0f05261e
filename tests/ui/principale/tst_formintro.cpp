/*
 * Shows the splash window and waits for its single outcome, first with the program's real window
 * makers, then with small makers that note their order and can throw. The splash takes the makers
 * in its constructor, runs them some time after show() while events are processed, and reports
 * through Completato or Fallito. The event loop has to turn for this, so the outcome is awaited
 * with the QTRY macros.
 */
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "ambienteprincipale.h"
#include "ui/inserimento/forminserimentomanuale.h"
#include "ui/principale/formintro.h"
#include "ui/principale/formprincipale.h"
#include "ui/principale/programma.h"

class TstFormIntro : public QObject {
    Q_OBJECT
private slots:
    // The program's own windows: a second after the splash appears the main window is made,
    // shown maximised, and the splash goes away.
    void avvioDelleFinestre() {
        TAmbientePrincipale a;
        const QString programma = a.Radici.Percorso(QStringLiteral("programma"));
        // Saved before the splash is built, in the splash's own size, so that ImmagineCaricata()
        // can be true; the other test writes no picture and expects false.
        QImage(TFormIntro::Larghezza, TFormIntro::Altezza, QImage::Format_RGB32)
            .save(programma + QStringLiteral("/Immagini/intro.bmp"), "BMP");
        TFinestreProgramma finestre(*a.Contesto, {});
        // The pointer turns null when the splash is deleted, which is how its disappearance is
        // checked further down.
        QPointer<TFormIntro> intro = new TFormIntro(finestre.Creatori());
        QCOMPARE(intro->size(), QSize(514, 324));
        QVERIFY(intro->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(intro->TestoVersione(), QStringLiteral("Versione 1.10 per Windows XP-Windows 10"));
        QVERIFY(intro->ImmagineCaricata());
        QSignalSpy completato(intro.data(), &TFormIntro::Completato);
        intro->show();
        QVERIFY(finestre.FormPrincipale() == nullptr);
        QTRY_COMPARE(completato.size(), 1);
        TFormPrincipale* principale = finestre.FormPrincipale();
        QVERIFY(principale != nullptr);
        QVERIFY(completato.first().first().value<QWidget*>() == principale);
        QVERIFY(principale->isVisible());
        QVERIFY(principale->windowState().testFlag(Qt::WindowMaximized));
        QCOMPARE(principale->SezioneCorrente(), 1);
        // The manual insertion window comes next, hidden, above the main window.
        QVERIFY(finestre.FormInserimentoManuale() != nullptr);
        QVERIFY(finestre.FormInserimentoManuale()->parentWidget() == principale);
        QVERIFY(!finestre.FormInserimentoManuale()->isVisible());
        QTRY_VERIFY(intro.isNull());
        QCOMPARE(a.Ui.Attese, 0);
        QVERIFY(a.Ui.Registro.isEmpty());
    }

    // The makers run in order; one that fails stops the rest and ends the program with the message.
    void ordineEFallimento_data() {
        // Index of the maker that throws; -1 matches none, so all three run.
        QTest::addColumn<int>("guasta");
        QTest::addColumn<QStringList>("create");
        QTest::newRow("tutte") << -1
                               << QStringList{QStringLiteral("principale"), QStringLiteral("stampa"),
                                              QStringLiteral("download")};
        QTest::newRow("seconda guasta") << 1 << QStringList{QStringLiteral("principale")};
        QTest::newRow("principale guasta") << 0 << QStringList();
    }
    void ordineEFallimento() {
        QFETCH(int, guasta);
        QFETCH(QStringList, create);
        TRadiciTemporanee radici; // no picture: the splash stays blank
        TInterazioneRegistrata ui;
        QStringList fatte;
        // Owns the windows, while the makers hand out plain pointers to them, so they can still be
        // checked after the splash has gone.
        std::vector<std::unique_ptr<QWidget>> finestre;
        QList<TFormIntro::TCreaFinestra> creatori;
        const QStringList nomi{QStringLiteral("principale"), QStringLiteral("stampa"),
                               QStringLiteral("download")};
        for (int i = 0; i < nomi.size(); ++i)
            creatori << [&, i]() -> QWidget* {
                // Throws before noting anything: with guasta 1 only "principale" is recorded and
                // only one window exists.
                if (i == guasta)
                    throw std::runtime_error("guasto");
                fatte << nomi.at(i);
                finestre.push_back(std::make_unique<QWidget>());
                return finestre.back().get();
            };
        QPointer<TFormIntro> intro = new TFormIntro(creatori);
        QVERIFY(!intro->ImmagineCaricata());
        QSignalSpy completato(intro.data(), &TFormIntro::Completato);
        QSignalSpy fallito(intro.data(), &TFormIntro::Fallito);
        intro->show();
        // Either signal ends the wait, and a sum of 1 also rules out that both have come by then.
        QTRY_COMPARE(completato.size() + fallito.size(), 1);
        QCOMPARE(fatte, create);
        QCOMPARE(ui.Attese, 0);
        if (guasta < 0) {
            QVERIFY(ui.Registro.isEmpty());
            QVERIFY(finestre.front()->isVisible());
            QTRY_VERIFY(intro.isNull());
        } else {
            QCOMPARE(ui.Messaggi(), QStringList{QStringLiteral("Errore durante l'avvio del programma")});
            // With guasta 1 the first window was made but must not be showing; with guasta 0 there
            // is none to check.
            for (const auto& f : finestre)
                QVERIFY(!f->isVisible());
            // After a failure the test deletes the splash; were it already gone, the QPointer
            // would give null, which delete accepts.
            delete intro.data();
        }
    }
};

QTEST_MAIN(TstFormIntro)
#include "tst_formintro.moc"
