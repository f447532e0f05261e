#pragma once

#include <QDialog>

#include "model/listasoci.h"
#include "records/dbclienti.h"

class QPushButton;
class QRadioButton;
class QSpinBox;
class TGrigliaClienti;

// "Partecipanti": the participants of a system, given either as a number or by name. The names
// are typed in the grid or taken from the customer register. "OK" writes the list back and
// refuses a named list of fewer than two participants.
class TFormPartecipanti : public QDialog {
    Q_OBJECT
public:
    // The list stays the caller's and must outlive the dialog.
    explicit TFormPartecipanti(TListaSoci& soci,
                               const QString& fileClienti = TDbClienti::NomeFilePredefinito(),
                               QWidget* genitore = nullptr);

    int AiutoArchivio = 0;  // help topic of the customer register opened by "Archivio"
    int AiutoSelezione = 0; // help topic of the customer chooser opened by " Aggiungi"

    void accept() override;

private:
    void AggiornaAbilitazioni();
    void Aggiungi();
    void Elimina();
    void Archivio();

    TListaSoci& Soci;
    QString FileClienti;
    QRadioButton* RadioNumero;
    QRadioButton* RadioNomi;
    QSpinBox* SpinNumero;
    TGrigliaClienti* Griglia;
    QPushButton* BtnAggiungi;
    QPushButton* BtnElimina;
    QPushButton* BtnArchivio;
};
