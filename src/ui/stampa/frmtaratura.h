#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TFormStampaBollette;
class TStampantiSistema;
class T_TaraturaSchedine;

// "Taratura per la Stampa delle Schedine": fits the playslip marks to the printed form on one
// printer. Printer and kind are chosen at the top; positions and sizes are edited in tenths of a
// millimetre and drawn at once on a playslip; "Test" prints a test playslip, "Reset" puts back
// the factory values, OK keeps the changes and "Annulla" undoes them back to the last undo point.
class TFrmTaratura : public QDialog {
    Q_OBJECT
public:
    static constexpr int ContestoAiuto = 45;

    // `tipoSchedina` is the configuration's playslip kind; everything must outlive the dialog.
    // `stampaBollette` prints the test playslip; none: "Test" is disabled.
    TFrmTaratura(T_TaraturaSchedine& taratura, TStampantiSistema& stampanti, qint32& tipoSchedina,
                 TFormStampaBollette* stampaBollette = nullptr, QWidget* genitore = nullptr);

    // Saves the configuration (and with it the calibration file) on OK; false keeps the dialog open.
    std::function<bool()> SalvaConfigurazione;

    qint32 StartTipo = 1;
    qint32 CurrTipo = 1;

    void AggiornaValori();
    // Stores the controls into kind CurrTipo of the selected printer; a value that is not a
    // number refills the controls from the stored values. False when that happened.
    bool AcquisisceValori();
    void AcquisisceCheck();
    void Preview();
    // The drawn playslip.
    QImage Disegno() const { return Immagine; }

    void accept() override;
    void reject() override;

private:
    void ImpostaCheck();
    void ComboPrnChange();
    void BtnResetClick();
    // "Test" prints the test marks; "Stampa il modulo di prova" prints them on plain paper with
    // the playslip form under them.
    void StampaBtnClick(bool conModulo);
    void Freccia(QLineEdit* casella, int passo);
    // Reads the controls into the entry; `ripristina` refills them at the first bad value.
    bool LeggiValori(bool ripristina);

    T_TaraturaSchedine& Taratura;
    TStampantiSistema& Stampanti;
    qint32& TipoSchedina;
    TFormStampaBollette* StampaBollette;
    bool ChangeEnabled = false;
    QImage Immagine;

    QComboBox* ComboPrn;
    QPushButton* BtnSelPrinter;
    QRadioButton* RadioVert;
    QRadioButton* RadioOriz;
    QRadioButton* Radio1C;
    QRadioButton* Radio5C;
    QLineEdit* XPrimaCol;
    QLineEdit* YPrimaCol;
    QLineEdit* ScrittaX;
    QLineEdit* ScrittaY;
    QCheckBox* CheckScritta;
    QSpinBox* SpinLOval;
    QSpinBox* SpinAOval;
    QSpinBox* DistanzaSegniOriz;
    QSpinBox* DistanzaSegniVert;
    QSpinBox* SpinDistquadri;
    QGroupBox* PanelDist;
    QComboBox* ComboConsumo;
    QLabel* Image;
};
