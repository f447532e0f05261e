/*
 * Checks that a table printed from an item model comes out with the right pages, scale and
 * colours. The printing tests build a model with Tabella, print it through StampaTabella on a
 * TmmPrinter, call EndDoc and then examine the recorded pages. Text is checked by writing those
 * pages to a PDF and reading it back with the external pdftotext program; size and colour are
 * measured on a picture of page 0. The scale steps are also tested on their own, without printing.
 */
#include <QPrinter>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include "aiutistampa.h"
#include "printing/mmprinter.h"
#include "printing/scritturapdf.h"
#include "printing/stampatabella.h"

namespace {

// A table of `righe` rows: "Riga n" in the first column, numbers in the others.
std::unique_ptr<QStandardItemModel> Tabella(int righe) {
    auto m = std::make_unique<QStandardItemModel>(righe, 3);
    m->setHorizontalHeaderLabels(
        {QStringLiteral("Descrizione"), QStringLiteral("Uscite"), QStringLiteral("IC")});
    for (int r = 0; r < righe; ++r) {
        m->setItem(r, 0, new QStandardItem(QStringLiteral("Riga %1").arg(r + 1)));
        m->setItem(r, 1, new QStandardItem(QString::number(r * 3)));
        m->setItem(r, 2, new QStandardItem(QString::number(r % 7)));
    }
    return m;
}

// The pages' texts, one entry per page.
QStringList TestoPagine(const TRegistratorePagine& pagine) {
    // The folder and the PDF in it are deleted when cartella goes out of scope, so the text has to
    // be read before the function returns.
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("tabella.pdf"));
    if (!ScriviPdf(pdf, [&](QPrinter& p) { return pagine.Stampa(p); }).Ok)
        return {};
    // If pdftotext can't be started, the output is empty and the split yields one empty string,
    // which is removed below. The caller then gets an empty list and its page count check fails.
    QProcess testo;
    testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    testo.waitForFinished(30000);
    QStringList fogli = QString::fromUtf8(testo.readAllStandardOutput()).split(u'\f');
    // pdftotext ends each page with a form feed, so two pages split into three pieces, the last
    // one empty; kept, it would make the count one too high.
    if (!fogli.isEmpty() && fogli.last().trimmed().isEmpty())
        fogli.removeLast();
    return fogli;
}

} // namespace

class TstStampaTabella : public QObject {
    Q_OBJECT

private slots:
    // The widths sit on both sides of each step: 400 still gives 140 and 401 gives 120, 450 still
    // gives 120 and 451 gives 100.
    void scala_data() {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("percento");
        QTest::newRow("300") << 300 << 140;
        QTest::newRow("400") << 400 << 140;
        QTest::newRow("401") << 401 << 120;
        QTest::newRow("420") << 420 << 120;
        QTest::newRow("450") << 450 << 120;
        QTest::newRow("451") << 451 << 100;
        QTest::newRow("900") << 900 << 100;
    }
    void scala() {
        QFETCH(int, larghezza);
        QFETCH(int, percento);
        QCOMPARE(ScalaTabella(larghezza), percento);
    }

    // Rows 10..150 of 200: they run over several pages, each page under the title and the column
    // headers, the first printed row is row 10 and the last row 150, each once.
    void righeEPagine() {
        const auto modello = Tabella(200);
        // StampaTabella takes zero-based model rows while the texts count from one: index 9 prints
        // "Riga 10" and index 149 prints "Riga 150", 141 rows in all.
        QList<int> righe;
        for (int r = 9; r < 150; ++r)
            righe << r;
        QPrinter foglio;
        PreparaStampantePdf(foglio, QString());
        TmmPrinter stampante(foglio);
        TOpzioniTabella opzioni;
        opzioni.Titolo = QStringLiteral("Statistiche di prova");
        opzioni.LarghezzaGriglia = 600;
        const int pagine = StampaTabella(stampante, *modello, righe, opzioni);
        QVERIFY(stampante.EndDoc());
        QVERIFY(pagine > 1);
        QCOMPARE(stampante.Pagine().NumeroPagine(), pagine);

        const QStringList testi = TestoPagine(stampante.Pagine());
        // As pagine is above 1, this also ensures that first() and last() below have an entry to
        // return.
        QCOMPARE(testi.size(), pagine);
        QString tutto;
        for (const QString& t : testi) {
            QVERIFY(t.contains(QStringLiteral("Statistiche di prova")));
            for (const char* titolo : {"Descrizione", "Uscite", "IC"})
                QVERIFY2(t.contains(QLatin1String(titolo)), titolo);
            tutto += t;
        }
        // The space after the number keeps "Riga 10 " from matching "Riga 100"; the gap before the
        // next column supplies it.
        QVERIFY(testi.first().contains(QStringLiteral("Riga 10 ")));
        QVERIFY(testi.last().contains(QStringLiteral("Riga 150 ")));
        for (const int r : {1, 9, 151, 200})
            QVERIFY2(!tutto.contains(QStringLiteral("Riga %1 ").arg(r)), qPrintable(QString::number(r)));
        for (int r = 10; r <= 150; ++r)
            QCOMPARE(tutto.count(QStringLiteral("Riga %1 ").arg(r)), 1);
    }

    // A 420-pixel grid prints at 120 %: the same rows take 1.2 times the height they take from a
    // grid wider than 450 pixels.
    void scalaSullaPagina() {
        const auto modello = Tabella(20);
        const QList<int> righe{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        // Returns the height in millimetres of the ink on the first page. Only the grid width
        // changes between calls, so the ratio of two heights shows the scale alone.
        const auto altezza = [&](int larghezza) {
            QPrinter foglio;
            PreparaStampantePdf(foglio, QString());
            TmmPrinter stampante(foglio);
            // The ink is measured over the whole sheet, so a printed page number would stretch the
            // box beyond the table.
            stampante.PageNumbering = false;
            TOpzioniTabella opzioni;
            opzioni.LarghezzaGriglia = larghezza;
            opzioni.LarghezzeColonne = {120, 80, 60};
            StampaTabella(stampante, *modello, righe, opzioni);
            stampante.EndDoc();
            const QImage pagina = stampante.Pagine().Immagine(0, 1);
            const TRiquadroMM r = InchiostroIn(pagina, TRegistratorePagine::Dpi, 0, 0, 210, 297);
            return r.Vuoto ? 0.0 : r.Y2 - r.Y1;
        };
        const double normale = altezza(500);
        // An empty page gives 0.0, which stops here before it can be used as a divisor.
        QVERIFY(normale > 20);
        QVERIFY2(std::abs(altezza(420) / normale - 1.2) < 0.04,
                 qPrintable(QString::number(altezza(420) / normale)));
        QVERIFY2(std::abs(altezza(380) / normale - 1.4) < 0.04,
                 qPrintable(QString::number(altezza(380) / normale)));
    }

    // In colour the cells keep the model's colours; otherwise the table is black on white.
    void colori() {
        const auto modello = Tabella(3);
        modello->item(1, 1)->setBackground(QColor(255, 0, 0));
        modello->item(2, 0)->setForeground(QColor(0, 0, 255));
        const auto pagina = [&](bool colori) {
            QPrinter foglio;
            PreparaStampantePdf(foglio, QString());
            TmmPrinter stampante(foglio);
            TOpzioniTabella opzioni;
            opzioni.Colori = colori;
            StampaTabella(stampante, *modello, {0, 1, 2}, opzioni);
            stampante.EndDoc();
            return stampante.Pagine().Immagine(0, 1).convertToFormat(QImage::Format_RGB32);
        };
        const auto conta = [](const QImage& img, auto prova) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    n += prova(QColor(img.pixel(x, y))) ? 1 : 0;
            return n;
        };
        const auto rosso = [](const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
        const auto blu = [](const QColor& c) { return c.blue() > 150 && c.red() < 80 && c.green() < 80; };
        const auto grigio = [](const QColor& c) { return c == QColor(192, 192, 192); };
        const QImage aColori = pagina(true);
        // A filled cell covers many pixels, while thin letters leave few of nearly pure blue,
        // hence the much lower limit for the text.
        QVERIFY(conta(aColori, rosso) > 100);
        QVERIFY(conta(aColori, blu) > 5);
        QVERIFY(conta(aColori, grigio) > 1000); // the headers' fill
        const QImage bianconero = pagina(false);
        QCOMPARE(conta(bianconero, rosso), 0);
        QCOMPARE(conta(bianconero, blu), 0);
        QVERIFY(conta(bianconero, grigio) < 200); // at most the edges of letters
    }
};

QTEST_MAIN(TstStampaTabella)
#include "tst_stampatabella.moc"
