/*
 * Prepares a playslip run, asking for a PDF name when the job needs one, then hands over to Stampa
 * and shows its result.
 */
#include "ui/servizi/flussostampa.h"

#include "base/interazione.h"
#include "printing/formstampabollette.h"
#include "ui/controlli/sceltafile.h"
#include "ui/servizi/mostraesito.h"

bool StampaSchedine(TFormStampaBollette& stampa, bool anteprima) {
    QString pdf;
    if (!anteprima && stampa.VaInPdf()) {
        if (!MostraEsito(stampa.PreparaSelezione())) {
            stampa.NomeDelSistema.clear();
            return false;
        }
        pdf = ScegliFilePdf(QStringLiteral("Schedine.pdf"));
        if (pdf.isEmpty()) {
            stampa.NomeDelSistema.clear();
            return false;
        }
    }
    // A pause handler that is already set is kept; the message box is installed just as the
    // default.
    if (!stampa.AttendiPausa)
        stampa.AttendiPausa = [](const QString& messaggio) {
            Interazione().Messaggio(messaggio, TTipoMessaggio::Informazione);
        };
    return MostraEsito(stampa.Stampa(anteprima, pdf));
}
