/*
 * Routes each request for help to one shared window, or to a substitute viewer when one is set.
 * ImpostaAiuto ties F1 and the button to MostraAiuto, which creates the window, or reuses it and
 * moves it under another owner if needed, then opens the topic. The viewer and the window pointer
 * are function statics shared by all callers.
 */
#include "ui/servizi/aiuto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QShortcut>

#include "base/cartelle.h"
#include "ui/servizi/finestraaiuto.h"

namespace {

TVisoreAiuto& Visore() {
    static TVisoreAiuto visore;
    return visore;
}

// The pointer becomes null by itself when the window is deleted, on closing or along with its
// owner, and the next request then builds a new one.
QPointer<TFinestraAiuto>& Finestra() {
    static QPointer<TFinestraAiuto> finestra;
    return finestra;
}

} // namespace

QString CartellaAiuto() {
    return Percorso(CartellaProgramma(), QStringLiteral("Aiuto"));
}

void MostraAiuto(int argomento, QWidget* da) {
    if (Visore()) {
        Visore()(argomento, da);
        return;
    }
    // A window of a modal dialog's own takes input while the dialog is open; the help window of
    // the main window would be blocked by it.
    QWidget* proprietario = QApplication::activeModalWidget();
    if (!proprietario && da)
        proprietario = da->window();
    QPointer<TFinestraAiuto>& finestra = Finestra();
    if (!finestra) {
        finestra = new TFinestraAiuto(CartellaAiuto(), proprietario);
        finestra->setAttribute(Qt::WA_DeleteOnClose);
    } else if (finestra->parentWidget() != proprietario) {
        // Changing the parent hides the window and loses its position, so the geometry is put back
        // here and show() is called below in every case.
        const QRect dove = finestra->geometry();
        finestra->setParent(proprietario, Qt::Window);
        finestra->setGeometry(dove);
    }
    finestra->Apri(argomento);
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
}

void ImpostaAiuto(QWidget* finestra, int argomento, QAbstractButton* pulsante) {
    finestra->setProperty("ArgomentoAiuto", argomento);
    auto* f1 = new QShortcut(QKeySequence::HelpContents, finestra);
    f1->setObjectName(QStringLiteral("TastoAiuto"));
    QObject::connect(f1, &QShortcut::activated, finestra,
                     [finestra, argomento] { MostraAiuto(argomento, finestra); });
    if (pulsante) {
        pulsante->setEnabled(true);
        QObject::connect(pulsante, &QAbstractButton::clicked, finestra,
                         [finestra, argomento] { MostraAiuto(argomento, finestra); });
    }
}

void ImpostaVisoreAiuto(TVisoreAiuto visore) {
    Visore() = std::move(visore);
}

TFinestraAiuto* FinestraAiutoAperta() {
    return Finestra().data();
}
