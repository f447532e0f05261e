/*
 * Checks that InstallaTraduzioniQt makes Qt's own texts come out in Italian. Each row looks the
 * same text up before and after the installation, then removes the translator.
 */
#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include "base/traduzioniqt.h"

class TstTraduzioniQt : public QObject {
    Q_OBJECT
private slots:
    // The texts Qt's own dialogs and message boxes show come out in Italian once installed.
    void testiDiQtInItaliano_data() {
        QTest::addColumn<QString>("contesto");
        QTest::addColumn<QString>("inglese");
        QTest::addColumn<QString>("italiano");
        // The context is the class name under which Qt files the text; the same words under
        // another context would not be found.
        QTest::newRow("annulla") << QStringLiteral("QPlatformTheme") << QStringLiteral("Cancel")
                                 << QStringLiteral("Annulla");
        QTest::newRow("sì") << QStringLiteral("QPlatformTheme") << QStringLiteral("&Yes")
                            << QStringLiteral("&Sì");
        QTest::newRow("scegli file") << QStringLiteral("QFileDialog") << QStringLiteral("Look in:")
                                     << QStringLiteral("Cerca in:");
    }
    void testiDiQtInItaliano() {
        QFETCH(QString, contesto);
        QFETCH(QString, inglese);
        QFETCH(QString, italiano);
        // Kept in named arrays because constData points into them and both lookups use the
        // pointers.
        const QByteArray c = contesto.toUtf8();
        const QByteArray t = inglese.toUtf8();
        // Qt returns the source text when nothing translates it, which proves that the Italian
        // below comes from the installation.
        QCOMPARE(QCoreApplication::translate(c.constData(), t.constData()), inglese);
        QTranslator traduttore;
        QVERIFY(InstallaTraduzioniQt(traduttore));
        QCOMPARE(QCoreApplication::translate(c.constData(), t.constData()), italiano);
        // Without this the next row could find Italian in its first lookup.
        QCoreApplication::removeTranslator(&traduttore);
    }
};

QTEST_GUILESS_MAIN(TstTraduzioniQt)
#include "tst_traduzioniqt.moc"
