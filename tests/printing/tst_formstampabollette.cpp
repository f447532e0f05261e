/*
 * Checks the playslip printing form by measuring ink on rendered pages rather than by inspecting
 * calls. A test builds a TBanco, sets options or calibration on it, loads columns and then runs
 * the job by one of several routes: straight onto a 300 dpi image, through the recorded preview,
 * or into a PDF file. Expected positions are in millimetres and come from the same calibration
 * object the form reads, with some literal coordinates that pin the factory values. ImpostaTutto
 * has to run after the columns and options are in place and before the job is prepared, and the
 * bench's two rendering helpers do so themselves.
 */
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "aiutistampa.h"
#include "costruttori.h"
#include "interazioneregistrata.h"
#include "model/sistema.h"
#include "printing/formstampabollette.h"
#include "printing/mmprinter.h"
#include "printing/registratorepagine.h"
#include "printing/taraturaschedine.h"

namespace {

// At 300 dpi one pixel is 25.4 / 300, about 0.085 mm, so the 0.15 mm tolerance used on mark edges
// below is under two pixels.
constexpr double Dpi = 300;

// A 10 x 10 system with the numbers 1..20 in its cells.
void Riempi(TSistema& s) {
    // The twenty numbers go in as ordinary ones, with an empty combination passed beside them, and
    // Esplora runs after the insertion, so what it works out reflects the filled grid.
    TCombinazione numeri;
    for (int n = 1; n <= 20; ++n)
        numeri.Aggiungi(static_cast<std::uint8_t>(n));
    s.Cruciverba.InserisciNumeri(1, 1, numeri, TCombinazione(), false);
    s.Cruciverba.Esplora();
    s.NomeSistema = QStringLiteral("/tmp/Prova.TSY");
    s.LogoProspetto.NessunLogo = true;
}

// The centre of the mark of number n at column position a on a vertical kind, factory geometry.
QPointF CentroVerticale(const TSchedinaWinforLife& g, int tipo, int n, int a = 0) {
    // Marks per row depend on the kind: five for kinds below 3, two for the others. On kind 1,
    // number 7 falls in row 1, box 1, as 6 / 5 = 1 and 6 % 5 = 1; on kind 3, number 20 falls in
    // row 9, box 1.
    const int m = tipo < 3 ? 5 : 2;
    const double px = g.DistanzaSegniOriz + g.LargOvale;
    const double py = g.DistanzaSegniVert + g.AltOvale;
    // Both the division and the remainder on n - 1 are integer operations, so the row is a whole
    // number before it meets the pitch. Half a mark is added at the end to go from the top-left
    // corner to the centre.
    return {g.XPrimaCol + a * g.DistanzaColonne + (n - 1) % m * px + g.LargOvale / 2,
            g.YPrimaCol + (n - 1) / m * py + g.AltOvale / 2};
}

// Everything one test needs, freshly built. Members are constructed in the order written, and that
// order matters: Taratura is built from Stampanti, and Form from Taratura. Form also holds a
// pointer to Sistema, which is declared before it and therefore destroyed after it.
struct TBanco {
    TInterazioneRegistrata Ui;
    TStampantiElenco Stampanti{QStringList{QStringLiteral("Laser")}};
    T_TaraturaSchedine Taratura{Stampanti};
    TSistema Sistema;
    TFormStampaBollette Form{Taratura};
    TRegistratorePagine Pagine;

    TBanco() {
        // The stub is switched off here so that page 0 is a playslip by default; the test that
        // wants the stub turns it back on.
        Riempi(Sistema);
        Form.Sistema = &Sistema;
        Form.Opzioni.Cedolina = false;
    }
    // Replaces the whole list, so a test can call it without inheriting earlier columns. The order
    // given is the printing order, which decides the playslip and the position each column lands
    // on.
    void Colonne(const QList<T_Colonna>& colonne) {
        Form.Colonne.Clear();
        for (const T_Colonna& c : colonne)
            Form.Colonne.AggiungiColonna(c);
    }
    // The job straight on one A4 sheet at 300 dpi (a single playslip).
    QImage Diretto() {
        // A failed preparation or a failed job both yield a null image, hence the isNull check
        // that callers make before measuring ink. PreparaSelezione comes first because the
        // short-circuit keeps Esegui from running on a selection that was refused.
        QImage foglio = Foglio(210, 297, Dpi);
        Form.ImpostaTutto();
        if (!Form.PreparaSelezione() || !Form.Esegui(foglio, false))
            return {};
        return foglio;
    }
    // The job recorded for preview: its pages at 300 dpi.
    QList<QImage> Anteprima() {
        // Runs the job with the preview flag set and takes the pages from the MostraAnteprima
        // callback, which copies the recording into Pagine so it can be rendered after Stampa has
        // returned. Pagine is emptied beforehand, so a job that never reaches the callback cannot
        // show pages of an earlier one. A failed job gives an empty list.
        QList<QImage> immagini;
        Form.ImpostaTutto();
        Form.MostraAnteprima = [this](const TRegistratorePagine& p, const QString&) { Pagine = p; };
        Pagine.Svuota();
        if (!Form.Stampa(true))
            return immagini;
        for (int i = 0; i < Pagine.NumeroPagine(); ++i)
            immagini << Pagine.Immagine(i, Dpi / 100);
        return immagini;
    }
};

// Answers whether there is ink at the centre of a mark, not whether the mark sits exactly right: a
// slightly shifted mark would still pass. The edge measurements with InchiostroIn cover the exact
// placement.
bool Segnato(const QImage& im, QPointF centro) {
    return Inchiostro(im, Dpi, centro.x(), centro.y());
}

} // namespace

// Each test function builds its own TBanco, so calibration or option changes made in one cannot
// reach another and the functions do not depend on their order.
class TstFormStampaBollette : public QObject {
    Q_OBJECT
private slots:
    // One column on kind 1, with a gap at 8 and isolated numbers at 9, 14 and 20, so that an error
    // in the row or box arithmetic would put some mark on a number that must stay blank.
    void numeriDellaColonnaUnaCombinazione() {
        TBanco b;
        b.Colonne({Col({1, 2, 3, 4, 5, 6, 7, 9, 14, 20})});
        const QImage im = b.Diretto();
        QVERIFY(!im.isNull());
        const TSchedinaWinforLife& g = b.Taratura.Schedina(1);
        // Number 7 with the factory values: top-left corner at (28, 56.4).
        QCOMPARE(CentroVerticale(g, 1, 7), QPointF(29.5, 57.4));
        // The window runs from (26, 54) to (33, 59) and the mark from (28, 56.4) to (31, 58.4), so
        // only that mark lies inside and the measured corner is its own.
        const TRiquadroMM r = InchiostroIn(im, Dpi, 26, 54, 7, 5);
        QVERIFY(!r.Vuoto);
        QVERIFY2(std::abs(r.X1 - 28) < 0.15 && std::abs(r.Y1 - 56.4) < 0.15,
                 qPrintable(QStringLiteral("%1 %2").arg(r.X1).arg(r.Y1)));
        // All twenty positions are compared with the list, blank ones included, which catches
        // surplus marks as well as missing ones.
        for (int n = 1; n <= 20; ++n) {
            const bool atteso = QList<int>{1, 2, 3, 4, 5, 6, 7, 9, 14, 20}.contains(n);
            QVERIFY2(Segnato(im, CentroVerticale(g, 1, n)) == atteso, qPrintable(QString::number(n)));
        }
        // Stake "1 €", not "2 €"; no subscription.
        QVERIFY(Segnato(im, {g.XPrimaCol + 1.5, g.MarginePuntataTop1Euro() + 1}));
        // Checking the boxes that must stay blank matters as much as the marked one, since two
        // stakes on a playslip would contradict each other.
        QVERIFY(!Segnato(im, {g.XPrimaCol + 1.5, g.MarginePuntataTop2Euro() + 1}));
        QVERIFY(!Segnato(im, {g.MargineAbbonamentoSX1(0) + 1.5, g.MargineAbbonamentoTop1() + 1}));
        // The caption at its place.
        QVERIFY(!InchiostroIn(im, Dpi, g.ScrittaX, g.ScrittaY, 60, 5).Vuoto);
    }

    // Kind 3 with five positions on one playslip, where only the first and last carry numbers. The
    // three empty columns in between show that position follows the index in the list and not the
    // count of filled columns.
    void cinqueCombinazioni() {
        TBanco b;
        b.Form.Opzioni.TipoSchedina = 3;
        b.Form.Opzioni.ColonnePerSchedina = 5;
        b.Form.Opzioni.Puntata1Euro = false;
        b.Form.Opzioni.Abbonamento.AbbonamentoGiorno[2] = true; // Wednesday
        b.Form.Opzioni.Abbonamento.AbbonamentoOra[4] = true;    // 12.00
        b.Colonne({Col({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), Col({}), Col({}), Col({}),
                   Col({11, 12, 13, 14, 15, 16, 17, 18, 19, 20})});
        const QImage im = b.Diretto();
        QVERIFY(!im.isNull());
        const TSchedinaWinforLife& g = b.Taratura.Schedina(3);
        // Number 20 at column position 4: (12 + 60 + 5, 44.2 + 36) = (77, 80.2).
        const TRiquadroMM r = InchiostroIn(im, Dpi, 75, 79.5, 6, 4);
        // An empty window leaves no corner worth comparing, so Vuoto is tested before X1 and Y1
        // are read.
        QVERIFY(!r.Vuoto);
        QVERIFY2(std::abs(r.X1 - 77) < 0.15 && std::abs(r.Y1 - 80.2) < 0.15,
                 qPrintable(QStringLiteral("%1 %2").arg(r.X1).arg(r.Y1)));
        QVERIFY(Segnato(im, CentroVerticale(g, 3, 11, 4)));
        // Number 1 belongs to the first column, so ink here would mean that the columns had been
        // mixed or printed on top of each other.
        QVERIFY(!Segnato(im, CentroVerticale(g, 3, 1, 4)));
        QVERIFY(Segnato(im, CentroVerticale(g, 3, 10, 0)));
        // Empty columns keep their place, blank.
        for (int a = 1; a <= 3; ++a)
            QVERIFY(InchiostroIn(im, Dpi, g.XPrimaCol + a * g.DistanzaColonne, g.YPrimaCol, 9, 40).Vuoto);
        // Stake "2 €": (12 + 5, 44.2 + 48) = (17, 92.2); "1 €" left blank.
        QVERIFY(Segnato(im, {17 + 1.25, 92.2 + 1.1}));
        QVERIFY(!Segnato(im, {17 + 1.25, 88.2 + 1.1}));
        // The subscription: Wednesday at 12.00 only.
        const double px = g.DistanzaSegniOriz + g.LargOvale, py = g.DistanzaSegniVert + g.AltOvale;
        // Days run across at 10 mm a step and hours run down at one mark pitch a step: day index 2
        // gives 2 * 10 = 20 mm and hour index 4 gives 4 * py. The two checks after it sample the
        // neighbouring day and the neighbouring hour, which must be blank.
        QVERIFY(Segnato(im, {g.XPrimaCol + px + 20 + 1.25, g.MargineAbbonamentoTopOra() + 4 * py + 1.1}));
        QVERIFY(!Segnato(im, {g.XPrimaCol + px + 10 + 1.25, g.MargineAbbonamentoTopOra() + 4 * py + 1.1}));
        QVERIFY(!Segnato(im, {g.XPrimaCol + px + 20 + 1.25, g.MargineAbbonamentoTopOra() + 3 * py + 1.1}));
    }

    // Kind 2 is printed turned: going along a row of five numbers moves up the sheet, with y
    // falling from 89, and going to the next row moves right. Width and height of a mark swap as
    // well, so CentroVerticale does not apply and the test has a formula of its own.
    void orizzontale() {
        TBanco b;
        b.Form.Opzioni.TipoSchedina = 2;
        b.Form.Opzioni.Abbonamento.AbbonamentoDaUna = 7; // "Di oggi e domani": second row, box 1
        b.Colonne({Col({1, 2, 6, 7, 8, 9, 10, 11, 12, 13})});
        const QImage im = b.Diretto();
        QVERIFY(!im.isNull());
        const TSchedinaWinforLife& g = b.Taratura.Schedina(2);
        const double px = g.DistanzaSegniOriz + g.LargOvale, py = g.DistanzaSegniVert + g.AltOvale;
        // Number n at (YPrimaCol + r * PY, 89 - c * PX), AltOvale wide and LargOvale high.
        const auto centro = [&](int n) {
            return QPointF(g.YPrimaCol + (n - 1) / 5 * py + g.AltOvale / 2,
                           89 - (n - 1) % 5 * px + g.LargOvale / 2);
        };
        // Number 1 has row 0 and box 0, so its corner is (43, 89). All four edges are measured
        // here, because the far ones, 45 and 92, prove that the mark is 2 mm wide and 3 mm high,
        // that is, turned and not merely moved.
        const TRiquadroMM r = InchiostroIn(im, Dpi, 41, 87, 5, 6);
        QVERIFY(!r.Vuoto);
        QVERIFY2(std::abs(r.X1 - 43) < 0.15 && std::abs(r.Y1 - 89) < 0.15 && std::abs(r.X2 - 45) < 0.15 &&
                     std::abs(r.Y2 - 92) < 0.15,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.X1).arg(r.Y1).arg(r.X2).arg(r.Y2)));
        QVERIFY(Segnato(im, centro(2)));
        QVERIFY(!Segnato(im, centro(3)));
        QVERIFY(Segnato(im, centro(13)));
        QVERIFY(!Segnato(im, centro(14)));
        // Stake "1 €" at (MarginePuntataTop1Euro, 89 - XPrimaCol).
        QVERIFY(Segnato(im, {g.MarginePuntataTop1Euro() + 1, 89 - g.XPrimaCol + 1.5}));
        // Value 7 must mark box 1 of the second row; box 0 of the same row is then sampled to show
        // that the choice marks a single box and not its neighbour.
        QVERIFY(Segnato(im, {g.MargineAbbonamentoTop2() + 1, 89 - g.MargineAbbonamentoSX2(1) + 1.5}));
        QVERIFY(!Segnato(im, {g.MargineAbbonamentoTop2() + 1, 89 - g.MargineAbbonamentoSX2(0) + 1.5}));
    }

    // Stampante gives the current printer's calibration by reference, so the values written here
    // are the ones the form prints with. The new origin (20.5, 30) differs from the factory one on
    // both axes, so an axis left uncalibrated would show.
    void stampanteTarata() {
        TBanco b;
        T_TaraturaStampante& laser = b.Taratura.Stampante();
        QCOMPARE(laser.NomeStampante, QStringLiteral("Laser"));
        laser.Dati(1).XPrimaCol = 20.5;
        laser.Dati(1).YPrimaCol = 30;
        laser.StampaScritta = false;
        b.Colonne({Col({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})});
        const QImage im = b.Diretto();
        QVERIFY(!im.isNull());
        const TRiquadroMM r = InchiostroIn(im, Dpi, 18, 28, 6, 5);
        QVERIFY(!r.Vuoto);
        QVERIFY(std::abs(r.X1 - 20.5) < 0.15 && std::abs(r.Y1 - 30) < 0.15);
        // The factory place of number 1, whose corner is (13, 43). It must be blank, otherwise the
        // job would have used the built-in geometry too.
        QVERIFY(!Segnato(im, {13 + 1.5, 43 + 1}));
        // No caption.
        QVERIFY(InchiostroIn(im, Dpi, 0, 140, 95, 30).Vuoto);
    }

    // The expected share of dark pixels inside a mark for each ink level: full, 16 of 64 pattern
    // dots (0.25) and 4 of 64 (0.0625).
    void consumoDiInchiostro_data() {
        QTest::addColumn<int>("consumo");
        QTest::addColumn<double>("quota");
        QTest::newRow("Alto") << 2 << 1.0;
        QTest::newRow("Medio") << 1 << 16.0 / 64;
        QTest::newRow("Basso") << 0 << 4.0 / 64;
    }
    void consumoDiInchiostro() {
        QFETCH(int, consumo);
        QFETCH(double, quota);
        TBanco b;
        T_TaraturaStampante& laser = b.Taratura.Stampante();
        laser.Consumo = consumo;
        // One large mark, so its inside holds many pattern cells.
        laser.Dati(1).LargOvale = 40;
        laser.Dati(1).AltOvale = 40;
        b.Colonne({Col({1})});
        const QImage im = b.Diretto();
        QVERIFY(!im.isNull());
        // The enlarged mark covers (13, 43) to (53, 83). Measuring from (23, 53) to (43, 73) keeps
        // 10 mm away from each edge, so the outline cannot alter the share, and the 0.01 tolerance
        // is far below the gap between the three levels.
        const double q = QuotaScura(im, Dpi, 13 + 10, 43 + 10, 20, 20);
        QVERIFY2(std::abs(q - quota) < 0.01, qPrintable(QString::number(q)));
    }

    // Covers choosing playslips by number when each holds two columns. Seven columns need four
    // playslips, the last half empty, and the selection "2,4" must give two pages in that order
    // with nothing printed for the others.
    void selezioneEPagine() {
        TBanco b;
        b.Form.Opzioni.TipoSchedina = 3;
        b.Form.Opzioni.ColonnePerSchedina = 2;
        QList<T_Colonna> colonne;
        // The first two numbers tell the columns apart, since column i starts with i and i + 1,
        // while the other eight are the same in all seven. The tests of pages below therefore look
        // at low numbers only.
        for (int i = 1; i <= 7; ++i)
            colonne << Col({i, i + 1, 20, 19, 18, 17, 16, 15, 14, 13});
        b.Colonne(colonne);
        b.Form.ImpostaTutto();
        QCOMPARE(b.Form.MaxSchedine, 4);
        b.Form.Opzioni.Tutte = false;
        b.Form.Opzioni.Bollette = QStringLiteral("2,4");
        const QList<QImage> pagine = b.Anteprima();
        QCOMPARE(pagine.size(), 2);
        const TSchedinaWinforLife& g = b.Taratura.Schedina(3);
        // Playslip 2 holds columns 3 and 4, playslip 4 column 7 alone.
        QVERIFY(Segnato(pagine[0], CentroVerticale(g, 3, 3, 0)));
        // Number 1 occurs in column 1 alone, which is on playslip 1, so its absence shows that the
        // skipped playslip did not leak into this page.
        QVERIFY(!Segnato(pagine[0], CentroVerticale(g, 3, 1, 0)));
        QVERIFY(Segnato(pagine[0], CentroVerticale(g, 3, 4, 1)));
        QVERIFY(Segnato(pagine[1], CentroVerticale(g, 3, 7, 0)));
        QVERIFY(InchiostroIn(pagine[1], Dpi, g.XPrimaCol + g.DistanzaColonne, g.YPrimaCol, 9, 40).Vuoto);
        QVERIFY(b.Ui.Messaggi().isEmpty());

        // One past the last playslip. The refusal comes back in the result's Errore, and the form
        // itself raises no message, so a caller that ignores the result would leave the user
        // uninformed.
        b.Form.Opzioni.Bollette = QStringLiteral("5");
        QCOMPARE(b.Form.Stampa(true).Errore,
                 QStringLiteral("Gli intervalli o le schedine indicate non sono validi"));
        QVERIFY(b.Ui.Messaggi().isEmpty()); // the caller shows the message
    }

    // With one column to a playslip, the range "5-7" selects three playslips and the stub adds one
    // page in front, hence four. Pausa is on, yet a preview must run through without asking
    // anything.
    void cedolinaPrimaEPausaSoloInStampa() {
        TBanco b;
        b.Form.Opzioni.Cedolina = true;
        b.Form.Opzioni.Pausa = true;
        b.Form.Opzioni.Tutte = false;
        b.Form.Opzioni.Bollette = QStringLiteral("5-7");
        QList<T_Colonna> colonne;
        for (int i = 1; i <= 8; ++i)
            colonne << Col({i, 11, 12, 13, 14, 15, 16, 17, 18, 19});
        b.Colonne(colonne);
        const QList<QImage> pagine = b.Anteprima();
        // The stub, then playslips 5, 6 and 7: the preview holds every page and does not pause.
        QCOMPARE(pagine.size(), 4);
        QVERIFY(b.Ui.Messaggi().isEmpty());
        const TSchedinaWinforLife& g = b.Taratura.Schedina(1);
        // The stub's crossword picture fills the square below the number-1 mark.
        QVERIFY(QuotaScura(pagine[0], Dpi, g.XPrimaCol, g.YPrimaCol - 3, 55, 55) > 0.02);
        QVERIFY(!InchiostroIn(pagine[0], Dpi, g.XPrimaCol, g.YPrimaCol + 58, 80, 20).Vuoto);
        // All eight columns contain 11, so a playslip would have ink here. A blank spot shows that
        // page 0 is the stub alone, without a column printed over it.
        QVERIFY(!Segnato(pagine[0], CentroVerticale(g, 1, 11)));
        QVERIFY(Segnato(pagine[1], CentroVerticale(g, 1, 5)));
        QVERIFY(!Segnato(pagine[1], CentroVerticale(g, 1, 4)));
        QVERIFY(Segnato(pagine[3], CentroVerticale(g, 1, 7)));
        // The stub names the system and prices it: the cost line is there.
        QCOMPARE(b.Form.Ced_NumerieFisse, QStringLiteral("10x10 con 20 Numeri"));
        QCOMPARE(b.Form.Ced_Garanzia, QStringLiteral("Cruciverba Integrale"));
        QCOMPARE(b.Form.Ced_Concorso, QStringLiteral("Conc.Nº 1"));
    }

    // The calibration sheet is printed for the kind passed in, 3, although the form is set to kind
    // 1 and holds a column of its own. The form therefore has to swap its state for the trial and
    // put it back afterwards.
    void provaDiTaratura() {
        TBanco b;
        b.Colonne({Col({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})});
        QImage foglio = Foglio(210, 297, Dpi);
        QVERIFY(b.Form.StampaTaratura(3, foglio));
        const TSchedinaWinforLife& g = b.Taratura.Schedina(3);
        for (int a = 0; a < 5; ++a)
            for (int n : {1, 2, 11, 20})
                QVERIFY(Segnato(foglio, CentroVerticale(g, 3, n, a)));
        const double px = g.DistanzaSegniOriz + g.LargOvale;
        // Both stakes are marked on a trial sheet, unlike on a real playslip, so that the position
        // of each box can be checked on paper.
        QVERIFY(Segnato(foglio, {g.XPrimaCol + px + 1.25, g.MarginePuntataTop1Euro() + 1.1}));
        QVERIFY(Segnato(foglio, {g.XPrimaCol + px + 1.25, g.MarginePuntataTop2Euro() + 1.1}));
        // The system's own columns are back for the next job.
        QCOMPARE(b.Form.Colonne.NumeroDiColonne(), 1);
        QCOMPARE(b.Form.CurrTipo, 1);
        QVERIFY(!b.Form.StampaDiTaratura);
    }

    // A PDF job must either leave a complete file under the requested name or leave nothing. The
    // test goes through a first write, a replacement of the same file and a refused job.
    void pdfSoloSeRiuscito() {
        TBanco b;
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("schedine.pdf"));
        b.Colonne({Col({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), Col({11, 12, 13, 14, 15, 16, 17, 18, 19, 20})});
        b.Form.ImpostaTutto();
        QVERIFY(b.Form.StampaPdf(pdf));
        QVERIFY(QFile::exists(pdf));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
        f.close();
        // QFileInfo caches what it reads, so a new object is made for each size check; reusing one
        // could report the old size after the file was replaced.
        const qint64 dimensione = QFileInfo(pdf).size();

        // The listing takes the file's place with its own pages.
        b.Form.Opzioni.Tabulato = true;
        QVERIFY(b.Form.StampaPdf(pdf));
        QVERIFY(QFileInfo(pdf).size() != dimensione);
        QVERIFY(b.Ui.Messaggi().isEmpty());
        // Hidden entries are listed too because temporary files have names starting with a dot. A
        // count of one means that the finished PDF is there and no leftover beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

        const QString nuovo = dir.filePath(QStringLiteral("nuovo.pdf"));
        b.Form.Opzioni.Tabulato = false;
        b.Form.Opzioni.Tutte = false;
        // Two columns at one to a playslip make two playslips, so "3" selects none and the job is
        // refused. The new name must not exist then, and the folder still holds just the earlier
        // PDF.
        b.Form.Opzioni.Bollette = QStringLiteral("3");
        QVERIFY(!b.Form.StampaPdf(nuovo));
        QVERIFY(!QFile::exists(nuovo));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // A job killed half-way left its temporary file: the next job to that name removes it once
    // nothing writes to it any more, and leaves alone what belongs to other names or is fresh.
    void temporaneiAbbandonati() {
        TBanco b;
        QTemporaryDir dir;
        // Creates a partial file whose last change lies the given seconds in the past. The flush
        // comes before setFileTime because data still in the buffer would be written on closing
        // and bring the modification time back to now.
        const auto crea = [&dir](const QString& nome, int secondiFa) {
            QFile f(dir.filePath(nome));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4 a meta");
            f.flush();
            f.setFileTime(QDateTime::currentDateTime().addSecs(-secondiFa),
                          QFileDevice::FileModificationTime);
        };
        // Three cases: same target and an hour old, to be removed; same target but 5 seconds old,
        // to be kept because a job may still be writing it; another target and an hour old, to be
        // kept because it is not this job's.
        crea(QStringLiteral(".schedine.pdf.AbC123"), 3600);
        crea(QStringLiteral(".schedine.pdf.XyZ789"), 5);
        crea(QStringLiteral(".altro.pdf.AbC123"), 3600);
        b.Colonne({Col({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})});
        b.Form.ImpostaTutto();
        QVERIFY(b.Form.StampaPdf(dir.filePath(QStringLiteral("schedine.pdf"))));
        // Sorting by name makes the order of the list predictable, which the comparison with a
        // fixed list needs.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{QStringLiteral(".altro.pdf.AbC123"), QStringLiteral(".schedine.pdf.XyZ789"),
                              QStringLiteral("schedine.pdf")}));
    }

    // Playslip counts round up: 23 columns at five each need 5, at two each 12, and no columns
    // need none. AdattaColonne brings an unsuitable number of columns to one the kind accepts, so
    // (1, 3) becomes 1 and (3, 1) becomes 5, while (4, 2) keeps its 2.
    void regoleDelPannello() {
        QCOMPARE(TOpzioniStampa::MaxSchedine(23, 5), 5);
        QCOMPARE(TOpzioniStampa::MaxSchedine(23, 2), 12);
        QCOMPARE(TOpzioniStampa::MaxSchedine(0, 5), 0);
        QCOMPARE(TOpzioniStampa::TestoTutte(5), QStringLiteral("Tutte (5)"));
        QCOMPARE(TOpzioniStampa::AdattaColonne(1, 3), 1);
        QCOMPARE(TOpzioniStampa::AdattaColonne(3, 1), 5);
        QCOMPARE(TOpzioniStampa::AdattaColonne(4, 2), 2);
        QCOMPARE(TOpzioniStampa::Tipo(true, true), 4);
        QCOMPARE(TOpzioniStampa::Tipo(false, true), 2);
        TBanco b;
        QList<T_Colonna> colonne;
        // The 23 columns are identical on purpose for this count: equal columns are not merged,
        // otherwise the job would come to a single page instead of 12.
        for (int i = 0; i < 23; ++i)
            colonne << Col({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        b.Colonne(colonne);
        b.Form.Opzioni.TipoSchedina = 3;
        b.Form.Opzioni.ColonnePerSchedina = 2;
        // "Tutte" then prints 12 playslips.
        QCOMPARE(b.Anteprima().size(), 12);
    }
};

QTEST_MAIN(TstFormStampaBollette)
#include "tst_formstampabollette.moc"
