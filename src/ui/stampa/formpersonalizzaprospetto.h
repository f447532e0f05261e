#pragma once

#include <QDialog>

#include <functional>

#include "printing/imptabulato.h"

class QLabel;
class QPushButton;
class TConfigurazione;
class TPannelloColore;

// "Prospetto": the comment font and the two border colours of the summary sheet. Changes go into
// the configuration as they are made, so that "Anteprima" shows them; "Annulla" puts the values
// back as they were at opening, OK saves them.
class TFormPersonalizzaProspetto : public QDialog {
    Q_OBJECT
public:
    static constexpr int DimensioneMassima = 16; // the comment font's largest size

    // The configuration must outlive the dialog.
    explicit TFormPersonalizzaProspetto(TConfigurazione& configurazione, QWidget* genitore = nullptr);

    // Previews the summary sheet of the current system (the main window's printing step).
    std::function<void()> Anteprima;

    void accept() override;
    void reject() override;

private:
    void MostraFont();
    void Memorizza();

    TConfigurazione& Configurazione;
    TImpProspetto AppProspetto; // the values at opening
    QLabel* LNomeFont = nullptr;
    QLabel* LDimFont = nullptr;
    QLabel* LStile = nullptr;
    TPannelloColore* PanelColorFont = nullptr;
    TPannelloColore* PanelBordiCommento = nullptr;
    TPannelloColore* PanelBordiIntestazione = nullptr;
    QPushButton* BtnModifica = nullptr;
    QPushButton* BtnAnteprima = nullptr;
};
