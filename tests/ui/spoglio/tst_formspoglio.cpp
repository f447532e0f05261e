#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

#include "aiutidialoghi.h"
#include "aiutispoglio.h"
#include "interazioneregistrata.h"
#include "printing/disegnaanteprima.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/spoglio/formcombvincenti.h"
#include "ui/spoglio/formspoglio.h"

namespace {

// Runs `azione` and gives the class of the modal window it opens (closed at once), or nothing.
QString Modale(const std::function<void()>& azione, int* argomentoAiuto = nullptr) {
    QString aperta;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&aperta, argomentoAiuto] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            aperta = QString::fromLatin1(w->metaObject()->className());
            if (argomentoAiuto)
                *argomentoAiuto = w->property("ArgomentoAiuto").toInt();
            w->close();
        }
    });
    timer.start(0);
    azione();
    QCoreApplication::processEvents(); // the timer fires here when nothing was opened
    return aperta;
}

} // namespace

class TstFormSpoglio : public QObject {
    Q_OBJECT
private slots:
    // The columns by score, the winning numbers marked on the dialog's own copy of the grid only.
    void esegueEConta() {
        TInterazioneRegistrata interazione;
        TSistema s = SistemaDiProva();
        const TCaselle prima = s.Cruciverba.Caselle;
        TFormSpoglio f(s, 5);
        f.show();
        Scrivi(*f.Entrata(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QTest::mouseClick(Trova<QPushButton>(&f, QStringLiteral("BtnEsegui")), Qt::LeftButton);
        int totale = 0;
        for (int p = 0; p <= 10; ++p)
            totale += Trova<QLineEdit>(&f, QStringLiteral("EditPunti%1").arg(p))->text().toInt();
        QCOMPARE(totale, 20);
        const TRisultatoSpoglio atteso = Spoglia(f.Colonne(), f.CombVin());
        QCOMPARE(f.Risultato().Ris, atteso.Ris);
        QCOMPARE(Trova<QLineEdit>(&f, QStringLiteral("EditPunti5"))->text(), QString::number(atteso.Ris[5]));
        QVERIFY(s.Cruciverba.Caselle == prima);
        QVERIFY(s.Cruciverba.CombVin.NumeroDiNumeri == 0);
        Cattura(f, QStringLiteral("formspoglio"));

        QTest::mouseClick(Trova<QPushButton>(&f, QStringLiteral("BtnAzzera")), Qt::LeftButton);
        QCOMPARE(Trova<QLineEdit>(&f, QStringLiteral("EditPunti0"))->text(), QString());
        QVERIFY(interazione.Messaggi().isEmpty());
    }

    // Numbers refused: the entry's message, no count changes, and "Stampa" prints nothing.
    void numeriRifiutati_data() {
        QTest::addColumn<QList<int>>("numeri");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("vuota") << QList<int>{} << QStringLiteral("Non sono stati inseriti tutti i numeri.");
        QTest::newRow("ripetuto") << QList<int>{1, 1, 3, 4, 5, 6, 7, 8, 9, 10}
                                  << QStringLiteral("Uno dei numeri è stato inserito più di una volta.");
        QTest::newRow("21") << QList<int>{21, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                            << QStringLiteral("Uno o più numeri inseriti non sono validi.");
        QTest::newRow("0") << QList<int>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                           << QStringLiteral("Uno o più numeri inseriti non sono validi.");
    }
    void numeriRifiutati() {
        QFETCH(QList<int>, numeri);
        QFETCH(QString, messaggio);
        TInterazioneRegistrata interazione;
        TSistema s = SistemaDiProva();
        TFormSpoglio f(s, 5);
        Scrivi(*f.Entrata(), numeri);
        QVERIFY(!f.Esegui());
        QCOMPARE(interazione.Messaggi(), QStringList{messaggio});
        QCOMPARE(Trova<QLineEdit>(&f, QStringLiteral("EditPunti0"))->text(), QString());
        QVERIFY(!f.Rapporto());
        QCOMPARE(Modale([&f] { f.Stampa(); }), QString());
    }

    // "Stampa" records the one-page report and shows it in the print preview: the title, the grid
    // with the winning numbers filled red, and the counts beside it.
    void stampa() {
        TInterazioneRegistrata interazione;
        TSistema s = SistemaDiProva();
        TFormSpoglio f(s, 5);
        Scrivi(*f.Entrata(), {11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
        const std::optional<TRegistratorePagine> pagine = f.Rapporto();
        QVERIFY(pagine);
        QCOMPARE(pagine->NumeroPagine(), 1);
        QVERIFY(std::abs(pagine->DimensioneMM.width() - 210) < 15);
        const QImage pagina = pagine->Immagine(0, 1.0);
        // Inked rows: the title near 15 mm, red cells inside the grid's box (45..165 mm down,
        // 15..135 mm across), black text in the counts' column from 140 mm.
        const double dot = TRegistratorePagine::Dpi / 25.4;
        const auto scuro = [](QRgb c) { return qGray(c) < 128; };
        const auto rosso = [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 90 && qBlue(c) < 90; };
        const auto conta = [&pagina, dot](double x1, double y1, double x2, double y2, auto prova) {
            int n = 0;
            for (int y = int(y1 * dot); y < int(y2 * dot) && y < pagina.height(); ++y)
                for (int x = int(x1 * dot); x < int(x2 * dot) && x < pagina.width(); ++x)
                    n += prova(pagina.pixel(x, y)) ? 1 : 0;
            return n;
        };
        QVERIFY(conta(20, 10, 190, 25, scuro) > 100);
        QVERIFY(conta(15, 45, 135, 165, rosso) > 100);
        QCOMPARE(conta(135, 0, 210, 297, rosso), 0);
        QVERIFY(conta(130, 45, 200, 120, scuro) > 100);
        QCOMPARE(conta(0, 180, 210, 297, scuro), 0); // no page number under the report
        // Every cell keeps its outline: the line between the first two columns runs down the grid.
        s.Cruciverba.Esplora();
        const TGeometriaAnteprima g = GeometriaAnteprima(
            s.Cruciverba, QRect(qRound(15 * dot), qRound(45 * dot), qRound(120 * dot), qRound(120 * dot)));
        int linea = 0;
        for (int y = g.OY; y < g.OY + g.Righe * g.Lato; ++y)
            linea += scuro(pagina.pixel(g.OX + g.Lato, y)) ? 1 : 0;
        QVERIFY2(linea > g.Righe * g.Lato * 9 / 10, qPrintable(QString::number(linea)));
        if (const QString cartella = qEnvironmentVariable("WFL_CATTURE"); !cartella.isEmpty())
            pagina.save(QDir(cartella).filePath(QStringLiteral("rapportospoglio.png")));

        // F1 in the preview opens the page of the window it came from.
        ImpostaAiuto(&f, AiutoSpoglio);
        int argomento = 0;
        QCOMPARE(Modale([&f] { f.Stampa(); }, &argomento), QStringLiteral("TAnteprima"));
        QCOMPARE(argomento, static_cast<int>(AiutoSpoglio));
        QVERIFY(interazione.Messaggi().isEmpty());
    }

    // "Schedine": the highest score with columns first; with 5 columns a playslip the 12th
    // column lies on playslip 3.
    void combinazioniVincenti() {
        TInterazioneRegistrata interazione;
        TSistema s = SistemaDiProva();
        TFormSpoglio f(s, 5);
        Scrivi(*f.Entrata(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QVERIFY(f.Esegui());
        TFormCombVincenti v(f.Colonne(), f.CombVin(), f.Risultato().Ris, 5);
        int alto = -1;
        for (int p = 0; p <= 10; ++p)
            if (f.Risultato().Ris[static_cast<std::size_t>(p)] > 0)
                alto = p;
        QCOMPARE(v.CurrPunti(), alto);
        auto* tabella = Trova<QTableWidget>(&v, QStringLiteral("GridCombinazioni"));
        QCOMPARE(tabella->rowCount(), f.Risultato().Ris[static_cast<std::size_t>(alto)]);
        for (int p = 0; p <= 10; ++p)
            QCOMPARE(Trova<QPushButton>(&v, QStringLiteral("BtnPunti%1").arg(p))->isEnabled(),
                     f.Risultato().Ris[static_cast<std::size_t>(p)] > 0);
        // Every column listed under its score with the playslip it lies on.
        int righe = 0;
        for (int p = 0; p <= 10; ++p) {
            if (f.Risultato().Ris[static_cast<std::size_t>(p)] == 0)
                continue;
            v.Mostra(p);
            for (int r = 0; r < tabella->rowCount(); ++r) {
                const auto& lista = f.Risultato().ListaVin[static_cast<std::size_t>(p)];
                QCOMPARE(tabella->item(r, 1)->text().toInt(),
                         (lista[static_cast<std::size_t>(r)].N - 1) / 5 + 1);
                ++righe;
            }
        }
        QCOMPARE(righe, 20);
        Cattura(v, QStringLiteral("formcombvincenti"));

        QTemporaryDir dir;
        const QString xlsx = dir.filePath(QStringLiteral("vincenti.xlsx"));
        interazione.ProssimoFile(xlsx);
        QTest::mouseClick(Trova<QPushButton>(&v, QStringLiteral("BtnEsporta")), Qt::LeftButton);
        QVERIFY(QFile::exists(xlsx));

        // No column at all: the message, and the view does not open.
        T_GestoreListaColonne nessuna;
        TFormCombVincenti vuota(nessuna, f.CombVin(), TConteggi{}, 5);
        QCOMPARE(vuota.exec(), int(QDialog::Rejected));
        QCOMPARE(interazione.Messaggi().last(), QStringLiteral("Non ci sono combinazioni vincenti"));
    }
};

QTEST_MAIN(TstFormSpoglio)
#include "tst_formspoglio.moc"
