/*
 * Holds shared values in function-local statics, each built on first use and handed out by
 * reference, so callers both read and assign through the same function.
 */
#include "base/valoriprocesso.h"

#include <QFile>
#include <QTextStream>

#include "base/cartelle.h"
#include "base/codifica.h"
#include "base/interazione.h"

qint32& VersioneLetta() {
    static qint32 versione = 100;
    return versione;
}

QStringList& Rivenditori() {
    static QStringList righe;
    return righe;
}

void CaricaRivenditori() {
    // Cleared first, so a file that can't be opened leaves the list empty instead of keeping old
    // lines.
    Rivenditori().clear();
    QFile file(TrovaFile(Percorso(CartellaProgramma(), QStringLiteral("Reseller.txt"))));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QString testo = DecodificaWin1252(file.readAll());
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList righe = testo.split(u'\n');
    if (!righe.isEmpty() && righe.last().isEmpty())
        righe.removeLast();
    Rivenditori() = righe;
}

TFont& FontStampa() {
    static TFont font;
    return font;
}

void AzzeraValoriProcesso() {
    VersioneLetta() = 100;
    FontStampa() = TFont{};
    Rivenditori().clear();
}

QString VersioneProgramma(qint32 versione) {
    QString testo = QString::number(versione / 100.0, 'f', 2);
    // 110 gives "1.10" and is left alone; 100 gives "1.00", which becomes "1.0".
    if (testo.contains(QStringLiteral("00")) && testo.size() >= 4)
        testo.remove(3, 1);
    return testo;
}

QString VersioneProgramma() {
    return VersioneProgramma(VersioneCorrente);
}

bool ApriIndirizzo(const QString& indirizzo) {
    return Interazione().ApriIndirizzo(indirizzo);
}
