#include "stampantisistema.h"

#include <QPrinterInfo>

QStringList TStampantiQt::Elenco() const {
    return QPrinterInfo::availablePrinterNames();
}

QString TStampantiQt::Selezionata() const {
    if (!SceltaFatta) {
        const QStringList elenco = Elenco();
        Scelta = QPrinterInfo::defaultPrinterName();
        if (!elenco.contains(Scelta))
            Scelta = elenco.isEmpty() ? QString() : elenco.first();
        SceltaFatta = true;
    }
    return Scelta;
}

bool TStampantiQt::Seleziona(const QString& nome) {
    if (!Elenco().contains(nome))
        return false;
    Scelta = nome;
    SceltaFatta = true;
    return true;
}

bool TStampantiElenco::Seleziona(const QString& nome) {
    if (!Nomi.contains(nome))
        return false;
    Scelta = nome;
    return true;
}

TStampantiQt& StampantiSistema() {
    static TStampantiQt stampanti;
    return stampanti;
}
