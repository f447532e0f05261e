/*
 * Tests how typed text becomes a combination, and which message comes back when it cannot.
 * LeggiNumeri takes one string per input cell plus a set of rules, and LeggiCombinazioneVincente
 * takes a single line that must hold exactly ten numbers. Both fill the combination passed in and
 * return a TEsitoLettura with the outcome and its message. The combination is examined here only
 * after a successful reading. Messages pass through the global translator, which the last test
 * replaces for a moment.
 */
#include <QTest>

#include "base/traduttore.h"
#include "model/letturanumeri.h"

class TstLetturaNumeri : public QObject {
    Q_OBJECT
private slots:
    void caselle_data() {
        QTest::addColumn<QStringList>("caselle");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<int>("casella");
        QTest::addColumn<QString>("letti");
        // Casella counts from 0, so 1 points at the second cell, the empty one.
        QTest::newRow("vuota") << QStringList{QStringLiteral("5"), QString(), QStringLiteral("7")}
                               << QStringLiteral("Non sono stati inseriti tutti i numeri.") << 1 << QString();
        // The cell reported is the second 5, the repeat, not the one first typed.
        QTest::newRow("doppione") << QStringList{QStringLiteral("5"), QStringLiteral("5"),
                                                 QStringLiteral("7")}
                                  << QStringLiteral("Uno dei numeri è stato inserito più di una volta.") << 1
                                  << QString();
        QTest::newRow("fuori campo") << QStringList{QStringLiteral("5"), QStringLiteral("91"),
                                                    QStringLiteral("7")}
                                     << QStringLiteral("Uno o più numeri inseriti non sono validi.") << 1
                                     << QString();
        // 99 escapes both the range check that stops 91 and the check on repeats. The spaces
        // around the second one are ignored, and Casella is -1 when there is nothing to point at.
        QTest::newRow("99 ammesso e ripetuto")
            << QStringList{QStringLiteral("5"), QStringLiteral("99"), QStringLiteral(" 99 ")} << QString()
            << -1 << QStringLiteral("5 E E"); // 99 is written "E"
        // The asterisk cell adds no number and is no error: three cells give two numbers, in the
        // order typed.
        QTest::newRow("asterisco saltato")
            << QStringList{QStringLiteral("*"), QStringLiteral("12"), QStringLiteral("3")} << QString() << -1
            << QStringLiteral("12 3");
    }
    void caselle() {
        QFETCH(QStringList, caselle);
        QFETCH(QString, messaggio);
        QFETCH(int, casella);
        QFETCH(QString, letti);
        TCombinazione c;
        const TEsitoLettura e = LeggiNumeri(caselle, TRegoleNumeri{}, c);
        QCOMPARE(e.Ok, messaggio.isEmpty());
        QCOMPARE(e.Messaggio, messaggio);
        QCOMPARE(e.Casella, casella);
        if (e.Ok)
            QCOMPARE(c.Testo(false), letti);
    }

    void facoltativeDannoZero() {
        TCombinazione c;
        // Under these rules an empty cell is accepted and keeps its place as a 0, so the 4 is the
        // second number and the count is 2. The default rules refuse the same cell, as the row
        // "vuota" shows.
        QVERIFY(
            LeggiNumeri({QString(), QStringLiteral("4")}, TRegoleNumeri{false, 0, 20, false, true}, c).Ok);
        QCOMPARE(c.NumeroDiNumeri, 2);
        QCOMPARE(c.Numeri[1], 0);
    }

    void combinazioneVincente_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("dieci") << QStringLiteral(" 1 2 3 4 5 6 7 8 9 20 ") << QString();
        // Tabs and line breaks separate numbers as spaces do.
        QTest::newRow("tabulazioni") << QStringLiteral("1\t2\t3 4 5 6 7 8 9\n20") << QString();
        QTest::newRow("nove") << QStringLiteral("1 2 3 4 5 6 7 8 9")
                              << QStringLiteral("Non sono stati inseriti tutti i numeri.");
        // One number too many gives the message for invalid numbers, while one too few gives the
        // message for missing ones.
        QTest::newRow("undici") << QStringLiteral("1 2 3 4 5 6 7 8 9 10 11")
                                << QStringLiteral("Uno o più numeri inseriti non sono validi.");
        QTest::newRow("zero") << QStringLiteral("0 2 3 4 5 6 7 8 9 10")
                              << QStringLiteral("Uno o più numeri inseriti non sono validi.");
        // 99 is refused here, unlike in the cells read with the default rules.
        QTest::newRow("99") << QStringLiteral("99 2 3 4 5 6 7 8 9 10")
                            << QStringLiteral("Uno o più numeri inseriti non sono validi.");
        // A letter counts as a number that was not entered, so the message is the one for missing
        // numbers and not the one for invalid ones.
        QTest::newRow("lettera") << QStringLiteral("a 2 3 4 5 6 7 8 9 10")
                                 << QStringLiteral("Non sono stati inseriti tutti i numeri.");
        QTest::newRow("ripetuto") << QStringLiteral("2 2 3 4 5 6 7 8 9 10")
                                  << QStringLiteral("Uno dei numeri è stato inserito più di una volta.");
    }
    void combinazioneVincente() {
        QFETCH(QString, testo);
        QFETCH(QString, messaggio);
        TCombinazione c;
        const TEsitoLettura e = LeggiCombinazioneVincente(testo, c);
        QCOMPARE(e.Messaggio, messaggio);
        if (e.Ok)
            QCOMPARE(c.NumeroDiNumeri, 10);
    }

    void messaggiTradotti() {
        TTranslator t;
        // Chiavi and Traduzioni are matched by position, so each key needs its translation at the
        // same index.
        t.Chiavi << QStringLiteral("Non sono stati inseriti tutti i numeri.");
        t.Traduzioni << QStringLiteral("Mancano numeri");
        ImpostaTraduttore(&t);
        TCombinazione c;
        // Two numbers out of ten trigger the missing-numbers message, and it is already translated
        // when the function returns.
        QCOMPARE(LeggiCombinazioneVincente(QStringLiteral("1 2"), c).Messaggio,
                 QStringLiteral("Mancano numeri"));
        // t is a local object, so the global translator has to let go of it before the test ends.
        ImpostaTraduttore(nullptr);
    }
};

QTEST_GUILESS_MAIN(TstLetturaNumeri)
#include "tst_letturanumeri.moc"
