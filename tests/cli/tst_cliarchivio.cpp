/*
 * Runs the `archivio` sub-commands as separate processes and judges them by exit code, output and
 * the bytes of the files they leave. Export and import form a round trip on a stored archive of
 * three draws, the concurrent case uses generated tables, and the update talks to a test server
 * that holds prepared replies and records the requests. An archive is a sequence of 221-byte
 * records, which the tests rely on to cut a file after one draw and to count the draws in it.
 */
#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <set>

#include "aiuticli.h"
#include "serverprova.h"

namespace {

// Runs the command with the password, when given, in the environment and never otherwise.
TRisultato EseguiArchivio(const QStringList& argomenti, const QByteArray& ingresso = {},
                          const QByteArray& password = {}) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Dropped first because the environment of whoever runs the tests may hold one, and the
    // no-password case in aggiorna would then depend on the machine. An empty password leaves the
    // variable absent, not set to an empty string.
    ambiente.remove(QStringLiteral("TESSARA_PASSWORD"));
    if (!password.isEmpty())
        ambiente.insert(QStringLiteral("TESSARA_PASSWORD"), QString::fromUtf8(password));
    return Esegui(argomenti, ambiente, ingresso);
}

QByteArray Leggi(const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void Scrivi(const QString& nome, const QByteArray& byte) {
    QFile f(nome);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(byte);
}
const QString Archivio3 = QStringLiteral(WFL_DATI_ARCHIVIO "/archivio3.dat");

// Both arguments are pasted in as they are, so they must already be valid XML text. In aggiorna an
// empty `risultato` with a URL stands for an accepted request, and a text there is the service's
// refusal.
QByteArray RispostaArchivi(const QByteArray& risultato, const QByteArray& url) {
    return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<RichiestaArchivi2Response xmlns=\"http://tempuri.org/\"><RichiestaArchivi2Result>" +
           risultato + "</RichiestaArchivi2Result><urlArchivi>" + url +
           "</urlArchivi><updateUrlFileName/><dataScadenza>31/12/2027</dataScadenza>"
           "</RichiestaArchivi2Response></s:Body></s:Envelope>";
}

// A table of `quanti` draws numbered from `primo`, one a day from 1 January 2000 + `primo` days.
QByteArray TabellaConcorsi(int primo, int quanti) {
    QByteArray csv = "concorso;data;ora;n1;n2;n3;n4;n5;n6;n7;n8;n9;n10;numerone;montepremi";
    // Sixteen names give two columns each, so the header has 15 + 32 = 47 fields. Every row has to
    // match it, which is why `premi` repeats its zero 32 times.
    for (const char* nome : {"Tre+", "Due+", "Uno+", "Zero+", "Zero", "Uno", "Due", "Tre", "Sette", "Otto",
                             "Nove", "Dieci", "Dieci+", "Nove+", "Otto+", "Sette+"})
        csv += QByteArray(";vincitori ") + nome + ";quota " + nome;
    csv += '\n';
    const QByteArray premi = QByteArray(";0").repeated(32);
    for (int n = primo; n < primo + quanti; ++n)
        csv += QByteArray::number(n) + ';' + QDate(2000, 1, 1).addDays(n).toString(u"dd/MM/yyyy").toUtf8() +
               ";08:00;1;2;3;4;5;6;7;8;9;10;11;100" + premi + '\n';
    return csv;
}

} // namespace

class TstCliArchivio : public QObject {
    Q_OBJECT
private slots:
    void usoErrato_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::newRow("senza sottocomando") << QStringList{QStringLiteral("archivio")};
        QTest::newRow("sconosciuto") << QStringList{QStringLiteral("archivio"), QStringLiteral("cancella")};
        QTest::newRow("esporta senza csv") << QStringList{
            QStringLiteral("archivio"), QStringLiteral("esporta"), QStringLiteral("--archivio"), Archivio3};
        // Apart from `--password` this line has the same options as the working call in aggiorna,
        // so the password on the command line is what earns the usage error.
        QTest::newRow("password in riga") << QStringList{
            QStringLiteral("archivio"), QStringLiteral("aggiorna"),   QStringLiteral("--archivio"),
            QStringLiteral("a"),        QStringLiteral("--servizio"), QStringLiteral("https://x.invalid/"),
            QStringLiteral("--utente"), QStringLiteral("u"),          QStringLiteral("--password"),
            QStringLiteral("p")};
    }
    void usoErrato() {
        QFETCH(QStringList, argomenti);
        const TRisultato r = EseguiArchivio(argomenti);
        QCOMPARE(r.Codice, 2);
        QVERIFY(r.Errori.contains("Uso: tessara-cli archivio"));
    }

    void esportaEImporta() {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("a.csv"));
        const QString nuovo = dir.filePath(QStringLiteral("nuovo.dat"));
        TRisultato r = EseguiArchivio({QStringLiteral("archivio"), QStringLiteral("esporta"),
                                       QStringLiteral("--archivio"), Archivio3, QStringLiteral("--csv"), csv,
                                       QStringLiteral("--json")});
        QCOMPARE(r.Codice, 0);
        QCOMPARE(r.Json().value(QStringLiteral("concorsi")).toInt(), 3);

        r = EseguiArchivio({QStringLiteral("archivio"), QStringLiteral("importa"), QStringLiteral("--csv"),
                            csv, QStringLiteral("--archivio"), nuovo});
        QCOMPARE(r.Codice, 0);
        QCOMPARE(r.Uscita, QByteArray("Aggiunti 3 concorsi, 0 già presenti; l'archivio ne contiene 3.\n"));
        QCOMPARE(Leggi(nuovo), Leggi(Archivio3));

        // A bad row: exit 1, the row named, the archive untouched.
        QByteArray errato = Leggi(csv);
        // 31 February has the right shape but does not exist, so only a calendar check refuses it.
        // The header counts as row 1, which makes the first draw row 2 in the expected message.
        errato.replace(";15/03/2023;", ";31/02/2023;");
        Scrivi(csv, errato);
        r = EseguiArchivio({QStringLiteral("archivio"), QStringLiteral("importa"), QStringLiteral("--csv"),
                            csv, QStringLiteral("--archivio"), nuovo, QStringLiteral("--sostituisci")});
        QCOMPARE(r.Codice, 1);
        QVERIFY2(r.Errori.startsWith("riga 2: data non valida"), r.Errori.constData());
        QCOMPARE(Leggi(nuovo), Leggi(Archivio3));
    }

    // Two imports started together on one archive: each one that says it added its draws has
    // them in the file; one that cannot add them says why. Never a success that did not happen.
    void dueImportazioniInsieme() {
        QTemporaryDir dir;
        const int quanti = 3000;
        const QString primo = dir.filePath(QStringLiteral("primo.csv"));
        const QString secondo = dir.filePath(QStringLiteral("secondo.csv"));
        Scrivi(primo, TabellaConcorsi(1, quanti));
        Scrivi(secondo, TabellaConcorsi(1 + quanti, quanti));
        // Each round has a new archive and swaps the tables between the processes: in round 0 the
        // first process imports draws 1 to 3000, in round 1 it imports 3001 to 6000.
        for (int giro = 0; giro < 4; ++giro) {
            const QString dat = dir.filePath(QStringLiteral("giro%1.dat").arg(giro));
            std::array<QProcess, 2> processi;
            const std::array<QString, 2> tabelle{primo, secondo};
            for (std::size_t i = 0; i < 2; ++i)
                processi[i].start(ProgrammaCli(),
                                  {QStringLiteral("archivio"), QStringLiteral("importa"),
                                   QStringLiteral("--csv"), tabelle[(i + static_cast<std::size_t>(giro)) % 2],
                                   QStringLiteral("--archivio"), dat, QStringLiteral("--json")});
            int aggiunti = 0;
            std::set<int> attesi;
            // Both processes are already running here, so waiting for them in turn does not make
            // them run in turn.
            for (std::size_t i = 0; i < 2; ++i) {
                QVERIFY(processi[i].waitForFinished(120000));
                const QByteArray errori = processi[i].readAllStandardError();
                if (processi[i].exitCode() == 0) {
                    aggiunti += QJsonDocument::fromJson(processi[i].readAllStandardOutput())
                                    .object()
                                    .value(QStringLiteral("aggiunti"))
                                    .toInt();
                    // The index matches the one used at the start: in round 1 with i = 0 it is 1,
                    // the second table, whose draws begin at 1 + 3000 = 3001.
                    const int da = (i + static_cast<std::size_t>(giro)) % 2 == 0 ? 1 : 1 + quanti;
                    for (int n = da; n < da + quanti; ++n)
                        attesi.insert(n);
                } else {
                    QCOMPARE(processi[i].exitCode(), 1);
                    QVERIFY(!errori.isEmpty());
                }
            }
            const QByteArray archivio = Leggi(dat);
            // A remainder would mean a record cut short or two writes mixed together.
            QCOMPARE(archivio.size() % 221, 0);
            std::set<int> presenti;
            // The draw number is in the first two bytes of a record, low byte first: 6000 is
            // stored as 0x70 0x17, that is 112 + 23 * 256. The casts keep a byte above 127 from
            // turning negative where char is signed.
            for (qsizetype r = 0; r < archivio.size(); r += 221)
                presenti.insert(static_cast<unsigned char>(archivio[r]) |
                                static_cast<unsigned char>(archivio[r + 1]) << 8);
            // If both processes reported 3000 added but one had overwritten the other's file,
            // `aggiunti` would be 6000 against 3000 numbers present.
            QCOMPARE(static_cast<int>(presenti.size()), aggiunti);
            QVERIFY(presenti == attesi);
            // At least one import has to succeed; two failures and no file at all would pass the
            // checks above.
            QVERIFY(aggiunti >= quanti);
        }
    }

    void aggiorna() {
        TServerProva server;
        server.Risposte.insert("/ws.asmx",
                               {RispostaArchivi("", server.Indirizzo(QStringLiteral("/dati")).toEncoded())});
        server.Risposte.insert("/dati/EstrazioniWinForLifeC.dat", {Leggi(Archivio3)});
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("EstrazioniWinForLifeC.dat"));
        // One record is 221 bytes, so the local archive starts with the first draw alone and lacks
        // the other two.
        Scrivi(file, Leggi(Archivio3).left(221));
        const QStringList argomenti{
            QStringLiteral("archivio"),   QStringLiteral("aggiorna"),
            QStringLiteral("--archivio"), file,
            QStringLiteral("--servizio"), server.Indirizzo(QStringLiteral("/ws.asmx")).toString(),
            QStringLiteral("--utente"),   QStringLiteral("C9")};

        // The password from standard input.
        TRisultato r = EseguiArchivio(argomenti + QStringList{QStringLiteral("--json")}, "segreta\n");
        QCOMPARE(r.Codice, 0);
        QCOMPARE(r.Json().value(QStringLiteral("concorsi")).toInt(), 3);
        QCOMPARE(Leggi(file), Leggi(Archivio3));
        QVERIFY(server.Richieste.first().Corpo.contains("<password>segreta</password>"));

        // The service refuses: its own text, exit 1, the file untouched, nothing left behind.
        Scrivi(file, Leggi(Archivio3).left(221));
        server.Risposte.insert("/ws.asmx", {RispostaArchivi("Codice cliente sconosciuto", {})});
        // Here the password comes through the environment, and its apostrophe exercises the
        // escaping: XML allows it in element text both bare and as an entity, so either form is
        // accepted below.
        r = EseguiArchivio(argomenti, {}, "dall'ambiente");
        QCOMPARE(r.Codice, 1);
        QCOMPARE(r.Errori, QByteArray("Codice cliente sconosciuto\n"));
        QVERIFY(server.Richieste.last().Corpo.contains("<password>dall&apos;ambiente</password>") ||
                server.Richieste.last().Corpo.contains("<password>dall'ambiente</password>"));
        QCOMPARE(Leggi(file), Leggi(Archivio3).left(221));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("EstrazioniWinForLifeC.dat")});

        // No password at all: refused before anything is sent.
        const qsizetype richieste = server.Richieste.size();
        // No input and no password are passed, and EseguiArchivio has removed the variable, so
        // neither source can supply one.
        r = EseguiArchivio(argomenti);
        QCOMPARE(r.Codice, 1);
        QVERIFY(r.Errori.contains("codice utente e la password"));
        QCOMPARE(server.Richieste.size(), richieste);
    }
};

QTEST_GUILESS_MAIN(TstCliArchivio)
#include "tst_cliarchivio.moc"
