#pragma once

#include <QDialog>

class QComboBox;
class QRadioButton;
class TStampantiSistema;

// Shown before automatic systems are printed: the printer (with its properties) and the feed of
// the playslips. "Stampa" sets the configuration's kind to the one with the same columns and the
// chosen feed and records that it was pressed; "Annulla" changes nothing.
class TFormGeneraSchStampa : public QDialog {
    Q_OBJECT
public:
    // `tipoSchedina` is the configuration's playslip kind; both must outlive the dialog.
    TFormGeneraSchStampa(TStampantiSistema& stampanti, qint32& tipoSchedina, QWidget* genitore = nullptr);

    bool Stampato = false; // "Stampa" was pressed

    void accept() override;

private:
    TStampantiSistema& Stampanti;
    qint32& TipoSchedina;
    QComboBox* ComboPrn;
    QRadioButton* RadioVert;
    QRadioButton* RadioOriz;
};
