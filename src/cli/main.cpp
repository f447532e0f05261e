/*
 * Runs one command per process: it sets up the application and the program's matrix folder,
 * answers help and version requests itself, and hands the remaining arguments to the table entry
 * named by the first one. What the entry returns becomes the exit code.
 */
#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

#include <cstdio>

#include "base/traduzioniqt.h"
#include "base/valoriprocesso.h"
#include "cli/applicazionecli.h"
#include "cli/fonti.h"
#include "cli/tabellacomandi.h"
#include "cli/uscita.h"
#include "model/matriciiniziali.h"

int main(int argc, char* argv[]) {
    // Held until main ends, because applicationFilePath() and arguments() need a live application
    // object.
    const auto app = ApplicazioneCli(argc, argv);
    QTranslator traduzioniQt;
    InstallaTraduzioniQt(traduzioniQt);
    // Matrices missing from the user's folder come from the installation, as for the desktop program.
    ImpostaCartellaMatriciProgramma(MatriciInstallate(QCoreApplication::applicationFilePath()));
    const QStringList argomenti = QCoreApplication::arguments().mid(1);
    const QByteArray uso = UsoGenerale().toUtf8();
    // A bare call counts as misuse: the text that --help sends to standard output goes to standard
    // error here.
    if (argomenti.isEmpty()) {
        std::fputs(uso.constData(), stderr);
        return UscitaUso;
    }
    const QString nome = argomenti.first();
    if (nome == u"--help" || nome == u"-h") {
        std::fputs(uso.constData(), stdout);
        return UscitaOk;
    }
    if (nome == u"--version") {
        std::printf("tessara-cli %s\n", qPrintable(VersioneProgramma()));
        return UscitaOk;
    }
    const TComando* comando = TrovaComando(nome);
    if (comando == nullptr) {
        std::fprintf(stderr, "Comando sconosciuto: %s\n", qPrintable(nome));
        std::fputs(uso.constData(), stderr);
        return UscitaUso;
    }
    return comando->Esegui(argomenti.mid(1));
}
