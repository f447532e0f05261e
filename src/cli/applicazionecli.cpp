#include "cli/applicazionecli.h"

#include <QGuiApplication>

#include <cstring>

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
    if (argc > 1 && (std::strcmp(argv[1], "stampa") == 0 || std::strcmp(argv[1], "prospetto") == 0 ||
                     std::strcmp(argv[1], "genera") == 0)) {
        // Nothing is ever shown: no display is needed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        Precedente = qInstallMessageHandler(FiltraMessaggi);
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}
