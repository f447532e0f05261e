#include "generatoreschemi.h"

#include <QDir>

#include <algorithm>
#include <functional>

namespace {

// A schema of the given size whose black cells are those for which `nera`(x, y) holds.
TSchemaSpedito Schema(const QString& nome, int larghezza, int altezza,
                      const std::function<bool(int, int)>& nera, int sfasamentoOrizzontale = 0) {
    TSchemaSpedito s{nome, TCruciverba()};
    TCruciverba& c = s.Schema;
    c.SetLarghezza(larghezza);
    c.SetAltezza(altezza);
    for (int x = 1; x <= larghezza; ++x)
        for (int y = 1; y <= altezza; ++y)
            c.Caselle(x, y).Tipo = nera(x, y) ? TCasella::Nera : 0;
    c.ProprietaSchema.SfasamentoOrizzontale = sfasamentoOrizzontale;
    c.Esplora();
    return s;
}

} // namespace

QList<TSchemaSpedito> SchemiSpediti() {
    QList<TSchemaSpedito> schemi;
    // A 12 x 12 square with a 2 x 2 block in the middle: ten rows and ten columns of 12.
    schemi << Schema(QStringLiteral("Schema01.Tsk"), 12, 12,
                     [](int x, int y) { return (x == 6 || x == 7) && (y == 6 || y == 7); });
    // 14 x 14 with its corners cut: the outer rows and columns have 10 cells.
    schemi << Schema(QStringLiteral("Angoli Tagliati.Tsk"), 14, 14,
                     [](int x, int y) { return (x <= 2 || x >= 13) && (y <= 2 || y >= 13); });
    // 16 x 12 with a bar in the middle column: the bar's rows are not played, its columns are.
    schemi << Schema(QStringLiteral("Barra Centrale.Tsk"), 16, 12,
                     [](int x, int y) { return x == 8 && y >= 5 && y <= 8; });
    // 13 x 13 with its four corners stepped off.
    schemi << Schema(QStringLiteral("Diamante.Tsk"), 13, 13, [](int x, int y) {
        const int dx = std::min(x, 14 - x), dy = std::min(y, 14 - y);
        return dx + dy <= 3;
    });
    // A full 11 x 11 square drawn with every row shifted by half a cell.
    schemi << Schema(
        QStringLiteral("Sfalsato.Tsk"), 11, 11, [](int, int) { return false; }, 1);
    return schemi;
}

bool GeneraSchemi(const QString& cartella, QString& errore) {
    if (!QDir().mkpath(cartella)) {
        errore = QStringLiteral("Impossibile creare la cartella ") + cartella;
        return false;
    }
    for (const TSchemaSpedito& s : SchemiSpediti()) {
        if (s.Schema.CaselleNonValide != 0 || s.Schema.Combinazioni.isEmpty()) {
            errore = s.NomeFile + QStringLiteral(": caselle non valide");
            return false;
        }
        const TEsito esito = s.Schema.SalvaSchema(QDir(cartella).filePath(s.NomeFile));
        if (!esito.Ok) {
            errore = s.NomeFile + QStringLiteral(": ") + esito.Errore;
            return false;
        }
    }
    return true;
}
