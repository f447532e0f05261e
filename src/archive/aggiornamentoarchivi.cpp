/*
 * Asks the update service where its files are, then downloads the draws archive or a newer
 * installer and puts it in place. ChiediServizio stores the service's answer in RispostaCorrente,
 * and the later steps take their addresses from it, so a successful request must come before them.
 * Both downloads arrive under a temporary name beside their target and are renamed over it only at
 * the end, which leaves the existing file untouched by a failed transfer. The archive must also
 * pass a check of its length and of every draw, made while its lock is held.
 */
#include "archive/aggiornamentoarchivi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>

#include <cmath>
#include <filesystem>

#include "archive/archivio.h"
#include "archive/bloccoarchivio.h"
#include "archive/scaricatore.h"
#include "base/valoriprocesso.h"

const QString TAggiornamentoArchivi::NomeProgrammaServizio = QStringLiteral("TessaraWinForLife");
const QString TAggiornamentoArchivi::TestoErroreConnessione =
    QStringLiteral("Impossibile stabilire una connessione con il server. E' probabile che un firewall "
                   "installato sul computer stia "
                   "bloccando le connessioni con il server della Valdoria.");
const QString TAggiornamentoArchivi::TestoErroreTrasferimento =
    QStringLiteral("Errore durante il tranferimento dei files");
const QString TAggiornamentoArchivi::TestoCompletato =
    QStringLiteral("Aggiornamento degli archivi completato con successo");
const QString TAggiornamentoArchivi::TestoNessunUpdate =
    QStringLiteral("Non sono disponibili update su internet.");

namespace {

// Renames over an existing file in one step (a plain QFile::rename refuses an existing target).
TEsito Rinomina(const QString& da, const QString& a) {
    // A rename works only within one file system, which is why both callers keep the temporary
    // file in the target's own folder.
    std::error_code errore;
    std::filesystem::rename(std::filesystem::path(QFile::encodeName(da).toStdString()),
                            std::filesystem::path(QFile::encodeName(a).toStdString()), errore);
    if (errore)
        return TEsito::Fallito(
            QStringLiteral("Impossibile sostituire %1: %2").arg(a, QString::fromStdString(errore.message())));
    return TEsito::Riuscito();
}

bool Importo(double valore) {
    // Zero is a valid amount; the finite test is needed for infinity, which would pass the
    // comparison.
    return std::isfinite(valore) && valore >= 0;
}

// Returns the first reason found, or an empty text when the draw is valid.
QString MotivoNonValida(const TEstrazione& e) {
    if (e.Numero < 1)
        return QStringLiteral("numero di concorso 0");
    if (!e.Valida())
        return QStringLiteral("i numeri estratti non sono dieci numeri diversi da 1 a 20");
    if (e.Numerone < 1 || e.Numerone > 20)
        return QStringLiteral("numerone fuori da 1..20");
    // The finite test comes first, so that DataDaTDate is never given a NaN or an infinity.
    if (!std::isfinite(e.Data) || e.Data < 1 || !DataDaTDate(e.Data).isValid())
        return QStringLiteral("data non valida");
    if (!Importo(e.Quote.Montepremi))
        return QStringLiteral("montepremi non valido");
    for (int codice : TQuote::OrdineCodici)
        if (e.Quote.Categoria(codice).Vincitori < 0 || !Importo(e.Quote.Categoria(codice).Quota))
            return QStringLiteral("tabella dei premi non valida");
    return {};
}

} // namespace

TAggiornamentoArchivi::TAggiornamentoArchivi(TScaricatore& scaricatore, const TAccountServizio& account)
    : Scaricatore(scaricatore), Account(account) {}

bool TAggiornamentoArchivi::CredenzialiMancanti(const QString& codice, const QString& password) {
    // simplified() turns tabs and line breaks into spaces, which are then removed, so a field
    // holding only white space counts as missing.
    auto vuoto = [](const QString& testo) { return testo.simplified().remove(u' ').isEmpty(); };
    return vuoto(codice) || vuoto(password);
}

namespace {
// The service's address when it is a valid http or https address, with a host; empty otherwise.
QUrl IndirizzoValido(const QString& testo) {
    // Strict mode refuses a malformed address instead of repairing it. A bare host name without a
    // scheme is refused too, because the scheme comes out empty.
    const QUrl indirizzo(testo, QUrl::StrictMode);
    const QString schema = indirizzo.scheme().toLower();
    if (!indirizzo.isValid() || indirizzo.host().isEmpty() || (schema != u"https" && schema != u"http"))
        return {};
    return indirizzo;
}
} // namespace

QString TAggiornamentoArchivi::DomandaIndirizzo() const {
    const QString testo = Account.Indirizzo.trimmed();
    const QUrl indirizzo = IndirizzoValido(testo);
    // Empty means there is nothing to ask, and that includes an address that is not valid:
    // refusing it is the task of ControllaIndirizzo.
    if (indirizzo.isEmpty() || indirizzo.scheme().toLower() == u"https")
        return {};
    // QHostAddress understands numeric addresses only, so the name "localhost" needs its own
    // comparison. Loopback traffic does not leave the computer, hence no question.
    const QHostAddress host(indirizzo.host());
    if (host.isLoopback() || indirizzo.host().compare(u"localhost", Qt::CaseInsensitive) == 0)
        return {};
    return QStringLiteral(
               "L'indirizzo del servizio (%1) non è protetto: con http il codice cliente e la password "
               "viaggiano in chiaro. Inviarli comunque ?")
        .arg(testo);
}

TEsito TAggiornamentoArchivi::ControllaIndirizzo(bool inChiaroConfermato) const {
    const QString testo = Account.Indirizzo.trimmed();
    if (testo.isEmpty())
        return TEsito::Fallito(QStringLiteral("L'indirizzo del servizio di aggiornamento non è impostato "
                                              "(Impostazioni, pagina Internet)."));
    // Validity must be tested before DomandaIndirizzo is consulted, since its empty answer for an
    // invalid address would otherwise be taken as permission.
    if (IndirizzoValido(testo).isEmpty())
        return TEsito::Fallito(
            QStringLiteral("L'indirizzo del servizio di aggiornamento non è valido: %1").arg(testo));
    if (DomandaIndirizzo().isEmpty() || inChiaroConfermato)
        return TEsito::Riuscito();
    return TEsito::Fallito(
        QStringLiteral("Aggiornamento non eseguito: l'indirizzo del servizio non è protetto (http)."));
}

TEsito TAggiornamentoArchivi::ChiediServizio(int codiceServizio) {
    // Cleared first, so that a failed request leaves no addresses from an earlier answer for the
    // download steps to use.
    RispostaCorrente = {};
    TServizioUtenti servizio(Scaricatore, QUrl(Account.Indirizzo.trimmed()), Account.SpazioNomi);
    // Integer division drops the last two digits: 345 would be sent as 3.
    const int versione = VersioneCorrente / 100;
    TEsito esito;
    // Code 99 takes the request that sends only the program name and version; every other code
    // sends the account's user code and password as well.
    if (codiceServizio == 99) {
        esito = servizio.UrlUpdateFile(NomeProgrammaServizio, versione, RispostaCorrente);
    } else {
        TParametriSoftware parametri;
        parametri.CodiceUtente = Account.CodiceUtente;
        parametri.Password = Account.Password;
        parametri.NomeProgramma = NomeProgrammaServizio;
        parametri.Intestazione = Account.Intestazione;
        parametri.CodServizio = codiceServizio;
        parametri.VersioneProgramma = versione;
        esito = servizio.RichiestaArchivi2(parametri, RispostaCorrente);
    }
    // A failed call is shown with the general connection text, while an error reported by the
    // service itself is passed on in its own words.
    if (!esito)
        return TEsito::Fallito(TestoErroreConnessione);
    if (!RispostaCorrente.ErrorMsg.isEmpty())
        return TEsito::Fallito(RispostaCorrente.ErrorMsg);
    return TEsito::Riuscito();
}

TEsito TAggiornamentoArchivi::ArchivioPlausibile(QByteArrayView byte, qint64 dimensioneVecchio) {
    constexpr int Record = TEstrazione::DimensioneRecord;
    if (byte.isEmpty())
        return TEsito::Fallito(QStringLiteral("L'archivio ricevuto è vuoto."));
    // Whole records are required before the bytes are split into draws: three records and one
    // extra byte leave a remainder of 1 and are refused.
    if (byte.size() % Record != 0)
        return TEsito::Fallito(
            QStringLiteral("L'archivio ricevuto è incompleto: %1 byte non sono un numero intero di "
                           "concorsi di %2 byte.")
                .arg(byte.size())
                .arg(Record));
    // An archive of equal length is accepted, so downloading again with no new draws succeeds; a
    // shorter one would lose draws already held.
    if (byte.size() < dimensioneVecchio)
        return TEsito::Fallito(
            QStringLiteral("L'archivio ricevuto (%1 concorsi) è più corto di quello attuale (%2 concorsi).")
                .arg(byte.size() / Record)
                .arg(dimensioneVecchio / Record));
    const std::vector<TEstrazione> estrazioni = TArchivio::Leggi(byte);
    // A single invalid draw refuses the whole file. The message counts positions from 1, so index
    // 0 is reported as position 1.
    for (std::size_t i = 0; i < estrazioni.size(); ++i) {
        const QString motivo = MotivoNonValida(estrazioni[i]);
        if (!motivo.isEmpty())
            return TEsito::Fallito(
                QStringLiteral("L'archivio ricevuto non è valido: concorso in posizione %1 (numero %2): %3.")
                    .arg(i + 1)
                    .arg(estrazioni[i].Numero)
                    .arg(motivo));
    }
    return TEsito::Riuscito();
}

namespace {
// The text shown for a failed transfer: the interruption and the time-out have their own.
TEsito Trasferimento(const TScaricatore& s, const TEsito& esito) {
    // Meant for a transfer that has already failed. The interruption is tested first, so it
    // prevails if the time-out is set as well.
    if (s.Interrotto())
        return TEsito::Fallito(TScaricatore::TestoInterrotto);
    if (s.TempoScaduto())
        return TEsito::Fallito(TScaricatore::TestoIrraggiungibile);
    return TEsito::Fallito(TAggiornamentoArchivi::TestoErroreTrasferimento + QStringLiteral("\n\n") +
                           esito.Errore);
}
} // namespace

TEsito TAggiornamentoArchivi::ScaricaArchivio(const QString& fileArchivio) {
    if (Passo)
        Passo(1, 1);
    const QFileInfo info(fileArchivio);
    // completeBaseName() drops only the last suffix: "a.b.dat" gives "a.b.tmp" in the archive's
    // folder.
    const QString temporaneo = info.dir().filePath(info.completeBaseName() + QStringLiteral(".tmp"));
    QString base = RispostaCorrente.UrlArchivi.trimmed();
    // All trailing slashes go, so that exactly one separates the base from the file name.
    while (base.endsWith(u'/'))
        base.chop(1);
    const QUrl indirizzo(base + u'/' + TArchivio::NomeFile);
    const TEsito esito = Scaricatore.ScaricaFile(indirizzo, temporaneo);
    if (!esito)
        return Trasferimento(Scaricatore, esito);

    QFile file(temporaneo);
    QByteArray byte;
    // If the file cannot be opened, the bytes stay empty and ArchivioPlausibile refuses them as an
    // empty archive.
    if (file.open(QIODevice::ReadOnly))
        byte = file.readAll();
    file.close();
    // The new file is checked against the archive and replaces it under the archive's lock, so a
    // writer that is changing it finishes first and its draws are weighed.
    TBloccoArchivio blocco(fileArchivio);
    if (const TEsito preso = blocco.Prendi(); !preso) {
        QFile::remove(temporaneo);
        return preso;
    }
    // The size is taken after the lock, so it includes draws another writer has just added.
    // Without an existing archive it counts as 0, and the length comparison refuses nothing.
    const QFileInfo attuale(fileArchivio);
    const TEsito plausibile = ArchivioPlausibile(QByteArrayView(byte), attuale.exists() ? attuale.size() : 0);
    if (!plausibile) {
        QFile::remove(temporaneo);
        return TEsito::Fallito(TestoErroreTrasferimento + QStringLiteral("\n\n") + plausibile.Errore);
    }
    const TEsito sostituito = Rinomina(temporaneo, fileArchivio);
    if (!sostituito) {
        QFile::remove(temporaneo);
        return TEsito::Fallito(TestoErroreTrasferimento + QStringLiteral("\n\n") + sostituito.Errore);
    }
    return TEsito::Riuscito();
}

QString TAggiornamentoArchivi::NomeInstallatore(const QString& indirizzo) {
    // With no separator both searches give -1, and mid(0) returns the whole text; an address
    // ending in a separator gives an empty name.
    const qsizetype ultimo = std::max(indirizzo.lastIndexOf(u'/'), indirizzo.lastIndexOf(u'\\'));
    return indirizzo.mid(ultimo + 1);
}

QString TAggiornamentoArchivi::VersioneOfferta(const QString& nomeInstallatore) {
    const qsizetype punto = nomeInstallatore.indexOf(u'.');
    // Three characters are needed before the first dot; a name without a dot gives -1 and is
    // refused here too.
    if (punto < 3)
        return {};
    const QString cifre = nomeInstallatore.mid(punto - 3, 3);
    for (QChar c : cifre)
        if (c < u'0' || c > u'9')
            return {};
    // "Setup215.exe" gives "215" and then "2.15". "Setup200.exe" gives "2.00", which loses its
    // last zero and becomes "2.0"; "2.10" keeps both decimals.
    QString versione = cifre.left(1) + u'.' + cifre.mid(1);
    if (versione.contains(QStringLiteral("00")))
        versione.remove(3, 1);
    return versione;
}

bool TAggiornamentoArchivi::VersionePiuNuova(const QString& corrente, const QString& offerta) {
    // The comparison is by characters, not by number, and relies on a one-digit first part and
    // decimals read as a fraction: "2.0" comes before "2.05", and "2.05" before "2.15". Equal
    // versions are not newer.
    return QString::compare(corrente, offerta, Qt::CaseSensitive) < 0;
}

QString TAggiornamentoArchivi::CartellaUpdate(const QString& cartellaDati) {
    return cartellaDati + QStringLiteral("/Update");
}

QString TAggiornamentoArchivi::PreparaControllo(const QString& cartellaDati) {
    QDir().mkpath(CartellaUpdate(cartellaDati)); // a failure shows up when the installer is saved
    if (Passo)
        Passo(1, 1);
    const QString nome = NomeInstallatore(RispostaCorrente.UpdateUrlFileName);
    // These names would point to a folder rather than to a file inside the update folder, so no
    // version is offered.
    if (nome.isEmpty() || nome == u"." || nome == u"..")
        return {};
    const QString offerta = VersioneOfferta(nome);
    return !offerta.isEmpty() && VersionePiuNuova(VersioneProgramma(), offerta) ? offerta : QString();
}

// Call it after PreparaControllo has returned a version: that step creates the folder and rules
// out unusable names, which are not tested again here.
TEsito TAggiornamentoArchivi::ScaricaInstallatore(const QString& cartellaDati, QString* salvato) {
    // The installer arrives under a temporary name, so a failed transfer never replaces one
    // downloaded before.
    const QString destinazione =
        CartellaUpdate(cartellaDati) + u'/' + NomeInstallatore(RispostaCorrente.UpdateUrlFileName);
    const QString parziale = destinazione + QStringLiteral(".part");
    const TEsito scaricato = Scaricatore.ScaricaFile(QUrl(RispostaCorrente.UpdateUrlFileName), parziale);
    if (!scaricato)
        return Trasferimento(Scaricatore, scaricato);
    if (const TEsito rinominato = Rinomina(parziale, destinazione); !rinominato) {
        QFile::remove(parziale);
        return TEsito::Fallito(TestoErroreTrasferimento + QStringLiteral("\n\n") + rinominato.Errore);
    }
    // The path is handed over only on success; after a failure the caller's text is unchanged.
    if (salvato != nullptr)
        *salvato = destinazione;
    return TEsito::Riuscito();
}

void TAggiornamentoArchivi::ChiudiControllo(const QString& cartellaDati) {
    // The result is ignored, so a file that is not there is no error.
    QFile::remove(cartellaDati + QStringLiteral("/version.txt"));
}
