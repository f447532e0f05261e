#pragma once

#include <QDir>
#include <QTemporaryDir>

#include "archive/aggiornamentoarchivi.h"
#include "archive/scaricatore.h"
#include "serverprova.h"

// A local service for the download tests: its server, the downloader, a folder and an account.
inline const QString Ns = QStringLiteral("http://tempuri.org/");

struct TBanco {
    TServerProva Server;
    TScaricatore Scaricatore;
    QTemporaryDir Dir;
    TAccountServizio Account;

    TBanco() {
        Account.Indirizzo = Server.Indirizzo(QStringLiteral("/UsersServices/UsersServices.asmx")).toString();
        Account.SpazioNomi = Ns;
        Account.CodiceUtente = QStringLiteral("C123");
        Account.Password = QStringLiteral("p<&>w");
        Scaricatore.ImpostaTempoMassimo(3000);
    }
    // The service grants the archive and points at the server's folder "/archivi".
    void Concede(const QByteArray& installatore = {}) {
        Server.Risposte.insert(
            "/UsersServices/UsersServices.asmx",
            {RispostaSoap("RichiestaArchivi2", "",
                          "<urlArchivi>" + Server.Indirizzo(QStringLiteral("/archivi/")).toEncoded() +
                              "</urlArchivi><updateUrlFileName>" + installatore +
                              "</updateUrlFileName><dataScadenza>31/12/2027</dataScadenza><intestazione/>")});
    }
    QString File() const { return Dir.filePath(QStringLiteral("EstrazioniWinForLifeC.dat")); }
    QStringList Elenco() const { return QDir(Dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }
};
