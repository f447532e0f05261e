#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "cartelle.h"
#include "traduttore.h"

struct TEsitoAvvio {
    bool Ok = true;
    QString Errore;
    QStringList CartelleCreate; // in the order they were made
};

// Owns the process-wide objects and builds them in start-up order; destroying it tears them down
// in the reverse order of their use. The desktop program, the command line and the tests each
// build one.
class TContestoProcesso {
public:
    TContestoProcesso() = default;
    ~TContestoProcesso();
    TContestoProcesso(const TContestoProcesso&) = delete;
    TContestoProcesso& operator=(const TContestoProcesso&) = delete;

    // Runs start-up up to the windows: program folder, folders, translator, reseller list,
    // print font, versions, data folders. Stops at the first folder that cannot be made.
    TEsitoAvvio Avvia(const QString& percorsoEseguibile);

    TTranslator* Traduttore() const { return TraduttorePtr.get(); }

private:
    std::unique_ptr<TTranslator> TraduttorePtr;
};
