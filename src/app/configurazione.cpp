/*
 * Loads the settings from the INI file into public members and writes them back, routing the
 * download password through the secret store. Construction performs the whole load: a password
 * found in the file is moved first, then CaricaIni fills the members, then the calibration file is
 * read and the cost matrix is set. CaricaIni and SalvaIni must agree on sections and keys, so a
 * setting added to one needs its counterpart in the other; PagineProduttore is the exception, read
 * but not written. Salva settles the password before the file, because what the file must contain
 * depends on whether the store accepted it.
 */
#include "app/configurazione.h"

#include <QFileInfo>

#include "base/cartelle.h"
#include "base/interazione.h"

namespace {

const QString Varie = QStringLiteral("Varie");
const QString Ricevitoria = QStringLiteral("DatiRicevitoria");
const QString Download = QStringLiteral("DownloadArchivi");
const QString Proxy = QStringLiteral("Proxy");
const QString Servizio = QStringLiteral("ServizioAggiornamento");
const QString ChiavePassword = QStringLiteral("Password");
// Name of the secret in the store, separate from the INI section and key above. Moving, loading,
// saving and deleting must all use this one name, or a stored password is no longer found.
const QString SegretoPassword = QStringLiteral("DownloadArchivi/Password");

} // namespace

const QString TConfigurazione::NomeFile = QStringLiteral("Tessara WinForLife.ini");

QString TConfigurazione::PercorsoFile() {
    return Percorso(CartellaImpostazioni(), NomeFile);
}

TConfigurazione::TConfigurazione(TDepositoSegreti& segreti, const TStampantiSistema& stampanti)
    : TaraturaSchedine(stampanti), Sfondo(Percorso(CartellaSfondi(), QStringLiteral("orang069.bmp"))),
      Segreti(segreti) {
    // Every member already holds its default here, and Carica relies on that: some keys use the
    // member's present value as their fallback.
    Carica();
    ImpostaMatriceCostiRO();
}

void TConfigurazione::Carica() {
    TFileIni ini(TrovaFile(PercorsoFile()));
    // This has to run before CaricaIni, which decides where to read the password from by whether
    // the key is still in the file.
    if (ini.EsisteChiave(Download, ChiavePassword))
        SpostaPasswordNelPortachiavi(ini);
    CaricaIni(ini);
    // A calibration that cannot be read is reported but does not stop the load; the settings read
    // above stay in force.
    if (const TEsito taratura = TaraturaSchedine.CaricaFile(); !taratura)
        Interazione().Messaggio(taratura.Errore, TTipoMessaggio::Errore);
}

void TConfigurazione::SpostaPasswordNelPortachiavi(TFileIni& ini) {
    // The password leaves the file only once the keyring holds it; a keyring that refuses leaves
    // the file as it is, and the password is read from it.
    const QString password = ini.LeggiTesto(Download, ChiavePassword);
    // An empty password skips the store altogether: nothing is written there and only the key is
    // removed.
    if (!password.isEmpty() && !Segreti.Scrivi(SegretoPassword, password))
        return;
    ini.EliminaChiave(Download, ChiavePassword);
    // The file without the password replaces the old one; when that fails the password stays in
    // the file until the next successful save.
    ini.Salva();
}

void TConfigurazione::CaricaIni(const TFileIni& ini) {
    // A missing key gives yello032.bmp, which also replaces the name set by the constructor. The
    // result is cut to 255 characters before the check at the end looks for the file.
    Sfondo = ini.LeggiTesto(Varie, QStringLiteral("Sfondo"),
                            Percorso(CartellaSfondi(), QStringLiteral("yello032.bmp")))
                 .left(255);
    // The fallback of these three flags is their present value, so a missing key leaves them
    // unchanged when Carica is called again; a missing TipoSchedina or UsaProxy goes back to a
    // fixed value instead.
    CostoGrande = ini.LeggiBool(Varie, QStringLiteral("CostoGrande"), CostoGrande);
    EvidenzaDiagonali = ini.LeggiBool(Varie, QStringLiteral("EvidenzaDiagonali"), EvidenzaDiagonali);
    StampaConcorso = ini.LeggiBool(Varie, QStringLiteral("StampaConcorso"), StampaConcorso);
    // Kinds 1 and 2 give one column per playslip, 3 and 4 give five (see ColonnePerSchedina). A
    // stored 7 becomes 1, and so one column.
    Tiposchedina = ini.LeggiIntero(Varie, QStringLiteral("TipoSchedina"), 1);
    // Only kinds 1..4 exist; anything else in the file would index no playslip.
    if (Tiposchedina < 1 || Tiposchedina > 4)
        Tiposchedina = 1;

    // The four texts are cut to 60 characters on reading only; SalvaIni writes them at whatever
    // length they hold.
    DatiRicevitoria.Intestazione = ini.LeggiTesto(Ricevitoria, QStringLiteral("Intestazione")).left(60);
    DatiRicevitoria.Citta = ini.LeggiTesto(Ricevitoria, QStringLiteral("Citta")).left(60);
    DatiRicevitoria.Indirizzo = ini.LeggiTesto(Ricevitoria, QStringLiteral("Indirizzo")).left(60);
    DatiRicevitoria.Telefono = ini.LeggiTesto(Ricevitoria, QStringLiteral("Telefono")).left(60);

    Internet.NomeUtente = ini.LeggiTesto(Download, QStringLiteral("NomeUtente"));
    // A password still in the file is there because the keyring refused it.
    Internet.Password = ini.EsisteChiave(Download, ChiavePassword) ? ini.LeggiTesto(Download, ChiavePassword)
                                                                   : Segreti.Leggi(SegretoPassword);
    Internet.Proxy.UsaProxy = ini.LeggiBool(Proxy, QStringLiteral("UsaProxy"), false);
    Internet.Proxy.Indirizzo =
        ini.LeggiTesto(Proxy, QStringLiteral("Indirizzo"), QStringLiteral("192.168.0.1"))
            .left(TProxy::LunghezzaIndirizzo);
    Internet.Proxy.Porta = ini.LeggiIntero(Proxy, QStringLiteral("Porta"), 80);
    Internet.Servizio = ini.LeggiTesto(Servizio, QStringLiteral("Indirizzo"));
    // The fallback comes from a fresh TInternet, so the default namespace is defined once, in the
    // struct.
    Internet.SpazioNomi = ini.LeggiTesto(Servizio, QStringLiteral("Namespace"), TInternet().SpazioNomi);
    Internet.PaginaRecupero = ini.LeggiTesto(Servizio, QStringLiteral("PaginaRecupero"));
    const QString produttore = QStringLiteral("Produttore");
    PagineProduttore.PaginaPrincipale = ini.LeggiTesto(produttore, QStringLiteral("PaginaPrincipale"));
    PagineProduttore.Ordinazioni = ini.LeggiTesto(produttore, QStringLiteral("Ordinazioni"));
    PagineProduttore.Aggiornamenti = ini.LeggiTesto(produttore, QStringLiteral("Aggiornamenti"));
    PagineProduttore.Download = ini.LeggiTesto(produttore, QStringLiteral("Download"));
    PagineProduttore.EMail = ini.LeggiTesto(produttore, QStringLiteral("EMail"));
    PagineProduttore.AreaPersonale = ini.LeggiTesto(produttore, QStringLiteral("AreaPersonale"));

    ImpTabulato.Carica(ini);
    ImpProspetto.Carica(ini);

    // Checked last, once Sfondo has its final text. A background that leads to no file is replaced
    // in the member itself, so the next save writes brown136.bmp in its place.
    if (!QFileInfo(TrovaFile(Sfondo)).isFile())
        Sfondo = Percorso(CartellaSfondi(), QStringLiteral("brown136.bmp"));
}

void TConfigurazione::SalvaIni(TFileIni& ini) const {
    ini.ScriviTesto(Varie, QStringLiteral("Sfondo"), Sfondo);
    ini.ScriviBool(Varie, QStringLiteral("CostoGrande"), CostoGrande);
    ini.ScriviBool(Varie, QStringLiteral("EvidenzaDiagonali"), EvidenzaDiagonali);
    ini.ScriviBool(Varie, QStringLiteral("StampaConcorso"), StampaConcorso);
    ini.ScriviIntero(Varie, QStringLiteral("TipoSchedina"), Tiposchedina);
    ini.ScriviTesto(Ricevitoria, QStringLiteral("Intestazione"), DatiRicevitoria.Intestazione);
    ini.ScriviTesto(Ricevitoria, QStringLiteral("Citta"), DatiRicevitoria.Citta);
    ini.ScriviTesto(Ricevitoria, QStringLiteral("Indirizzo"), DatiRicevitoria.Indirizzo);
    ini.ScriviTesto(Ricevitoria, QStringLiteral("Telefono"), DatiRicevitoria.Telefono);
    ini.ScriviTesto(Download, QStringLiteral("NomeUtente"), Internet.NomeUtente);
    // The key is removed on every save; Salva puts it back afterwards when the store has refused
    // the password.
    ini.EliminaChiave(Download, ChiavePassword);
    ini.ScriviBool(Proxy, QStringLiteral("UsaProxy"), Internet.Proxy.UsaProxy);
    ini.ScriviTesto(Proxy, QStringLiteral("Indirizzo"), Internet.Proxy.Indirizzo);
    ini.ScriviIntero(Proxy, QStringLiteral("Porta"), Internet.Proxy.Porta);
    ini.ScriviTesto(Servizio, QStringLiteral("Indirizzo"), Internet.Servizio);
    ini.ScriviTesto(Servizio, QStringLiteral("Namespace"), Internet.SpazioNomi);
    ini.ScriviTesto(Servizio, QStringLiteral("PaginaRecupero"), Internet.PaginaRecupero);
    ImpTabulato.Salva(ini);
    ImpProspetto.Salva(ini);
}

TEsito TConfigurazione::Salva() {
    // Lines of the file that this program does not write (other sections, notes) are kept.
    // The password goes to the keyring; when the keyring refuses it, it is kept in the file (in
    // plain text, as the settings file always held it) rather than lost at exit.
    bool nelFile = false;
    // Clearing the password must also delete the stored secret, otherwise the next load would
    // bring the old one back.
    if (Internet.Password.isEmpty())
        Segreti.Elimina(SegretoPassword);
    else
        nelFile = !Segreti.Scrivi(SegretoPassword, Internet.Password);
    TFileIni ini(TrovaFile(PercorsoFile()));
    SalvaIni(ini);
    // This must follow SalvaIni, which removes the key. With the key present, the next load tries
    // the move to the store again.
    if (nelFile)
        ini.ScriviTesto(Download, ChiavePassword, Internet.Password);
    const TEsito esito = ini.Salva();
    if (!esito.Ok)
        return TEsito::Fallito(QStringLiteral("Impossibile salvare le impostazioni: ") + esito.Errore);
    return TaraturaSchedine.SalvaFile();
}

void TConfigurazione::ImpostaMatriceCostiRO() {
    // The matrix files must already be in the folder: start-up copies them there before it builds
    // the configuration.
    MatriceCostiRO.Imposta(CartellaMatrici());
}
