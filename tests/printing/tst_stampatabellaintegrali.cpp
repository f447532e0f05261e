/*
 * Prints the table of integral systems, checks that it fits on one page, then writes it to a PDF
 * and searches the text that pdftotext extracts from it. Headings are looked for anywhere in the
 * text, while two rows must match in full, value by value.
 */
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "printing/mmprinter.h"
#include "printing/scritturapdf.h"
#include "printing/stampatabellaintegrali.h"

// The integral table printed to a PDF and read back as text: the title, the headers and the rows
// in their places, with the values of the hand-worked rows.
class TstStampaTabellaIntegrali : public QObject {
    Q_OBJECT

private slots:
    void pagina() {
        QPrinter modello;
        PreparaStampantePdf(modello, QString());
        TmmPrinter stampante(modello);
        StampaTabellaIntegrali(stampante);
        QVERIFY(stampante.EndDoc());
        QCOMPARE(stampante.Pagine().NumeroPagine(), 1);

        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("tabella.pdf"));
        QVERIFY(ScriviPdf(pdf, [&](QPrinter& p) { return stampante.Pagine().Stampa(p); }).Ok);
        QProcess testo;
        testo.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(testo.waitForFinished(30000));
        // An error in pdftotext stops the test here, rather than showing up below as missing text.
        QCOMPARE(testo.exitCode(), 0);
        const QString righe = QString::fromUtf8(testo.readAllStandardOutput());
        QVERIFY2(righe.contains(QStringLiteral("Tabella delle vincite relative ai sistemi integrali")),
                 qPrintable(righe));
        for (const char* intestazione :
             {"Lunghezza", "Combinazioni", "3 Estratti", "6 Estratti", "Quattro", "Cinque"})
            QVERIFY2(righe.contains(QString::fromLatin1(intestazione)), intestazione);
        // Looks for a whole row whatever the column spacing. escape() turns each blank into a
        // backslash and a blank, which is then replaced by \s+, so "6 1 0" also matches "6    1
        // 0". The line boundaries at both ends keep a row starting with 6 from being found inside
        // one starting with 16.
        const auto riga = [&righe](const QString& valori) {
            QString modello = QRegularExpression::escape(valori);
            modello.replace(QStringLiteral("\\ "), QStringLiteral("\\s+"));
            return righe.contains(
                QRegularExpression(QStringLiteral("(^|\\n)\\s*") + modello + QStringLiteral("\\s*(\\n|$)")));
        };
        QVERIFY(riga(QStringLiteral("6 1 0 1 0 0 1 0 0 0 1")));
        QVERIFY(riga(QStringLiteral("10 35 80 15 100 50 5 80 90 24 1")));
        QVERIFY(righe.contains(QStringLiteral("21")));
    }
};

QTEST_MAIN(TstStampaTabellaIntegrali)
#include "tst_stampatabellaintegrali.moc"
