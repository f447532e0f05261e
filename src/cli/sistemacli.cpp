/*
 * Takes a system file from disk to developed columns and formats the summary of a historical
 * check. Prepara chains the steps: Carica fixes the matrix folder, loads the file and explores the
 * grid, then a completeness test guards ImpostaColonne, which fills Colonne. The steps share the
 * object's fields, so Carica has to run first. Failures are printed through Errore and callers get
 * just a bool.
 */
#include "cli/sistemacli.h"

#include <QJsonObject>

#include "base/cartelle.h"
#include "checking/analisistorica.h"
#include "cli/uscita.h"
#include "model/costi.h"
#include "model/letturanumeri.h"

bool TSistemaCli::Carica(const QString& nome, const TArgomenti& a) {
    // The leading :: reaches the free function, which the field of the same name hides inside this
    // method.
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
    // first() needs a non-empty list, so the caller must already have made sure of a positional
    // argument.
    if (!Carica(a.Posizionali.first(), a))
        return false;
    // Tested before development, so an incomplete grid leaves Colonne as it was.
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
        // The same index reads FreqRit, Freq and PerPunti, so those three must hold at least
        // eleven elements.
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

QString TabellaStoricoTesto(const TAnalisiStorica& analisi) {
    QString testo = QStringLiteral("Risultati del confronto con le ") +
                    QString::number(analisi.ConcorsiUtili) +
                    QStringLiteral(" combinazioni dell'archivio\nCombinazioni Analizzate : ") +
                    QString::number(analisi.NumeroColonne) +
                    QStringLiteral("\nPunteggio  N. Vincite  Vincita in Euro  Frequenza  Ritardo Attuale  "
                                   "Ritardo Massimo      IC\n");
    for (int p = 0; p <= 10; ++p) {
        const QStringList riga = analisi.RigaSommario(p, FormattaImporto);
        // Widths 9, 10, 15, 9, 15 and 15 are the lengths of the first six headings, so values
        // stand right-aligned under them; a two-character value in the first column gets seven
        // spaces before it.
        testo += QStringLiteral("%1  %2  %3  %4  %5  %6  %7\n")
                     .arg(riga[0], 9)
                     .arg(riga[1], 10)
                     .arg(riga[2], 15)
                     .arg(riga[3], 9)
                     .arg(riga[4], 15)
                     .arg(riga[5], 15)
                     .arg(riga[6], 7);
    }
    return testo + QStringLiteral("Vincita Totale : € ") + FormattaImporto(analisi.Vincite.Totale) + u'\n';
}
