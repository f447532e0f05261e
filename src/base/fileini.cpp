/*
 * Keeps an INI file as a list of text lines and answers every query by scanning them, so comments,
 * blank lines and unknown text survive a load and save. Carica() or ImpostaContenuto() fills
 * Righe, the read and write methods find a header first and then a key below it, and Contenuto()
 * turns the lines back into bytes for saving. No index is kept, so line positions are valid only
 * until the next insertion or removal. Edits stay in memory until Salva() or SalvaCome() is
 * called.
 */
#include "base/fileini.h"

#include <QFile>

#include "base/codifica.h"

namespace {

// The section name of a header line "[name]", or a null string when the line is not one.
QString NomeSezione(const QString& riga) {
    // Text after the closing bracket is ignored: "[Stampa] x" names the section "Stampa".
    const QString t = riga.trimmed();
    if (t.size() >= 2 && t.startsWith(u'[')) {
        const qsizetype fine = t.indexOf(u']');
        if (fine > 0)
            return t.mid(1, fine - 1).trimmed();
    }
    return {};
}

// Tells where a section stops. A line such as "[a]=b" counts as a header, so the key scans end
// there and never see it as a key.
bool EIntestazione(const QString& riga) {
    return !NomeSezione(riga).isNull();
}

// The key of a "key=value" line, or a null string.
QString ChiaveDi(const QString& riga) {
    const QString t = riga.trimmed();
    if (t.startsWith(u';'))
        return {};
    // The first equals sign splits the line, so "a=b=c" has the key "a" and the value "b=c". A
    // line starting with the sign has no key.
    const qsizetype uguale = t.indexOf(u'=');
    if (uguale <= 0)
        return {};
    return t.left(uguale).trimmed();
}

// Expects a line that ChiaveDi() accepted.
QString ValoreDi(const QString& riga) {
    QString v = riga.mid(riga.indexOf(u'=') + 1).trimmed();
    // The profile services drop one pair of enclosing quotes.
    if (v.size() >= 2 &&
        ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\''))))
        v = v.mid(1, v.size() - 2);
    return v;
}

} // namespace

TFileIni::TFileIni(const QString& nomeFile) {
    Carica(nomeFile);
}

// The name is stored and the old lines dropped before the file is opened, so after a false result
// the object is empty but already bound to the new name.
bool TFileIni::Carica(const QString& nomeFile) {
    Nome = nomeFile;
    Righe.clear();
    QFile file(nomeFile);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    ImpostaContenuto(file.readAll());
    return true;
}

// Replaces the lines but not the file name.
void TFileIni::ImpostaContenuto(const QByteArray& byte) {
    QString testo = DecodificaWin1252(byte);
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Righe = testo.split(u'\n');
    // The text after the final line end is an empty piece, not a line. Dropping it keeps a load
    // and save from adding a blank line each time; empty input leaves no lines at all.
    if (!Righe.isEmpty() && Righe.last().isEmpty())
        Righe.removeLast();
}

// Each line gets a CRLF, the last one included, so a file that lacked the final line end gains it
// and bare LF ends become CRLF.
QByteArray TFileIni::Contenuto() const {
    QByteArray byte;
    for (const QString& riga : Righe) {
        byte += CodificaWin1252(riga);
        byte += "\r\n";
    }
    return byte;
}

TEsito TFileIni::Salva() const {
    return SalvaCome(Nome);
}

// Nome does not change, so a later Salva() still writes to the file that was loaded.
TEsito TFileIni::SalvaCome(const QString& nomeFile) const {
    const QByteArray byte = Contenuto();
    // A short write counts as a failure, which makes SalvaAtomico() cancel and keep the old file.
    return SalvaAtomico(nomeFile, [&](QIODevice& d) { return d.write(byte) == byte.size(); });
}

// With duplicate sections the first one wins; keys under a later one can't be reached by name.
qsizetype TFileIni::TrovaSezione(const QString& sezione) const {
    for (qsizetype i = 0; i < Righe.size(); ++i) {
        const QString nome = NomeSezione(Righe[i]);
        if (!nome.isNull() && nome.compare(sezione, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// The scan starts below the header at `inizio` and stops at the next header or the end of the
// file. The first of duplicate keys wins.
qsizetype TFileIni::TrovaChiave(qsizetype inizio, const QString& chiave) const {
    for (qsizetype i = inizio + 1; i < Righe.size() && !EIntestazione(Righe[i]); ++i) {
        const QString c = ChiaveDi(Righe[i]);
        if (!c.isNull() && c.compare(chiave, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Any line that is not blank moves the end forward, comments included, while trailing blank lines
// stay outside. With "[A]", "x=1", "", "[B]" the result for "[A]" is 2, so a new key lands before
// the blank line. A section with nothing in it gives the line after its header.
qsizetype TFileIni::FineSezione(qsizetype inizio) const {
    qsizetype fine = inizio + 1;
    for (qsizetype i = inizio + 1; i < Righe.size() && !EIntestazione(Righe[i]); ++i)
        if (!Righe[i].trimmed().isEmpty())
            fine = i + 1;
    return fine;
}

bool TFileIni::EsisteSezione(const QString& sezione) const {
    return TrovaSezione(sezione) >= 0;
}

bool TFileIni::EsisteChiave(const QString& sezione, const QString& chiave) const {
    const qsizetype s = TrovaSezione(sezione);
    return s >= 0 && TrovaChiave(s, chiave) >= 0;
}

// In file order and with the file's spelling; a repeated section is listed again.
QStringList TFileIni::Sezioni() const {
    QStringList nomi;
    for (const QString& riga : Righe) {
        const QString nome = NomeSezione(riga);
        if (!nome.isNull())
            nomi << nome;
    }
    return nomi;
}

QStringList TFileIni::Chiavi(const QString& sezione) const {
    QStringList chiavi;
    const qsizetype s = TrovaSezione(sezione);
    if (s < 0)
        return chiavi;
    for (qsizetype i = s + 1; i < Righe.size() && !EIntestazione(Righe[i]); ++i) {
        const QString c = ChiaveDi(Righe[i]);
        if (!c.isNull())
            chiavi << c;
    }
    return chiavi;
}

QString TFileIni::LeggiTesto(const QString& sezione, const QString& chiave,
                             const QString& predefinito) const {
    const qsizetype s = TrovaSezione(sezione);
    if (s < 0)
        return predefinito;
    // A key that is present with nothing after the equals sign gives an empty text, not the
    // default.
    const qsizetype k = TrovaChiave(s, chiave);
    return k < 0 ? predefinito : ValoreDi(Righe[k]);
}

qint32 TFileIni::LeggiIntero(const QString& sezione, const QString& chiave, qint32 predefinito) const {
    // A missing key reads as empty text, which fails the conversion just as "12abc" or a number
    // beyond 32 bits does, so one check covers all these cases.
    const QString testo = LeggiTesto(sezione, chiave);
    bool ok = false;
    const qint32 v = testo.toInt(&ok);
    return ok ? v : predefinito;
}

// A word such as "true" is not a number and therefore gives the default.
bool TFileIni::LeggiBool(const QString& sezione, const QString& chiave, bool predefinito) const {
    return LeggiIntero(sezione, chiave, predefinito ? 1 : 0) != 0;
}

void TFileIni::ScriviTesto(const QString& sezione, const QString& chiave, const QString& valore) {
    const QString riga = chiave + u'=' + valore;
    qsizetype s = TrovaSezione(sezione);
    if (s < 0) {
        // Sets the new section apart with one blank line, unless the file is empty or already ends
        // with one.
        if (!Righe.isEmpty() && !Righe.last().trimmed().isEmpty())
            Righe << QString();
        Righe << (u'[' + sezione + u']') << riga;
        return;
    }
    const qsizetype k = TrovaChiave(s, chiave);
    if (k >= 0)
        Righe[k] = ChiaveDi(Righe[k]) + u'=' + valore; // the key keeps the spelling it has in the file
    else
        Righe.insert(FineSezione(s), riga);
}

void TFileIni::ScriviIntero(const QString& sezione, const QString& chiave, qint32 valore) {
    ScriviTesto(sezione, chiave, QString::number(valore));
}

void TFileIni::ScriviBool(const QString& sezione, const QString& chiave, bool valore) {
    ScriviIntero(sezione, chiave, valore ? 1 : 0);
}

// Removes only the first match, so a duplicate further down the section becomes the one that is
// read. The header stays even when its last key goes.
void TFileIni::EliminaChiave(const QString& sezione, const QString& chiave) {
    const qsizetype s = TrovaSezione(sezione);
    if (s < 0)
        return;
    const qsizetype k = TrovaChiave(s, chiave);
    if (k >= 0)
        Righe.removeAt(k);
}
