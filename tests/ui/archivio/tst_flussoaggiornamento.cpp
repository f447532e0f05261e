/*
 * Tests the two conversations of the update flow: the confirmation of an unprotected service
 * address, and the offer, download and presentation of a new program version. The service is asked
 * first and its answer stays in the TAggiornamentoArchivi object, which the flow then examines. A
 * local server supplies the replies and counts the requests, while the recorder answers the
 * questions and notes the messages and opened addresses.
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
#include "ui/archivio/flussoaggiornamento.h"

using namespace AiutiArchivio;

class TstFlussoAggiornamento : public QObject {
    Q_OBJECT
private slots:
    // Plain http to another host needs the user's word; no is the default answer.
    void indirizzoNonProtetto() {
        TInterazioneRegistrata ui;
        TScaricatore s;
        TAccountServizio account;
        account.Indirizzo = QStringLiteral("http://servizi.esempio.invalid/UsersServices/UsersServices.asmx");
        const TAggiornamentoArchivi agg(s, account);
        // No reply is queued, so the default no applies and the result is not Ok after exactly one
        // question.
        QVERIFY(!FlussoAggiornamento::ControllaIndirizzo(agg).Ok);
        QCOMPARE(ui.Registro.size(), 1);
        QVERIFY(ui.Registro.first().startsWith(QStringLiteral("Domanda: L'indirizzo del servizio (")));
        ui.ProssimaRisposta(TRisposta::Si);
        QVERIFY(FlussoAggiornamento::ControllaIndirizzo(agg).Ok);
        account.Indirizzo =
            QStringLiteral("https://servizi.esempio.invalid/UsersServices/UsersServices.asmx");
        ui.Registro.clear();
        // An object built from the changed account. With https the check passes without asking
        // anything.
        QVERIFY(FlussoAggiornamento::ControllaIndirizzo(TAggiornamentoArchivi(s, account)).Ok);
        QVERIFY(ui.Registro.isEmpty());
    }

    void controlloAggiornamento() {
        TInterazioneRegistrata ui;
        TBanco b;
        const QString dati = b.Dir.filePath(QStringLiteral("dati"));
        QVERIFY(QDir().mkpath(dati));
        // A version.txt left from before; the check removes it even when the download is declined.
        Scrivi(dati + QStringLiteral("/version.txt"), "1");
        const QByteArray installatore = "MZ un installatore";
        // The reply carries only a link, so the version offered comes from its file name: Setup200
        // is announced as 2.0.
        b.Server.Risposte.insert(
            "/UsersServices/UsersServices.asmx",
            {RispostaSoap("UrlUpdateFile", "",
                          "<urlUpdateFilename>" +
                              b.Server.Indirizzo(QStringLiteral("/up/Setup200.exe")).toEncoded() +
                              "</urlUpdateFilename>")});
        b.Server.Risposte.insert("/up/Setup200.exe", {installatore});
        TAggiornamentoArchivi agg(b.Scaricatore, b.Account);
        QVERIFY(agg.ChiediServizio(99).Ok);
        QVERIFY(b.Server.Richieste.first().Corpo.contains(
            "<nomeProgramma>TessaraWinForLife</nomeProgramma><versione>1</versione>"));
        QVERIFY(!b.Server.Richieste.first().Corpo.contains("C123"));

        // No: nothing is fetched.
        ui.ProssimaRisposta(TRisposta::No);
        QVERIFY(FlussoAggiornamento::ControllaAggiornamento(agg, dati, false).Ok);
        QCOMPARE(ui.Registro,
                 QStringList{QStringLiteral(
                     "Domanda: E' disponibile la versione 2.0 del programma. Procedere al download ? ")});
        // Still the one request made to the service: after a no, the installer is not asked for.
        QCOMPARE(b.Server.Richieste.size(), 1);
        QVERIFY(!QFile::exists(dati + QStringLiteral("/version.txt")));

        // Yes: the installer is saved in the update folder and the folder shown; nothing is run.
        ui.Registro.clear();
        ui.ProssimaRisposta(TRisposta::Si);
        // The last argument silences only the news that there is nothing new. With an update at
        // hand the question and the final message still appear.
        QVERIFY(FlussoAggiornamento::ControllaAggiornamento(agg, dati, true).Ok);
        QCOMPARE(Leggi(dati + QStringLiteral("/Update/Setup200.exe")), installatore);
        // The exact list also shows that no partial file remains beside the installer.
        QCOMPARE(QDir(dati + QStringLiteral("/Update")).entryList(QDir::Files),
                 QStringList{QStringLiteral("Setup200.exe")});
        QCOMPARE(ui.Messaggi().size(), 1);
        QVERIFY(ui.Messaggi().first().startsWith(QStringLiteral("Download completato.")));
        // The address opened is the folder, not the installer in it.
        QCOMPARE(ui.IndirizziAperti,
                 QStringList{QUrl::fromLocalFile(dati + QStringLiteral("/Update")).toString()});
        // The saved file must not carry the owner's execute permission.
        QVERIFY(!(QFile::permissions(dati + QStringLiteral("/Update/Setup200.exe")) & QFileDevice::ExeUser));

        // The running version: a silent check says nothing, one with messages says so.
        b.Server.Risposte.insert(
            "/UsersServices/UsersServices.asmx",
            {RispostaSoap("UrlUpdateFile", "",
                          "<urlUpdateFilename>http://127.0.0.1:1/Setup110.exe</urlUpdateFilename>")});
        // The object still holds the answer about 2.0, so the service has to be asked again before
        // the checks.
        QVERIFY(agg.ChiediServizio(99).Ok);
        ui.Registro.clear();
        QVERIFY(FlussoAggiornamento::ControllaAggiornamento(agg, dati, true).Ok);
        QVERIFY(ui.Registro.isEmpty());
        QVERIFY(FlussoAggiornamento::ControllaAggiornamento(agg, dati, false).Ok);
        QCOMPARE(ui.Messaggi(), QStringList{QStringLiteral("Non sono disponibili update su internet.")});
    }
};

// No widget is created here, since the recorder takes the questions, so an application without a
// graphical interface is enough.
QTEST_GUILESS_MAIN(TstFlussoAggiornamento)
#include "tst_flussoaggiornamento.moc"
