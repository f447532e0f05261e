/*
 * Proposes a path for a file chooser from the folder remembered under its key, or from the initial
 * folder.
 */
#include "ui/servizi/cartellerecenti.h"

#include <QDir>
#include <QFileInfo>

QString TCartelleRecenti::Proponi(const QString& chiave, const QString& nomeProposto) const {
    if (!nomeProposto.isEmpty() && (QDir::isAbsolutePath(nomeProposto) || nomeProposto.contains(u'/')))
        return nomeProposto;
    QString cartella = Ultime.value(chiave);
    // A remembered folder may have been deleted or unplugged since; the initial one then takes its
    // place.
    if (cartella.isEmpty() || !QFileInfo(cartella).isDir())
        cartella = Iniziale ? Iniziale() : QString();
    if (cartella.isEmpty())
        return nomeProposto;
    return nomeProposto.isEmpty() ? cartella : QDir(cartella).filePath(nomeProposto);
}

void TCartelleRecenti::Ricorda(const QString& chiave, const QString& fileScelto) {
    if (!fileScelto.isEmpty())
        Ultime.insert(chiave, QFileInfo(fileScelto).absolutePath());
}
