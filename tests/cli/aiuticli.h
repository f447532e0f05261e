#pragma once

// What the command-line tests share: running tessara-cli and writing a small system file.

#include <QByteArray>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TSistema;

struct TRisultato {
    int Codice = -1;
    QByteArray Uscita;
    QByteArray Errori;

    QJsonObject Json() const;
};

// The tessara-cli under test.
QString ProgrammaCli();

// Runs tessara-cli with `ingresso` on its standard input. This process's event loop turns
// meanwhile, so a test server here can answer it.
TRisultato Esegui(const QStringList& argomenti,
                  const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment(),
                  const QByteArray& ingresso = {});

// The numbers 1..20 placed by the repeatable filling; on a new system's 10 x 10 grid, 20 columns.
void RiempiVenti(TSistema& sistema);
// One row of the numbers 1..`quanti`, played by rows only.
void UnaRiga(TSistema& sistema, int quanti);
// Saves the system as `nome` in `dir` and returns its path.
QString SalvaSistema(TSistema& sistema, const QTemporaryDir& dir, const QString& nome);
// The 10 x 10 system, as it is, saved as `nome` in `dir`.
QString SistemaVenti(const QTemporaryDir& dir, const QString& nome);
