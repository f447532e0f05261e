#pragma once

#include <QDialog>

#include <array>

#include "archive/manutenzionearchivio.h"

class QComboBox;
class TCasSelector;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// "Aggiornamento Archivio": browses the archive draw by draw and lets the user type in or correct
// a draw. Every move first stores the screen and stays put when it is refused. "Ok" saves the
// archive file, "Annulla" reloads it.
class TFormAggArchivo : public QDialog {
    Q_OBJECT
public:
    explicit TFormAggArchivo(TArchivio& archivio, QWidget* genitore = nullptr);

    // Shows the draw at Current (an empty form while the archive is empty).
    void Aggiorna();
    // Checks the screen and stores it into the draw at Current; false, with the message, when refused.
    bool Acquisisce();

    void Primo();
    void Ultimo();
    void Precedente();
    void Successivo();
    void AnnoIndietro();
    void AnnoAvanti();
    void Aggiungi();
    void Elimina();

    void accept() override;
    void reject() override;

    int Current() const { return Manutenzione.Current; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Vai(int posizione);

    bool ChiusaDallaCornice = false;
    QPushButton* PulsanteOggi;
    QPushButton* PulsanteCancellaData;
    TManutenzioneArchivio Manutenzione;
    QLabel* Posizione;
    QSpinBox* Concorso;
    QDateEdit* Data;
    QComboBox* Ora;
    TCasSelector* Numeri;
    TCasSelector* Numerone;
    QDoubleSpinBox* Montepremi;
    QTableWidget* Premi;
};
