#include "cli/sistemacli.h"

#include <QJsonObject>

#include "checking/analisistorica.h"

#include "base/cartelle.h"
#include "cli/uscita.h"
#include "model/letturanumeri.h"

bool TSistemaCli::Carica(const QString& nome, const TArgomenti& a) {
    CartellaMatrici =
        a.Ha(QStringLiteral("--matrici")) ? a.Valore(QStringLiteral("--matrici")) : ::CartellaMatrici();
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
    const TEsito esito = Sistema.SviluppaColonne(Colonne, CartellaMatrici);
    if (!esito)
        Errore(esito.Errore);
    return esito.Ok;
}

bool TSistemaCli::Prepara(const TArgomenti& a) {
    if (!Carica(a.Posizionali.first(), a))
        return false;
    if (!Sistema.Cruciverba.Completo()) {
        Errore(TCruciverba::MessaggioIncompleto());
        return false;
    }
    return ImpostaColonne();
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

QJsonArray RigheStoricoJson(const TAnalisiStorica& analisi) {
    QJsonArray righe;
    for (int p = 0; p <= 10; ++p) {
        const auto i = static_cast<std::size_t>(p);
        righe.append(QJsonObject{{QStringLiteral("punti"), p},
                                 {QStringLiteral("vincite"), analisi.FreqRit[i].NumVincite},
                                 {QStringLiteral("euro"), analisi.Vincite.PerPunti[i]},
                                 {QStringLiteral("concorsi"), analisi.Freq[i].Concorsi},
                                 {QStringLiteral("ritardo_attuale"), analisi.FreqRit[i].RitAtt},
                                 {QStringLiteral("ritardo_massimo"), analisi.FreqRit[i].RitMax},
                                 {QStringLiteral("frequenza"), analisi.TestoFrequenza(p)},
                                 {QStringLiteral("ic"), analisi.TestoIC(p)}});
    }
    return righe;
}
