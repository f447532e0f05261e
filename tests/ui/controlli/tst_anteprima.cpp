/*
 * Exercises the print preview on real recorded jobs: moving between pages, zoom and saving as PDF.
 * Lavoro runs the playslip printing form and catches the pages it would preview; TAnteprima then
 * shows them. The tests compare the page number with the picture in the "Pagina" label, so a
 * picture is only comparable with another taken at the same zoom.
 */
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include "aiutidialoghi.h"
#include "interazioneregistrata.h"
#include "model/sistema.h"
#include "printing/formstampabollette.h"
#include "printing/taraturaschedine.h"
#include "ui/controlli/anteprima.h"

namespace {

// A recorded job of `schedine` one-column playslips; column i holds number i % 20 + 1 among others.
TRegistratorePagine Lavoro(int schedine) {
    TStampantiElenco stampanti({QStringLiteral("Laser")});
    T_TaraturaSchedine taratura(stampanti);
    // The form keeps a pointer to this object, so it is declared first and destroyed after the
    // form.
    TSistema sistema;
    TFormStampaBollette form(taratura);
    form.Sistema = &sistema;
    // With this option off, the job has one page for each playslip, which the page counts below
    // depend on.
    form.Opzioni.Cedolina = false;
    for (int i = 0; i < schedine; ++i) {
        T_Colonna c{};
        // The number repeats every twenty playslips: the first and the twenty-first both get 1.
        c[0] = static_cast<std::uint8_t>(i % 20 + 1);
        form.Colonne.AggiungiColonna(c);
    }
    form.ImpostaTutto();
    TRegistratorePagine pagine;
    // Set before printing, because Stampa(true) hands over its pages through this callback. They
    // are copied out, since the form is gone when the function returns.
    form.MostraAnteprima = [&](const TRegistratorePagine& p, const QString&) { pagine = p; };
    form.Stampa(true);
    return pagine;
}

// Takes the picture at its current scaled size, not the recorded page.
QImage Mostrata(const TAnteprima& a) {
    return Trova<QLabel>(&a, QStringLiteral("Pagina"))->pixmap().toImage();
}

} // namespace

class TstAnteprima : public QObject {
    Q_OBJECT
private slots:
    void navigazione() {
        TInterazioneRegistrata ui;
        TAnteprima a(Lavoro(500), QStringLiteral("Stampa schedine"));
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        // A fixed zoom: the pictures compared do not depend on the window's size.
        Trova<QComboBox>(&a, QStringLiteral("ComboZoom"))->setCurrentText(QStringLiteral("50%"));
        // The spin box counts from 1 to 500, while PaginaCorrente() runs from 0 to 499.
        QCOMPARE(Trova<QSpinBox>(&a, QStringLiteral("SpinPagina"))->maximum(), 500);
        QVERIFY(!Trova<QPushButton>(&a, QStringLiteral("BtnPrecedente"))->isEnabled());
        // The first page is kept as the reference for the comparisons below.
        const QImage prima = Mostrata(a);
        QTest::mouseClick(Trova<QPushButton>(&a, QStringLiteral("BtnSuccessiva")), Qt::LeftButton);
        QCOMPARE(a.PaginaCorrente(), 1);
        QVERIFY(Mostrata(a) != prima);
        QTest::mouseClick(Trova<QPushButton>(&a, QStringLiteral("BtnUltima")), Qt::LeftButton);
        QCOMPARE(a.PaginaCorrente(), 499);
        QVERIFY(!Trova<QPushButton>(&a, QStringLiteral("BtnSuccessiva"))->isEnabled());
        // The key goes to the window itself, which must handle it whichever child has the focus.
        QTest::keyClick(&a, Qt::Key_PageUp);
        QCOMPARE(a.PaginaCorrente(), 498);
        QTest::keyClick(&a, Qt::Key_Home);
        QCOMPARE(a.PaginaCorrente(), 0);
        // Drawing the page again must give the same picture, pixel for pixel.
        QCOMPARE(Mostrata(a), prima);
        // 21 in the spin box is index 20.
        Trova<QSpinBox>(&a, QStringLiteral("SpinPagina"))->setValue(21);
        QCOMPARE(a.PaginaCorrente(), 20);
        // Page 21 marks the same number as page 1 under another caption.
        QVERIFY(Mostrata(a) != prima);
    }

    void zoom() {
        TInterazioneRegistrata ui;
        TAnteprima a(Lavoro(2), QString());
        a.resize(700, 600);
        a.show();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        auto* area = Trova<QScrollArea>(&a, QStringLiteral("Area"));
        a.ImpostaZoom(TAnteprima::AdattaLarghezza);
        // The fitted page leaves 24 pixels of the viewport free; one more pixel is allowed for
        // rounding.
        QVERIFY(std::abs(Mostrata(a).width() - (area->viewport()->width() - 24)) <= 1);
        a.ImpostaZoom(TAnteprima::PaginaIntera);
        // Fitting the whole page limits the height, with the same 24 pixels and rounding.
        QVERIFY(Mostrata(a).height() <= area->viewport()->height() - 24 + 1);
        // 100 %: one recorded dot per pixel, A4 is 827 dots wide.
        Trova<QComboBox>(&a, QStringLiteral("ComboZoom"))->setCurrentText(QStringLiteral("100%"));
        // 827 dots are the 210 mm of A4 at 100 dots per inch: 210 / 25.4 * 100 = 826.8. At 200% it
        // becomes 2 * 827 = 1654.
        QVERIFY(std::abs(Mostrata(a).width() - 827) <= 1);
        Trova<QComboBox>(&a, QStringLiteral("ComboZoom"))->setCurrentText(QStringLiteral("200%"));
        QVERIFY(std::abs(Mostrata(a).width() - 1654) <= 1);
    }

    void salvaPdf() {
        TInterazioneRegistrata ui;
        TAnteprima a(Lavoro(3), QStringLiteral("Stampa schedine"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("anteprima.pdf"));
        // The save dialog takes this name, so it is queued before the click.
        ui.ProssimoFile(pdf);
        QTest::mouseClick(Trova<QPushButton>(&a, QStringLiteral("BtnSalvaPdf")), Qt::LeftButton);
        QVERIFY(ui.Messaggi().isEmpty());
        QProcess info;
        // An outside program, which must be on the path, reads the file back: three recorded pages
        // must give three PDF pages.
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished());
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+3"))));
    }
};

QTEST_MAIN(TstAnteprima)
#include "tst_anteprima.moc"
