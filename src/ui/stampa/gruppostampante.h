#pragma once

#include <QGroupBox>

#include <memory>

class QComboBox;
class QPrinter;
class QPushButton;
class TStampantiSistema;

// The group "Stampante" above the pages of the printing step: the printer every printout of the
// step goes to and its properties. The list holds the installed printers and always "PDF", which
// writes a file, so a machine without printers can still print. The group keeps one QPrinter for
// the chosen printer: the properties set with "Proprietà..." stay on it for the next jobs, until
// another printer is chosen.
class TGruppoStampante : public QGroupBox {
    Q_OBJECT
public:
    // The printers must outlive the group.
    TGruppoStampante(TStampantiSistema& stampanti, QWidget* genitore);
    ~TGruppoStampante() override;

    // Fills the list with the installed printers and "PDF": the system's selected printer is
    // preselected, or "PDF" when it was the user's choice or no printer is installed.
    void Prepara();
    // The chosen entry: a printer's name, or the PDF entry.
    QString Stampante() const;
    bool PdfScelto() const;
    // The printer a job of the step prints on, with the properties the user set; nullptr for the
    // PDF entry (the job then asks for a file).
    QPrinter* PrinterPerLavoro();

signals:
    void StampanteCambiata();

private:
    void Scelta(int indice);
    void Proprieta();

    TStampantiSistema& Stampanti;
    bool Pdf = false; // the user chose the PDF entry
    QComboBox* ComboPrn = nullptr;
    QPushButton* BtnSelPrinter = nullptr;
    std::unique_ptr<QPrinter> Printer;
    QString NomePrinter; // the printer Printer was made for
};
