/*
 * Loads a table of replacement texts and looks messages up in it. Keys and replacements sit in two
 * lists that must stay the same length, since an index in one is used in the other. Tradotto()
 * returns its input when no translator is installed or the table is empty.
 */
#include "base/traduttore.h"

#include <QFile>

#include "base/cartelle.h"
#include "base/codifica.h"

namespace {

TTranslator* Installato = nullptr;
const QString Separatore = QStringLiteral("\"=\"");

} // namespace

TTranslator::TTranslator(const QString& nomeFile) {
    Carica(nomeFile);
}

void TTranslator::Carica(const QString& nomeFile) {
    QFile file(TrovaFile(nomeFile));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The whole file is read before parsing, so a read error leaves the table empty rather than
    // half filled.
    const QByteArray byte = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return;
    QString testo = DecodificaWin1252(byte);
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList righe = testo.split(u'\n');
    if (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();

    if (!righe.isEmpty()) {
        const QString prima = righe.first().trimmed().toLower();
        if (prima == u"italiano") {
            Lingua = 0;
            righe.removeFirst();
        } else if (prima == u"inglese") {
            Lingua = 1;
            righe.removeFirst();
        }
    }
    // Tested on what is now the first line, so "inglese" followed by "tedesco" ends with language
    // 2.
    if (!righe.isEmpty() && righe.first().trimmed().toLower() == u"tedesco") {
        Lingua = 2;
        righe.removeFirst();
    }

    // For "Si"="Yes" the separator is at 3, the key is the 2 characters from 1 and the replacement
    // the 3 from 6. The length test stops one quote from serving as both the opening and closing
    // one.
    for (const QString& riga : std::as_const(righe)) {
        const qsizetype sep = riga.indexOf(Separatore);
        // A line without the pair's form (a blank line, a stray note) is passed over.
        if (sep < 1 || !riga.startsWith(u'"') || !riga.endsWith(u'"') || riga.size() < sep + 4)
            continue;
        Chiavi << riga.mid(1, sep - 1);
        Traduzioni << riga.mid(sep + 3, riga.size() - sep - 4);
    }
}

// Ignores letter case; the first of duplicate keys wins and an unknown text comes back unchanged.
QString TTranslator::Traduci(const QString& testo) const {
    for (qsizetype i = 0; i < Chiavi.size(); ++i)
        if (Chiavi[i].compare(testo, Qt::CaseInsensitive) == 0)
            return Traduzioni[i];
    return testo;
}

TTranslator* Traduttore() {
    return Installato;
}

void ImpostaTraduttore(TTranslator* traduttore) {
    Installato = traduttore;
}

QString Tradotto(const QString& testo) {
    if (!Installato || Installato->Vuoto())
        return testo;
    return Installato->Traduci(testo);
}
