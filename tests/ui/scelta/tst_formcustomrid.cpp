/*
 * Exercises a dialog that edits the reduction settings of a system in place, either by rows,
 * columns and diagonals or by line length. Each test builds its own small system and cost matrix,
 * passes the dialog the system and a function supplying cost parameters, then operates the widgets
 * and checks both the displayed text and the settings record. Changes reach the record while the
 * dialog is open, so the tests also cover which ways of closing keep them and which one puts the
 * earlier values back.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "ui/scelta/formcustomrid.h"

namespace {

// A grid with one row of 12 cells and nothing else: a single line whose cost depends on the choice.
struct TAmbiente {
    // The C locale writes decimals with a point, so the comma in the expected "€ 7,00" does not
    // come from the default locale. The setting is process-wide and makes the run independent of
    // the machine's language.
    TAmbiente() {
        QLocale::setDefault(QLocale::c());
        Sistema.Cruciverba.UtilizzoCombinazioni = TCruciverba::UsaRighe | TCruciverba::UsaColonne;
        // Both sizes are set before Esplora, so that it works on the final 12 by 1 grid.
        Sistema.Cruciverba.SetLarghezza(12);
        Sistema.Cruciverba.SetAltezza(1);
        Sistema.Cruciverba.Esplora();
        Sistema.Elaborazione.Data.Preset = false;
        // The first argument is the guarantee, the second the count of numbers and the last the
        // resulting cost in columns: guarantee 8 on 12 numbers costs 7, shown as "€ 7,00". The
        // values differ from one another, so a displayed cost tells which entry was used.
        Matrice.ImpostaRidotti(8, 12, 0, 7);
        Matrice.ImpostaRidotti(7, 12, 0, 5);
        Matrice.ImpostaOrtogonali(7, 12, 0, 11);
        Matrice.ImpostaRidotti(9, 14, 0, 30);
    }
    // The result points into this object, so the environment must outlive every use of it. The
    // tests declare it before the dialog, which is therefore destroyed first.
    TParametriCosto Parametri() const {
        TParametriCosto p;
        p.Matrice = &Matrice;
        return p;
    }
    TSistema Sistema;
    TMatriceCostiRO Matrice;
};

// The object name and the widget class must both match, otherwise findChild returns null; the
// callers use the result directly.
template <typename T> T* Trova(QWidget& w, const char* nome) {
    return w.findChild<T*>(QString::fromLatin1(nome));
}

} // namespace

class TstFormCustomRid : public QObject {
    Q_OBJECT
private slots:
    void aperturaPerRigheColonneDiagonali() {
        TAmbiente a;
        // A reference into the system, so what the dialog writes is visible here without reading
        // it again.
        TCustomized& c = a.Sistema.Elaborazione.Data.Customized;
        c.UsaRCD = true;
        // Reduced, not orthogonal, reduced guarantee 8: the dialog must open showing these values
        // rather than its own defaults.
        c.PerRCD.Righe = {true, false, 8, 0};
        TFormCustomRid f(a.Sistema, [&a] { return a.Parametri(); });
        f.show();
        QVERIFY(Trova<QRadioButton>(f, "RadioRCD")->isChecked());
        QCOMPARE(Trova<QComboBox>(f, "ComboSvR")->currentText(), QStringLiteral("Ridotto"));
        QCOMPARE(Trova<QComboBox>(f, "ComboGaranziaR")->currentText(),
                 QStringLiteral("Otto con 10 Estratti"));
        // The columns keep their default whole play, so their guarantee has nothing to offer and
        // stays hidden.
        QVERIFY(!Trova<QComboBox>(f, "ComboGaranziaC")->isVisible());
        QVERIFY(!Trova<QTableWidget>(f, "Tabella")->isEnabled());
        QCOMPARE(Trova<QLabel>(f, "Costo")->text(), QStringLiteral("€ 7,00"));

        // Orthogonal rows: the orthogonal guarantees, the first selected, the cost at once.
        Trova<QComboBox>(f, "ComboSvR")->setCurrentIndex(2);
        QComboBox* gar = Trova<QComboBox>(f, "ComboGaranziaR");
        // Guarantees run from 7 to 9, each paired with the same number of drawn numbers; the
        // first, 7 on 12 numbers, costs 11 in the matrix.
        QCOMPARE(gar->count(), 3);
        QCOMPARE(gar->itemText(0), QStringLiteral("Sette con 7 Estratti"));
        QCOMPARE(gar->itemText(2), QStringLiteral("Nove con 9 Estratti"));
        QCOMPARE(gar->currentIndex(), 0);
        QCOMPARE(Trova<QLabel>(f, "Costo")->text(), QStringLiteral("€ 11,00"));
        QVERIFY(c.PerRCD.Righe.Ortogonale && !c.PerRCD.Righe.Ridotto);
        QCOMPARE(c.PerRCD.Righe.GaranziaOrto, 7);

        // Rows played whole hide their guarantee; the dialog keeps its shape and the other rows
        // their place.
        const QPoint colonne = Trova<QComboBox>(f, "ComboSvC")->pos();
        // Position and size hint are taken while the guarantee is still visible, to serve as the
        // reference once it is hidden.
        const QSize misura = f.sizeHint();
        Trova<QComboBox>(f, "ComboSvR")->setCurrentIndex(0);
        QVERIFY(!Trova<QComboBox>(f, "ComboGaranziaR")->isVisible());
        // Hiding a widget only posts a layout request. Without handling it here, the old geometry
        // would be compared with itself and the check would prove nothing.
        QApplication::processEvents();
        QCOMPARE(f.sizeHint(), misura);
        QCOMPARE(Trova<QComboBox>(f, "ComboSvC")->pos(), colonne);
    }

    void tabellaPerLunghezze() {
        TAmbiente a;
        TCustomized& c = a.Sistema.Elaborazione.Data.Customized;
        c.UsaRCD = false;
        // No line of the grid has length 14, so this setting is shown and edited without affecting
        // the cost.
        c.PerLunghezza(14) = {true, false, 7, 0};
        TFormCustomRid f(a.Sistema, [&a] { return a.Parametri(); });
        f.show();
        auto* t = Trova<QTableWidget>(f, "Tabella");
        QVERIFY(t->isEnabled());
        QVERIFY(!Trova<QComboBox>(f, "ComboSvR")->isEnabled());
        // The table row is the length minus 11: row 1 is length 12 and row 9 is length 20. Column
        // 0 holds the length, 1 the count of lines, 2 the kind of play and 3 the guarantee.
        QCOMPARE(t->item(1, 1)->text(), QStringLiteral("1")); // one line of length 12
        QCOMPARE(t->item(9, 1)->text(), QStringLiteral("0")); // none of length 20
        QCOMPARE(t->item(9, 0)->text(), QStringLiteral("20"));

        // Length 14 is reduced: choosing "Nove" gives "Nove con 10 Estratti" and guarantee 9.
        auto* gar14 = qobject_cast<QComboBox*>(t->cellWidget(3, 3));
        QCOMPARE(gar14->currentText(), QStringLiteral("Sette con 10 Estratti"));
        gar14->setCurrentIndex(2);
        // As setCurrentIndex does not emit activated, the test sends it as a user's choice would.
        // The combo then expands the chosen word to the full text.
        emit gar14->activated(2);
        QCOMPARE(gar14->currentText(), QStringLiteral("Nove con 10 Estratti"));
        QCOMPARE(c.PerLunghezza(14).GaranziaRid, 9);
        // An integral row offers only "Dieci" and changes nothing.
        auto* gar13 = qobject_cast<QComboBox*>(t->cellWidget(2, 3));
        QCOMPARE(gar13->count(), 1);
        QCOMPARE(gar13->currentText(), QStringLiteral("Dieci"));

        // Length 12 reduced: the cost follows (7 columns from the matrix).
        auto* sv12 = qobject_cast<QComboBox*>(t->cellWidget(1, 2));
        // Played whole, 12 numbers taken 10 at a time give 66 combinations, hence 66 euros at one
        // euro each.
        QCOMPARE(Trova<QLabel>(f, "Costo")->text(), QStringLiteral("€ 66,00"));
        sv12->setCurrentIndex(1);
        emit sv12->activated(1);
        QVERIFY(c.PerLunghezza(12).Ridotto);
        QCOMPARE(c.PerLunghezza(12).GaranziaRid, 7);
        QCOMPARE(qobject_cast<QComboBox*>(t->cellWidget(1, 3))->currentText(),
                 QStringLiteral("Sette con 10 Estratti"));
        // Guarantee 7 on 12 numbers has the value 5 in the matrix, so the cost drops from 66 to 5.
        QCOMPARE(Trova<QLabel>(f, "Costo")->text(), QStringLiteral("€ 5,00"));

        // The settings were already written during editing; accepting must leave them as they are.
        f.accept();
        QVERIFY(!c.UsaRCD);
        QVERIFY(c.PerLunghezza(12).Ridotto);
        QCOMPARE(c.PerLunghezza(14).GaranziaRid, 9);
    }

    void annullaRipristina() {
        TAmbiente a;
        // A full copy, so the comparison after cancelling covers the whole record and not just the
        // fields changed here.
        const TDataElaborazione prima = a.Sistema.Elaborazione.Data;
        const double costoPrima = Costo(a.Sistema.Cruciverba, a.Sistema.Elaborazione, a.Parametri());
        TFormCustomRid f(a.Sistema, [&a] { return a.Parametri(); });
        f.show();
        Trova<QRadioButton>(f, "RadioRCD")->setChecked(true);
        Trova<QComboBox>(f, "ComboSvR")->setCurrentIndex(1);
        Trova<QComboBox>(f, "ComboSvC")->setCurrentIndex(2);
        // Proves that the edits reached the system; otherwise the restore check would pass with
        // nothing to restore.
        QVERIFY(!(a.Sistema.Elaborazione.Data == prima));
        Trova<QPushButton>(f, "BtnAnnulla")->click();
        QVERIFY(!f.isVisible());
        QVERIFY(a.Sistema.Elaborazione.Data == prima);
        QCOMPARE(Costo(a.Sistema.Cruciverba, a.Sistema.Elaborazione, a.Parametri()), costoPrima);
    }

    // Closed by the window border or Esc, the dialog keeps the changes it has already written.
    void chiusuraTieneLeModifiche_data() {
        // The column name and type must match the QFETCH in the test, which runs once for each
        // row.
        QTest::addColumn<bool>("esc");
        QTest::newRow("bordo") << false;
        QTest::newRow("Esc") << true;
    }
    void chiusuraTieneLeModifiche() {
        QFETCH(bool, esc);
        TAmbiente a;
        const TDataElaborazione prima = a.Sistema.Elaborazione.Data;
        TFormCustomRid f(a.Sistema, [&a] { return a.Parametri(); });
        f.show();
        Trova<QRadioButton>(f, "RadioRCD")->setChecked(true);
        Trova<QComboBox>(f, "ComboSvR")->setCurrentIndex(1);
        // Taken after the edits and checked against the initial state, so that keeping the changes
        // can be told apart from restoring.
        const TDataElaborazione scritta = a.Sistema.Elaborazione.Data;
        QVERIFY(!(scritta == prima));
        if (esc)
            QTest::keyClick(&f, Qt::Key_Escape);
        else
            f.close();
        QVERIFY(!f.isVisible());
        QVERIFY(a.Sistema.Elaborazione.Data == scritta);
    }

    void parole() {
        QCOMPARE(TFormCustomRid::Parola(8), QStringLiteral("Otto"));
        // The leading word decides, not the digits: "Nove con 10 Estratti" gives 9, not 10. Text
        // with no known number word gives 0.
        QCOMPARE(TFormCustomRid::Numero(QStringLiteral("Nove con 10 Estratti")), 9);
        QCOMPARE(TFormCustomRid::Numero(QStringLiteral("Dieci")), 10);
        QCOMPARE(TFormCustomRid::Numero(QStringLiteral("x")), 0);
    }
};

QTEST_MAIN(TstFormCustomRid)
#include "tst_formcustomrid.moc"
