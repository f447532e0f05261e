#pragma once

#include <QStringList>

// "tessara-cli matrici ...": verify, generate, import and report reduction matrices.
// `argomenti` are the words after "matrici". Returns 0 on success, 1 on failure (the message on
// standard error), 2 on a usage error.
int ComandoMatrici(const QStringList& argomenti);
