#include "sistemacli.h"

#include "cartelle.h"
#include "letturanumeri.h"
#include "uscita.h"

bool TSistemaCli::Carica(const QString& nome, const TArgomenti& a) {
    CartellaMatrici = a.Ha(QStringLiteral("--matrici")) ? a.Valore(QStringLiteral("--matrici")) : ::CartellaMatrici();
    const TEsito esito = Sistema.Carica(nome);
    if (!esito) {
        Errore(QStringLiteral("Impossibile Caricare il Cruciverba: ") + esito.Errore);
        return false;
    }
    Sistema.NomeSistema = nome;
    Sistema.Cruciverba.Esplora();
    return true;
}

bool TSistemaCli::ImpostaColonne() {
    return Sistema.ImpostaColonne(Colonne, false, CartellaMatrici);
}

TMatriceCostiRO TSistemaCli::Matrice() const {
    TMatriceCostiRO m;
    m.Imposta(CartellaMatrici);
    return m;
}

bool LeggiVincente(const TArgomenti& a, TCombinazione& vincente) {
    const TEsitoLettura e = LeggiCombinazioneVincente(a.Valore(QStringLiteral("--vincente")), vincente);
    if (!e.Ok)
        Errore(e.Messaggio);
    return e.Ok;
}
