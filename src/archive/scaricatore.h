#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

#include "base/esito.h"

class QNetworkReply;

// The HTTP side of the archive download and of the program update. Each transfer runs to its end
// in a local event loop, so callers read it as a plain call while the windows stay responsive:
// "Annulla" acts through Annulla(), and a transfer that receives nothing for the time-out is
// dropped.
class TScaricatore : public QObject {
    Q_OBJECT
public:
    static constexpr int TempoMassimoPredefinito = 30000; // milliseconds without data

    explicit TScaricatore(QObject* genitore = nullptr);

    void ImpostaProxy(const QNetworkProxy& proxy) { Rete.setProxy(proxy); }
    void ImpostaTempoMassimo(int millisecondi) { TempoMassimo = millisecondi; }

    // POSTs a SOAP request and gives back the answer's body. Redirects are not followed: the body
    // carries the account's password and goes to the configured address only.
    TEsito Invia(const QUrl& indirizzo, const QByteArray& azione, const QByteArray& corpo,
                 QByteArray& risposta);

    // Fetches the address into a new file of that name. It succeeds when the body is not empty and,
    // in capitals, holds no "NOT FOUND" (the server's way of saying that a file is missing); on any
    // failure the file is removed. Only http and https addresses are fetched.
    TEsito ScaricaFile(const QUrl& indirizzo, const QString& nomeFile);

    // Drops the transfer in progress and refuses the next ones until Riprendi().
    void Annulla();
    void Riprendi() {
        Annullato = false;
        Scaduto = false;
    }
    bool Interrotto() const { return Annullato; }
    bool TempoScaduto() const { return Scaduto; }

    static const QString TestoInterrotto;      // "Trasferimento interrotto"
    static const QString TestoIrraggiungibile; // "Il Server non è raggiungibile."

signals:
    // Bytes of the body received so far, and the announced size (-1 when the server gives none).
    void Avanzamento(qint64 ricevuti, qint64 totale);

private:
    // Runs a reply to its end; `ricevi` takes each block of the body and may refuse it.
    TEsito Esegui(QNetworkReply* risposta, const std::function<bool(const QByteArray&)>& ricevi);

    QNetworkAccessManager Rete;
    QNetworkReply* Corrente = nullptr;
    int TempoMassimo = TempoMassimoPredefinito;
    bool Annullato = false;
    bool Scaduto = false;
};
