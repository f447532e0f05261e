#include <QCoreApplication>
#include <QTextStream>

#include "generatoreschemi.h"

// genera_schemi <folder>: writes the shipped schemas into the folder (the project keeps them in
// data/Schemi).
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList argomenti = QCoreApplication::arguments();
    if (argomenti.size() != 2) {
        err << "uso: genera_schemi <cartella>\n";
        return 2;
    }
    QString errore;
    if (!GeneraSchemi(argomenti.at(1), errore)) {
        err << errore << '\n';
        return 1;
    }
    return 0;
}
