#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "excel.h"
#include "foglioxlsx.h"

namespace {

QByteArray DallArchivio(const QString& zip, const QString& voce) {
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, voce});
    p.waitForFinished(30000);
    return p.readAllStandardOutput();
}

// The cells of the first sheet of an .xlsx, by reference ("B3"): numbers as written, texts
// looked up in the shared strings.
QMap<QString, QString> CelleXlsx(const QString& file) {
    QStringList condivise;
    QXmlStreamReader s(DallArchivio(file, QStringLiteral("xl/sharedStrings.xml")));
    while (!s.atEnd())
        if (s.readNext() == QXmlStreamReader::StartElement && s.name() == u"t")
            condivise << s.readElementText();
    QMap<QString, QString> celle;
    QXmlStreamReader f(DallArchivio(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString riferimento;
    QString tipo;
    while (!f.atEnd()) {
        if (f.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (f.name() == u"c") {
            riferimento = f.attributes().value(QStringLiteral("r")).toString();
            tipo = f.attributes().value(QStringLiteral("t")).toString();
        } else if (f.name() == u"v") {
            const QString v = f.readElementText();
            celle.insert(riferimento, tipo == u"s" ? condivise.value(v.toInt()) : QStringLiteral("#") + v);
        }
    }
    return celle;
}

} // namespace

class TstFoglioXlsx : public QObject {
    Q_OBJECT
private slots:
    // The link drives the sheet with single-cell macros and with blocks, and the saved .xlsx holds
    // every cell where it was written: texts as texts, numbers as numbers.
    void celleNelFileXlsx() {
        TFoglioXlsx foglio;
        {
            TExcel x(foglio);
            QVERIFY(x.Connect().Ok);
            QVERIFY(x.PutText(1, 1, QStringLiteral("Punteggio")).Ok);
            QVERIFY(x.BeginBatch(3, 2).Ok);
            for (int r = 3; r < 3 + 260; ++r) {
                QVERIFY(x.PutText(r, 2, QStringLiteral(" \"%1\"").arg(r)).Ok);
                QVERIFY(x.PutText(r, 4, QStringLiteral(" %1 ").arg(r * 10)).Ok);
            }
            QVERIFY(x.PutText(1, 7, QStringLiteral("  IC")).Ok); // above the batch: at once
            QVERIFY(x.PutText(2, 3, QStringLiteral("€ 1.234,50")).Ok);
            QVERIFY(x.EndBatch().Ok);
        }
        QCOMPARE(foglio.Testo(3 + 259, 4), QStringLiteral(" 2620 "));
        QCOMPARE(foglio.Righe(), 262);
        QCOMPARE(foglio.Colonne(), 7);

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("storico.xlsx"));
        const TEsito esito = foglio.Salva(file);
        QVERIFY2(esito.Ok, qPrintable(esito.Errore));
        const QMap<QString, QString> celle = CelleXlsx(file);
        QCOMPARE(celle.value(QStringLiteral("A1")), QStringLiteral("Punteggio"));
        QCOMPARE(celle.value(QStringLiteral("G1")), QStringLiteral("  IC"));
        QCOMPARE(celle.value(QStringLiteral("C2")), QStringLiteral("€ 1.234,50"));
        QCOMPARE(celle.value(QStringLiteral("B3")), QStringLiteral(" \"3\""));
        QCOMPARE(celle.value(QStringLiteral("D3")), QStringLiteral("#30"));
        QCOMPARE(celle.value(QStringLiteral("D262")), QStringLiteral("#2620"));
        QVERIFY(!celle.contains(QStringLiteral("C3")));
        QCOMPARE(celle.size(), 2 * 260 + 3);
    }

    // Macros the sheet does not know, malformed cells and a closed conversation are refused.
    void rifiuti() {
        TFoglioXlsx foglio;
        QVERIFY(!foglio.Esegui(QStringLiteral("[SELECT(\"R1C1\")]"), false));
        QVERIFY(!foglio.Apri(QStringLiteral("Calc"), QStringLiteral("System")));
        QVERIFY(foglio.Apri(QStringLiteral("Excel"), QStringLiteral("System")));
        QVERIFY(!foglio.Esegui(QStringLiteral("[RUN(\"x\")]"), false));
        QVERIFY(!foglio.Esegui(QStringLiteral("[FORMULA(\"a\",\"R0C1\")]"), false));
        QVERIFY(!foglio.Invia(QStringLiteral("R1C1:R2C2"), {QStringLiteral("a")})); // not the sheet's topic
        QVERIFY(foglio.Apri(QStringLiteral("Excel"), TFoglioXlsx::Argomento));
        QVERIFY(!foglio.Invia(QStringLiteral("R2C1:R1C2"), {QStringLiteral("a")}));
        QVERIFY(foglio.Invia(QStringLiteral("R1C1:R1C1"), {QStringLiteral("a\tb"), QStringLiteral("c")}));
        QCOMPARE(foglio.Testo(1, 1), QStringLiteral("a"));
        QCOMPARE(foglio.Testo(1, 2), QString()); // outside the range
        QCOMPARE(foglio.Testo(2, 1), QString());
        QVERIFY(!foglio.Salva(QStringLiteral("/non/esiste/foglio.xlsx")).Ok);
    }
};

QTEST_GUILESS_MAIN(TstFoglioXlsx)
#include "tst_foglioxlsx.moc"
