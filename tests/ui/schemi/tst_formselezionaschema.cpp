/*
 * Checks the dialog that lists the schemas of a folder in a grid, marks one, prices it and hands
 * the choice back. TAmbiente fills a temporary folder with usable, invalid, unreadable and
 * unrelated files, and replaces the editor with a callback that records the name it gets and
 * writes one more schema. Files written later appear once the form is filled again, by Riempi() or
 * on return from the callback. Two flags share a name: Selezionato on a schema is its mark in the
 * grid, on the form it is the confirmed choice.
 */
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include "aiutiinserimento.h"
#include "base/cartelle.h"
#include "interazioneregistrata.h"
#include "model/sistema.h"
#include "radicitemporanee.h"
#include "ui/controlli/grigliadisegnata.h"
#include "ui/schemi/formselezionaschema.h"

namespace {

// Returns void because QVERIFY leaves the function with a plain return when it fails; the failure
// is recorded but the calling test goes on. With conCellaNonValida, lato must be at least 6, as
// row 6 and column 6 are blackened.
void SalvaSchema(const QString& nome, int lato, bool conCellaNonValida = false, int sfasamento = 0) {
    TCruciverba c;
    c.ProprietaSchema.SfasamentoOrizzontale = sfasamento;
    c.SetLarghezza(lato);
    c.SetAltezza(lato);
    if (conCellaNonValida) // a black cross leaves runs of 5 around (3, 3)
        for (int i = 1; i <= lato; ++i) {
            // With side 12 the cross leaves runs from 1 to 5 and from 7 to 12, so only the corner
            // from (1, 1) to (5, 5) has runs of 5 both ways.
            c.Caselle(6, i).Tipo = TCasella::Nera;
            c.Caselle(i, 6).Tipo = TCasella::Nera;
        }
    c.Esplora();
    QVERIFY(c.SalvaSchema(Percorso(CartellaSchemi(), nome)).Ok);
}

struct TAmbiente {
    TAmbiente() {
        QLocale::setDefault(QLocale::c());
        QDir().mkpath(CartellaSchemi());
        // The members are built before this body runs, so the form exists before these files do
        // and can find them only when it is shown or filled.
        SalvaSchema(QStringLiteral("A.Tsk"), 10);
        SalvaSchema(QStringLiteral("B.TSK"), 12, true);
        SalvaSchema(QStringLiteral("C.TSK"), 12);
        QFile rotto(Percorso(CartellaSchemi(), QStringLiteral("D.tsk")));
        rotto.open(QIODevice::WriteOnly);
        rotto.write("xx");
        rotto.close();
        QFile altro(Percorso(CartellaSchemi(), QStringLiteral("E.txt")));
        altro.open(QIODevice::WriteOnly);
    }
    TRadiciTemporanee Radici;
    TInterazioneRegistrata Ui;
    TSistema Sistema;
    QStringList Aperti;
    TFormSelezionaSchema Form{Sistema, [] { return TParametriCosto{}; },
                              [this](QWidget*, const QString& nome) {
                                  Aperti << nome;
                                  SalvaSchema(QStringLiteral("F.Tsk"), 11);
                              }};
};

QStringList Nomi(const TFormSelezionaSchema& f) {
    QStringList nomi;
    for (const auto& s : f.Schemi())
        nomi << s->NomeSchema;
    return nomi;
}

} // namespace

class TstFormSelezionaSchema : public QObject {
    Q_OBJECT
private slots:
    // Only the readable schemas without invalid cells are shown; the current one is marked blue.
    void mostraEMarca() {
        TAmbiente a;
        a.Form.SchemaSelezionato = QStringLiteral("C.TSK");
        a.Form.show();
        QCOMPARE(Nomi(a.Form), (QStringList{QStringLiteral("A.Tsk"), QStringLiteral("C.TSK")}));
        QVERIFY(!a.Form.Schemi()[0]->Selezionato);
        QVERIFY(a.Form.Schemi()[1]->Selezionato);
        QVERIFY(!a.Form.Selezionato);
        auto* griglia = Trova<TGrigliaDisegnata>(a.Form, "GrigliaSchemi");
        QCOMPARE(griglia->RowCount(), 4);
        const QImage immagine = griglia->viewport()->grab().toImage();
        // CellRect takes the column first. The pixel just inside the corner carries the mark: blue
        // for the current schema, cyan for the others.
        QCOMPARE(immagine.pixelColor(griglia->CellRect(1, 0).topLeft() + QPoint(1, 1)), QColor(0, 0, 255));
        QCOMPARE(immagine.pixelColor(griglia->CellRect(0, 0).topLeft() + QPoint(1, 1)), QColor(0, 255, 255));
        // 20 lines of 10 numbers, each one column at 1 euro.
        QCOMPARE(a.Form.TestoCosto(*a.Form.Schemi()[0]), QStringLiteral("€ 20,00"));

        // A click on the first schema marks it alone; "Seleziona" confirms it.
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->CellRect(0, 0).center());
        QCOMPARE(a.Form.SchemaSelezionato, QStringLiteral("A.Tsk"));
        QVERIFY(a.Form.Schemi()[0]->Selezionato);
        QVERIFY(!a.Form.Schemi()[1]->Selezionato);
        // A click on an empty cell changes nothing.
        QTest::mouseClick(griglia->viewport(), Qt::LeftButton, {}, griglia->CellRect(3, 0).center());
        QCOMPARE(a.Form.SchemaSelezionato, QStringLiteral("A.Tsk"));
        QTest::mouseClick(Trova<QPushButton>(a.Form, "BtnSeleziona"), Qt::LeftButton);
        QVERIFY(a.Form.Selezionato);
        QCOMPARE(a.Form.result(), int(QDialog::Accepted));
        QVERIFY(a.Ui.Messaggi().isEmpty());
    }

    // A staggered schema is played in one direction once chosen: the chooser prices it so.
    void costoDiUnoSchemaSfalsato() {
        TAmbiente a;
        SalvaSchema(QStringLiteral("S.Tsk"), 10, false, 1);
        // S.Tsk was saved after the form was built, and the form is never shown here, so the list
        // has to be filled by hand.
        a.Form.Riempi();
        const auto& schemi = a.Form.Schemi();
        const auto sfalsato = std::find_if(schemi.begin(), schemi.end(),
                                           [](const auto& s) { return s->NomeSchema == u"S.Tsk"; });
        QVERIFY(sfalsato != schemi.end());
        // One direction gives 10 lines, so 10 euros against the 20 of the plain schema of the same
        // size.
        QCOMPARE(a.Form.TestoCosto(**sfalsato), QStringLiteral("€ 10,00"));
        QCOMPARE(a.Form.TestoCosto(*schemi[0]), QStringLiteral("€ 20,00"));
    }

    void annulla() {
        TAmbiente a;
        a.Form.show();
        a.Form.Marca(1);
        QTest::mouseClick(Trova<QPushButton>(a.Form, "BtnAnnulla"), Qt::LeftButton);
        // Marca(1) has marked C.TSK, yet a cancelled dialog reports no choice.
        QVERIFY(!a.Form.Selezionato);
    }

    // "Nuovo" and "Modifica" open the editor and fill the grid again afterwards.
    void editorERiempimento() {
        TAmbiente a;
        a.Form.SchemaSelezionato = QStringLiteral("A.Tsk");
        a.Form.show();
        QTest::mouseClick(Trova<QPushButton>(a.Form, "BtnNuovo"), Qt::LeftButton);
        QTest::mouseClick(Trova<QPushButton>(a.Form, "BtnModifica"), Qt::LeftButton);
        QCOMPARE(a.Aperti, (QStringList{QString(), Percorso(CartellaSchemi(), QStringLiteral("A.Tsk"))}));
        // F.Tsk is there only because the callback wrote it, which shows that the grid was filled
        // again after the editor returned.
        QCOMPARE(Nomi(a.Form),
                 (QStringList{QStringLiteral("A.Tsk"), QStringLiteral("C.TSK"), QStringLiteral("F.Tsk")}));
        QVERIFY(a.Form.Schemi()[0]->Selezionato);
        // Sixteen schemas fill four rows, and a fifth row is always left below the last one.
        for (const char* nome : {"G.Tsk", "H.Tsk", "I.Tsk", "J.Tsk", "K.Tsk", "L.Tsk", "M.Tsk", "N.Tsk",
                                 "O.Tsk", "P.Tsk", "Q.Tsk", "R.Tsk", "S.Tsk"})
            SalvaSchema(QString::fromLatin1(nome), 10);
        a.Form.Riempi();
        QCOMPARE(a.Form.Schemi().size(), std::size_t{16});
        // A, C and F plus the thirteen new ones make 16, so 16 / 4 + 1 = 5 rows. With two schemas
        // the grid had 4, more than that sum gives, so it also keeps a minimum.
        QCOMPARE(Trova<TGrigliaDisegnata>(a.Form, "GrigliaSchemi")->RowCount(), 5);
    }
};

QTEST_MAIN(TstFormSelezionaSchema)
#include "tst_formselezionaschema.moc"
