/*
 * Performs HTTP requests and blocks the caller until they end, while a local event loop keeps
 * events running. Invia posts a SOAP message and collects the answer in memory; ScaricaFile writes
 * the answer to a GET to disk. Both hand Esegui a function that takes each block and returns false
 * to stop the transfer, and Esegui turns the end of the reply into one outcome. Annulla reaches a
 * running transfer through Corrente and a later one through Annullato.
 */
#include "archive/scaricatore.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

const QString TScaricatore::TestoInterrotto = QStringLiteral("Trasferimento interrotto");
const QString TScaricatore::TestoIrraggiungibile = QStringLiteral("Il Server non è raggiungibile.");

namespace {

// Qt's network manager also accepts other schemes, such as file:, so the scheme is checked here.
bool IndirizzoWeb(const QUrl& indirizzo) {
    const QString schema = indirizzo.scheme().toLower();
    return indirizzo.isValid() && !indirizzo.host().isEmpty() && (schema == u"http" || schema == u"https");
}

} // namespace

TScaricatore::TScaricatore(QObject* genitore) : QObject(genitore) {
    Rete.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

void TScaricatore::Annulla() {
    // Set before abort(), which emits finished() and so ends the wait in Esegui; Corrente is null
    // between transfers.
    Annullato = true;
    if (Corrente)
        Corrente->abort();
}

TEsito TScaricatore::Esegui(QNetworkReply* risposta, const std::function<bool(const QByteArray&)>& ricevi) {
    // Esegui owns the reply and releases it on every return path, through deleteLater so that it
    // is not destroyed while one of its own signals may still be running.
    const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> proprieta(
        risposta, [](QNetworkReply* r) { r->deleteLater(); });
    Corrente = risposta;
    QString erroreRicezione;
    QEventLoop ciclo;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(TempoMassimo);
    qint64 ricevuti = 0;
    // Every block of data restarts the time-out and reports the progress (Qt's own progress
    // signal is throttled and would let the time-out fire during a slow but live transfer).
    auto prendi = [&] {
        // An aborted reply is closed, so nothing is read from it.
        const QByteArray blocco = risposta->isOpen() ? risposta->readAll() : QByteArray();
        if (blocco.isEmpty())
            return;
        if (erroreRicezione.isEmpty() && !ricevi(blocco)) {
            erroreRicezione = QStringLiteral("Impossibile scrivere il file ricevuto.");
            risposta->abort();
            return;
        }
        ricevuti += blocco.size();
        timer.stop();
        const QVariant totale = risposta->header(QNetworkRequest::ContentLengthHeader);
        emit Avanzamento(ricevuti, totale.isValid() ? totale.toLongLong() : -1);
        // A slot connected to Avanzamento may have called Annulla, so the state is tested again
        // before the timer restarts.
        if (!Annullato && !risposta->isFinished())
            timer.start();
    };
    // `ciclo` is the context object of these connections: they end with it, so the lambdas cannot
    // run once the locals they capture are gone.
    connect(&timer, &QTimer::timeout, &ciclo, [&] {
        Scaduto = true;
        risposta->abort();
    });
    connect(risposta, &QNetworkReply::readyRead, &ciclo, prendi);
    // While a request body is being sent no answer data arrives, so upload progress must also hold
    // off the time-out.
    connect(risposta, &QNetworkReply::uploadProgress, &ciclo, [&](qint64, qint64) {
        if (!Annullato && !risposta->isFinished())
            timer.start();
    });
    connect(risposta, &QNetworkReply::finished, &ciclo, &QEventLoop::quit);
    if (Annullato)
        risposta->abort();
    // A reply aborted just above has already emitted finished(), and quit() has no effect on a
    // loop not yet started: exec() would miss the end of the reply.
    if (!risposta->isFinished()) {
        timer.start();
        ciclo.exec();
    }
    timer.stop();
    // Collects any bytes still unread when finished() ended the loop.
    prendi();
    Corrente = nullptr;

    // Cancelling, time-out and a refused block all abort the reply, which then carries an error of
    // its own. They are tested first so that their own message is the one returned.
    if (Annullato)
        return TEsito::Fallito(TestoInterrotto);
    if (Scaduto)
        return TEsito::Fallito(TestoIrraggiungibile);
    if (!erroreRicezione.isEmpty())
        return TEsito::Fallito(erroreRicezione);
    if (risposta->error() != QNetworkReply::NoError)
        return TEsito::Fallito(risposta->errorString());
    const int stato = risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Invia does not follow redirects, so a 302 answer to it ends here as a failure.
    if (stato >= 300)
        return TEsito::Fallito(QStringLiteral("Risposta inattesa del server (HTTP %1).").arg(stato));
    return TEsito::Riuscito();
}

TEsito TScaricatore::Invia(const QUrl& indirizzo, const QByteArray& azione, const QByteArray& corpo,
                           QByteArray& risposta) {
    risposta.clear();
    if (!IndirizzoWeb(indirizzo))
        return TEsito::Fallito(QStringLiteral("Indirizzo non valido: %1").arg(indirizzo.toDisplayString()));
    QNetworkRequest richiesta(indirizzo);
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    richiesta.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/xml; charset=utf-8"));
    richiesta.setRawHeader(QByteArrayLiteral("SOAPAction"), '"' + azione + '"');
    if (Annullato)
        return TEsito::Fallito(TestoInterrotto);
    // The size is tested before appending, so the answer never exceeds 4194304 bytes; a refused
    // block makes Esegui abort the request and fail.
    return Esegui(Rete.post(richiesta, corpo), [&risposta](const QByteArray& blocco) {
        // An answer of a few kilobytes is expected; a flood is not kept.
        if (risposta.size() + blocco.size() > 4 * 1024 * 1024)
            return false;
        risposta += blocco;
        return true;
    });
}

TEsito TScaricatore::ScaricaFile(const QUrl& indirizzo, const QString& nomeFile) {
    if (!IndirizzoWeb(indirizzo))
        return TEsito::Fallito(QStringLiteral("Indirizzo non valido: %1").arg(indirizzo.toDisplayString()));
    if (Annullato)
        return TEsito::Fallito(TestoInterrotto);
    QFile file(nomeFile);
    if (!file.open(QIODevice::WriteOnly))
        return TEsito::Fallito(QStringLiteral("Impossibile creare %1: %2").arg(nomeFile, file.errorString()));
    // "NOT FOUND" is looked for across block boundaries: the tail of the last block is kept.
    static const QByteArray NonTrovato = QByteArrayLiteral("NOT FOUND");
    QByteArray coda;
    bool nonTrovato = false;
    qint64 ricevuti = 0;
    TEsito esito = Esegui(Rete.get(QNetworkRequest(indirizzo)), [&](const QByteArray& blocco) {
        ricevuti += blocco.size();
        // The tail kept is at most 8 bytes, one less than the phrase: "not f" followed by "ound"
        // gives the window "NOT FOUND". Upper case makes the search ignore case.
        const QByteArray finestra = (coda + blocco).toUpper();
        nonTrovato = nonTrovato || finestra.contains(NonTrovato);
        coda = finestra.right(NonTrovato.size() - 1);
        return file.write(blocco) == blocco.size();
    });
    // QFile buffers its writes, so a full disk may show up only at the flush.
    if (esito && !file.flush())
        esito =
            TEsito::Fallito(QStringLiteral("Impossibile scrivere %1: %2").arg(nomeFile, file.errorString()));
    file.close();
    if (esito && ricevuti == 0)
        esito = TEsito::Fallito(QStringLiteral("Il file ricevuto è vuoto."));
    // The phrase anywhere in the body counts as a failure, even when the HTTP status reports
    // success.
    if (esito && nonTrovato)
        esito = TEsito::Fallito(QStringLiteral("Il server non ha trovato il file richiesto."));
    // Opening the file has already emptied any earlier one of that name, so a failed transfer
    // removes it rather than leave partial content.
    if (!esito)
        file.remove();
    return esito;
}
