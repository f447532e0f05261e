#pragma once

#include <QString>

#include <vector>

#include "cli/comando.h"

// The commands of tessara-cli, in the order the general usage lists them.
const std::vector<TComando>& TabellaComandi();

// The command named `nome`, or nullptr.
const TComando* TrovaComando(const QString& nome);

// "Uso: tessara-cli COMANDO [opzioni] [--json]", each command's synopsis and description, --help,
// --version, and the line on JSON and exit codes.
QString UsoGenerale();
