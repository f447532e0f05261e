#pragma once

#include <QDialog>

#include "printing/registratorepagine.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSpinBox;

// The preview window of a recorded job: the pages drawn crisp at any zoom (fit width, whole page,
// fixed percentages), page navigation, printing the recorded pages on the chosen printer and
// saving them as PDF. Pages are recorded, so turning them never runs the job again. A playslip job
// can show the playslip form under its marks ("Mostra il modulo"), which is never printed; a very
// long job shows its first pages and says so.
class TAnteprima : public QDialog {
    Q_OBJECT
public:
    // 100 % shows one recorded dot (1/100 inch) per screen pixel.
    enum TZoom { AdattaLarghezza = 0, PaginaIntera = 1 };

    // `stampante`: the printer chosen for the job, used by "Stampa..."; none: the system's default
    // (or a PDF file when there is no printer). Not owned; must outlive the window.
    explicit TAnteprima(const TRegistratorePagine& pagine, const QString& titolo,
                        QPrinter* stampante = nullptr, QWidget* genitore = nullptr);

    int PaginaCorrente() const { return Corrente; }
    void VaiAPagina(int indice);
    // The zoom combo's entry: AdattaLarghezza, PaginaIntera, then the percentages.
    void ImpostaZoom(int voce);
    // Pixels per recorded dot at the current zoom.
    double Scala() const;

    // "Stampa...": the print dialog on the chosen printer, then the pages it names.
    void Stampa();
    // "Salva in PDF...": the file chooser, then every page.
    void SalvaPdf();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Ridisegna();
    void AggiornaComandi();

    TRegistratorePagine Pagine;
    QPrinter* StampanteScelta;
    int Corrente = 0;
    QScrollArea* Area;
    QLabel* Pagina;
    QSpinBox* SpinPagina;
    QLabel* Totale;
    QComboBox* ComboZoom;
    QCheckBox* CheckModulo; // "Mostra il modulo": the playslip form under the marks, on screen only
    QPushButton* BtnPrima;
    QPushButton* BtnPrecedente;
    QPushButton* BtnSuccessiva;
    QPushButton* BtnUltima;
};
