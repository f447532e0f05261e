/*
 * Takes the user's place while a test runs: construction installs the object as the interaction
 * service and destruction reinstates the earlier one. Requests are checked for their calling
 * thread and logged in Registro, while questions and choosers also take a reply from the front of
 * a queue.
 */
#include "interazioneregistrata.h"

TInterazioneRegistrata::TInterazioneRegistrata() {
    Precedente = InstallaInterazione(this);
}

TInterazioneRegistrata::~TInterazioneRegistrata() {
    // Nested recorders must be destroyed in reverse order of creation, because each one puts back
    // the service it found.
    InstallaInterazione(Precedente);
}

QStringList TInterazioneRegistrata::Messaggi() const {
    QStringList testi;
    const QString prefisso = QStringLiteral("Messaggio: ");
    for (const QString& riga : Registro)
        if (riga.startsWith(prefisso))
            testi << riga.mid(prefisso.size());
    return testi;
}

void TInterazioneRegistrata::Messaggio(const QString& testo, TTipoMessaggio) {
    Annota();
    Registro << (QStringLiteral("Messaggio: ") + testo);
}

void TInterazioneRegistrata::Errore(const QString& testo, const QString& motivo) {
    Annota();
    // The same prefix as a plain message lets Messaggi() return failures too. Motivi grows only
    // here, so its positions follow the failures and not the list from Messaggi().
    Registro << (QStringLiteral("Messaggio: ") + testo);
    Motivi << motivo;
}

TRisposta TInterazioneRegistrata::Domanda(const QString& testo, TPulsanti pulsanti) {
    Annota();
    Registro << (QStringLiteral("Domanda: ") + testo);
    // The queued reply is not compared with `pulsanti`, so a test must queue one that suits the
    // question.
    if (!Risposte.isEmpty())
        return Risposte.dequeue();
    return pulsanti == TPulsanti::SiNo ? TRisposta::No : TRisposta::Annulla;
}

QString TInterazioneRegistrata::ProssimoScelto() {
    // Checks the thread for all three choosers; a call in them as well would count one request
    // twice in DaAltriThread.
    Annota();
    return File.isEmpty() ? QString() : File.dequeue();
}

QString TInterazioneRegistrata::ScegliFileDaAprire(const QString& titolo, const QString& cartella,
                                                   const QList<TFiltroFile>&) {
    Proposte << cartella;
    Registro << (QStringLiteral("ApriFile: ") + titolo);
    return ProssimoScelto();
}

QString TInterazioneRegistrata::ScegliFileDaSalvare(const QString& titolo, const QString& nomeProposto,
                                                    const QList<TFiltroFile>&) {
    Proposte << nomeProposto;
    Registro << (QStringLiteral("SalvaFile: ") + titolo);
    return ProssimoScelto();
}

QString TInterazioneRegistrata::ScegliCartella(const QString& titolo, const QString& cartella, bool) {
    Proposte << cartella;
    Registro << (QStringLiteral("ScegliCartella: ") + titolo);
    return ProssimoScelto();
}

bool TInterazioneRegistrata::ApriIndirizzo(const QString& indirizzo) {
    Annota();
    Registro << (QStringLiteral("ApriIndirizzo: ") + indirizzo);
    IndirizziAperti << indirizzo;
    return true;
}
