#pragma once

#include <QDialog>
#include <QList>

#include <functional>

#include "printing/stampatabella.h"

class QCheckBox;
class QPrinter;
class QRadioButton;
class QSpinBox;
class QTableView;
class TRegistratorePagine;
class TmmPrinter;

// "Stampa Tabella": which rows of a grid to print (an interval, or the rows selected in the grid)
// and whether in colour, then "Stampa" on a printer or "Anteprima" in the preview window. The
// table is drawn from the grid's model in the grid's row order, with the grid's column widths.
class TFormStampaTabella : public QDialog {
    Q_OBJECT
public:
    TFormStampaTabella(QTableView& griglia, const QString& titolo, const QList<TBandaTabella>& bande = {},
                       QWidget* genitore = nullptr);

    // The rows of the grid's model to print, in order.
    QList<int> RigheDaStampare() const;
    // The table as the choices give it, on the printer's active surface; the number of pages.
    int Disegna(TmmPrinter& stampante) const;
    TOpzioniTabella Opzioni() const;

    // "Stampa": the print dialog (cancelling prints nothing), then the pages on that printer; with
    // no printer installed, a PDF file chosen by the user. "Anteprima": the preview window.
    void Stampa();
    void Anteprima();

    // Hooks for the tests: how the printer is chosen (false: cancelled) and how the recorded pages
    // are shown. By default the print dialog and the preview window.
    std::function<bool(QPrinter&)> ScegliStampante;
    std::function<void(const TRegistratorePagine&)> MostraAnteprima;

private:
    void AggiornaIntervallo();
    void Errore(const QString& motivo);

    QTableView& Griglia;
    QString Titolo;
    QList<TBandaTabella> Bande;
    QRadioButton* RadioInt;
    QRadioButton* RadioSel;
    QSpinBox* Pos1;
    QSpinBox* Pos2;
    QCheckBox* CheckColor;
};

// Prints a grid: the "Stampa Tabella" dialog on it, with `titolo` over the printed table.
void StampaGriglia(QTableView& griglia, const QString& titolo, const QList<TBandaTabella>& bande = {});
