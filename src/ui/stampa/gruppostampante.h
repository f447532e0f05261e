#pragma once

#include <QGroupBox>

class QComboBox;
class QPushButton;

// The group "Stampante" above the pages of the printing step: the printer every printout of the
// step goes to ("PDF" writes a file) and its properties.
class TGruppoStampante : public QGroupBox {
    Q_OBJECT
public:
    explicit TGruppoStampante(QWidget* genitore);

    // Fills the list with the installed printers, the selected one preselected.
    void Prepara();
    // The chosen entry: a printer's name, or the PDF entry.
    QString Stampante() const;

private:
    QComboBox* ComboPrn = nullptr;
    QPushButton* BtnSelPrinter = nullptr;
};
