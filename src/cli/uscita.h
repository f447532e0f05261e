#pragma once

#include <QJsonObject>
#include <QString>

// Exit codes of the command line.
enum TCodiceUscita : int { UscitaOk = 0, UscitaErrore = 1, UscitaUso = 2 };

void StampaJson(const QJsonObject& oggetto);
void StampaTesto(const QString& testo);
// The program's message on standard error; returns UscitaErrore.
int Errore(const QString& messaggio);
// A usage error with the command's usage line; returns UscitaUso.
int ErroreUso(const QString& messaggio, const QString& uso);
