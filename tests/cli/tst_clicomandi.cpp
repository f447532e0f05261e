#include <QTest>

#include "aiuticli.h"
#include "cli/tabellacomandi.h"

// The table of commands as a user meets it: every command and sub-command answers --help and -h
// with its usage, the general usage names them all, and an option a command does not declare is a
// usage error.

class TstCliComandi : public QObject {
    Q_OBJECT
private slots:
    void aiuto_data() {
        QTest::addColumn<QStringList>("parole");
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QStringList>("opzioni");
        const auto riga = [](const QStringList& parole, const TComando& c, const QString& comando) {
            QStringList opzioni;
            for (const TOpzione& o : c.Opzioni)
                opzioni << o.Nome;
            QTest::newRow(qPrintable(parole.join(u' '))) << parole << comando << opzioni;
        };
        for (const QString& aiuto : {QStringLiteral("--help"), QStringLiteral("-h")})
            for (const TComando& c : TabellaComandi()) {
                riga({c.Nome, aiuto}, c, c.Nome);
                for (const TComando& s : c.Sottocomandi)
                    riga({c.Nome, s.Nome, aiuto}, s, c.Nome + u' ' + s.Nome);
            }
        // Help wins over whatever else is on the line, even an unknown option.
        riga({QStringLiteral("costo"), QStringLiteral("x.TSY"), QStringLiteral("--boh"),
              QStringLiteral("--help")},
             *TrovaComando(QStringLiteral("costo")), QStringLiteral("costo"));
    }
    void aiuto() {
        QFETCH(QStringList, parole);
        QFETCH(QString, comando);
        QFETCH(QStringList, opzioni);
        const TRisultato r = Esegui(parole);
        QCOMPARE(r.Codice, 0);
        QVERIFY2(r.Errori.isEmpty(), r.Errori.constData());
        const QString testo = QString::fromUtf8(r.Uscita);
        QVERIFY2(testo.startsWith(QStringLiteral("Uso:")), qPrintable(testo));
        QVERIFY2(testo.contains(QStringLiteral("tessara-cli ") + comando + u' '), qPrintable(testo));
        // Every option the command declares is named in its help.
        for (const QString& o : opzioni)
            QVERIFY2(testo.contains(o), qPrintable(o));
    }

    // The general usage keeps its first and last lines and names every command with its synopsis.
    void usoGenerale() {
        const TRisultato r = Esegui({QStringLiteral("--help")});
        QCOMPARE(r.Codice, 0);
        const QString testo = QString::fromUtf8(r.Uscita);
        QVERIFY(testo.startsWith(QStringLiteral("Uso: tessara-cli COMANDO [opzioni] [--json]\n")));
        QVERIFY(testo.endsWith(QStringLiteral(
            "\nCon --json l'uscita e' in JSON. Codici di uscita: 0 riuscito, 1 errore, 2 uso errato.\n")));
        for (const TComando& c : TabellaComandi())
            QVERIFY2(testo.contains(QStringLiteral("\n  ") + c.Sinossi), qPrintable(c.Nome));
    }

    void opzioneSconosciuta_data() {
        QTest::addColumn<QStringList>("parole");
        QTest::addColumn<QString>("uso");
        const QString boh = QStringLiteral("--boh");
        QTest::newRow("colonne") << QStringList{QStringLiteral("colonne"), QStringLiteral("x.TSY"), boh}
                                 << QStringLiteral("Uso: tessara-cli colonne");
        QTest::newRow("integrali") << QStringList{QStringLiteral("integrali"), boh}
                                   << QStringLiteral("Uso: tessara-cli integrali");
        QTest::newRow("stampa") << QStringList{QStringLiteral("stampa"), QStringLiteral("x.TSY"), boh}
                                << QStringLiteral("Uso: tessara-cli stampa");
        QTest::newRow("archivio esporta")
            << QStringList{QStringLiteral("archivio"), QStringLiteral("esporta"), boh}
            << QStringLiteral("Uso: tessara-cli archivio");
        QTest::newRow("matrici verifica")
            << QStringList{QStringLiteral("matrici"), QStringLiteral("verifica"), QStringLiteral("f.Cmb"),
                           boh}
            << QStringLiteral("Uso: tessara-cli matrici");
        // Of the workshop's commands only migliora writes JSON.
        QTest::newRow("matrici genera --json")
            << QStringList{QStringLiteral("matrici"), QStringLiteral("genera"), QStringLiteral("--json")}
            << QStringLiteral("Uso: tessara-cli matrici");
    }
    void opzioneSconosciuta() {
        QFETCH(QStringList, parole);
        QFETCH(QString, uso);
        const TRisultato r = Esegui(parole);
        QCOMPARE(r.Codice, 2);
        QVERIFY(r.Uscita.isEmpty());
        const QString errori = QString::fromUtf8(r.Errori);
        QVERIFY2(errori.startsWith(QStringLiteral("opzione sconosciuta: ") + parole.last() + u'\n'),
                 qPrintable(errori));
        QVERIFY2(errori.contains(uso), qPrintable(errori));
    }
};

QTEST_GUILESS_MAIN(TstCliComandi)
#include "tst_clicomandi.moc"
