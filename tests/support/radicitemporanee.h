#pragma once

#include <QTemporaryDir>

#include "base/cartelle.h"

// Points the three data roots and the program folder at a fresh temporary folder for the lifetime
// of the object, so no test touches the real home folder.
class TRadiciTemporanee {
public:
    TRadiciTemporanee() {
        ImpostaRadici({Dir.filePath(QStringLiteral("local")), Dir.filePath(QStringLiteral("roaming")),
                       Dir.filePath(QStringLiteral("documenti"))});
        ImpostaCartellaProgramma(Dir.filePath(QStringLiteral("programma")));
    }
    ~TRadiciTemporanee() { ImpostaRadici(RadiciStandard()); }
    QString Percorso(const QString& relativo) const { return Dir.filePath(relativo); }

    QTemporaryDir Dir;
};
