#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "base/esito.h"

class TScaricatore;

// The account record sent with RichiestaArchivi2.
struct TParametriSoftware {
    QString CodiceUtente;
    QString Password;
    QString NomeProgramma = QStringLiteral("TessaraWinForLife");
    QString Intestazione;
    int CodServizio = 15;
    int VersioneProgramma = 1;
};

// What the service answers. `ErrorMsg` empty means the request was granted; otherwise it is the
// service's own text for the user.
struct TRispostaServizio {
    QString ErrorMsg;
    QString UrlArchivi;
    QString UpdateUrlFileName;
    QString DataScadenza;
};

// The maker's SOAP service UsersServices (document style, UTF-8): the SOAP action of a call is the
// namespace followed by the operation's name, and its result comes in the element named after the
// operation followed by "Result".
class TServizioUtenti {
public:
    TServizioUtenti(TScaricatore& scaricatore, const QUrl& indirizzo, const QString& spazioNomi);

    // A call that fails (no connection, a SOAP fault, a malformed answer) fails with the reason;
    // a call that reaches the service succeeds and leaves its text in `risposta.ErrorMsg`.
    TEsito RichiestaArchivi2(const TParametriSoftware& parametri, TRispostaServizio& risposta);
    TEsito UrlUpdateFile(const QString& nomeProgramma, int versione, TRispostaServizio& risposta);

    static QByteArray BustaRichiestaArchivi2(const QString& spazioNomi, const TParametriSoftware& parametri);
    static QByteArray BustaUrlUpdateFile(const QString& spazioNomi, const QString& nomeProgramma,
                                         int versione);
    // The texts of the answer element's children by name; the operation's result under the key "Result".
    static TEsito LeggiRisposta(const QByteArray& xml, const QString& operazione,
                                QMap<QString, QString>& valori);

private:
    TEsito Chiama(const QString& operazione, const QByteArray& busta, QMap<QString, QString>& valori);

    TScaricatore& Scaricatore;
    QUrl Indirizzo;
    QString SpazioNomi;
};
