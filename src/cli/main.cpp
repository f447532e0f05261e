#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "valoriprocesso.h"

namespace {

const char* const Uso =
    "Uso: tessara-cli COMANDO [opzioni]\n"
    "\n"
    "Comandi:\n"
    "  --help        mostra questo aiuto\n"
    "  --version     mostra la versione del programma\n";

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList argomenti = QCoreApplication::arguments().mid(1);
    if (argomenti.size() == 1 && argomenti.first() == u"--help") {
        std::fputs(Uso, stdout);
        return 0;
    }
    if (argomenti.size() == 1 && argomenti.first() == u"--version") {
        std::printf("tessara-cli %s\n", qPrintable(VersioneProgramma()));
        return 0;
    }
    std::fputs(Uso, stderr);
    return 2;
}
