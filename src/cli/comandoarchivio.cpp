/*
 * Exports the draw archive to CSV, imports it from CSV, and updates it from a web service. The
 * export loads the archive into memory and writes it out, while the import gives both paths to
 * TCsvArchivio and reports the counts it hands back. The update gathers the account, with the
 * password from the environment or standard input, then checks the address, queries the service
 * and downloads, in that order, stopping at the first failure.
 */
#include <QFile>
#include <QJsonObject>
#include <QTextStream>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

#include "archive/aggiornamentoarchivi.h"
#include "archive/csvarchivio.h"
#include "archive/scaricatore.h"
#include "base/interazione.h"
#include "cli/argomenti.h"
#include "cli/comandi.h"
#include "cli/fonti.h"
#include "cli/uscita.h"

namespace {

// The password never comes from the command line, where other users can read it: the
// environment, or one line of standard input (not echoed on a terminal).
QString Password() {
    // A variable that is set but empty counts as not set, and the password is then read from
    // standard input.
    const QByteArray ambiente = qgetenv("TESSARA_PASSWORD");
    if (!ambiente.isEmpty())
        return QString::fromLocal8Bit(ambiente);
    // The prompt and the echo change are for a terminal only; a password piped in from a script is
    // read without either. The prompt goes to stderr so that it does not mix with the JSON or text
    // on standard output.
    const bool terminale = isatty(STDIN_FILENO) != 0;
    termios prima{};
    if (terminale) {
        std::fputs("Password: ", stderr);
        std::fflush(stderr);
        // The current settings are saved in prima and a copy is changed, so that the terminal can
        // later be put back exactly as it was, whatever the user had configured.
        tcgetattr(STDIN_FILENO, &prima);
        termios senzaEco = prima;
        senzaEco.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &senzaEco);
    }
    QTextStream ingresso(stdin);
    const QString riga = ingresso.readLine();
    if (terminale) {
        // Must run before the function returns, or the shell would be left without echo. The
        // newline is written by hand because the user's Enter was not echoed either.
        tcsetattr(STDIN_FILENO, TCSANOW, &prima);
        std::fputc('\n', stderr);
    }
    // At the end of the input this is an empty string, which the update handler passes to
    // CredenzialiMancanti like any other password.
    return riga;
}

} // namespace

int ComandoArchivioEsporta(const TArgomenti& a) {
    if (!a.Posizionali.isEmpty() || !a.Ha(QStringLiteral("--archivio")) || !a.Ha(QStringLiteral("--csv")))
        return a.ErroreUso(QStringLiteral("servono --archivio FILE e --csv OUT.csv"));
    TArchivio archivio(TArchivio::Vuoto{});
    if (!CaricaArchivio(a.Valore(QStringLiteral("--archivio")), archivio))
        return Errore(QStringLiteral("Impossibile caricare gli archivi."));
    const QString csv = a.Valore(QStringLiteral("--csv"));
    const TEsito esito = TCsvArchivio::EsportaFile(archivio.Estrazioni, csv);
    if (!esito)
        return Errore(esito.Errore);
    const int concorsi = static_cast<int>(archivio.Estrazioni.size());
    if (a.Json())
        StampaJson({{QStringLiteral("concorsi"), concorsi}, {QStringLiteral("csv"), csv}});
    else
        StampaTesto(QStringLiteral("Esportati %1 concorsi in %2").arg(concorsi).arg(csv));
    return UscitaOk;
}

int ComandoArchivioImporta(const TArgomenti& a) {
    if (!a.Posizionali.isEmpty() || !a.Ha(QStringLiteral("--archivio")) || !a.Ha(QStringLiteral("--csv")))
        return a.ErroreUso(QStringLiteral("servono --csv IN.csv e --archivio FILE"));
    const bool sostituisci = a.Ha(QStringLiteral("--sostituisci"));
    // Both are filled in by ImportaFile. The counts are also read after a failure, to tell a
    // conflict from other errors.
    TCsvArchivio::TConteggio conto;
    std::vector<TEstrazione> risultato;
    const TEsito esito =
        TCsvArchivio::ImportaFile(a.Valore(QStringLiteral("--csv")), a.Valore(QStringLiteral("--archivio")),
                                  sostituisci, &conto, &risultato);
    if (!esito) {
        // A conflict row above 0 means the import stopped on a clash with the existing archive,
        // the one case where --sostituisci helps; other errors are shown without the hint.
        if (conto.RigaConflitto > 0)
            return Errore(esito.Errore +
                          QStringLiteral("\nCon --sostituisci l'archivio diventa quello del file."));
        return Errore(esito.Errore);
    }
    // The total is the size of the resulting archive, not the number of rows added.
    const int concorsi = static_cast<int>(risultato.size());
    // The JSON has the same three fields with or without --sostituisci; only the text changes its
    // wording, since a replaced archive has no added and skipped draws worth telling apart.
    if (a.Json())
        StampaJson({{QStringLiteral("aggiunti"), conto.Aggiunte},
                    {QStringLiteral("saltati"), conto.Saltate},
                    {QStringLiteral("concorsi"), concorsi}});
    else if (sostituisci)
        StampaTesto(QStringLiteral("Archivio sostituito: %1 concorsi.").arg(concorsi));
    else
        StampaTesto(QStringLiteral("Aggiunti %1 concorsi, %2 già presenti; l'archivio ne contiene %3.")
                        .arg(conto.Aggiunte)
                        .arg(conto.Saltate)
                        .arg(concorsi));
    return UscitaOk;
}

int ComandoArchivioAggiorna(const TArgomenti& a) {
    if (!a.Posizionali.isEmpty() || !a.Ha(QStringLiteral("--archivio")) ||
        !a.Ha(QStringLiteral("--servizio")) || !a.Ha(QStringLiteral("--utente")))
        return a.ErroreUso(QStringLiteral("servono --archivio FILE, --servizio URL e --utente CODICE"));
    TAccountServizio account;
    account.Indirizzo = a.Valore(QStringLiteral("--servizio"));
    account.SpazioNomi = a.Ha(QStringLiteral("--namespace")) ? a.Valore(QStringLiteral("--namespace"))
                                                             : QStringLiteral("http://tempuri.org/");
    account.CodiceUtente = a.Valore(QStringLiteral("--utente"));
    // Asked for after the usage checks, so a command with missing options fails without prompting.
    // The test that follows stops an incomplete account before the service is contacted.
    account.Password = Password();
    if (TAggiornamentoArchivi::CredenzialiMancanti(account.CodiceUtente, account.Password))
        return Errore(QStringLiteral(
            "Prima di effettuare l'aggiornamento è necessario inserire il codice utente e la password."));

    TScaricatore scaricatore;
    TAggiornamentoArchivi aggiornamento(scaricatore, account);
    // Plain http to another host would need a person to confirm it; the console answers no.
    const QString domanda = aggiornamento.DomandaIndirizzo();
    // With an empty question the && stops early: nothing is asked and false is passed on.
    // Otherwise the value passed is whether the answer was Si.
    TEsito esito = aggiornamento.ControllaIndirizzo(!domanda.isEmpty() &&
                                                    Interazione().Domanda(domanda) == TRisposta::Si);
    // One TEsito runs through the steps, and each starts only if the one before succeeded. The
    // archive path is not given to the download until the address and the service's reply have
    // both been accepted.
    if (esito)
        esito = aggiornamento.ChiediServizio(15);
    const QString file = a.Valore(QStringLiteral("--archivio"));
    if (esito)
        esito = aggiornamento.ScaricaArchivio(file);
    if (!esito)
        return Errore(esito.Errore);
    TArchivio archivio(TArchivio::Vuoto{});
    CaricaArchivio(file, archivio);
    const int concorsi = static_cast<int>(archivio.Estrazioni.size());
    // The expiry date comes from the service's reply and appears only in the JSON.
    if (a.Json())
        StampaJson({{QStringLiteral("concorsi"), concorsi},
                    {QStringLiteral("scadenza"), aggiornamento.Risposta().DataScadenza}});
    else
        StampaTesto(TAggiornamentoArchivi::TestoCompletato + QStringLiteral(": %1 concorsi.").arg(concorsi));
    return UscitaOk;
}
