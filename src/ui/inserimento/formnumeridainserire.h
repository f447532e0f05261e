#pragma once

#include <QDialog>

#include <functional>

#include "model/combinazione.h"

class QLabel;
class QPushButton;
class QVBoxLayout;
class TCasSelector;
class TGraphNumSelector;
class TSistema;

// What the two dialogs that fill the grid from a pool of numbers share: the picker of 1..20
// (`ProSelector`), the fixed-number boxes (`Fisso`, shown only when the grid uses fixed numbers),
// the total against the grid's capacity, and "Inserisci" / "Annulla". The grid is the given
// system's; after every placement the system counts as modified and the owner's grid is refreshed.
class TFormNumeriDaInserire : public QDialog {
    Q_OBJECT
public:
    // `aggiornaGriglia` repaints the owner's view of the grid; it may be empty.
    TFormNumeriDaInserire(TSistema& sistema, std::function<void()> aggiornaGriglia, QWidget* genitore);

    // min(20, the cells that belong to a line).
    int Capacita() const;

protected:
    void showEvent(QShowEvent* e) override;

    // The dialog's own total; the label shows it, red above the capacity.
    virtual int Totale() const = 0;
    virtual void Inserisci() = 0;

    void AggiornaTotale();
    // The fixed numbers: true with none asked for; otherwise the boxes' reading, whose refusal
    // the boxes report themselves.
    bool LeggiFisse(TCombinazione& fisse);
    // Runs the deterministic placement from (1, 1); on failure the grid is emptied when
    // `svuotaSeFallisce`, else it keeps the partial placement. The system is marked modified and
    // the owner's grid refreshed whatever the result.
    bool Piazza(TCombinazione& pool, const TCombinazione& fisse, bool svuotaSeFallisce);
    int NumFisse() const;

    TSistema& Sistema;
    TGraphNumSelector* ProSelector;
    TCasSelector* Fisso;
    QLabel* LabelFisse;
    QLabel* Labeltot;
    QVBoxLayout* Corpo; // the dialog's own controls go here, below the picker
    QPushButton* BtnInserisci;

private:
    void ImpostaFisse();

    std::function<void()> AggiornaGriglia;
};
