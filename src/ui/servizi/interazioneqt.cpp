/*
 * Puts the program's questions, messages and file choices to the user through Qt's dialogs, the
 * main window's status bar, the wait cursor and the desktop's address opener. The two file
 * choosers work alike: the folder memory proposes a starting path for the dialog's title,
 * FiltroDialogo turns the filters into Qt's notation, and the result goes back to the folder
 * memory before it is returned. The folder chooser uses a dialog of its own and leaves that memory
 * alone. InizioAttesa and FineAttesa must be called in pairs.
 */
#include "ui/servizi/interazioneqt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QStatusBar>
#include <QUrl>

#include "base/cartelle.h"
#include "ui/servizi/formselezionapercorso.h"

namespace {

QWidget* Genitore() {
    // Null when no window of the program is active; the dialog then opens without a parent.
    return QApplication::activeWindow();
}

const QString TitoloProgramma = QStringLiteral("Tessara WinForLife");

} // namespace

// One entry with description "Sistemi" and extensions "tsy" and "ts2" gives "Sistemi
// (*.[tT][sS][yY] *.[tT][sS]2)"; several entries are joined with ";;", the separator Qt's file
// dialogs expect.
QString FiltroDialogo(const QList<TFiltroFile>& filtri) {
    QStringList parti;
    for (const TFiltroFile& f : filtri) {
        QStringList modelli;
        for (const QString& e : f.Estensioni) {
            // "*.[tT][sS][yY]": the file dialog compares names with case on Linux, and files come
            // from Windows as ".TSY", ".tsy" or ".Tsy".
            QString modello = QStringLiteral("*.");
            for (QChar c : e) {
                // Digits and signs have the same lower and upper case, so they are copied without
                // brackets.
                if (c.toLower() != c.toUpper())
                    modello += u'[' + QString(c.toLower()) + QString(c.toUpper()) + u']';
                else
                    modello += c;
            }
            modelli << modello;
        }
        parti << (f.Descrizione + QStringLiteral(" (") + modelli.join(u' ') + u')');
    }
    return parti.join(QStringLiteral(";;"));
}

void TInterazioneQt::Messaggio(const QString& testo, TTipoMessaggio tipo) {
    switch (tipo) {
    case TTipoMessaggio::Informazione:
        QMessageBox::information(Genitore(), TitoloProgramma, testo);
        break;
    case TTipoMessaggio::Avviso:
        QMessageBox::warning(Genitore(), TitoloProgramma, testo);
        break;
    case TTipoMessaggio::Errore:
        QMessageBox::critical(Genitore(), TitoloProgramma, testo);
        break;
    }
}

void TInterazioneQt::Errore(const QString& testo, const QString& motivo) {
    // The box is built by hand because the static QMessageBox helpers take no informative text.
    QMessageBox box(QMessageBox::Critical, TitoloProgramma, testo, QMessageBox::Ok, Genitore());
    box.setInformativeText(motivo);
    box.exec();
}

TRisposta TInterazioneQt::Domanda(const QString& testo, TPulsanti pulsanti) {
    QMessageBox::StandardButtons tasti;
    switch (pulsanti) {
    case TPulsanti::SiNo:
        tasti = QMessageBox::Yes | QMessageBox::No;
        break;
    case TPulsanti::SiNoAnnulla:
        tasti = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case TPulsanti::OkAnnulla:
        tasti = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    }
    switch (QMessageBox::question(Genitore(), TitoloProgramma, testo, tasti)) {
    case QMessageBox::Yes:
        return TRisposta::Si;
    case QMessageBox::No:
        return TRisposta::No;
    case QMessageBox::Ok:
        return TRisposta::Ok;
    // Cancel ends here, together with every result not listed above.
    default:
        return TRisposta::Annulla;
    }
}

// A function is handed over rather than a path, so CartellaDati() runs when the folder memory
// calls it and not here.
TInterazioneQt::TInterazioneQt() : Cartelle([] { return CartellaDati(); }) {}

QString TInterazioneQt::ScegliFileDaAprire(const QString& titolo, const QString& cartella,
                                           const QList<TFiltroFile>& filtri) {
    const QString file = QFileDialog::getOpenFileName(Genitore(), titolo, Cartelle.Proponi(titolo, cartella),
                                                      FiltroDialogo(filtri));
    // After a cancelled dialog the path is empty, and the empty string goes both to Ricorda and to
    // the caller.
    Cartelle.Ricorda(titolo, file);
    return file;
}

QString TInterazioneQt::ScegliFileDaSalvare(const QString& titolo, const QString& nomeProposto,
                                            const QList<TFiltroFile>& filtri) {
    // With DontConfirmOverwrite the dialog does not ask before returning the name of an existing
    // file, so that question is left to the caller.
    const QString file =
        QFileDialog::getSaveFileName(Genitore(), titolo, Cartelle.Proponi(titolo, nomeProposto),
                                     FiltroDialogo(filtri), nullptr, QFileDialog::DontConfirmOverwrite);
    Cartelle.Ricorda(titolo, file);
    return file;
}

// The text stays for 15 seconds (15000 ms); with no visible main window it is dropped without a
// trace.
void TInterazioneQt::Avviso(const QString& testo) {
    // The main window is the one top-level window with a status bar.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* finestra = qobject_cast<QMainWindow*>(w); finestra != nullptr && finestra->isVisible()) {
            finestra->statusBar()->showMessage(testo, 15000);
            return;
        }
}

QString TInterazioneQt::ScegliCartella(const QString& titolo, const QString& cartella, bool mostraFile) {
    return TFormSelezionaPercorso::Scegli(Genitore(), cartella, titolo, mostraFile);
}

void TInterazioneQt::InizioAttesa() {
    // Qt stacks override cursors, so each call needs its own FineAttesa before the normal cursor
    // returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TInterazioneQt::FineAttesa() {
    QApplication::restoreOverrideCursor();
}

bool TInterazioneQt::ApriIndirizzo(const QString& indirizzo) {
    return QDesktopServices::openUrl(QUrl::fromUserInput(indirizzo));
}
