#pragma once

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

#include "ui/principale/formintro.h"

class TContestoProcesso;
class TFormInserimentoManuale;
class TFormPrincipale;

// The desktop program's windows that live for the whole run. The splash window makes them, in
// order; they are destroyed with this object, before the process-wide objects they show.
class TFinestreProgramma {
public:
    // `argomenti`: the command line after the program name.
    TFinestreProgramma(TContestoProcesso& contesto, QStringList argomenti);
    ~TFinestreProgramma();
    TFinestreProgramma(const TFinestreProgramma&) = delete;
    TFinestreProgramma& operator=(const TFinestreProgramma&) = delete;

    // The makers in creation order: the main window, then the manual insertion window.
    QList<TFormIntro::TCreaFinestra> Creatori();
    TFormPrincipale* FormPrincipale() const { return Principale.get(); }
    TFormInserimentoManuale* FormInserimentoManuale() const { return InserimentoManuale; }

private:
    TContestoProcesso& Contesto;
    QStringList Argomenti;
    std::unique_ptr<TFormPrincipale> Principale;
    TFormInserimentoManuale* InserimentoManuale = nullptr; // a child of the main window
};

// The desktop program after the process-wide objects exist: the splash, the windows, the message
// loop. `avviato`, when given, is called once the main window is on screen. Returns the exit code;
// the windows are gone when it returns.
int EseguiFinestre(TContestoProcesso& contesto, const QStringList& argomenti,
                   const std::function<void(QWidget*)>& avviato = {});
