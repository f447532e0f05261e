/*
 * Loads Qt's Italian texts and installs them, which needs an existing QCoreApplication.
 */
#include "base/traduzioniqt.h"

#include <QCoreApplication>
#include <QLibraryInfo>

bool InstallaTraduzioniQt(QTranslator& traduttore) {
    if (!traduttore.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traduttore);
}
