#include "ui/servizi/layoutbarre.h"

#include <QByteArray>
#include <QMainWindow>

#include "base/fileini.h"

namespace {

const QString Sezione = QStringLiteral("Barre");
const QString Chiave = QStringLiteral("Stato");

} // namespace

void TLayoutBarre::Ripristina(QMainWindow& finestra, const QString& nomeFile) {
    const TFileIni ini(nomeFile);
    const QByteArray stato = QByteArray::fromBase64(ini.LeggiTesto(Sezione, Chiave).toLatin1());
    if (!stato.isEmpty())
        finestra.restoreState(stato, Versione);
}

TEsito TLayoutBarre::Salva(const QMainWindow& finestra, const QString& nomeFile) {
    // A file that exists but cannot be read is left alone rather than replaced by this one line.
    TFileIni ini;
    if (!ini.Carica(nomeFile))
        return TEsito::Fallito(QStringLiteral("Impossibile leggere il file ") + nomeFile);
    ini.ScriviTesto(Sezione, Chiave, QString::fromLatin1(finestra.saveState(Versione).toBase64()));
    return ini.Salva();
}
