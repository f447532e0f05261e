#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "cli/argomenti.h"

// One command of tessara-cli: its name, its line in the general usage, its usage text, the options
// it declares and the handler that runs once they are parsed. A family (archivio, matrici) holds
// sub-commands instead of a handler; their usage errors repeat the family's usage text.
struct TComando {
    QString Nome{};
    QString Sinossi{};     // the general usage's synopsis, "costo SISTEMA.TSY [--matrici DIR] ..."
    QString Descrizione{}; // what the general usage says it does
    QString Uso{};         // "Uso: tessara-cli ...", repeated by usage errors and shown by --help
    QList<TOpzione> Opzioni{};
    std::function<int(const TArgomenti&)> Gestore{};
    bool Json = true;    // "--json" is known
    bool Pagine = false; // lays out printed pages, so text needs the fonts
    std::vector<TComando> Sottocomandi{};
    QString SenzaSottocomando{};  // a family's usage error when no sub-command follows
    QString SottocomandoIgnoto{}; // a family's usage error before an unknown sub-command's name

    // Runs the command on the words after its name and returns the exit code: "--help" or "-h"
    // among them shows the help, else the declared options are parsed and the handler runs.
    int Esegui(const QStringList& parole) const;
    // The usage text and a line for each option that has a description.
    QString Aiuto() const;

private:
    int EseguiGestore(const QStringList& parole, const QString& usoErrori) const;
};
