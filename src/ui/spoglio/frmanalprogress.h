#pragma once

#include <QDialog>

class QProgressBar;

// The progress window of the historical check: a gauge in percent and "Annulla", which closes the
// window and asks the analysis to stop.
class TFrmAnalProgress : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAnalProgress(QWidget* genitore = nullptr);

    bool Cancelled = false;
    int ColonneEsaminate = 0;
    int ColonneIniz = 0;

    // Clears Cancelled and the steps done, sets the caption, expects `mult` steps per draw.
    void Inizializza(int mult, int estrazioni);
    // Lets pending interface events run, counts one step and moves the gauge when it has gained
    // more than 2 percent.
    void Aggiorna();
    int Percentuale() const;

    void reject() override;

private:
    QProgressBar* Gauge;
};
