/*
 * Sorts the command-line words into help, version, options meant for Qt, file names and errors,
 * and supplies the texts the program prints for them. File names are passed over here, not
 * collected; FileDaAprire makes absolute the ones its caller hands it.
 */
#include "app/opzioniavvio.h"

#include <QDir>

#include "base/valoriprocesso.h"

namespace {

// Options QApplication reads itself: those that take the next word as their value, and flags.
const QStringList OpzioniQtConValore = {QStringLiteral("platform"),
                                        QStringLiteral("platformpluginpath"),
                                        QStringLiteral("platformtheme"),
                                        QStringLiteral("plugin"),
                                        QStringLiteral("qwindowgeometry"),
                                        QStringLiteral("qwindowtitle"),
                                        QStringLiteral("qwindowicon"),
                                        QStringLiteral("display"),
                                        QStringLiteral("geometry"),
                                        QStringLiteral("style"),
                                        QStringLiteral("stylesheet"),
                                        QStringLiteral("session"),
                                        QStringLiteral("name"),
                                        QStringLiteral("title"),
                                        QStringLiteral("visual")};
const QStringList OpzioniQtSemplici = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                       QStringLiteral("nograb"), QStringLiteral("dograb"),
                                       QStringLiteral("sync")};

} // namespace

// The first decisive word wins: "--help --boh" asks for help, while "--boh --help" is an error
// about "--boh".
TOpzioniAvvio AnalizzaOpzioniAvvio(const QStringList& argomenti) {
    for (qsizetype i = 0; i < argomenti.size(); ++i) {
        const QString& parola = argomenti.at(i);
        if (parola == u"--")
            break; // the rest are file names, even when they start with '-'
        if (parola == u"--help" || parola == u"-h")
            return {TAzioneAvvio::Aiuto, {}};
        if (parola == u"--version" || parola == u"-v")
            return {TAzioneAvvio::Versione, {}};
        // A lone "-" is treated as a file name, like any word without a leading dash.
        if (!parola.startsWith(u'-') || parola == u"-")
            continue;
        // One or two dashes are equivalent, and a value may be joined with "=": "--style=fusion"
        // gives the name "style" with its value already present, while "-style fusion" gives the
        // same name and leaves the value in the next word.
        QString nome = parola.mid(parola.startsWith(u"--") ? 2 : 1);
        const qsizetype uguale = nome.indexOf(u'=');
        const bool valoreUnito = uguale >= 0;
        if (valoreUnito)
            nome.truncate(uguale);
        if (OpzioniQtConValore.contains(nome)) {
            if (!valoreUnito) {
                if (i + 1 >= argomenti.size())
                    return {TAzioneAvvio::Errore, parola};
                // The value is skipped without being examined, so one that starts with "-" is not
                // mistaken for an option.
                ++i;
            }
            continue;
        }
        // A flag with a joined value, such as "-sync=1", does not match here and is reported whole
        // as an error.
        if (OpzioniQtSemplici.contains(nome) && !valoreUnito)
            continue;
        return {TAzioneAvvio::Errore, parola};
    }
    return {};
}

// Every word is treated as a path, options included, so the caller must pass file names only. From
// "/dati/giochi", "../mio.TSY" becomes "/dati/mio.TSY"; an empty word stays empty, since resolving
// it would name the folder itself.
QStringList FileDaAprire(const QStringList& argomenti, const QString& cartellaAvvio) {
    QStringList file;
    for (const QString& a : argomenti)
        file << (a.isEmpty() ? a : QDir::cleanPath(QDir(cartellaAvvio).absoluteFilePath(a)));
    return file;
}

QString UsoProgramma() {
    return QStringLiteral("Uso: tessara [opzioni] [SISTEMA.TSY]\n"
                          "\n"
                          "Tessara WinForLife: sistemi a cruciverba per il WinForLife.\n"
                          "\n"
                          "  SISTEMA.TSY      apre il sistema all'avvio\n"
                          "  -h, --help       questo aiuto\n"
                          "  -v, --version    versione del programma\n"
                          "\n"
                          "Sono accettate anche le opzioni di Qt (-platform, -style, -geometry, ...).\n");
}

QString RigaVersione() {
    return QStringLiteral("tessara ") + VersioneProgramma();
}
