/*
 * Checks how texts written through the link end up in an .xlsx file. One table of cases drives
 * both the direct test of LeggiNumeroCella and a full round trip, in which TExcel writes into a
 * TFoglioXlsx, the sheet is saved and a separate reader opens the result. Another test unpacks the
 * archive and looks at its XML directly, and the last one calls the sheet without the link to see
 * what it refuses. In the round trips the sheet must be filled and its batch closed before it is
 * saved, since EndBatch delivers the pending cells.
 */
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "letturaxlsx.h"
#include "spreadsheet/excel.h"
#include "spreadsheet/foglioxlsx.h"
#include "spreadsheet/numerocella.h"

namespace {

// Relies on the unzip command, whose -p option writes the entry to standard output. A failure is
// not reported here: it leaves the output empty, and the caller's comparisons then fail for want
// of cells.
QByteArray DallArchivio(const QString& zip, const QString& voce) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, voce});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

// The cells of the first sheet of an .xlsx, by reference ("B3"): numbers as written, texts
// looked up in the shared strings.
QMap<QString, QString> CelleXlsx(const QString& file) {
    // Text cells store an index into this list, so the strings have to be read before the sheet,
    // and in file order. Each t element counts as one entry.
    QStringList condivise;
    QXmlStreamReader s(DallArchivio(file, QStringLiteral("xl/sharedStrings.xml")));
    while (!s.atEnd())
        if (s.readNext() == QXmlStreamReader::StartElement && s.name() == u"t")
            condivise << s.readElementText();
    QMap<QString, QString> celle;
    QXmlStreamReader f(DallArchivio(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString riferimento;
    QString tipo;
    // The reader also reports its end after an XML error, so a damaged or empty entry ends the
    // loop instead of hanging it.
    while (!f.atEnd()) {
        if (f.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (f.name() == u"c") {
            // Reference and type are attributes of the cell, but the value comes in a nested
            // element, so both are kept until that element is reached.
            riferimento = f.attributes().value(QStringLiteral("r")).toString();
            tipo = f.attributes().value(QStringLiteral("t")).toString();
        } else if (f.name() == u"v") {
            const QString v = f.readElementText();
            // The "#" tells numbers from texts that look alike: a numeric 30 becomes "#30", a text
            // 30 stays "30". An index outside the shared strings yields an empty text.
            celle.insert(riferimento, tipo == u"s" ? condivise.value(v.toInt()) : QStringLiteral("#") + v);
        }
    }
    return celle;
}

// A poked text and what a spreadsheet reader must find in its cell: a number in a format, a
// text, or nothing.
struct TCaso {
    // Names the data row in one test and is the failure message in the other, so it should stay
    // unique among the cases.
    const char* Nome;
    QString Poke;
    std::optional<TNumeroCella> Numero;
    QString Testo; // the text cell, when not a number; empty: no cell
};

// Serves two tests, so a case added here is checked both in the recognizer and in the saved file.
// The position in the list matters too: the round trip writes case i at row i + 1.
QList<TCaso> Casi() {
    using F = TFormatoNumero;
    // The separators decide the outcome. "14.983,50" has a group of three digits after the dot and
    // two decimals after the comma, so it is the amount 14983.5, and "14,983.50" gives the same
    // value. "1.23,50" has a group of two digits and "1,234,5" uses the comma in both roles, so
    // they stay texts. "1,5" is a number, but with the general format and not that of an amount.
    return {
        {"intero", QStringLiteral(" 12 "), TNumeroCella{12, F::Intero}, {}},
        {"intero negativo", QStringLiteral("-3"), TNumeroCella{-3, F::Intero}, {}},
        {"decimale col punto", QStringLiteral("591.5"), TNumeroCella{591.5, F::Generale}, {}},
        {"due decimali fissi", QStringLiteral(" 2.58"), TNumeroCella{2.58, F::DueDecimali}, {}},
        {"esponente", QStringLiteral("1.5e-05"), TNumeroCella{1.5e-05, F::Generale}, {}},
        {"importo italiano", QStringLiteral(" 14.983,50"), TNumeroCella{14983.5, F::Importo}, {}},
        {"importo italiano sotto mille", QStringLiteral("591,50 "), TNumeroCella{591.5, F::Importo}, {}},
        {"importo italiano milioni",
         QStringLiteral("-1.234.567,89"),
         TNumeroCella{-1234567.89, F::Importo},
         {}},
        {"importo con le virgole", QStringLiteral(" 14,983.50"), TNumeroCella{14983.5, F::Importo}, {}},
        {"importo con l'euro", QStringLiteral("€ 1.065,00"), TNumeroCella{1065, F::Importo}, {}},
        {"virgola decimale", QStringLiteral("1,5"), TNumeroCella{1.5, F::Generale}, {}},
        {"punteggio", QStringLiteral(" \"0\""), std::nullopt, QStringLiteral("\"0\"")},
        {"intestazione", QStringLiteral("  IC"), std::nullopt, QStringLiteral("IC")},
        {"data", QStringLiteral("14/12/2026"), std::nullopt, QStringLiteral("14/12/2026")},
        {"numeri in fila", QStringLiteral("1 5 9"), std::nullopt, QStringLiteral("1 5 9")},
        {"migliaia sbagliate", QStringLiteral("1.23,50"), std::nullopt, QStringLiteral("1.23,50")},
        {"due separatori decimali", QStringLiteral("1,234,5"), std::nullopt, QStringLiteral("1,234,5")},
        {"non un numero", QStringLiteral("nan"), std::nullopt, QStringLiteral("nan")},
        {"euro da solo", QStringLiteral("€"), std::nullopt, QStringLiteral("€")},
        {"solo spazi", QStringLiteral("   "), std::nullopt, {}},
    };
}

// Translates the enumerated format into the format code the reader reports for the cell, so the
// two can be compared as texts.
QString FormatoAtteso(TFormatoNumero f) {
    switch (f) {
    case TFormatoNumero::Intero:
        return QStringLiteral("0");
    case TFormatoNumero::DueDecimali:
        return QStringLiteral("0.00");
    case TFormatoNumero::Importo:
        return QStringLiteral("#,##0.00");
    case TFormatoNumero::Generale:
        // Leaves the switch for the return below it, which also gives the function a result on
        // every path.
        break;
    }
    return QStringLiteral("General");
}

} // namespace

class TstFoglioXlsx : public QObject {
    Q_OBJECT
private slots:
    // What reads as a number in the program's formats, old and Italian, and what stays a label.
    void riconoscimento_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("numero");
        QTest::addColumn<double>("valore");
        QTest::addColumn<int>("formato");
        // Text cases have no number, so 0.0 and Generale merely fill the columns; the test ignores
        // both when "numero" is false.
        for (const TCaso& c : Casi())
            QTest::newRow(c.Nome) << c.Poke << c.Numero.has_value() << (c.Numero ? c.Numero->Valore : 0.0)
                                  << static_cast<int>(c.Numero ? c.Numero->Formato
                                                               : TFormatoNumero::Generale);
    }
    void riconoscimento() {
        QFETCH(QString, testo);
        QFETCH(bool, numero);
        QFETCH(double, valore);
        QFETCH(int, formato);
        const std::optional<TNumeroCella> letto = LeggiNumeroCella(testo);
        QCOMPARE(letto.has_value(), numero);
        // Value and format are read only when a number was expected. The comparison before this
        // has already ended the test if the optional does not match, so the dereference is reached
        // with a value present.
        if (numero) {
            QCOMPARE(letto->Valore, valore);
            QCOMPARE(static_cast<int>(letto->Formato), formato);
        }
    }

    // The same texts poked through the link, saved, and read back by a real spreadsheet reader:
    // number cells with their formats, labels as texts without the blanks around them.
    void riletturaConLettoreVero() {
        // Without the external reader the test is skipped with the reason given, not failed.
        if (const QString m = LettoreXlsxMancante(); !m.isEmpty())
            QSKIP(qPrintable(m));
        const QList<TCaso> casi = Casi();
        TFoglioXlsx foglio;
        {
            // The link lives in its own block: it is closed and destroyed before the sheet it
            // refers to is saved.
            TExcel x(foglio);
            QVERIFY(x.Connect().Ok);
            QVERIFY(x.BeginBatch(1, 1).Ok);
            for (int i = 0; i < casi.size(); ++i)
                QVERIFY(x.PutText(i + 1, 2, casi[i].Poke).Ok);
            QVERIFY(x.EndBatch().Ok);
        }
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("casi.xlsx"));
        const TEsito esito = foglio.Salva(file);
        QVERIFY2(esito.Ok, qPrintable(esito.Errore));
        const TFoglioLetto letto = LeggiXlsx(file);
        QVERIFY2(letto.Errore.isEmpty(), qPrintable(letto.Errore));
        QCOMPARE(letto.NomeFoglio, TFoglioXlsx::NomeFoglio);
        // Writing began at row 1, column 2, so the first case is read back from B1 and column A
        // stays empty.
        for (int i = 0; i < casi.size(); ++i) {
            const TCaso& c = casi[i];
            const TCellaLetta cella = letto.Cella(i + 1, 2);
            if (c.Numero) {
                QVERIFY2(cella.Numero, c.Nome);
                QCOMPARE(cella.Valore, c.Numero->Valore);
                QCOMPARE(cella.Formato, FormatoAtteso(c.Numero->Formato));
            } else if (c.Testo.isEmpty()) {
                // Blanks alone must leave no cell at all, which is stricter than finding a cell
                // with an empty text.
                QVERIFY2(!letto.Presente(i + 1, 2), c.Nome);
            } else {
                QVERIFY2(!cella.Numero, c.Nome);
                QCOMPARE(cella.Testo, c.Testo);
            }
        }
    }

    // The link drives the sheet with single-cell macros and with blocks, and the saved .xlsx holds
    // every cell where it was written: texts as texts without their padding, numbers as numbers.
    void celleNelFileXlsx() {
        TFoglioXlsx foglio;
        {
            TExcel x(foglio);
            QVERIFY(x.Connect().Ok);
            QVERIFY(x.PutText(1, 1, QStringLiteral("Punteggio")).Ok);
            QVERIFY(x.BeginBatch(3, 2).Ok);
            // Rows 3 to 262 make 260 lines, more than the 250 a batch holds back by default, so
            // the data travels in more than one block. Column 3 is skipped on purpose, to leave a
            // gap between two filled columns.
            for (int r = 3; r < 3 + 260; ++r) {
                QVERIFY(x.PutText(r, 2, QStringLiteral(" \"%1\"").arg(r)).Ok);
                QVERIFY(x.PutText(r, 4, QStringLiteral(" %1 ").arg(r * 10)).Ok);
            }
            QVERIFY(x.PutText(1, 7, QStringLiteral("  IC")).Ok); // above the batch: at once
            QVERIFY(x.PutText(2, 3, QStringLiteral("€ 1.234,50")).Ok);
            QVERIFY(x.EndBatch().Ok);
        }
        // The sheet in memory keeps the text as written, blanks included; the same cell is the
        // number 2620 in the saved file, checked below as D262.
        QCOMPARE(foglio.Testo(3 + 259, 4), QStringLiteral(" 2620 "));
        QCOMPARE(foglio.Righe(), 262);
        // The seventh column exists because of the single cell G1; the batch itself reaches only
        // column 4.
        QCOMPARE(foglio.Colonne(), 7);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("storico.xlsx"));
        const TEsito esito = foglio.Salva(file);
        QVERIFY2(esito.Ok, qPrintable(esito.Errore));
        // Reads the XML without the external reader, so this test runs even where the previous one
        // is skipped.
        const QMap<QString, QString> celle = CelleXlsx(file);
        QCOMPARE(celle.value(QStringLiteral("A1")), QStringLiteral("Punteggio"));
        QCOMPARE(celle.value(QStringLiteral("G1")), QStringLiteral("IC"));
        QCOMPARE(celle.value(QStringLiteral("C2")), QStringLiteral("#1234.5"));
        // The quotes belong to the text, so "3" in quotes stays a label, while the plain 30 beside
        // it becomes a number.
        QCOMPARE(celle.value(QStringLiteral("B3")), QStringLiteral("\"3\""));
        QCOMPARE(celle.value(QStringLiteral("D3")), QStringLiteral("#30"));
        QCOMPARE(celle.value(QStringLiteral("D262")), QStringLiteral("#2620"));
        QVERIFY(!celle.contains(QStringLiteral("C3")));
        // Two cells for each of the 260 lines plus A1, G1 and C2 make 523. The total would reveal
        // cells written by mistake in the gaps.
        QCOMPARE(celle.size(), 2 * 260 + 3);
    }

    // Macros the sheet does not know, malformed cells and a closed conversation are refused.
    void rifiuti() {
        TFoglioXlsx foglio;
        // No conversation is open yet, so even a macro of the kind the link uses is turned down.
        QVERIFY(!foglio.Esegui(QStringLiteral("[SELECT(\"R1C1\")]"), false));
        QVERIFY(!foglio.Apri(QStringLiteral("Calc"), QStringLiteral("System")));
        QVERIFY(foglio.Apri(QStringLiteral("Excel"), QStringLiteral("System")));
        QVERIFY(!foglio.Esegui(QStringLiteral("[RUN(\"x\")]"), false));
        // Rows count from 1, so a reference to row 0 is malformed although the macro itself is
        // known.
        QVERIFY(!foglio.Esegui(QStringLiteral("[FORMULA(\"a\",\"R0C1\")]"), false));
        QVERIFY(!foglio.Invia(QStringLiteral("R1C1:R2C2"), {QStringLiteral("a")})); // not the sheet's topic
        QVERIFY(foglio.Apri(QStringLiteral("Excel"), TFoglioXlsx::Argomento));
        // The topic is right this time; the refusal comes from the range, whose last row precedes
        // its first.
        QVERIFY(!foglio.Invia(QStringLiteral("R2C1:R1C2"), {QStringLiteral("a")}));
        // Too much data is not an error. The range is one cell, so "a" is stored and both the
        // second cell of the line and the second line are dropped.
        QVERIFY(foglio.Invia(QStringLiteral("R1C1:R1C1"), {QStringLiteral("a\tb"), QStringLiteral("c")}));
        QCOMPARE(foglio.Testo(1, 1), QStringLiteral("a"));
        QCOMPARE(foglio.Testo(1, 2), QString()); // outside the range
        QCOMPARE(foglio.Testo(2, 1), QString());
        // The folder does not exist, so the file cannot be created and the result must report it.
        QVERIFY(!foglio.Salva(QStringLiteral("/non/esiste/foglio.xlsx")).Ok);
    }
};

QTEST_GUILESS_MAIN(TstFoglioXlsx)
#include "tst_foglioxlsx.moc"
