#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "checking/punteggio.h"
#include "model/combinazione.h"

// One stored system checked against a winning combination.
struct TRigaSpoglioMultiplo {
    QString Nome;         // the file name as listed, cut to 30 characters
    TConteggi Conteggi{}; // columns per score 0..10
    bool Ok = true;
    QString Errore; // why the system could not be checked, in the program's words
};

// Checks stored systems against one combination: each file is loaded into a system of its own,
// its entries built and scored. A file that cannot be loaded or developed (a reduction matrix
// missing) is reported by name with the program's message and not counted; the others still are. At most
// MassimoSistemi take part.
class TSpoglioMultiplo {
public:
    static constexpr int MassimoSistemi = 201;
    static constexpr int LunghezzaNome = 30;

    // `file` are full paths; `cartellaMatrici` empty means the user's matrix folder.
    std::vector<TRigaSpoglioMultiplo> Spoglio(const QStringList& file, const TCombinazione& vincente,
                                              const QString& cartellaMatrici = QString()) const;
};
