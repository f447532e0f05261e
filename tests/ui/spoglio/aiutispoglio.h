#pragma once

#include <QDir>
#include <QWidget>

#include "model/sistema.h"
#include "ui/controlli/casselector.h"
#include "ui/controlli/editnum.h"

// A 10 x 10 system, rows and columns, integral: 20 columns, the numbers 1..20 placed by the
// repeatable filling.
inline TSistema SistemaDiProva() {
    TSistema s;
    TCombinazione numeri;
    for (int n = 1; n <= 20; ++n)
        numeri.Aggiungi(static_cast<std::uint8_t>(n));
    s.Cruciverba.InserisciNumeri(1, 1, numeri, TCombinazione(), false);
    s.Cruciverba.Esplora();
    s.NomeSistema = QStringLiteral("/tmp/Prova.TSY");
    return s;
}

inline void Scrivi(TCasSelector& caselle, const QList<int>& numeri) {
    for (int i = 1; i <= caselle.TotaleNumeri(); ++i)
        caselle.Casella(i)->setText(i <= numeri.size() ? QString::number(numeri[i - 1]) : QString());
}

// A picture of the window for looking at it, when WFL_CATTURE names a folder.
inline void Cattura(QWidget& w, const QString& nome) {
    const QString cartella = qEnvironmentVariable("WFL_CATTURE");
    if (!cartella.isEmpty())
        w.grab().save(QDir(cartella).filePath(nome + QStringLiteral(".png")));
}
