/*
 * Derives the program's folder paths from three user roots and one program folder, and makes the
 * folders needed at start-up. Roots and program folder live in function-local statics, and the
 * paths are rebuilt on each call, so a change of root shows in the next call.
 * PreparaCartelleCondivise must run before PreparaCartelleDati, which makes one level at a time
 * and relies on the maker folders being there. Asking for a path does not create it.
 */
#include "base/cartelle.h"

#include "base/datiinstallati.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString Produttore = QStringLiteral("Valdoria");
const QString NomeProgramma = QStringLiteral("Tessara WinForLife");

// Filled on first use, not at program load; the returned reference is also how ImpostaRadici
// replaces the roots.
TRadici& RadiciCorrenti() {
    static TRadici radici = RadiciStandard();
    return radici;
}

QString& ProgrammaCorrente() {
    static QString cartella = QStringLiteral(".");
    return cartella;
}

// "/data//" becomes "/data". The size test keeps the root "/" from turning into an empty path.
QString Senza(QString percorso) {
    while (percorso.size() > 1 && percorso.endsWith(u'/'))
        percorso.chop(1);
    return percorso;
}

// Makes the folder (only the folder) when missing.
bool Crea(const QString& cartella, TEsitoCartelle& esito) {
    // After one failure the later calls on the same `esito` do nothing, so callers can chain them
    // and the first error is the one kept.
    if (!esito.Ok)
        return false;
    if (QFileInfo(cartella).isDir())
        return true;
    // mkdir makes the last level only: a missing parent is an error here, as is a plain file
    // already bearing the name.
    if (!QDir().mkdir(cartella)) {
        esito.Ok = false;
        esito.Errore = QStringLiteral("Impossibile creare la cartella ") + cartella;
        return false;
    }
    esito.Create << cartella;
    return true;
}

// Makes the folder with its parents when missing.
bool CreaConGenitori(const QString& cartella, TEsitoCartelle& esito) {
    if (!esito.Ok || QFileInfo(cartella).isDir())
        return esito.Ok;
    if (!QDir().mkpath(cartella)) {
        esito.Ok = false;
        esito.Errore = QStringLiteral("Impossibile creare la cartella ") + cartella;
        return false;
    }
    // Folders made here are not listed in `esito.Create`, unlike those of Crea.
    return true;
}

} // namespace

TRadici RadiciStandard() {
    return {Senza(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)),
            Senza(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
            Senza(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))};
}

void ImpostaRadici(const TRadici& radici) {
    // The path functions append "/" themselves, so trailing slashes are removed on the way in.
    RadiciCorrenti() = {Senza(radici.DatiLocali), Senza(radici.DatiRoaming), Senza(radici.Documenti)};
}

const TRadici& Radici() {
    return RadiciCorrenti();
}

QString CartellaDatiInstallati(const QString& percorsoEseguibile) {
    if (percorsoEseguibile.isEmpty())
        return {};
    const QFileInfo info(percorsoEseguibile);
    QString cartella = info.absolutePath();
    // Installed, the data lives in the shared data folder beside "bin"; in the build tree it lies
    // beside the executable.
    const QDir installata(cartella + QStringLiteral("/" WFL_DATI_RELATIVI));
    // exists() comes first because canonicalPath() gives an empty string for a missing folder. The
    // canonical form also removes the ".." and resolves symbolic links.
    if (!cartella.isEmpty() && installata.exists())
        cartella = installata.canonicalPath();
    return cartella;
}

void DeterminaCartellaProgramma(const QString& percorsoEseguibile) {
    const QString cartella = CartellaDatiInstallati(percorsoEseguibile);
    // setCurrent is part of the test: on success relative file names resolve in the data folder,
    // and if it fails the stored folder falls back to "." to agree with the unchanged current
    // directory.
    if (cartella.isEmpty() || !QDir::setCurrent(cartella))
        ProgrammaCorrente() = QStringLiteral(".");
    else
        ProgrammaCorrente() = Senza(cartella);
}

// Changes the stored folder only; the process's current directory stays as it is.
void ImpostaCartellaProgramma(const QString& cartella) {
    ProgrammaCorrente() = Senza(cartella);
}

QString CartellaProgramma() {
    return ProgrammaCorrente();
}
QString CartellaImmaginiProgramma() {
    return Percorso(CartellaProgramma(), QStringLiteral("Immagini"));
}
QString CartellaCondivisa() {
    return Radici().DatiLocali + u'/' + Produttore + QStringLiteral("/Shared");
}
QString CartellaAgenda() {
    return CartellaCondivisa() + QStringLiteral("/Agenda Delle Giocate");
}
QString CartellaClienti() {
    return CartellaCondivisa() + QStringLiteral("/DBClienti");
}
// Neither preparation function makes this folder, nor Sfondi, Concorsi or Matrici: code that
// writes there must create them first.
QString CartellaImmagini() {
    return CartellaCondivisa() + QStringLiteral("/Immagini");
}
QString CartellaSfondi() {
    return CartellaImmagini() + QStringLiteral("/Sfondi");
}
QString CartellaConcorsi() {
    return CartellaCondivisa() + QStringLiteral("/Concorsi/WinForLife");
}
QString CartellaProduttoreDocumenti() {
    return Radici().Documenti + u'/' + Produttore;
}
QString CartellaImpostazioni() {
    return Radici().DatiRoaming + u'/' + Produttore + u'/' + NomeProgramma;
}
QString CartellaDati() {
    return CartellaProduttoreDocumenti() + u'/' + NomeProgramma;
}
QString CartellaSistemi() {
    return CartellaDati() + QStringLiteral("/Sistemi");
}
QString CartellaSistemiAutomatici() {
    return CartellaDati() + QStringLiteral("/Sistemi Automatici");
}
QString CartellaSchemi() {
    return CartellaDati() + QStringLiteral("/Schemi");
}
QString CartellaMatrici() {
    return CartellaDati() + QStringLiteral("/Matrici");
}

// The order matters: the maker folders and the documents root come first because Crea, used for
// the rest, needs an existing parent.
TEsitoCartelle PreparaCartelleCondivise() {
    TEsitoCartelle esito;
    CreaConGenitori(Radici().DatiLocali + u'/' + Produttore, esito);
    CreaConGenitori(Radici().DatiRoaming + u'/' + Produttore, esito);
    // On Linux a new account may have no documents folder yet.
    CreaConGenitori(Radici().Documenti, esito);
    Crea(CartellaCondivisa(), esito);
    Crea(CartellaAgenda(), esito);
    Crea(CartellaClienti(), esito);
    Crea(CartellaProduttoreDocumenti(), esito);
    return esito;
}

// Each parent precedes its children: CartellaDati must exist before the three folders inside it.
TEsitoCartelle PreparaCartelleDati() {
    TEsitoCartelle esito;
    Crea(CartellaImpostazioni(), esito);
    Crea(CartellaDati(), esito);
    Crea(CartellaSistemi(), esito);
    Crea(CartellaSistemiAutomatici(), esito);
    Crea(CartellaSchemi(), esito);
    return esito;
}

QString Percorso(const QString& cartella, const QString& nome) {
    if (cartella.endsWith(u'/'))
        return cartella + nome;
    return cartella + u'/' + nome;
}

// Only the last part of the path is matched without regard to case; the folder part must be
// spelled exactly. If several entries differ only in case, the first one listed wins.
QString TrovaFile(const QString& percorso) {
    const QFileInfo info(percorso);
    if (info.exists())
        return percorso;
    const QDir cartella = info.dir();
    const QString nome = info.fileName();
    // Folders and hidden entries are listed too, so they can be found like ordinary files.
    const QStringList voci =
        cartella.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& voce : voci)
        if (voce.compare(nome, Qt::CaseInsensitive) == 0)
            return cartella.filePath(voce);
    return percorso;
}
