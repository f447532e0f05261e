/*
 * Tests the export of a Qt item model to an xlsx workbook and to an HTML page. The workbook is
 * checked in two ways: CelleXlsx unpacks its XML and looks at raw cells and styles, while
 * LeggiXlsx reads it back with values and number formats. Headers take sheet row 1, so model row 0
 * lands on row 2. Much of the checking is about numbers: texts that read as numbers must become
 * numeric cells, and an unrounded edit value is preferred to its formatted text.
 */
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "letturaxlsx.h"
#include "spreadsheet/esportazionetabella.h"

namespace {

// An xlsx file is a zip archive; unzip -p writes one entry to standard output. The program must be
// on the path: without it the result is empty and the comparisons on the cells fail.
QByteArray DallArchivio(const QString& zip, const QString& voce) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, voce});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

// The cells of the first sheet by reference ("B3"): texts as they read, numbers behind "#",
// and the style index of each cell.
struct TCelle {
    QMap<QString, QString> Valori;
    QMap<QString, int> Stili;
};
TCelle CelleXlsx(const QString& file) {
    // Cells refer to shared strings by position, so the order of reading is the index. This relies
    // on one t element per string: a string split into formatted runs would shift those after it.
    QStringList condivise;
    QXmlStreamReader s(DallArchivio(file, QStringLiteral("xl/sharedStrings.xml")));
    while (!s.atEnd())
        if (s.readNext() == QXmlStreamReader::StartElement && s.name() == u"t")
            condivise << s.readElementText();
    TCelle celle;
    QXmlStreamReader f(DallArchivio(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString riferimento;
    QString tipo;
    while (!f.atEnd()) {
        if (f.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The attributes come before the value, so reference and type are remembered for the v
        // element that follows. A cell without a style attribute gets 0, the default style.
        if (f.name() == u"c") {
            riferimento = f.attributes().value(QStringLiteral("r")).toString();
            tipo = f.attributes().value(QStringLiteral("t")).toString();
            celle.Stili.insert(riferimento, f.attributes().value(QStringLiteral("s")).toInt());
        } else if (f.name() == u"v") {
            // For type s the value is an index into the shared strings, otherwise the number
            // itself. The # prefix keeps the number 7 distinct from the text 7.
            const QString v = f.readElementText();
            celle.Valori.insert(riferimento,
                                tipo == u"s" ? condivise.value(v.toInt()) : QStringLiteral("#") + v);
        }
    }
    return celle;
}

// Amounts shown as money texts and kept whole for editing, as the play agenda keeps them.
class TModelloImporti : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    // Column 1 answers the edit role with the unrounded amount, 1234.5678 times the row number
    // from 1, while the display role still gives the stored text.
    QVariant data(const QModelIndex& i, int ruolo) const override {
        if (i.column() == 1 && ruolo == Qt::EditRole)
            return 1234.5678 * (i.row() + 1);
        return QStandardItemModel::data(i, ruolo);
    }
};

} // namespace

class TstEsportazioneTabella : public QObject {
    Q_OBJECT
private slots:
    // Headers in bold, numbers as numbers (a plain number kept for editing wins over its
    // formatted text), texts as texts, and the columns widened to their texts.
    void xlsx() {
        QStandardItemModel m(2, 3);
        m.setHorizontalHeaderLabels(
            {QStringLiteral("Numero"), QStringLiteral("Descrizione"), QStringLiteral("Costo")});
        // The leading space must not keep this from becoming the number 7.
        m.setItem(0, 0, new QStandardItem(QStringLiteral(" 7")));
        m.setItem(0, 1, new QStandardItem(QStringLiteral("Sistema della domenica con più colonne")));
        auto* costo = new QStandardItem;
        // Only a formatted text is given here, so the export has to read 12.5 out of it, with the
        // comma as decimal separator.
        costo->setData(QStringLiteral("€ 12,50"), Qt::DisplayRole);
        m.setItem(0, 2, costo);
        m.setItem(1, 0, new QStandardItem(QStringLiteral("12")));
        // Digits separated by spaces are a list and must stay a text, not become 159.
        m.setItem(1, 1, new QStandardItem(QStringLiteral("1 5 9")));
        auto* numero = new QStandardItem;
        numero->setData(2.75, Qt::EditRole);
        m.setItem(1, 2, numero);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tabella.xlsx"));
        const TEsito esito = EsportaTabellaXlsx(m, file);
        QVERIFY2(esito.Ok, qPrintable(esito.Errore));
        const TCelle celle = CelleXlsx(file);
        QCOMPARE(celle.Valori.value(QStringLiteral("A1")), QStringLiteral("Numero"));
        QCOMPARE(celle.Valori.value(QStringLiteral("C1")), QStringLiteral("Costo"));
        QCOMPARE(celle.Valori.value(QStringLiteral("A2")), QStringLiteral("#7"));
        QCOMPARE(celle.Valori.value(QStringLiteral("B2")),
                 QStringLiteral("Sistema della domenica con più colonne"));
        QCOMPARE(celle.Valori.value(QStringLiteral("C2")), QStringLiteral("#12.5"));
        QCOMPARE(celle.Valori.value(QStringLiteral("A3")), QStringLiteral("#12"));
        QCOMPARE(celle.Valori.value(QStringLiteral("B3")), QStringLiteral("1 5 9"));
        QCOMPARE(celle.Valori.value(QStringLiteral("C3")), QStringLiteral("#2.75"));
        // Three headers and six body cells; a stray extra value would change the count.
        QCOMPARE(celle.Valori.size(), 9);

        // The header cells carry a style whose font is bold; the body cells the default one.
        const int stile = celle.Stili.value(QStringLiteral("A1"));
        // Index 0 is the default style, so a header with its own format must have a higher one.
        QVERIFY(stile > 0);
        QCOMPARE(celle.Stili.value(QStringLiteral("B1")), stile);
        QCOMPARE(celle.Stili.value(QStringLiteral("B2")), 0);
        const QString stili = QString::fromUtf8(DallArchivio(file, QStringLiteral("xl/styles.xml")));
        QVERIFY(stili.contains(QStringLiteral("<b/>")));
        // The long description widens its column beyond the default width.
        const QString foglio =
            QString::fromUtf8(DallArchivio(file, QStringLiteral("xl/worksheets/sheet1.xml")));
        const QRegularExpression colonnaB(QStringLiteral("<col min=\"2\" max=\"2\" width=\"([0-9.]+)\""));
        const QRegularExpressionMatch largo = colonnaB.match(foglio);
        QVERIFY2(largo.hasMatch(), qPrintable(foglio.left(600)));
        // The description in B2 is 38 characters long, so the column must be wider than that.
        QVERIFY(largo.captured(1).toDouble() > 38);
    }

    // Read back by a real spreadsheet reader, the columns of numbers are numbers that sum, in the
    // format their texts show: whole numbers, two decimals, money; labels stay texts.
    void xlsxRilettoSomma() {
        // The reading back depends on a reader that may not be installed; the text returned gives
        // the reason for skipping.
        if (const QString m = LettoreXlsxMancante(); !m.isEmpty())
            QSKIP(qPrintable(m));
        TModelloImporti m(3, 4);
        m.setHorizontalHeaderLabels({QStringLiteral("Numero"), QStringLiteral("Vincita"),
                                     QStringLiteral("IC"), QStringLiteral("Descrizione")});
        const QStringList ic{QStringLiteral("0.67"), QStringLiteral("1.50"), QStringLiteral("12.00")};
        for (int r = 0; r < 3; ++r) {
            // The column holds 7, 11 and 12, the first with a leading space.
            m.setItem(r, 0, new QStandardItem(r == 0 ? QStringLiteral(" 7") : QString::number(10 + r)));
            m.setItem(r, 1,
                      new QStandardItem(QStringLiteral("€ ") +
                                        QLocale(QLocale::Italian).toString(1234.5678 * (r + 1), 'f', 2)));
            m.setItem(r, 2, new QStandardItem(ic[r]));
            m.setItem(r, 3, new QStandardItem(QStringLiteral("Sistema %1").arg(r)));
        }
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tabella.xlsx"));
        const TEsito esito = EsportaTabellaXlsx(m, file);
        QVERIFY2(esito.Ok, qPrintable(esito.Errore));
        const TFoglioLetto letto = LeggiXlsx(file);
        QVERIFY2(letto.Errore.isEmpty(), qPrintable(letto.Errore));
        // LeggiXlsx counts rows and columns from 1, so this is the header of the second column.
        QVERIFY(letto.Cella(1, 2).Grassetto);
        QCOMPARE(letto.Cella(1, 2).Testo, QStringLiteral("Vincita"));
        double numeri = 0, vincite = 0, indici = 0;
        for (int r = 2; r <= 4; ++r) {
            for (int c = 1; c <= 3; ++c)
                QVERIFY2(letto.Cella(r, c).Numero,
                         qPrintable(QStringLiteral("riga %1 colonna %2").arg(r).arg(c)));
            // The format follows the texts of the column: 12.00 in the third one is a whole number
            // but keeps two decimals.
            QCOMPARE(letto.Cella(r, 1).Formato, QStringLiteral("0"));
            QCOMPARE(letto.Cella(r, 2).Formato, QStringLiteral("#,##0.00"));
            QCOMPARE(letto.Cella(r, 3).Formato, QStringLiteral("0.00"));
            QVERIFY(!letto.Cella(r, 4).Numero);
            numeri += letto.Cella(r, 1).Valore;
            vincite += letto.Cella(r, 2).Valore;
            indici += letto.Cella(r, 3).Valore;
        }
        QCOMPARE(numeri, 7.0 + 11 + 12);
        // The factor is 1 + 2 + 3 = 6, giving 7407.4068. The rounded texts would sum to 1234.57 +
        // 2469.14 + 3703.70 = 7407.41, which the comparison tells apart.
        QCOMPARE(vincite, 1234.5678 * 6); // the whole amounts, not their rounded texts
        QCOMPARE(indici, 0.67 + 1.5 + 12);
    }

    void xlsxCartellaMancante() {
        // Neither manca nor dentro exists: the export does not create folders but returns an error
        // with a message.
        QStandardItemModel m(1, 1);
        QTemporaryDir dir;
        const TEsito esito = EsportaTabellaXlsx(m, dir.filePath(QStringLiteral("manca/dentro/t.xlsx")));
        QVERIFY(!esito.Ok);
        QVERIFY(!esito.Errore.isEmpty());
    }

    // Every text of the page escaped; the file UTF-8 with accents kept.
    void html() {
        QStandardItemModel m(1, 2);
        m.setHorizontalHeaderLabels({QStringLiteral("A<B>"), QStringLiteral("Città & \"paese\"")});
        // Markup in a cell must reach the page as visible text. The checks below cover headers,
        // cells and title, since each is written from text the caller supplies.
        m.setItem(0, 0, new QStandardItem(QStringLiteral("<script>alert('x')</script>")));
        m.setItem(0, 1, new QStandardItem(QStringLiteral("Forlì è più \"bello\" & l'altro")));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tabella.html"));
        QVERIFY(EsportaTabellaHtml(m, QStringLiteral("Titolo <prova>"), file).Ok);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString pagina = QString::fromUtf8(f.readAll());
        QVERIFY(pagina.startsWith(QStringLiteral("<!DOCTYPE html>")));
        QVERIFY(pagina.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(pagina.contains(QStringLiteral("<title>Titolo &lt;prova&gt;</title>")));
        QVERIFY(pagina.contains(QStringLiteral("<th>A&lt;B&gt;</th><th>Città &amp; &quot;paese&quot;</th>")));
        QVERIFY(pagina.contains(QStringLiteral("<td>&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;</td>")));
        // Accented letters stay as they are, which works because the page declares UTF-8 and is
        // written in it; only the markup characters and quotes become entities.
        QVERIFY(pagina.contains(QStringLiteral("<td>Forlì è più &quot;bello&quot; &amp; l&#39;altro</td>")));
        QVERIFY(!pagina.contains(QStringLiteral("<script>")));
    }
};

// Unlike the guiless variant, QTEST_MAIN creates a GUI application object when Qt Gui is linked,
// so the machine running it needs a usable Qt platform plugin.
QTEST_MAIN(TstEsportazioneTabella)
#include "tst_esportazionetabella.moc"
