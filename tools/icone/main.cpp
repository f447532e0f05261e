#include <QGuiApplication>
#include <QTextStream>

#include "icone.h"

// genera_icone <folder> <name>: writes the program's icon at every size of the icon theme into
// <folder> (hicolor layout) as <name>.png and <name>.svg.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList argomenti = QGuiApplication::arguments();
    if (argomenti.size() != 3) {
        err << "uso: genera_icone <cartella> <nome>\n";
        return 2;
    }
    QString errore;
    if (!GeneraIcone(argomenti.at(1), argomenti.at(2), errore)) {
        err << errore << '\n';
        return 1;
    }
    return 0;
}
