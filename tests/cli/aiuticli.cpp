/*
 * Runs the command-line program as a child process and builds the small system files its tests
 * feed it. Esegui gathers the exit code and both output streams into a TRisultato, whose JSON is
 * parsed only on request. The fillers change a TSistema in memory, and it must then be saved for
 * the child to read it.
 */
#include "aiuticli.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QProcess>
#include <QTimer>

#include "model/sistema.h"

QJsonObject TRisultato::Json() const {
    return QJsonDocument::fromJson(Uscita).object();
}

QString ProgrammaCli() {
    return QStringLiteral(WFL_CLI);
}

TRisultato Esegui(const QStringList& argomenti, const QProcessEnvironment& ambiente,
                  const QByteArray& ingresso) {
    QProcess p;
    p.setProcessEnvironment(ambiente);
    QEventLoop ciclo;
    QObject::connect(&p, &QProcess::finished, &ciclo, &QEventLoop::quit);
    // After 120 seconds the loop ends even if the child is still running; it is then killed below.
    QTimer::singleShot(120000, &ciclo, &QEventLoop::quit);
    p.start(ProgrammaCli(), argomenti);
    if (!p.waitForStarted())
        return {};
    p.write(ingresso);
    p.closeWriteChannel();
    // A running loop, unlike waitForFinished, lets a server in this process answer the child.
    ciclo.exec();
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

namespace {
void Inserisci(TSistema& sistema, int quanti) {
    TCombinazione numeri;
    for (int n = 1; n <= quanti; ++n)
        numeri.Aggiungi(static_cast<std::uint8_t>(n));
    sistema.Cruciverba.InserisciNumeri(1, 1, numeri, TCombinazione(), false);
}
} // namespace

void RiempiVenti(TSistema& sistema) {
    Inserisci(sistema, 20);
}

void UnaRiga(TSistema& sistema, int quanti) {
    sistema.Cruciverba.UtilizzoCombinazioni = TCruciverba::UsaRighe;
    sistema.Cruciverba.SetLarghezza(quanti);
    sistema.Cruciverba.SetAltezza(1);
    Inserisci(sistema, quanti);
}

QString SalvaSistema(TSistema& sistema, const QTemporaryDir& dir, const QString& nome) {
    const QString percorso = dir.filePath(nome);
    sistema.Salva(percorso);
    return percorso;
}

QString SistemaVenti(const QTemporaryDir& dir, const QString& nome) {
    TSistema s;
    RiempiVenti(s);
    return SalvaSistema(s, dir, nome);
}
