#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "serverprova.h"

namespace {

struct TRisultato {
    int Codice = -1;
    QByteArray Uscita;
    QByteArray Errori;
    QJsonObject Json() const { return QJsonDocument::fromJson(Uscita).object(); }
};

// Runs the command while this process's event loop keeps turning, so a test server here can answer.
TRisultato Esegui(const QStringList& argomenti, const QByteArray& ingresso = {}, const QByteArray& password = {}) {
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QStringLiteral("TESSARA_PASSWORD"));
    if (!password.isEmpty())
        ambiente.insert(QStringLiteral("TESSARA_PASSWORD"), QString::fromUtf8(password));
    p.setProcessEnvironment(ambiente);
    QEventLoop ciclo;
    QObject::connect(&p, &QProcess::finished, &ciclo, &QEventLoop::quit);
    QTimer::singleShot(60000, &ciclo, &QEventLoop::quit);
    p.start(QStringLiteral(WFL_CLI), argomenti);
    p.write(ingresso);
    p.closeWriteChannel();
    ciclo.exec();
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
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

QByteArray RispostaArchivi(const QByteArray& risultato, const QByteArray& url) {
    return "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
           "<RichiestaArchivi2Response xmlns=\"http://tempuri.org/\"><RichiestaArchivi2Result>" + risultato +
           "</RichiestaArchivi2Result><urlArchivi>" + url + "</urlArchivi><updateUrlFileName/><dataScadenza>31/12/2027</dataScadenza>"
           "</RichiestaArchivi2Response></s:Body></s:Envelope>";
}

} // namespace

class TstCliArchivio : public QObject {
    Q_OBJECT
private slots:
    void usoErrato_data() {
        QTest::addColumn<QStringList>("argomenti");
        QTest::newRow("senza sottocomando") << QStringList{QStringLiteral("archivio")};
        QTest::newRow("sconosciuto") << QStringList{QStringLiteral("archivio"), QStringLiteral("cancella")};
        QTest::newRow("esporta senza csv") << QStringList{QStringLiteral("archivio"), QStringLiteral("esporta"), QStringLiteral("--archivio"), Archivio3};
        QTest::newRow("password in riga") << QStringList{QStringLiteral("archivio"), QStringLiteral("aggiorna"), QStringLiteral("--archivio"),
                                                          QStringLiteral("a"), QStringLiteral("--servizio"), QStringLiteral("https://x.invalid/"),
                                                          QStringLiteral("--utente"), QStringLiteral("u"), QStringLiteral("--password"),
                                                          QStringLiteral("p")};
    }
    void usoErrato() {
        QFETCH(QStringList, argomenti);
        const TRisultato r = Esegui(argomenti);
        QCOMPARE(r.Codice, 2);
        QVERIFY(r.Errori.contains("Uso: tessara-cli archivio"));
    }

    void esportaEImporta() {
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("a.csv"));
        const QString nuovo = dir.filePath(QStringLiteral("nuovo.dat"));
        TRisultato r = Esegui({QStringLiteral("archivio"), QStringLiteral("esporta"), QStringLiteral("--archivio"), Archivio3,
                               QStringLiteral("--csv"), csv, QStringLiteral("--json")});
        QCOMPARE(r.Codice, 0);
        QCOMPARE(r.Json().value(QStringLiteral("concorsi")).toInt(), 3);

        r = Esegui({QStringLiteral("archivio"), QStringLiteral("importa"), QStringLiteral("--csv"), csv, QStringLiteral("--archivio"), nuovo});
        QCOMPARE(r.Codice, 0);
        QCOMPARE(r.Uscita, QByteArray("Aggiunti 3 concorsi, 0 già presenti; l'archivio ne contiene 3.\n"));
        QCOMPARE(Leggi(nuovo), Leggi(Archivio3));

        // A bad row: exit 1, the row named, the archive untouched.
        QByteArray errato = Leggi(csv);
        errato.replace(";15/03/2023;", ";31/02/2023;");
        Scrivi(csv, errato);
        r = Esegui({QStringLiteral("archivio"), QStringLiteral("importa"), QStringLiteral("--csv"), csv, QStringLiteral("--archivio"), nuovo,
                    QStringLiteral("--sostituisci")});
        QCOMPARE(r.Codice, 1);
        QVERIFY2(r.Errori.startsWith("riga 2: data non valida"), r.Errori.constData());
        QCOMPARE(Leggi(nuovo), Leggi(Archivio3));
    }

    void aggiorna() {
        TServerProva server;
        server.Risposte.insert("/ws.asmx", {RispostaArchivi("", server.Indirizzo(QStringLiteral("/dati")).toEncoded())});
        server.Risposte.insert("/dati/EstrazioniWinForLifeC.dat", {Leggi(Archivio3)});
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("EstrazioniWinForLifeC.dat"));
        Scrivi(file, Leggi(Archivio3).left(221));
        const QStringList argomenti{QStringLiteral("archivio"), QStringLiteral("aggiorna"), QStringLiteral("--archivio"), file,
                                    QStringLiteral("--servizio"), server.Indirizzo(QStringLiteral("/ws.asmx")).toString(),
                                    QStringLiteral("--utente"), QStringLiteral("C9")};

        // The password from standard input.
        TRisultato r = Esegui(argomenti + QStringList{QStringLiteral("--json")}, "segreta\n");
        QCOMPARE(r.Codice, 0);
        QCOMPARE(r.Json().value(QStringLiteral("concorsi")).toInt(), 3);
        QCOMPARE(Leggi(file), Leggi(Archivio3));
        QVERIFY(server.Richieste.first().Corpo.contains("<password>segreta</password>"));

        // The service refuses: its own text, exit 1, the file untouched, nothing left behind.
        Scrivi(file, Leggi(Archivio3).left(221));
        server.Risposte.insert("/ws.asmx", {RispostaArchivi("Codice cliente sconosciuto", {})});
        r = Esegui(argomenti, {}, "dall'ambiente");
        QCOMPARE(r.Codice, 1);
        QCOMPARE(r.Errori, QByteArray("Codice cliente sconosciuto\n"));
        QVERIFY(server.Richieste.last().Corpo.contains("<password>dall&apos;ambiente</password>") ||
                server.Richieste.last().Corpo.contains("<password>dall'ambiente</password>"));
        QCOMPARE(Leggi(file), Leggi(Archivio3).left(221));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("EstrazioniWinForLifeC.dat")});

        // No password at all: refused before anything is sent.
        const qsizetype richieste = server.Richieste.size();
        r = Esegui(argomenti);
        QCOMPARE(r.Codice, 1);
        QVERIFY(r.Errori.contains("codice utente e la password"));
        QCOMPARE(server.Richieste.size(), richieste);
    }
};

QTEST_GUILESS_MAIN(TstCliArchivio)
#include "tst_cliarchivio.moc"
