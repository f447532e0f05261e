/*
 * Starts the windows and runs the message loop. The splash receives a list of functions that build
 * the windows, and these must run in order because the second uses the main window made by the
 * first.
 */
#include "ui/principale/programma.h"

#include <QApplication>
#include <QPointer>

#include "app/contesto.h"
#include "ui/inserimento/forminserimentomanuale.h"
#include "ui/principale/formprincipale.h"

TFinestreProgramma::TFinestreProgramma(TContestoProcesso& contesto, QStringList argomenti)
    : Contesto(contesto), Argomenti(std::move(argomenti)) {}

// Defined here, where TFormPrincipale is a complete type, as unique_ptr needs in order to delete
// it.
TFinestreProgramma::~TFinestreProgramma() = default;

QList<TFormIntro::TCreaFinestra> TFinestreProgramma::Creatori() {
    return {[this]() -> QWidget* {
                Principale = std::make_unique<TFormPrincipale>(Contesto);
                Principale->ImpostaArgomenti(Argomenti);
                return Principale.get();
            },
            [this]() -> QWidget* {
                // Owned by the main window, above which it stays; the window's steps follow what it
                // changes through the system's notifications.
                TFormPrincipale* principale = Principale.get();
                // A plain pointer, since the Qt parent deletes this window; a second owner would
                // delete it twice.
                InserimentoManuale =
                    new TFormInserimentoManuale(Contesto.Sistema(), principale->Notifiche(), principale);
                principale->ImpostaInserimentoManuale(InserimentoManuale);
                return InserimentoManuale;
            }};
}

int EseguiFinestre(TContestoProcesso& contesto, const QStringList& argomenti,
                   const std::function<void(QWidget*)>& avviato) {
    TFinestreProgramma finestre(contesto, argomenti);
    // The QPointer turns null if the splash is deleted during the loop, which makes the final
    // delete a no-op.
    const QPointer<TFormIntro> intro = new TFormIntro(finestre.Creatori());
    if (avviato)
        QObject::connect(intro, &TFormIntro::Completato, intro, avviato);
    intro->show();
    const int codice = QApplication::exec();
    delete intro.data(); // still there when start-up failed
    return codice;
}
