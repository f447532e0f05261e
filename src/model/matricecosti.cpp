/*
 * Fills the cost tables from the sizes of the matrix files, at ten bytes a column, without reading
 * their content.
 */
#include "model/matricecosti.h"

#include <QFileInfo>

#include "base/cartelle.h"
#include "model/gestorelistacolonne.h"
#include "model/matriciiniziali.h"

void TMatriceCostiRO::Imposta(const QString& cartella) {
    RidottiV = {};
    OrtogonaliV = {};
    for (int n = LunghezzaMin; n <= LunghezzaMax; ++n)
        for (int g = 7; g <= 9; ++g)
            for (bool ridotto : {true, false})
                for (int f = 0; f <= FisseMax; ++f) {
                    const QString nome = T_GestoreListaColonne::NomeMatrice(n, f, g, ridotto ? 10 : g);
                    const QFileInfo info(FileMatrice(cartella, nome));
                    // The integer division drops an incomplete last record: 257 bytes count as 25
                    // columns.
                    const double valore =
                        info.isFile() ? static_cast<double>(info.size() / 10) : (n == 10 ? 1.0 : 0.0);
                    Cella(ridotto ? RidottiV : OrtogonaliV, g, n, f) = valore;
                }
}
