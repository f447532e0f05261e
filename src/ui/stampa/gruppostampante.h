#pragma once

#include <QGroupBox>

class QComboBox;
class QPrinter;
class QPushButton;
class TStampantiSistema;

// The group "Stampante" above the pages of the printing step: the printer every printout of the
// step goes to and its properties. The list holds the installed printers and always "PDF", which
// writes a file, so a machine without printers can still print. The choice and its printer object
// are the process's (TStampantiSistema): the properties set with "Proprietà..." stay on it for
// every job, until another printer is chosen.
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
    // Before a job: false, after a message and with the list filled again, when the chosen
    // printer is no longer installed (removed since it was chosen).
    bool Disponibile();
    // Opens the system's page set-up for the chosen printer (nothing for the PDF entry).
    static void Proprieta(TStampantiSistema& stampanti, QWidget* genitore);
    // "Impostazioni > Stampante": the system's print dialog for the chosen printer (the first
    // installed one while "PDF" is chosen); the printer and the settings chosen there stay for
    // every job. False when nothing changed (cancelled, or no printer installed).
    static bool ImpostaStampante(TStampantiSistema& stampanti, QWidget* genitore);

signals:
    void StampanteCambiata();

private:
    void Scelta(int indice);

    TStampantiSistema& Stampanti;
    QComboBox* ComboPrn = nullptr;
    QPushButton* BtnSelPrinter = nullptr;
};
