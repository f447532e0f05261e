#include <QGuiApplication>
#include <QTextStream>

#include "immagini.h"

// genera_immagini <folder>: writes the splash picture and the background tiles into the folder
// (the project keeps them in data/Immagini).
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList argomenti = QGuiApplication::arguments();
    if (argomenti.size() != 2) {
        err << "uso: genera_immagini <cartella>\n";
        return 2;
    }
    QString errore;
    if (!GeneraImmagini(argomenti.at(1), errore)) {
        err << errore << '\n';
        return 1;
    }
    return 0;
}
