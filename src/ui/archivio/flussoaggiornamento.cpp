/*
 * Wraps the address check and the installer download of TAggiornamentoArchivi in the user's
 * questions, and hands a failure back as a TEsito for the caller to show.
 */
#include "ui/archivio/flussoaggiornamento.h"

#include <QDir>
#include <QUrl>

#include "archive/aggiornamentoarchivi.h"
#include "base/interazione.h"

namespace FlussoAggiornamento {

TEsito ControllaIndirizzo(const TAggiornamentoArchivi& aggiornamento) {
    const QString domanda = aggiornamento.DomandaIndirizzo();
    // The && skips the dialog when there is no question, so false reaches the check both when
    // nothing was asked and when the user refused.
    return aggiornamento.ControllaIndirizzo(!domanda.isEmpty() &&
                                            Interazione().Domanda(domanda, TPulsanti::SiNo) == TRisposta::Si);
}

TEsito ControllaAggiornamento(TAggiornamentoArchivi& aggiornamento, const QString& cartellaDati,
                              bool silenzioso) {
    // Starts as success, so neither the lack of a newer version nor a "no" to the offer counts as
    // a failure; only the download can change it.
    TEsito esito = TEsito::Riuscito();
    const QString offerta = aggiornamento.PreparaControllo(cartellaDati);
    if (offerta.isEmpty()) {
        if (!silenzioso)
            Interazione().Messaggio(TAggiornamentoArchivi::TestoNessunUpdate);
    } else if (Interazione().Domanda(QStringLiteral("E' disponibile la versione ") + offerta +
                                         QStringLiteral(" del programma. Procedere al download ? "),
                                     TPulsanti::SiNo) == TRisposta::Si) {
        QString salvato;
        esito = aggiornamento.ScaricaInstallatore(cartellaDati, &salvato);
        if (esito) {
            Interazione().Messaggio(
                QStringLiteral("Download completato. Il programma di aggiornamento è stato "
                               "salvato nella cartella Update:\n%1\n\nPer installarlo, chiudere "
                               "il programma e aprirlo da quella cartella.")
                    .arg(QDir::toNativeSeparators(salvato)));
            Interazione().ApriIndirizzo(
                QUrl::fromLocalFile(TAggiornamentoArchivi::CartellaUpdate(cartellaDati)).toString());
        }
    }
    // Runs after each outcome above, a failed or refused download included, so an early return
    // would skip it.
    TAggiornamentoArchivi::ChiudiControllo(cartellaDati);
    return esito;
}

} // namespace FlussoAggiornamento
