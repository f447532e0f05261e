#pragma once

#include <QDialog>
#include <QList>

#include "records/dbclienti.h"
#include "records/rigacliente.h"

class QAction;
class TGrigliaClienti;

// "Archivio Clienti": the customer register edited in place. "Chiudi" stores what changed and
// closes; "Annulla" closes without storing. Only the changes are written, so rows another window
// or program added meanwhile are kept.
class TFormDbClienti : public QDialog {
    Q_OBJECT
public:
    explicit TFormDbClienti(const QString& nomeFile = TDbClienti::NomeFilePredefinito(),
                            QWidget* genitore = nullptr);

    int Aiuto = 0; // help topic number given by the opener

    // "Chiudi": a failed save keeps the window open with the rows as typed.
    void accept() override;

private:
    void Aggiungi();
    void Cancella();
    void Stampa();

    TDbClienti Db;
    QList<TRigaCliente> Lette;
    TGrigliaClienti* Griglia;
    QAction* AzioneCancella;
};
