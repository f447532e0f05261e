/*
 * Checks the window that compares one set of winning numbers with many system files. Real systems
 * are saved in a temporary folder, one of them built so that it cannot be developed, and their
 * paths are given to the form. The names appear at once, while the counts are filled in by Esegui
 * and removed by Azzera. The grid is then read cell by cell and compared with Righe(), which holds
 * the same results as numbers.
 */
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "aiutidialoghi.h"
#include "aiutispoglio.h"
#include "interazioneregistrata.h"
#include "ui/spoglio/formspogliomultiplo.h"

class TstFormSpoglioMultiplo : public QObject {
    Q_OBJECT
private slots:
    // Opening shows the systems' names only; "Esegui" checks them; a file that cannot be checked
    // shows its name and the program's message, the others are still checked; "Azzera" clears.
    void sistemiSuDisco() {
        TInterazioneRegistrata interazione;
        QTemporaryDir dir;
        TSistema s = SistemaDiProva();
        QVERIFY(s.Salva(dir.filePath(QStringLiteral("uno.TSY"))).Ok);
        TSistema ridotto = SistemaDiProva();
        ridotto.Elaborazione.Data.Preset = true;
        ridotto.Elaborazione.Data.Ridotto = true;
        ridotto.Elaborazione.Data.GaranziaRid = 8;
        // Together with the reduction settings above, the width of 12 leads to the refusal
        // expected in row 1: the system can be saved but not checked.
        ridotto.Cruciverba.SetLarghezza(12);
        TCombinazione numeri;
        for (int n = 1; n <= 20; ++n)
            numeri.Aggiungi(static_cast<std::uint8_t>(n));
        ridotto.Cruciverba.InserisciNumeri(1, 1, numeri, TCombinazione(), false);
        QVERIFY(ridotto.Salva(dir.filePath(QStringLiteral("ridotto.TSY"))).Ok);
        QDir().mkpath(dir.filePath(QStringLiteral("matrici")));
        // The same path is given twice on purpose: each entry keeps its own row, and the last one
        // stands after the file that fails.
        const QStringList file = {dir.filePath(QStringLiteral("uno.TSY")),
                                  dir.filePath(QStringLiteral("ridotto.TSY")),
                                  dir.filePath(QStringLiteral("uno.TSY"))};
        TFormSpoglioMultiplo f(file, dir.filePath(QStringLiteral("matrici")));
        f.show();
        auto* griglia = Trova<QTableWidget>(&f, QStringLiteral("GridSistemi"));
        // Three files still give 11 rows, the same number an empty list gets in the next test.
        QCOMPARE(griglia->rowCount(), 11);
        QCOMPARE(griglia->horizontalHeaderItem(1)->text(), QStringLiteral("10"));
        QCOMPARE(griglia->item(0, 0)->text(), QStringLiteral("uno.TSY"));
        QCOMPARE(griglia->item(1, 0)->text(), QStringLiteral("ridotto.TSY"));
        QCOMPARE(griglia->item(2, 0)->text(), QStringLiteral("uno.TSY"));
        // Cells without a result have no item at all, which is different from an item with empty
        // text.
        for (int r = 0; r < 3; ++r)
            for (int c = 1; c <= 11; ++c)
                QCOMPARE(griglia->item(r, c), nullptr);
        QVERIFY(f.Righe().empty());

        Scrivi(*f.Entrata(), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QTest::mouseClick(Trova<QPushButton>(&f, QStringLiteral("BtnEsegui")), Qt::LeftButton);
        const TConteggi& c = f.Righe()[0].Conteggi;
        // Scores run downwards from left to right: 10 points are in column 1 and 0 points in
        // column 11, hence 11 - p.
        for (int p = 10; p >= 0; --p)
            QCOMPARE(griglia->item(0, 11 - p)->text().trimmed(),
                     QString::number(c[static_cast<std::size_t>(p)]));
        // The system has 20 columns, so at least one of them must score something; a comparison
        // that matched nothing would fail here.
        QVERIFY(c[0] < 20);
        QCOMPARE(griglia->item(1, 1)->text(),
                 QStringLiteral("Non è possibile ridurre combinazioni di 12 numeri !"));
        // The message takes the place of the eleven counts, columns 1 to 11.
        QCOMPARE(griglia->columnSpan(1, 1), 11);
        Cattura(f, QStringLiteral("formspogliomultiplo"));
        // Twice the same combination: the same table.
        const auto prima = f.Righe()[2].Conteggi;
        QVERIFY(f.Esegui());
        QCOMPARE(f.Righe()[2].Conteggi, prima);
        // The file that failed in both runs is reported in its row and not through a message.
        QVERIFY(interazione.Messaggi().isEmpty());

        QTest::mouseClick(Trova<QPushButton>(&f, QStringLiteral("BtnAzzera")), Qt::LeftButton);
        QCOMPARE(griglia->item(0, 11), nullptr);
        QCOMPARE(griglia->item(0, 0)->text(), QStringLiteral("uno.TSY"));
        // Azzera has emptied the entry as well as the counts, so a new check is refused for
        // missing numbers.
        QVERIFY(!f.Esegui());
        QCOMPARE(interazione.Messaggi(),
                 QStringList{QStringLiteral("Non sono stati inseriti tutti i numeri.")});
    }

    void nessunSistemaEPiuDi201() {
        TInterazioneRegistrata interazione;
        TFormSpoglioMultiplo vuoto({});
        QCOMPARE(Trova<QTableWidget>(&vuoto, QStringLiteral("GridSistemi"))->rowCount(), 11);
        QCOMPARE(Trova<QTableWidget>(&vuoto, QStringLiteral("GridSistemi"))->item(0, 0), nullptr);

        // Four paths more than the limit. None of the files exists, yet the one message is about
        // the limit, since nothing has been checked yet.
        QStringList molti;
        for (int i = 0; i < 205; ++i)
            molti << QStringLiteral("/non/esiste/%1.TSY").arg(i);
        TFormSpoglioMultiplo f(molti);
        QCOMPARE(Trova<QTableWidget>(&f, QStringLiteral("GridSistemi"))->rowCount(), 201);
        f.show();
        QCOMPARE(interazione.Messaggi().size(), 1);
        QVERIFY(interazione.Messaggi()[0].startsWith(
            QStringLiteral("Si possono controllare al massimo 201 sistemi")));
    }
};

QTEST_MAIN(TstFormSpoglioMultiplo)
#include "tst_formspogliomultiplo.moc"
