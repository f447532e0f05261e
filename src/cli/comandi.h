#pragma once

#include <QStringList>

// Each command takes the words after its name and returns the exit code.
int ComandoIntegrali(const QStringList& parole);
int ComandoNumeri(const QStringList& parole);
