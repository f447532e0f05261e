/*
 * Checks three functions that turn free text into a URL, or into an empty one when the text is
 * refused: a web page, a mail address and the link inside an update note. Qt Test runs each slot
 * once per row of the matching _data table. The rows pair an accepted form with near misses, so
 * that loosening a rule makes one of them fail.
 */
#include <QTest>

#include "base/indirizzi.h"

class TstIndirizzi : public QObject {
    Q_OBJECT
private slots:
    void web_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso"); // empty: refused
        // Spaces around the address are trimmed before it is judged.
        QTest::newRow("https") << QStringLiteral(" https://www.esempio.it/novita ")
                               << QStringLiteral("https://www.esempio.it/novita");
        QTest::newRow("http") << QStringLiteral("http://esempio.it") << QStringLiteral("http://esempio.it");
        QTest::newRow("file locale") << QStringLiteral("file:///etc/passwd") << QString();
        QTest::newRow("programma") << QStringLiteral("/usr/bin/xterm") << QString();
        // The scheme alone isn't enough: the third slash starts the path, so the host is empty and
        // the address is refused.
        QTest::newRow("senza host") << QStringLiteral("https:///x") << QString();
        QTest::newRow("altro schema") << QStringLiteral("smb://server/condivisa") << QString();
        QTest::newRow("vuoto") << QString() << QString();
    }
    void web() {
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        // An empty QUrl prints as an empty string, so a single comparison covers both the accepted
        // and the refused rows.
        QCOMPARE(IndirizzoWeb(testo).toString(), atteso);
    }

    void posta_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        // A bare address gains the mailto: scheme, while one that already has it isn't given a
        // second.
        QTest::newRow("nudo") << QStringLiteral("info@esempio.it")
                              << QStringLiteral("mailto:info@esempio.it");
        QTest::newRow("mailto") << QStringLiteral("mailto:info@esempio.it")
                                << QStringLiteral("mailto:info@esempio.it");
        // Everything from the question mark on is dropped, leaving the recipient alone.
        QTest::newRow("allegato tolto") << QStringLiteral("mailto:info@esempio.it?attach=/etc/passwd")
                                        << QStringLiteral("mailto:info@esempio.it");
        QTest::newRow("pagina") << QStringLiteral("https://esempio.it") << QString();
        // The at sign in the path doesn't make this a mail address, because the file scheme
        // already rules it out.
        QTest::newRow("file") << QStringLiteral("file:///home/x@y") << QString();
        QTest::newRow("senza chiocciola") << QStringLiteral("info") << QString();
    }
    void posta() {
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        QCOMPARE(IndirizzoPosta(testo).toString(), atteso);
    }

    void notaAggiornamento_data() {
        QTest::addColumn<QString>("riga");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("in testa") << QStringLiteral("browseurl=https://esempio.it/nuovo")
                                  << QStringLiteral("https://esempio.it/nuovo");
        // The key is found in any case and anywhere in the line, and the address stops at the next
        // space, so "fine" is left out.
        QTest::newRow("in mezzo") << QStringLiteral("[nota] BrowseURL=https://esempio.it/nuovo fine")
                                  << QStringLiteral("https://esempio.it/nuovo");
        // What follows the key must still be a web address; a path or a file URL gives nothing.
        QTest::newRow("programma") << QStringLiteral("browseurl=/usr/bin/xterm") << QString();
        QTest::newRow("file") << QStringLiteral("browseurl=file:///etc/passwd") << QString();
        // A good address without the key before it isn't taken.
        QTest::newRow("senza chiave") << QStringLiteral("https://esempio.it") << QString();
    }
    void notaAggiornamento() {
        QFETCH(QString, riga);
        QFETCH(QString, atteso);
        QCOMPARE(IndirizzoNotaAggiornamento(riga).toString(), atteso);
    }
};

QTEST_GUILESS_MAIN(TstIndirizzi)
#include "tst_indirizzi.moc"
