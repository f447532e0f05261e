#pragma once

#include <QDate>
#include <QDialog>

#include "records/giocatainagenda.h"

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLineEdit;

// "Modifica Giocata": edits one play of the agenda. "OK" copies every control back (texts cut to
// 100 characters) and marks the edit as accepted; "Annulla" changes nothing.
class TFormModificaGiocata : public QDialog {
    Q_OBJECT
public:
    // The play stays the caller's and must outlive the dialog.
    explicit TFormModificaGiocata(TGiocataInAgenda& giocata, QWidget* genitore = nullptr);

    bool Accettata() const { return Accettato; }
    void accept() override;

private:
    TGiocataInAgenda& Giocata;
    QLineEdit* EditDescrizione;
    QDateEdit* EditData;
    QDoubleSpinBox* EditCosto;
    QComboBox* ComboProgramma;
    QLineEdit* EditFile;
    QLineEdit* EditDescrizioneVincita;
    QDoubleSpinBox* EditVincita;
    QDate DataMostrata;
    bool Accettato = false;
};
