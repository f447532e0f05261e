#pragma once

#include <QString>

// The installation data folder of an executable at `percorsoEseguibile`: the installed data
// folder (bin/../share/tessara-winforlife) when it exists, otherwise the executable's folder;
// empty for an empty path. The current directory is left alone.
QString CartellaDatiInstallati(const QString& percorsoEseguibile);
