/*
 * Prints millimetre-based pages through TmmPrinter onto in-memory images and PDF printers, then
 * measures where the ink fell. A page is either drawn straight on the device, with Direct set
 * before BeginDoc, or recorded on a 100 dpi grid and replayed later through Pagine(). NewPage
 * closes one page and starts the next, and EndDoc closes the last; with InviaA the finished pages
 * leave for an output object instead of piling up in memory. Each test builds its own printer, so
 * the tests share no state.
 */
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "aiutistampa.h"
#include "printing/mmprinter.h"
#include "printing/scritturapdf.h"
#include "printing/uscitapagine.h"

class TstMmPrinter : public QObject {
    Q_OBJECT
private slots:
    // The diretti column holds dots at the sheet's own resolution, registrati the dots on the
    // fixed 100 dpi recording grid. 10 mm on a 600 dpi sheet is 10 / 25.4 * 600 = 236.2, so 236
    // direct, but 39.4, so 39, when recorded.
    void conversioni_data() {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("mm");
        QTest::addColumn<int>("diretti");
        QTest::addColumn<int>("registrati");
        QTest::newRow("10 mm a 600 dpi") << 600.0 << 10.0 << 236 << 39;
        QTest::newRow("10 mm a 100 dpi") << 100.0 << 10.0 << 39 << 39;
        // This row needs rounding in both directions: 330.7 direct dots must become 331, while
        // 110.2 recorded dots must become 110. Plain truncation would give 330.
        QTest::newRow("28 mm a 300 dpi") << 300.0 << 28.0 << 331 << 110;
        QTest::newRow("56.4 mm a 1200 dpi") << 1200.0 << 56.4 << 2665 << 222;
        // 12.7 mm is 49.9999 dots at 100 dpi and 600 dots at 1200 (599.99...).
        QTest::newRow("12.7 mm a 1200 dpi") << 1200.0 << 12.7 << 600 << 50;
        QTest::newRow("zero") << 300.0 << 0.0 << 0 << 0;
    }
    void conversioni() {
        QFETCH(double, dpi);
        QFETCH(double, mm);
        QFETCH(int, diretti);
        QFETCH(int, registrati);
        QImage foglio = Foglio(20, 20, dpi);
        TmmPrinter prn(foglio);
        // QCOMPARE on doubles allows a difference of only about one part in 10^12, so DpiX has to
        // return the requested resolution itself. A QImage keeps its resolution in whole dots per
        // metre, where 600 dpi is not a whole number.
        QCOMPARE(prn.DpiX, dpi);
        QCOMPARE(prn.XToDots(mm), registrati);
        QCOMPARE(prn.YToDots(mm), registrati);
        // From here the same millimetres must convert at the device's resolution. Direct is
        // switched on before BeginDoc, and the conversions are read while the document is open.
        prn.Direct = true;
        QVERIFY(prn.BeginDoc());
        QCOMPARE(prn.XToDots(mm), diretti);
        QCOMPARE(prn.YToDots(mm), diretti);
        QVERIFY(prn.EndDoc());
    }

    // A mark lands within 0.1 mm of its place drawn straight on the printer and printed from the
    // recorded page, at every usual printer resolution.
    void segnoAlPostoGiusto_data() {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<bool>("diretto");
        for (double dpi : {100.0, 300.0, 600.0, 1200.0}) {
            QTest::addRow("%g dpi diretto", dpi) << dpi << true;
            QTest::addRow("%g dpi registrato", dpi) << dpi << false;
        }
    }
    void segnoAlPostoGiusto() {
        QFETCH(double, dpi);
        QFETCH(bool, diretto);
        // One byte per pixel matters at the top resolution: 60 x 80 mm at 1200 dpi is about 2835 x
        // 3780 pixels, some 10.7 MB here and four times that in a 32-bit format.
        QImage foglio = Foglio(60, 80, dpi, QImage::Format_Grayscale8);
        const double x = 28, y = 56.4, w = 3, h = 2;
        {
            TmmPrinter prn(foglio);
            prn.PageNumbering = false;
            prn.Direct = diretto;
            QVERIFY(prn.BeginDoc());
            // A pen would draw an outline around the rectangle and push its edges outwards, so
            // only the brush may leave ink.
            prn.Canvas().setPen(Qt::NoPen);
            prn.Canvas().setBrush(Qt::black);
            prn.Canvas().drawRect(prn.RettangoloDots(x, y, w, h));
            QVERIFY(prn.EndDoc());
            if (!diretto) {
                QPainter p(&foglio);
                // The recorded page is in 100 dpi dots and must be scaled to the sheet: at 600 dpi
                // the factor is 6, at 100 dpi it is 1.
                prn.Pagine().Disegna(p, 0, dpi / 100, dpi / 100);
            }
        }
        // The window searched is 20 mm wide and high from (20, 50), which leaves room on every
        // side of the mark, expected at 28 to 31 mm across and 56.4 to 58.4 mm down.
        const TRiquadroMM r = InchiostroIn(foglio, dpi, 20, 50, 20, 20);
        QVERIFY(!r.Vuoto);
        // Half a pixel of the image is the most its edges can tell apart.
        const double tolleranza = 0.1 + 12.7 / dpi;
        // The tolerance shrinks as the resolution grows: 0.1 + 0.127 = 0.227 mm at 100 dpi, but
        // only about 0.111 mm at 1200 dpi.
        QVERIFY2(std::abs(r.X1 - x) <= tolleranza, qPrintable(QString::number(r.X1)));
        QVERIFY2(std::abs(r.Y1 - y) <= tolleranza, qPrintable(QString::number(r.Y1)));
        QVERIFY2(std::abs(r.X2 - (x + w)) <= tolleranza, qPrintable(QString::number(r.X2)));
        QVERIFY2(std::abs(r.Y2 - (y + h)) <= tolleranza, qPrintable(QString::number(r.Y2)));
    }

    void paginaDalRegistroAOgniRisoluzione() {
        // Text and marks of a recorded page keep their proportions at any printing resolution.
        QImage piccolo = Foglio(60, 30, 100);
        TmmPrinter prn(piccolo);
        prn.PageNumbering = false;
        prn.ImpostaFont(QStringLiteral("Arial"), 20, true);
        // Recording needs no BeginDoc: the first drawing call already lands on page 0, and EndDoc
        // closes it.
        prn.TextOutMM(QStringLiteral("MMMM"), 5, 5);
        prn.EndDoc();
        double larghezze[2] = {};
        int i = 0;
        for (double dpi : {100.0, 600.0}) {
            QImage foglio = Foglio(60, 30, dpi, QImage::Format_Grayscale8);
            QPainter p(&foglio);
            // The same recording is replayed on both sheets, so a difference in width can only
            // come from the replay and not from a second layout of the text.
            prn.Pagine().Disegna(p, 0, dpi / 100, dpi / 100);
            p.end();
            const TRiquadroMM r = InchiostroIn(foglio, dpi, 0, 0, 60, 30);
            QVERIFY(!r.Vuoto);
            QVERIFY(std::abs(r.X1 - 5) < 1);
            larghezze[i++] = r.X2 - r.X1;
        }
        // 0.6 mm is a little more than two pixels of the 100 dpi sheet, at 0.254 mm each, the
        // coarser of the two measures.
        QVERIFY2(std::abs(larghezze[0] - larghezze[1]) < 0.6,
                 qPrintable(QStringLiteral("%1 %2").arg(larghezze[0]).arg(larghezze[1])));
        // Text can still be measured after EndDoc. The wide margin allows for the difference
        // between the width reported for a text and the ink its letters leave.
        QVERIFY(std::abs(prn.TextWidthMM(QStringLiteral("MMMM")) - larghezze[0]) < 1.5);
    }

    void numeroDiPagina() {
        QImage foglio = Foglio(100, 150, 100);
        TmmPrinter prn(foglio);
        // The first page exists before any NewPage, so two calls reach page 3. Pages left blank
        // count as well and carry their footer.
        QVERIFY(prn.NewPage());
        QVERIFY(prn.NewPage());
        QCOMPARE(prn.PageNo, 3);
        QVERIFY(prn.EndDoc());
        QCOMPARE(prn.Pagine().NumeroPagine(), 3);
        // Sets the font the footer is expected in, so that TextHeightMM and TextWidthMM below
        // measure the same letters that were printed.
        prn.ImpostaFont(QStringLiteral("Courier New"), 8);
        const double alto = prn.PageHeightMM() - prn.TextHeightMM(QStringLiteral("Pagina Nº ")) - 10;
        // Pages are indexed from 0, so 2 is the third page. At scale 1 the image has the
        // recording's 100 dpi, which is the resolution passed to InchiostroIn.
        const QImage pagina = prn.Pagine().Immagine(2, 1);
        // The footer is centred between its top and the line 10 mm above the bottom.
        const TRiquadroMM r = InchiostroIn(pagina, 100, 0, 0, 100, 150);
        QVERIFY(!r.Vuoto);
        // The sheet is 150 mm high, so the footer has to end at 140 mm. The 0.3 mm allowance is
        // just over one pixel at 100 dpi.
        QVERIFY2(r.Y1 >= alto - 0.3 && r.Y2 <= 140.3,
                 qPrintable(QStringLiteral("%1 %2").arg(r.Y1).arg(r.Y2)));
        QVERIFY(std::abs((r.X1 + r.X2) / 2 - 50) < 2);
        const double larghezza = prn.TextWidthMM(QStringLiteral("Pagina Nº 3"));
        QVERIFY(std::abs((r.X2 - r.X1) - larghezza) < 2);

        TmmPrinter senza(foglio);
        senza.PageNumbering = false;
        // EndDoc on a job where nothing was drawn still leaves page 0 to look at; with numbering
        // off it must be blank.
        senza.EndDoc();
        QVERIFY(InchiostroIn(senza.Pagine().Immagine(0, 1), 100, 0, 0, 100, 150).Vuoto);
    }

    // A job sent to its output keeps one page in memory and sends every page, in order, into one
    // document that a PDF reader reads back whole.
    void pagineInviateUnaAllaVolta() {
        // Declared before the printer so that it is destroyed after it: the folder must still
        // exist while the PDF is open.
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("lungo.pdf"));
        QPrinter pdf(QPrinter::HighResolution);
        PreparaStampantePdf(pdf, file);
        {
            // The output is declared before the TmmPrinter that sends pages to it, and so outlives
            // it when the block ends.
            TUscitaPagine uscita(pdf);
            TmmPrinter prn(pdf);
            prn.InviaA(uscita);
            for (int i = 1; i <= 30; ++i) {
                prn.TextOutMM(QStringLiteral("Foglio %1").arg(i), 20, 20);
                // Holds right after drawing too: the page being drawn is the only one in memory,
                // because the previous one left at NewPage.
                QVERIFY(prn.Pagine().NumeroPagine() <= 1);
                // A NewPage after the thirtieth sheet would add an empty page 31; EndDoc sends the
                // last page.
                if (i < 30)
                    QVERIFY(prn.NewPage());
            }
            QVERIFY(prn.EndDoc());
            QCOMPARE(prn.Pagine().PagineTotali(), 30);
            QCOMPARE(prn.Pagine().NumeroPagine(), 0);
            QVERIFY(uscita.Chiudi());
            QCOMPARE(uscita.PagineInviate(), 30);
        }
        // The skip comes after the page counts have been checked, so those checks also run on
        // machines without the tool.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) non è installato: il PDF non si può rileggere");
        QProcess lettore;
        // The options -f 30 and -l 30 limit the extraction to page 30, and "-" sends it to
        // standard output. Finding "Foglio 30" there shows that the page is in its right place,
        // not just somewhere in the file.
        lettore.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-f"), QStringLiteral("30"), QStringLiteral("-l"), QStringLiteral("30"),
                       file, QStringLiteral("-")});
        QVERIFY(lettore.waitForFinished());
        const QString testo = QString::fromUtf8(lettore.readAllStandardOutput());
        QVERIFY2(testo.contains(QStringLiteral("Foglio 30")) &&
                     testo.contains(QStringLiteral("Pagina Nº 30")),
                 qPrintable(testo));
    }

    void uscitaCheRifiutaFermaIlLavoro() {
        QPrinter pdf(QPrinter::HighResolution);
        PreparaStampantePdf(pdf, QStringLiteral("/cartella/che/non/esiste/lavoro.pdf"));
        TUscitaPagine uscita(pdf);
        TmmPrinter prn(pdf);
        prn.InviaA(uscita);
        // The first page goes out when the second starts: the device refuses the document there.
        QVERIFY(!prn.NewPage());
        // The failure stays with the job: EndDoc and Chiudi report it again, so a caller that
        // looks only at the final result still learns of it.
        QVERIFY(!prn.EndDoc());
        QVERIFY(!uscita.Chiudi());
    }

    void anteprimaTieneLePrimePagine() {
        QImage foglio = Foglio(100, 150, 100);
        TmmPrinter prn(foglio);
        // The limit is set before any page is closed. Four NewPage calls make five pages: three
        // are kept, PagineTotali still counts five, and NewPage keeps returning true past the
        // limit.
        prn.Pagine().Massimo = 3;
        for (int i = 0; i < 4; ++i)
            QVERIFY(prn.NewPage());
        QVERIFY(prn.EndDoc());
        QCOMPARE(prn.Pagine().NumeroPagine(), 3);
        QCOMPARE(prn.Pagine().PagineTotali(), 5);
        QVERIFY(prn.Pagine().Troncato());
    }

    void caratterePennaDopoLaPagina() {
        QImage foglio = Foglio(100, 150, 300);
        TmmPrinter prn(foglio);
        prn.ImpostaFont(QStringLiteral("Arial"), 14, true);
        prn.Canvas().setPen(QPen(Qt::red, 3));
        // A copy, because QPainter::font returns a reference to the painter's current font, which
        // may not be the same after NewPage.
        const QFont prima = prn.Canvas().font();
        QVERIFY(prn.NewPage());
        QCOMPARE(prn.Canvas().font().bold(), true);
        QCOMPARE(prn.Canvas().font().pixelSize(), prima.pixelSize());
        QCOMPARE(prn.DimensioneFont(), 14.0);
        QCOMPARE(prn.Canvas().pen().width(), 3);
        QCOMPARE(prn.Canvas().pen().color(), QColor(Qt::red));
    }

    void fitFont() {
        QImage foglio = Foglio(100, 150, 100);
        TmmPrinter prn(foglio);
        prn.ImpostaFont(QStringLiteral("Arial"), 11);
        // An empty text gives nothing to fit, so the size must stay at 11.
        prn.FitFont(QString(), 80, 25);
        QCOMPARE(prn.DimensioneFont(), 11.0);
        const QString testo = QStringLiteral("€ 1.234,00");
        prn.FitFont(testo, 80, 25);
        const double d = prn.DimensioneFont();
        // FitFont must find the largest size that fits: at d both measures are strictly below the
        // limits, and one step up, at d + 1, at least one of them reaches its limit.
        QVERIFY(prn.TextWidthMM(testo) < 80 && prn.TextHeightMM(testo) < 25);
        prn.ImpostaDimensioneFont(d + 1);
        QVERIFY(prn.TextWidthMM(testo) >= 80 || prn.TextHeightMM(testo) >= 25);
        // No size fits a box of 0.1 mm, so the search has to stop at its lower bound of 2 instead
        // of running down to zero.
        prn.FitFont(testo, 0.1, 0.1);
        QCOMPARE(prn.DimensioneFont(), 2.0);
    }

    void lineeSoloSullePagineRegistrate() {
        QImage foglio = Foglio(100, 100, 100);
        {
            TmmPrinter prn(foglio);
            prn.PageNumbering = false;
            prn.Direct = true;
            QVERIFY(prn.BeginDoc());
            // In direct mode RectangleMM must leave no ink at all, although the same call draws an
            // outline on a recorded page. Numbering is off so that a footer cannot be taken for
            // it.
            prn.RectangleMM(10, 10, 50, 50);
            QVERIFY(prn.EndDoc());
        }
        QVERIFY(InchiostroIn(foglio, 100, 0, 0, 100, 100).Vuoto);

        TmmPrinter prn(foglio);
        prn.PageNumbering = false;
        prn.RectangleMM(10, 10, 50, 50);
        prn.EndDoc();
        const QImage pagina = prn.Pagine().Immagine(0, 1);
        // 10 mm falls on recorded dot 39, which covers 9.91 to 10.16 mm, so 10.1 mm hits the line
        // itself. The point at (30, 30) shows that the rectangle is an outline and not filled.
        QVERIFY(Inchiostro(pagina, 100, 30, 10.1));
        QVERIFY(Inchiostro(pagina, 100, 10.1, 30));
        QVERIFY(!Inchiostro(pagina, 100, 30, 30));
    }
};

QTEST_MAIN(TstMmPrinter)
#include "tst_mmprinter.moc"
