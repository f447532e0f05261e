/*
 * Checks the dictionary that TTranslator loads from a language file and the global Tradotto, which
 * looks texts up in whichever translator is installed. Most tests write a small file with Scrivi,
 * build a translator on it and examine the result. ImpostaTraduttore receives the address of a
 * local object, so the tests set it back to null before that object goes out of scope.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "base/traduttore.h"

namespace {
// The file is closed when f is destroyed on return, so the caller can open the path at once; it
// stays usable as long as the caller's directory object lives.
QString Scrivi(const QTemporaryDir& dir, const QByteArray& contenuto) {
    const QString nome = dir.filePath(QStringLiteral("language.txt"));
    QFile f(nome);
    f.open(QIODevice::WriteOnly);
    f.write(contenuto);
    return nome;
}
const QString Incompleti = QStringLiteral("Non sono stati inseriti tutti i numeri.");
} // namespace

class TstTraduttore : public QObject {
    Q_OBJECT
private slots:
    void senzaFileNullaCambia() {
        QTemporaryDir dir;
        // The file was never created: the translator is then empty and returns each text as it
        // came.
        TTranslator t(dir.filePath(QStringLiteral("language.txt")));
        QVERIFY(t.Vuoto());
        QCOMPARE(t.Traduci(Incompleti), Incompleti);
        ImpostaTraduttore(&t);
        QCOMPARE(Tradotto(Incompleti), Incompleti);
        // With no translator installed, Tradotto must still work and hand back its argument.
        ImpostaTraduttore(nullptr);
        QCOMPARE(Tradotto(Incompleti), Incompleti);
    }

    void lingueEChiavi_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<int>("lingua");
        QTest::addColumn<QString>("cercato");
        QTest::addColumn<QString>("atteso");
        const QByteArray coppia = "\"Non sono stati inseriti tutti i numeri.\"=\"Mancano dei numeri\"\r\n";
        // The language line matches in any case; Italian is 0, English 1 and German 2.
        QTest::newRow("Italiano maiuscolo") << (QByteArray("Italiano\r\n") + coppia) << 0 << Incompleti
                                            << QStringLiteral("Mancano dei numeri");
        QTest::newRow("inglese") << (QByteArray("inglese\r\n") + coppia) << 1 << Incompleti
                                 << QStringLiteral("Mancano dei numeri");
        // With two language lines the later one counts, so the result is 2 and not 1. This row
        // also ends those lines with a bare line feed.
        QTest::newRow("inglese poi tedesco") << (QByteArray("inglese\ntedesco\n") + coppia) << 2 << Incompleti
                                             << QStringLiteral("Mancano dei numeri");
        QTest::newRow("chiave in altre maiuscole")
            << (QByteArray("italiano\n") + coppia) << 0
            << QStringLiteral("NON SONO STATI INSERITI TUTTI I NUMERI.")
            << QStringLiteral("Mancano dei numeri");
        // Without a language line the number stays 0 and the pairs are still read.
        QTest::newRow("senza riga di lingua")
            << coppia << 0 << Incompleti << QStringLiteral("Mancano dei numeri");
        QTest::newRow("testo sconosciuto")
            << coppia << 0 << QStringLiteral("Altro") << QStringLiteral("Altro");
        // The file uses single-byte Windows-1252 text, where \xf9 is ù and \x80 is €. The second
        // equals sign belongs to the translation and must not split it.
        QTest::newRow("accenti e uguale nel testo")
            << QByteArray("\"Uno o pi\xf9 numeri\"=\"a=b \x80\"\n") << 0 << QStringLiteral("Uno o più numeri")
            << QStringLiteral("a=b €");
    }
    void lingueEChiavi() {
        QFETCH(QByteArray, contenuto);
        QFETCH(int, lingua);
        QFETCH(QString, cercato);
        QFETCH(QString, atteso);
        QTemporaryDir dir;
        TTranslator t(Scrivi(dir, contenuto));
        QCOMPARE(t.Lingua, lingua);
        ImpostaTraduttore(&t);
        QCOMPARE(Tradotto(cercato), atteso);
        ImpostaTraduttore(nullptr);
    }

    void righeMalformateSonoIgnorate() {
        QTemporaryDir dir;
        // Blank lines and lines without quotes add nothing. The two lists run in parallel, so an
        // entry in one without its partner would shift the later pairs.
        TTranslator t(Scrivi(dir, "italiano\n\nnota senza virgolette\n\"a\"=\"b\"\n"));
        QCOMPARE(t.Chiavi, QStringList{QStringLiteral("a")});
        QCOMPARE(t.Traduzioni, QStringList{QStringLiteral("b")});
    }
};

QTEST_GUILESS_MAIN(TstTraduttore)
#include "tst_traduttore.moc"
