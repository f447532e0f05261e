/*
 * Computes by binomial coefficients how many six-number columns of an integral system make each
 * score.
 */
#include "checking/tabellaintegrali.h"

#include "model/combinazione.h"

TRigaIntegrali RigaIntegrali(int l) {
    const auto C = NumeroCombinazioni;
    TRigaIntegrali riga;
    riga.Lunghezza = l;
    // With d numbers drawn, k points come from C(d,k) * C(l-d,6-k) columns: for l = 8 and 4 drawn,
    // 4 * 4 = 16 make three.
    riga.Valori = {C(l - 3, 3),           C(4, 3) * C(l - 4, 3),
                   C(l - 4, 2),           C(5, 3) * C(l - 5, 3),
                   C(5, 4) * C(l - 5, 2), C(l - 5, 1),
                   C(6, 3) * C(l - 6, 3), C(6, 4) * C(l - 6, 2),
                   C(6, 5) * C(l - 6, 1), 1};
    return riga;
}

std::vector<TRigaIntegrali> TabellaIntegrali() {
    std::vector<TRigaIntegrali> righe;
    for (int l = 6; l <= 21; ++l)
        righe.push_back(RigaIntegrali(l));
    return righe;
}
