#pragma once

#include "ui/principale/pannellopasso.h"

class QPushButton;

// One step of the main window: a panel that owns its controls. Before the step is shown the
// window asks it to prepare itself from the current system, and before the user moves on it asks
// whether the step may be left.
class TPasso : public TPannelloPasso {
    Q_OBJECT
public:
    static constexpr int UltimoPasso = 4;

    // `numero` 1..4, the step's place in the window's list.
    TPasso(int numero, const QString& nome, const QString& intestazione, QWidget* genitore);

    int Numero() const { return FNumero; }
    // Fills the controls from the current system.
    virtual void Prepara() = 0;
    // False keeps the user on this step; the step has said why.
    virtual bool PuoLasciare(int verso);

signals:
    // The step's own navigation asks the window for another step.
    void RichiestaPasso(int passo);

protected:
    // "< Indietro" and "Avanti >", named after the panel (`PanelStampeAvanti`), asking for the
    // steps before and after; Alt+Left and Alt+Right press the visible panel's buttons.
    QPushButton* PulsanteIndietro(const QString& nome = {});
    QPushButton* PulsanteAvanti(const QString& nome = {});

private:
    int FNumero;
};
