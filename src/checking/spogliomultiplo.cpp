/*
 * Loads each listed system, develops its columns and counts their scores against one combination,
 * giving one row per file in list order. A failure in loading or developing ends up in that file's
 * row and the loop goes on.
 */
#include "checking/spogliomultiplo.h"

#include <QFileInfo>

#include "checking/spoglio.h"
#include "model/sistema.h"

std::vector<TRigaSpoglioMultiplo> TSpoglioMultiplo::Spoglio(const QStringList& file,
                                                            const TCombinazione& vincente,
                                                            const QString& cartellaMatrici) const {
    std::vector<TRigaSpoglioMultiplo> righe;
    T_GestoreListaColonne colonne;
    // mid drops the files beyond the first MassimoSistemi; those get no row at all.
    for (const QString& nome : file.mid(0, MassimoSistemi)) {
        TRigaSpoglioMultiplo riga;
        riga.Nome = QFileInfo(nome).fileName().left(LunghezzaNome);
        TSistema sistema;
        const TEsito caricato = sistema.Carica(nome);
        if (!caricato) {
            riga.Ok = false;
            riga.Errore = QStringLiteral("Impossibile Caricare il Cruciverba: ") + caricato.Errore;
        } else if (const TEsito sviluppo = sistema.SviluppaColonne(colonne, cartellaMatrici); !sviluppo) {
            // A missing matrix is told with the message the program gives for it.
            riga.Ok = false;
            riga.Errore = sviluppo.Errore;
        } else {
            // The column list is shared by all the files, so it is scored only after this file's
            // own development succeeded.
            riga.Conteggi = ContaSpoglio(colonne, vincente);
        }
        righe.push_back(riga);
    }
    return righe;
}
