#include <QTest>

#include "aiutiinserimento.h"
#include "app/notifichesistema.h"
#include "interazioneregistrata.h"
#include "model/sistema.h"
#include "ui/controlli/graphnumselector.h"
#include "ui/inserimento/forminserimentomanuale.h"

namespace {

struct TAmbiente {
    TAmbiente() {
        QObject::connect(&Notifiche, &TNotificheSistema::GrigliaCambiata, [this] { ++Griglia, ++Presenze; });
        QObject::connect(&Notifiche, &TNotificheSistema::EvidenziateCambiate, [this] { ++Griglia; });
        QObject::connect(&Notifiche, &TNotificheSistema::SviluppoCambiato, [this] { ++ComboAzzerate; });
        Sistema.Cruciverba.Esplora();
        Form.Mostra();
    }
    int Evidenziate() const {
        int n = 0;
        for (int x = 1; x <= 26; ++x)
            for (int y = 1; y <= 26; ++y)
                n += Sistema.Cruciverba.Caselle(x, y).Evidenziata ? 1 : 0;
        return n;
    }
    TInterazioneRegistrata Ui;
    TSistema Sistema; // 10 x 10 without schema, rows and columns
    int Griglia = 0, Presenze = 0, ComboAzzerate = 0;
    // Repaints (numbers or highlight), recounts (numbers) and fixed-number changes, as the main
    // window's views see them.
    TNotificheSistema Notifiche;
    TFormInserimentoManuale Form{Sistema, Notifiche};
};

// Every row and column of the 10 x 10 grid holds 7 (on the diagonal) and nine numbers that differ
// between even rows (1..10 without 7) and odd rows (11..19), so 7 is the only common number.
void RiempiConUnaFissa(TCruciverba& c) {
    static constexpr int Pari[] = {1, 2, 3, 4, 5, 6, 8, 9, 10};
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) {
            const int d = ((x - y) % 10 + 10) % 10;
            c.Caselle(x, y).Numero = static_cast<std::uint8_t>(d == 0       ? 7
                                                               : y % 2 == 0 ? Pari[d - 1]
                                                                            : 10 + d);
        }
    c.NumFisse = 1;
    c.Esplora();
}

} // namespace

class TstFormInserimentoManuale : public QObject {
    Q_OBJECT
private slots:
    void messaggioConflitto_data() {
        QTest::addColumn<int>("utilizzo");
        QTest::addColumn<QString>("testo");
        QTest::newRow("righe") << 1 << QStringLiteral("Il numero è già presente nella stessa riga");
        QTest::newRow("righe e colonne")
            << 3 << QStringLiteral("Il numero è già presente nella stessa riga, nella stessa colonna");
        QTest::newRow("tutte") << 15
                               << QStringLiteral("Il numero è già presente nella stessa riga, nella stessa "
                                                 "colonna o nella stessa diagonale");
        QTest::newRow("colonne e secondarie")
            << 10 << QStringLiteral("Il numero è già presente nella stessa colonna o nella stessa diagonale");
    }
    void messaggioConflitto() {
        QFETCH(int, utilizzo);
        QFETCH(QString, testo);
        QCOMPARE(TFormInserimentoManuale::MessaggioConflitto(static_cast<std::uint8_t>(utilizzo)), testo);
    }

    void scriveEAvanza() {
        TAmbiente a;
        TCruciverba& c = a.Sistema.Cruciverba;
        QVERIFY(Cella(c, 1, 1).Evidenziata);
        QCOMPARE(a.Evidenziate(), 1);
        // A click on 7 on the board writes it into (1, 1) and moves on to (2, 1).
        auto* board = Trova<TGraphNumSelector>(a.Form, "ProSelector");
        QTest::mouseClick(board->viewport(), Qt::LeftButton, {}, board->CellRect(1, 1).center());
        QCOMPARE(Cella(c, 1, 1).Numero, 7);
        QCOMPARE(a.Form.CurrX, 2);
        QCOMPARE(a.Form.CurrY, 1);
        QVERIFY(Cella(c, 2, 1).Evidenziata);
        QCOMPARE(a.Evidenziate(), 1);
        QVERIFY(a.Sistema.Modificato);
        QCOMPARE(a.Presenze, 1);
        QVERIFY(board->NumeriSelezionati().Contiene(7));

        // 7 again in the same row, then in the same column: the message names both kinds of line.
        const QString conflitto =
            QStringLiteral("Il numero è già presente nella stessa riga, nella stessa colonna");
        a.Form.NumeroScelto(7);
        a.Form.ImpostaPosizione(1, 5);
        a.Form.NumeroScelto(7);
        QCOMPARE(a.Ui.Messaggi(), (QStringList{conflitto, conflitto}));
        QCOMPARE(Cella(c, 2, 1).Numero, 0);
        QCOMPARE(Cella(c, 1, 5).Numero, 0);
        QCOMPARE(board->NumeriSelezionati().NumeroDiNumeri, 1);

        // A written cell takes a new number; the end of the row goes on at the next row.
        a.Form.ImpostaPosizione(10, 1);
        a.Form.NumeroScelto(3);
        QCOMPARE(a.Form.CurrX, 1);
        QCOMPARE(a.Form.CurrY, 2);
    }

    // The last cell stays current after it is written; so does a cell followed only by black cells.
    void fineGriglia_data() {
        QTest::addColumn<bool>("ultimaNera");
        QTest::addColumn<int>("x");
        QTest::newRow("ultima cella") << false << 10;
        QTest::newRow("seguita da nere") << true << 9;
    }
    void fineGriglia() {
        QFETCH(bool, ultimaNera);
        QFETCH(int, x);
        TAmbiente a;
        TCruciverba& c = a.Sistema.Cruciverba;
        if (ultimaNera) {
            c.Caselle(10, 10).Tipo = TCasella::Nera;
            c.Esplora();
        }
        a.Form.ImpostaPosizione(x, 10);
        a.Form.NumeroScelto(3);
        QCOMPARE(Cella(c, x, 10).Numero, 3);
        QCOMPARE(a.Form.CurrX, x);
        QCOMPARE(a.Form.CurrY, 10);
        QCOMPARE(Cella(c, 10, 10).Numero, ultimaNera ? 0 : 3);
        // A second number replaces the first in the same cell.
        a.Form.NumeroScelto(4);
        QCOMPARE(Cella(c, x, 10).Numero, 4);
        QVERIFY(Cella(c, x, 10).Evidenziata);
    }

    // A black current cell keeps no number: it goes to the next free cell.
    void cellaNera() {
        TAmbiente a;
        TCruciverba& c = a.Sistema.Cruciverba;
        c.Caselle(1, 1).Tipo = TCasella::Nera;
        c.Esplora();
        a.Form.NumeroScelto(5);
        QCOMPARE(Cella(c, 1, 1).Numero, 0);
        QCOMPARE(Cella(c, 2, 1).Numero, 5);
        QCOMPARE(a.Form.CurrX, 3);
        QCOMPARE(a.Evidenziate(), 1);
    }

    void chiusuraConFisse_data() {
        QTest::addColumn<bool>("togliFissa");
        QTest::newRow("fissa intatta") << false;
        QTest::newRow("fissa tolta da una riga") << true;
    }
    // "Inserimento Manuale" pressed again while the window is open keeps the insertion point; only
    // a window being shown starts again from the first cell.
    void mostraSenzaSpostarsi() {
        TAmbiente a;
        QVERIFY(a.Form.isVisible());
        a.Form.ImpostaPosizione(4, 3);
        a.Form.Mostra();
        QCOMPARE(a.Form.CurrX, 4);
        QCOMPARE(a.Form.CurrY, 3);
        a.Form.NumeroScelto(5);
        QCOMPARE(Cella(a.Sistema.Cruciverba, 4, 3).Numero, 5);
        a.Form.Chiudi();
        a.Form.Mostra();
        QCOMPARE(a.Form.CurrX, 1);
        QCOMPARE(a.Form.CurrY, 1);
    }

    void chiusuraConFisse() {
        QFETCH(bool, togliFissa);
        TAmbiente a;
        TCruciverba& c = a.Sistema.Cruciverba;
        RiempiConUnaFissa(c);
        QCOMPARE(c.Fisse.NumeroDiNumeri, 1);
        a.Form.Mostra();
        if (togliFissa)
            a.Form.NumeroScelto(20); // (1, 1): 7 becomes 20, which no line through it holds
        QVERIFY(a.Ui.Messaggi().isEmpty());
        const int griglia = a.Griglia;
        a.Form.Chiudi();
        QVERIFY(!a.Form.isVisible());
        QCOMPARE(a.Evidenziate(), 0);
        QVERIFY(a.Griglia > griglia);
        QCOMPARE(c.NumFisse, togliFissa ? 0 : 1);
        QCOMPARE(a.ComboAzzerate, togliFissa ? 1 : 0);
        QCOMPARE(a.Ui.Messaggi(), togliFissa
                                      ? QStringList{QStringLiteral(
                                            "Il numero di fisse verrà azzerato perchè il "
                                            "cruciverba non contiene più la quantità di fisse selezionate.")}
                                      : QStringList{});
    }
};

QTEST_MAIN(TstFormInserimentoManuale)
#include "tst_forminserimentomanuale.moc"
