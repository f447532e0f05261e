#pragma once

#include <QDialog>

#include "model/cliente.h"
#include "records/dbclienti.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class TGrigliaClienti;

// "Seleziona il Cliente": a new customer typed in four fields (added to the register at once
// unless the box is cleared), or one chosen from the register. The register choice is offered
// only when the register holds a customer.
class TFormSelezionaCliente : public QDialog {
    Q_OBJECT
public:
    explicit TFormSelezionaCliente(const QString& nomeFile = TDbClienti::NomeFilePredefinito(),
                                   QWidget* genitore = nullptr);

    int Aiuto = 0; // help topic number given by the opener

    bool SceltaFatta() const { return Scelto; }
    const TCliente& Cliente() const { return Risultato; }

    // "Seleziona".
    void accept() override;

private:
    void AggiornaAbilitazioni();

    TDbClienti Db;
    QRadioButton* RadioNuovo;
    QRadioButton* RadioArchivio;
    QLineEdit* EditNome;
    QLineEdit* EditTelefono;
    QLineEdit* EditIndirizzo;
    QLineEdit* EditNote;
    QCheckBox* CheckAggiungi;
    TGrigliaClienti* Griglia;
    bool Scelto = false;
    TCliente Risultato;
};
