#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A small HTTP server on 127.0.0.1 for the download tests: it answers each path as scripted and
// records the requests. It lives on the test's stack and closes with it; nothing leaves the machine.
class TServerProva : public QTcpServer {
public:
    enum class TModo {
        Intero,   // the whole body
        Troncato, // announces the body, sends half of it and closes
        Muto,     // reads the request and never answers
        Lento,    // sends the headers and the first bytes, then waits
    };
    struct TRisposta {
        QByteArray Corpo;
        TModo Modo = TModo::Intero;
        int Stato = 200;
    };
    struct TRichiesta {
        QByteArray Metodo;
        QByteArray Percorso;
        QByteArray Intestazioni;
        QByteArray Corpo;
    };

    TServerProva() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { Leggi(s); });
            }
        });
    }

    QUrl Indirizzo(const QString& percorso) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(percorso));
    }

    QMap<QByteArray, TRisposta> Risposte; // by path
    QList<TRichiesta> Richieste;

private:
    void Leggi(QTcpSocket* s) {
        QByteArray& buffer = Buffer[s];
        buffer += s->readAll();
        const qsizetype fine = buffer.indexOf("\r\n\r\n");
        if (fine < 0)
            return;
        TRichiesta r;
        r.Intestazioni = buffer.left(fine);
        const QList<QByteArray> prima = r.Intestazioni.split('\n').first().trimmed().split(' ');
        r.Metodo = prima.value(0);
        r.Percorso = prima.value(1);
        qsizetype lunghezza = 0;
        for (const QByteArray& riga : r.Intestazioni.split('\n'))
            if (riga.toLower().startsWith("content-length:"))
                lunghezza = riga.mid(15).trimmed().toLongLong();
        if (buffer.size() < fine + 4 + lunghezza)
            return;
        r.Corpo = buffer.mid(fine + 4, lunghezza);
        buffer.clear();
        Richieste << r;
        const TRisposta risposta =
            Risposte.value(r.Percorso, TRisposta{"nessuna risposta", TModo::Intero, 404});
        if (risposta.Modo == TModo::Muto)
            return;
        const QByteArray testa = "HTTP/1.1 " + QByteArray::number(risposta.Stato) +
                                 " X\r\nContent-Length: " + QByteArray::number(risposta.Corpo.size()) +
                                 "\r\nConnection: close\r\n\r\n";
        switch (risposta.Modo) {
        case TModo::Intero:
            s->write(testa + risposta.Corpo);
            s->disconnectFromHost();
            break;
        case TModo::Troncato:
            s->write(testa + risposta.Corpo.left(risposta.Corpo.size() / 2));
            s->disconnectFromHost();
            break;
        case TModo::Lento:
            s->write(testa + risposta.Corpo.left(10));
            break;
        case TModo::Muto:
            break;
        }
    }

    QMap<QTcpSocket*, QByteArray> Buffer;
};

// The service's answer to an operation: its result and in-out parameters.
inline QByteArray RispostaSoap(const QByteArray& operazione, const QByteArray& risultato,
                               const QByteArray& parametri = {}) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
           "<soap:Body><" +
           operazione + "Response xmlns=\"http://tempuri.org/\"><" + operazione + "Result>" + risultato +
           "</" + operazione + "Result>" + parametri + "</" + operazione +
           "Response></soap:Body></soap:Envelope>";
}
