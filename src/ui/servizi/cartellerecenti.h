#pragma once

#include <QHash>
#include <QString>

#include <functional>

// The folder each file chooser was last used in, for the run of the program. A chooser that
// proposes a bare file name ("Schedine.pdf") opens in the folder the user chose last time with
// the same chooser, and the first time in the program's documents folder: never in the program's
// own folder, which is not writable once installed. A proposal with a folder is left alone.
class TCartelleRecenti {
public:
    // `iniziale` gives the folder of a chooser's first use.
    explicit TCartelleRecenti(std::function<QString()> iniziale) : Iniziale(std::move(iniziale)) {}

    QString Proponi(const QString& chiave, const QString& nomeProposto) const;
    void Ricorda(const QString& chiave, const QString& fileScelto);

private:
    std::function<QString()> Iniziale;
    QHash<QString, QString> Ultime;
};
