#pragma once

#include "ui/principale/passo.h"

class QListWidget;
class QPushButton;
class TContestoProcesso;
class TFormSaver;

// Step 4 of the main window, "Spoglio": the checks of the current system against one draw or the
// whole archive, its exact odds over every possible draw, and of the systems saved in the systems folder
// against one draw.
class TPassoSpoglio : public TPasso {
    Q_OBJECT
public:
    TPassoSpoglio(TContestoProcesso& contesto, TFormSaver& formSaver, QWidget* genitore);

    // Reads the systems folder again and applies the selection rule.
    void Prepara() override;

    QListWidget* ListaSistemi() const { return ListBox; }

private:
    // False, after saying why, when the grid has empty cells.
    bool GrigliaCompleta() const;
    void Normale();
    void Storico();
    void Probabilita();
    void Esegui();
    void AggiornaSelezione();

    TContestoProcesso& Contesto;
    TFormSaver& FormSaver;
    QListWidget* ListBox = nullptr;
    QPushButton* BtnEsegui = nullptr;
};
