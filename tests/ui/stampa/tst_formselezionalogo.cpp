/*
 * Tests the logo chooser against real picture files in temporary folders, with file choices and
 * answers queued in advance on a recording interaction object. Import and delete are table-driven
 * and compare three things: the recorded messages, the files on disk and the cells of the grid.
 * Two further tests cover how the grids are filled and highlighted, and what OK and cancel do to
 * the logo passed by reference.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "aiutidialoghi.h"
#include "base/cartelle.h"
#include "interazioneregistrata.h"
#include "model/logoprospetto.h"
#include "radicitemporanee.h"
#include "ui/stampa/formselezionalogo.h"
#include "ui/stampa/griglialoghi.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Creates the folder first, since QImage::save() does not. The format is given explicitly, so it
// does not depend on the extension. A failed save returns false, which is why callers wrap this in
// QVERIFY.
bool ScriviImmagine(const QString& file, int w, int h, QColor colore = Qt::red) {
    QDir().mkpath(QFileInfo(file).path());
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colore);
    return img.save(file, "BMP");
}

// Keeps the order of the cells, so a comparison also checks the sorting.
QStringList Nomi(const TGrigliaLoghi* g) {
    QStringList nomi;
    for (const TLogo& l : g->Loghi())
        nomi << QFileInfo(l.Percorso).fileName();
    return nomi;
}

} // namespace

class TstFormSelezionaLogo : public QObject {
    Q_OBJECT
private slots:
    // Importing: a square readable picture is copied into "Altri Loghi" and listed; anything else
    // is refused with its message and copies nothing.
    void importa_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("larghezza"); // 0: a text file; -1: no file at all
        QTest::addColumn<int>("altezza");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<bool>("copiato");
        QTest::newRow("quadrata") << u"Nuovo.bmp"_s << 64 << 64 << u"Importazione effettuata."_s << true;
        QTest::newRow("non quadrata")
            << u"Largo.bmp"_s << 100 << 80 << u"L'immagine selezionata non è quadrata"_s << false;
        // The folder already holds "Uno.bmp", so "uno.BMP" clashes only if names are compared
        // without regard to case. On a case-sensitive file system a plain existence check would
        // let it through.
        QTest::newRow("stesso nome")
            << u"uno.BMP"_s << 64 << 64
            << u"Il nome del logo selezionato è già in uso. Rinominare il file del logo e riprovare."_s
            << false;
        QTest::newRow("illeggibile") << u"Rotto.bmp"_s << 0 << 0 << u"Impossibile importare il file"_s
                                     << false;
        QTest::newRow("mancante") << u"Manca.bmp"_s << -1 << 0 << u"Il file selezionato non esiste"_s
                                  << false;
    }
    void importa() {
        QFETCH(QString, nome);
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(QString, messaggio);
        QFETCH(bool, copiato);
        // Declared before the dialog, so it is destroyed after it.
        TRadiciTemporanee radici;
        TInterazioneRegistrata interazione;
        const QString altri = TFormSelezionaLogo::CartellaAltri();
        // Blue here and red by default for the imported picture: a wrongly overwritten file would
        // show up by its colour.
        QVERIFY(ScriviImmagine(altri + u"/Uno.bmp"_s, 32, 32, Qt::blue));
        const QString origine = radici.Percorso(u"origine/"_s + nome);
        // The folder is made here because QFile::open() in the text-file case would not create it.
        QDir().mkpath(radici.Percorso(u"origine"_s));
        if (larghezza > 0) {
            QVERIFY(ScriviImmagine(origine, larghezza, altezza));
        } else if (larghezza == 0) {
            QFile f(origine);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The text starts with "BM" like a real bitmap, so it must be refused for its content.
            // The file is closed at the end of the block, before the dialog reads it.
            f.write("BM questo non è un bitmap");
        }
        TLogoProspetto logo;
        TFormSelezionaLogo d(logo, 38);
        // The answer has to be queued before the click, which runs the import to its end.
        interazione.ProssimoFile(origine);
        QTest::mouseClick(Trova<QPushButton>(&d, u"BtnImporta"_s), Qt::LeftButton);
        QCOMPARE(interazione.Messaggi(), QStringList{messaggio});

        QStringList attesi{u"Uno.bmp"_s};
        // Prepending keeps the expected list in name order, because "Nuovo.bmp" sorts before
        // "Uno.bmp".
        if (copiato)
            attesi.prepend(nome);
        QCOMPARE(QDir(altri).entryList(QDir::Files, QDir::Name), attesi);
        QCOMPARE(Nomi(Trova<TGrigliaLoghi>(&d, u"GridAltri"_s)), attesi);
        // The picture already there is untouched.
        QCOMPARE(QImage(altri + u"/Uno.bmp"_s).pixelColor(0, 0), QColor(Qt::blue));
        // The copy keeps the 64 by 64 size of its source.
        if (copiato)
            QCOMPARE(QImage(altri + u'/' + nome).size(), QSize(64, 64));
    }

    // Deleting asks first and removes only a file of "Altri Loghi": a path that leads out of it
    // is refused without a question.
    void elimina_data() {
        QTest::addColumn<QString>("relativo"); // from "Altri Loghi"
        QTest::addColumn<int>("risposta");
        QTest::addColumn<bool>("domanda");
        QTest::addColumn<bool>("eliminato");
        QTest::newRow("sì") << u"Uno.bmp"_s << int(TRisposta::Si) << true << true;
        QTest::newRow("no") << u"Uno.bmp"_s << int(TRisposta::No) << true << false;
        QTest::newRow("annulla") << u"Uno.bmp"_s << int(TRisposta::Annulla) << true << false;
        // The relative path starts inside "Altri Loghi" but climbs out to a file that really
        // exists, so the refusal cannot be put down to a missing file.
        QTest::newRow("fuori") << u"../Loghi Squadre/Uno.bmp"_s << int(TRisposta::Si) << false << false;
    }
    void elimina() {
        QFETCH(QString, relativo);
        QFETCH(int, risposta);
        QFETCH(bool, domanda);
        QFETCH(bool, eliminato);
        TRadiciTemporanee radici;
        TInterazioneRegistrata interazione;
        // Both folders get a file of the same name, so deleting by name in the wrong folder would
        // be noticed.
        QVERIFY(ScriviImmagine(TFormSelezionaLogo::CartellaAltri() + u"/Uno.bmp"_s, 32, 32));
        QVERIFY(ScriviImmagine(TFormSelezionaLogo::CartellaSquadre() + u"/Uno.bmp"_s, 32, 32));
        const QString scelto = TFormSelezionaLogo::CartellaAltri() + u'/' + relativo;
        TLogoProspetto logo;
        TFormSelezionaLogo d(logo, 38);
        interazione.ProssimoFile(scelto);
        // Yes is queued in the "fuori" case too: if the dialog did ask, the file would be deleted
        // and the test would fail.
        interazione.ProssimaRisposta(static_cast<TRisposta>(risposta));
        QTest::mouseClick(Trova<QPushButton>(&d, u"BtnElimina"_s), Qt::LeftButton);
        QCOMPARE(interazione.Registro.contains(u"Domanda: Vuoi eliminare il logo Uno.bmp?"_s), domanda);
        QCOMPARE(QFile::exists(scelto), !eliminato);
        QVERIFY(QFile::exists(TFormSelezionaLogo::CartellaSquadre() + u"/Uno.bmp"_s));
        if (!domanda)
            QCOMPARE(interazione.Messaggi(), QStringList{u"Impossibile eliminare il logo"_s});
        // The grid is refilled after a deletion, going from one cell to none.
        QCOMPARE(Trova<TGrigliaLoghi>(&d, u"GridAltri"_s)->Loghi().size(), eliminato ? 0 : 1);
    }

    // The grids: black-and-white variants are not cells of their own, the logo's picture is
    // selected, and every grid has at least three rows of four.
    void griglie() {
        TRadiciTemporanee radici;
        const QString squadre = TFormSelezionaLogo::CartellaSquadre();
        // "gammabn.BMP" has no colour partner and is in lower case: it is still left out, so the
        // BN ending alone decides, whatever its case.
        for (const QString& nome : {u"Alfa.bmp"_s, u"AlfaBN.bmp"_s, u"Beta.bmp"_s, u"gammabn.BMP"_s})
            QVERIFY(ScriviImmagine(squadre + u'/' + nome, 16, 16));
        TLogoProspetto logo;
        logo.Tipo = TLogoProspetto::SquadraDelCuore;
        // Lower case on purpose: it must still find "Beta.bmp", which is cell 1.
        logo.NomeFile = u"beta.bmp"_s;
        TFormSelezionaLogo d(logo, 38);
        auto* gridSquadre = Trova<TGrigliaLoghi>(&d, u"GridSquadre"_s);
        QCOMPARE(Nomi(gridSquadre), (QStringList{u"Alfa.bmp"_s, u"Beta.bmp"_s}));
        QCOMPARE(gridSquadre->Selezionata(), 1);
        // Two badges would fit in one row of four, so the 3 comes from the minimum.
        QCOMPARE(gridSquadre->rowCount(), 3);
        QCOMPARE(Trova<QTabWidget>(&d, u"PageControl"_s)->currentIndex(), 1);
        // An empty "Altri Loghi": no cells, nothing selected.
        QCOMPARE(Trova<TGrigliaLoghi>(&d, u"GridAltri"_s)->Selezionata(), -1);
        // The zodiac grid: the twelve signs, Scorpione selected after Reset.
        auto* gridZod = Trova<TGrigliaLoghi>(&d, u"GridZod"_s);
        QCOMPARE(gridZod->Loghi().size(), 12);
        // Cells count from 0 while the logo's sign counts from 1: the initial sign 8 is cell 7.
        QCOMPARE(gridZod->Selezionata(), 7);
        QVERIFY(gridZod->Loghi()[7].Percorso.endsWith(u"/Segni Zodiacali/Tipo1/Scorpione.bmp"_s));
        Trova<QComboBox>(&d, u"ComboSet"_s)->setCurrentIndex(0);
        // With the first entry of the set list the signs have no picture path, but the cells and
        // the selection remain.
        QVERIFY(gridZod->Loghi()[7].Percorso.isEmpty());
        QCOMPARE(gridZod->Selezionata(), 7);

        // On screen the selected sign is on bright green, until signs are drawn at random.
        d.show();
        // The zodiac page has to be in front before its pixels are read, as the dialog opened on
        // the badges page.
        Trova<QTabWidget>(&d, u"PageControl"_s)->setCurrentIndex(0);
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Samples the background 4 pixels in from the cell's corner. visualRect() is in viewport
        // coordinates, hence the grab of the viewport and not of the whole table.
        const auto colore = [gridZod](int riga, int colonna) {
            const QRect cella = gridZod->visualRect(gridZod->model()->index(riga, colonna));
            return QColor(gridZod->viewport()->grab().toImage().pixel(cella.topLeft() + QPoint(4, 4)));
        };
        // Row 1, column 3 is the selected cell: 1 * 4 + 3 = 7.
        QCOMPARE(colore(1, 3), QColor(0, 255, 0));
        QCOMPARE(colore(0, 0), QColor(Qt::white));
        Trova<QCheckBox>(&d, u"CheckCas"_s)->setChecked(true);
        QCOMPARE(colore(1, 3), QColor(Qt::white));
    }

    // OK writes the choice: sign 0 with random signs, NessunLogo with no logo (the pages then
    // unusable), a badge by its file name.
    void acquisisce() {
        TRadiciTemporanee radici;
        QVERIFY(ScriviImmagine(TFormSelezionaLogo::CartellaSquadre() + u"/Alfa.bmp"_s, 16, 16));
        QVERIFY(ScriviImmagine(TFormSelezionaLogo::CartellaSquadre() + u"/Beta.bmp"_s, 16, 16));
        {
            TLogoProspetto logo;
            TFormSelezionaLogo d(logo, 38);
            // A sign is picked first, so the 0 checked below shows that random signs override the
            // choice.
            Trova<TGrigliaLoghi>(&d, u"GridZod"_s)->Seleziona(2);
            Trova<QCheckBox>(&d, u"CheckCas"_s)->setChecked(true);
            QVERIFY(!Trova<TGrigliaLoghi>(&d, u"GridZod"_s)->Evidenzia());
            Trova<QComboBox>(&d, u"ComboSet"_s)->setCurrentIndex(3);
            QTest::mouseClick(Trova<QPushButton>(&d, u"BtnOk"_s), Qt::LeftButton);
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(logo.Segno, 0);
            QCOMPARE(logo.Serie, 3);
            QCOMPARE(logo.Tipo, TLogoProspetto::SegnoZodiacale);
            QCOMPARE(logo.Descrizione(), u"Segno casuale"_s);
        }
        {
            TLogoProspetto logo;
            TFormSelezionaLogo d(logo, 38);
            auto* nonSt = Trova<QCheckBox>(&d, u"CheckNonSt"_s);
            nonSt->setChecked(true);
            // Only the first page is checked, and through the page widget rather than the tab
            // control.
            QVERIFY(!Trova<QTabWidget>(&d, u"PageControl"_s)->widget(0)->isEnabled());
            QTest::mouseClick(Trova<QPushButton>(&d, u"BtnOk"_s), Qt::LeftButton);
            QVERIFY(logo.NessunLogo);
            QCOMPARE(logo.Descrizione(), u"Nessun logo"_s);
        }
        {
            TLogoProspetto logo;
            TFormSelezionaLogo d(logo, 38);
            Trova<QTabWidget>(&d, u"PageControl"_s)->setCurrentIndex(1);
            auto* grid = Trova<TGrigliaLoghi>(&d, u"GridSquadre"_s);
            // Moving the current cell, as the keyboard would, has to move the logo selection with
            // it.
            grid->setCurrentCell(0, 1);
            QCOMPARE(grid->Selezionata(), 1);
            QTest::mouseClick(Trova<QPushButton>(&d, u"BtnOk"_s), Qt::LeftButton);
            QCOMPARE(logo.Tipo, TLogoProspetto::SquadraDelCuore);
            QCOMPARE(logo.NomeFile, u"Beta.bmp"_s);
            // Choosing a badge leaves the sign at its initial 8; the description below drops the
            // file extension.
            QCOMPARE(logo.Segno, 8);
            QCOMPARE(logo.Descrizione(), u"Beta"_s);
        }
        // "Annulla" leaves the logo alone.
        TLogoProspetto logo;
        TFormSelezionaLogo d(logo, 38);
        Trova<QCheckBox>(&d, u"CheckNonSt"_s)->setChecked(true);
        // The box was ticked before cancelling, so a logo written too early would show here.
        QTest::mouseClick(Trova<QPushButton>(&d, u"BtnAnnulla"_s), Qt::LeftButton);
        QVERIFY(!logo.NessunLogo);
    }
};

QTEST_MAIN(TstFormSelezionaLogo)
#include "tst_formselezionalogo.moc"
