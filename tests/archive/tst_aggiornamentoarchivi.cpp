/*
 * These tests drive the archive update against a local HTTP server that plays both the web service
 * and the download site. An update has two steps: the service is asked for permission and answers
 * with the archive's folder, then the archive is fetched, checked and put in place of the old
 * file. The failure tests break one step at a time and check the message, that the old archive
 * keeps its bytes and that no partial file stays beside it. The last two tests need no server and
 * cover installer versions, the rules for the service address and missing credentials.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "aiutiarchivio.h"
#include "archive/aggiornamentoarchivi.h"
#include "archive/scaricatore.h"
#include "bancoservizio.h"
#include "interazioneregistrata.h"
#include "serverprova.h"

using namespace AiutiArchivio;

// Each test that needs the server builds its own bench, so replies, recorded requests and
// time-outs do not pass from one test to the next.
class TstAggiornamentoArchivi : public QObject {
    Q_OBJECT
private slots:
    void richiestaConcessaEArchivioSostituito() {
        TInterazioneRegistrata ui;
        TBanco b;
        b.Concede();
        b.Server.Risposte.insert("/archivi/EstrazioniWinForLifeC.dat", {Fixture()});
        // One record is 221 bytes, so the archive on disk holds one draw and the three-draw
        // download is longer, as a replacement has to be.
        Scrivi(b.File(), Fixture().left(221));

        TAggiornamentoArchivi agg(b.Scaricatore, b.Account);
        QVERIFY(agg.ControllaIndirizzo().Ok); // http on loopback: no question
        // This call must precede ScaricaArchivio, because its answer says where the archive is.
        const TEsito esito = agg.ChiediServizio(15);
        QVERIFY2(esito.Ok, qPrintable(esito.Errore));
        QCOMPARE(agg.Risposta().DataScadenza, QStringLiteral("31/12/2027"));

        // The call: document-style envelope, the action formed from the namespace, the password
        // escaped in the body and nowhere else.
        const TServerProva::TRichiesta& soap = b.Server.Richieste.first();
        // The request is examined before the download starts: a new entry in the list of requests
        // could invalidate this reference.
        QCOMPARE(soap.Metodo, QByteArray("POST"));
        QVERIFY(soap.Intestazioni.contains("SOAPAction: \"http://tempuri.org/RichiestaArchivi2\""));
        QVERIFY(soap.Corpo.contains(
            "<codiceUtente>C123</codiceUtente><password>p&lt;&amp;&gt;w</password>"
            "<nomeProgramma>TessaraWinForLife</nomeProgramma><codServizio>15</codServizio>"
            "<versioneProgramma>1</versioneProgramma></softPar>"));
        QVERIFY(!soap.Intestazioni.contains("p<&>w"));

        int passi = 0;
        // Only a report of file 1 of 1 is counted, so the total of 1 below means that such a
        // report came exactly once.
        agg.Passo = [&passi](int n, int nt) { passi += (n == 1 && nt == 1); };
        const TEsito scaricato = agg.ScaricaArchivio(b.File());
        QVERIFY2(scaricato.Ok, qPrintable(scaricato.Errore));
        QCOMPARE(passi, 1);
        QCOMPARE(Leggi(b.File()), Fixture());
        // The folder lists just the archive, so no temporary file of the download is left.
        QCOMPARE(b.Elenco(), QStringList{QStringLiteral("EstrazioniWinForLifeC.dat")});
        // The archive's address carries no credentials.
        QVERIFY(!b.Server.Richieste.last().Intestazioni.contains("C123"));
        QVERIFY(ui.Registro.isEmpty());
    }

    void servizioRifiutaORispondeMale_data() {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<int>("stato");
        QTest::addColumn<QString>("messaggio");
        const QString firewall = TAggiornamentoArchivi::TestoErroreConnessione;
        // A refusal by the service is shown in its own words, while the other rows, where no
        // usable answer came, give the general connection text.
        QTest::newRow("rifiuto") << RispostaSoap("RichiestaArchivi2", "Abbonamento scaduto il 01/01/2026")
                                 << 200 << QStringLiteral("Abbonamento scaduto il 01/01/2026");
        QTest::newRow("fault")
            << QByteArray(
                   "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                   "<soap:Fault><faultstring>x</faultstring></soap:Fault></soap:Body></soap:Envelope>")
            << 500 << firewall;
        QTest::newRow("non xml") << QByteArray("<html>Service Unavailable") << 200 << firewall;
        // The envelope is well formed but answers another operation, so valid XML alone is not
        // enough.
        QTest::newRow("altra operazione") << RispostaSoap("UrlUpdateFile", "") << 200 << firewall;
        // A redirect is treated as a failed call and not as an answer.
        QTest::newRow("reindirizzata") << QByteArray() << 302 << firewall;
    }
    void servizioRifiutaORispondeMale() {
        QFETCH(QByteArray, corpo);
        QFETCH(int, stato);
        QFETCH(QString, messaggio);
        TInterazioneRegistrata ui;
        TBanco b;
        b.Server.Risposte.insert("/UsersServices/UsersServices.asmx",
                                 {corpo, TServerProva::TModo::Intero, stato});
        TAggiornamentoArchivi agg(b.Scaricatore, b.Account);
        QCOMPARE(agg.ChiediServizio(15).Errore, messaggio);
    }

    void servizioMutoOChiuso() {
        TInterazioneRegistrata ui;
        TBanco b;
        // The server never replies in this mode, so the short limit of 200 ms decides how long the
        // test waits.
        b.Scaricatore.ImpostaTempoMassimo(200);
        b.Server.Risposte.insert("/UsersServices/UsersServices.asmx", {{}, TServerProva::TModo::Muto});
        TAggiornamentoArchivi agg(b.Scaricatore, b.Account);
        QCOMPARE(agg.ChiediServizio(15).Errore, TAggiornamentoArchivi::TestoErroreConnessione);
        QVERIFY(ui.Registro.isEmpty());

        TAccountServizio chiuso = b.Account;
        // The port is read before the server closes, so that the second account points at a port
        // where nobody listens any more.
        const quint16 porta = b.Server.serverPort();
        b.Server.close();
        chiuso.Indirizzo = QStringLiteral("http://127.0.0.1:%1/x").arg(porta);
        TAggiornamentoArchivi agg2(b.Scaricatore, chiuso);
        QCOMPARE(agg2.ChiediServizio(15).Errore, TAggiornamentoArchivi::TestoErroreConnessione);
    }

    void archivioScaricatoRifiutato_data() {
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("stato");
        QTest::addColumn<QString>("motivo");
        const int intero = static_cast<int>(TServerProva::TModo::Intero);
        QByteArray conNumero21 = Fixture();
        // The second record starts at byte 221 and opens with two bytes for the draw's number, so
        // offset 5 is its fourth drawn number. The numbers go up to 20, so 21 makes this record
        // invalid, and the reason names position 2.
        conNumero21[221 + 5] = 21;
        // The odd letter case shows that the search for "not found" ignores case, even when the
        // reply has status 200.
        QTest::newRow("not found") << QByteArray("<h1>File nOT fOUnd</h1>") << intero << 200
                                   << QStringLiteral("non ha trovato");
        // The text is also found behind a complete archive, so the search is not limited to short
        // replies.
        QTest::newRow("not found in coda")
            << Fixture() + "not found" << intero << 200 << QStringLiteral("non ha trovato");
        QTest::newRow("vuoto") << QByteArray() << intero << 200 << QStringLiteral("vuoto");
        // This row and the truncated one expect no particular reason; for them the general error
        // text and the untouched archive are what is checked.
        QTest::newRow("404") << QByteArray("missing") << intero << 404 << QString();
        QTest::newRow("troncato") << Fixture() << static_cast<int>(TServerProva::TModo::Troncato) << 200
                                  << QString();
        // These 447 bytes are more than the 442 on disk, so it is the broken last record that
        // causes the refusal and not the length.
        QTest::newRow("record parziale")
            << Fixture().left(2 * 221 + 5) << intero << 200 << QStringLiteral("incompleto");
        QTest::newRow("concorso non valido") << conNumero21 << intero << 200 << QStringLiteral("posizione 2");
        // The single record is valid in itself, but its 221 bytes are fewer than the 442 on disk,
        // and an update must not lose draws.
        QTest::newRow("piu corto") << Fixture().left(221) << intero << 200 << QStringLiteral("più corto");
    }
    void archivioScaricatoRifiutato() {
        QFETCH(QByteArray, corpo);
        QFETCH(int, modo);
        QFETCH(int, stato);
        QFETCH(QString, motivo);
        TInterazioneRegistrata ui;
        TBanco b;
        b.Concede();
        b.Server.Risposte.insert("/archivi/EstrazioniWinForLifeC.dat",
                                 {corpo, static_cast<TServerProva::TModo>(modo), stato});
        // The old archive holds two draws, so that one row can offer a shorter file and the others
        // a longer one.
        const QByteArray vecchio = Fixture().left(2 * 221);
        Scrivi(b.File(), vecchio);
        TAggiornamentoArchivi agg(b.Scaricatore, b.Account);
        QVERIFY(agg.ChiediServizio(15).Ok);
        const TEsito esito = agg.ScaricaArchivio(b.File());
        QVERIFY(!esito.Ok);
        // The error is the general transfer text, a blank line and then the specific reason.
        QVERIFY2(
            esito.Errore.startsWith(TAggiornamentoArchivi::TestoErroreTrasferimento + QStringLiteral("\n\n")),
            qPrintable(esito.Errore));
        QVERIFY2(esito.Errore.contains(motivo), qPrintable(esito.Errore));
        // The checks run before the replacement, so a refused download leaves the old bytes as
        // they were.
        QCOMPARE(Leggi(b.File()), vecchio);
        QCOMPARE(b.Elenco(), QStringList{QStringLiteral("EstrazioniWinForLifeC.dat")});
    }

    void tempoScadutoEAnnullamento() {
        TInterazioneRegistrata ui;
        TBanco b;
        b.Concede();
        b.Scaricatore.ImpostaTempoMassimo(300);
        b.Server.Risposte.insert("/archivi/EstrazioniWinForLifeC.dat",
                                 {Fixture(), TServerProva::TModo::Lento});
        Scrivi(b.File(), Fixture().left(221));
        TAggiornamentoArchivi agg(b.Scaricatore, b.Account);
        QVERIFY(agg.ChiediServizio(15).Ok);
        // The first bytes arrive, then nothing: the time-out drops the transfer.
        QCOMPARE(agg.ScaricaArchivio(b.File()).Errore, QStringLiteral("Il Server non è raggiungibile."));
        QCOMPARE(Leggi(b.File()), Fixture().left(221));
        QCOMPARE(b.Elenco(), QStringList{QStringLiteral("EstrazioniWinForLifeC.dat")});

        // "Annulla" while data arrives; the time-out is long and plays no part.
        b.Scaricatore.Riprendi();
        b.Scaricatore.ImpostaTempoMassimo(60000);
        // The first report that carries data cancels the transfer from within the signal. Reports
        // of 0 bytes are passed over, so that the cancel really falls in the middle of the data.
        QObject::connect(&b.Scaricatore, &TScaricatore::Avanzamento, &b.Scaricatore,
                         [&b](qint64 ricevuti, qint64) {
                             if (ricevuti > 0)
                                 b.Scaricatore.Annulla();
                         });
        // The answer obtained from the service earlier still serves; the second download does not
        // ask again.
        const TEsito esito = agg.ScaricaArchivio(b.File());
        QCOMPARE(esito.Errore, QStringLiteral("Trasferimento interrotto"));
        // The user's own cancel is not presented as a transfer error, unlike the refused files
        // above.
        QVERIFY(!esito.Errore.contains(TAggiornamentoArchivi::TestoErroreTrasferimento));
        QCOMPARE(Leggi(b.File()), Fixture().left(221));
        QCOMPARE(b.Elenco(), QStringList{QStringLiteral("EstrazioniWinForLifeC.dat")});
    }

    void versioni_data() {
        QTest::addColumn<QString>("installatore");
        QTest::addColumn<QString>("offerta");
        QTest::addColumn<bool>("piuNuova");
        // The digits in the installer's name give the version: 110 becomes 1.10, which equals the
        // version compared with and so is not newer.
        QTest::newRow("uguale") << QStringLiteral("Setup110.exe") << QStringLiteral("1.10") << false;
        // A trailing "00" shrinks to a single 0, so 200 gives 2.0 and 100 gives 1.0, while 105
        // keeps both decimals as 1.05.
        QTest::newRow("2.00 diventa 2.0") << QStringLiteral("Setup200.exe") << QStringLiteral("2.0") << true;
        QTest::newRow("1.20") << QStringLiteral("Setup120.exe") << QStringLiteral("1.20") << true;
        QTest::newRow("1.05 piu vecchia")
            << QStringLiteral("Setup105.exe") << QStringLiteral("1.05") << false;
        QTest::newRow("1.00 diventa 1.0") << QStringLiteral("Setup100.exe") << QStringLiteral("1.0") << false;
        // Without enough digits in the name there is no version to offer, and the result is empty.
        QTest::newRow("lettere") << QStringLiteral("Setup.exe") << QString() << false;
        QTest::newRow("corto") << QStringLiteral("S1.exe") << QString() << false;
    }
    void versioni() {
        QFETCH(QString, installatore);
        QFETCH(QString, offerta);
        QFETCH(bool, piuNuova);
        QCOMPARE(TAggiornamentoArchivi::VersioneOfferta(installatore), offerta);
        // An empty offer stops the expression here, so the comparison of versions is not asked to
        // read an empty text.
        QCOMPARE(!offerta.isEmpty() &&
                     TAggiornamentoArchivi::VersionePiuNuova(QStringLiteral("1.10"), offerta),
                 piuNuova);
        // The name is what follows the last slash; the backslash earlier in the address does not
        // disturb it.
        QCOMPARE(TAggiornamentoArchivi::NomeInstallatore(QStringLiteral("http://h/a\\b/") + installatore),
                 installatore);
    }

    void indirizzoECredenziali() {
        TScaricatore s;
        TAccountServizio account;
        // A new object is built for each check, so each one sees the account as it was just
        // changed.
        QVERIFY(TAggiornamentoArchivi(s, account)
                    .ControllaIndirizzo()
                    .Errore.contains(QStringLiteral("non è impostato")));
        account.Indirizzo =
            QStringLiteral("https://servizi.esempio.invalid/UsersServices/UsersServices.asmx");
        QVERIFY(TAggiornamentoArchivi(s, account).ControllaIndirizzo().Ok);
        QVERIFY(TAggiornamentoArchivi(s, account).DomandaIndirizzo().isEmpty());
        // Plain http to another host needs the user's word, asked by the caller.
        account.Indirizzo = QStringLiteral("http://servizi.esempio.invalid/UsersServices/UsersServices.asmx");
        QVERIFY(TAggiornamentoArchivi(s, account).DomandaIndirizzo().contains(account.Indirizzo));
        // Without the user's consent the plain http address is refused; passing true states that
        // the consent was given.
        QVERIFY(!TAggiornamentoArchivi(s, account).ControllaIndirizzo().Ok);
        QVERIFY(TAggiornamentoArchivi(s, account).ControllaIndirizzo(true).Ok);
        account.Indirizzo = QStringLiteral("http://localhost:8080/UsersServices/UsersServices.asmx");
        QVERIFY(TAggiornamentoArchivi(s, account).DomandaIndirizzo().isEmpty());
        account.Indirizzo = QStringLiteral("ftp://servizi.esempio.invalid/");
        // No question is asked because consent would not help: the next line shows that ftp is
        // refused even with it.
        QVERIFY(TAggiornamentoArchivi(s, account).DomandaIndirizzo().isEmpty());
        QVERIFY(!TAggiornamentoArchivi(s, account).ControllaIndirizzo(true).Ok);

        // Spaces and tabs alone count as missing, for the user code and for the password alike.
        QVERIFY(TAggiornamentoArchivi::CredenzialiMancanti(QStringLiteral(" \t "), QStringLiteral("x")));
        QVERIFY(TAggiornamentoArchivi::CredenzialiMancanti(QStringLiteral("C1"), QStringLiteral("  ")));
        QVERIFY(!TAggiornamentoArchivi::CredenzialiMancanti(QStringLiteral("C1"), QStringLiteral("x")));
    }
};

QTEST_GUILESS_MAIN(TstAggiornamentoArchivi)
#include "tst_aggiornamentoarchivi.moc"
