#include "cli/applicazionecli.h"

#include <QGuiApplication>

#include "cli/tabellacomandi.h"

namespace {
QtMessageHandler Precedente = nullptr;

// Standard error carries the program's messages: the note about a missing runtime folder, which
// a GUI application writes when it runs without a session, is left out.
void FiltraMessaggi(QtMsgType tipo, const QMessageLogContext& contesto, const QString& testo) {
    if (testo.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (Precedente != nullptr)
        Precedente(tipo, contesto, testo);
}
} // namespace

std::unique_ptr<QCoreApplication> ApplicazioneCli(int& argc, char* argv[]) {
    const TComando* comando = argc > 1 ? TrovaComando(QString::fromLocal8Bit(argv[1])) : nullptr;
    if (comando != nullptr && comando->Pagine) {
        // Nothing is ever shown: no display is needed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        Precedente = qInstallMessageHandler(FiltraMessaggi);
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}
