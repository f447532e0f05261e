#include "spogliomultiplo.h"

#include <QFileInfo>

#include "sistema.h"
#include "spoglio.h"

std::vector<TRigaSpoglioMultiplo> TSpoglioMultiplo::Spoglio(const QStringList& file, const TCombinazione& vincente,
                                                            const QString& cartellaMatrici) const {
    std::vector<TRigaSpoglioMultiplo> righe;
    T_GestoreListaColonne colonne;
    for (const QString& nome : file.mid(0, MassimoSistemi)) {
        TRigaSpoglioMultiplo riga;
        riga.Nome = QFileInfo(nome).fileName().left(LunghezzaNome);
        TSistema sistema;
        const TEsito caricato = sistema.Carica(nome);
        if (!caricato) {
            riga.Ok = false;
            riga.Errore = QStringLiteral("Impossibile Caricare il Cruciverba");
        } else if (!sistema.ImpostaColonne(colonne, true, cartellaMatrici)) {
            riga.Ok = false;
            riga.Errore = QStringLiteral("Impossibile sviluppare le colonne del sistema");
        } else {
            riga.Conteggi = ContaSpoglio(colonne, vincente);
        }
        righe.push_back(riga);
    }
    return righe;
}
