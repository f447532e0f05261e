#pragma once

#include <QWidget>

class TContestoProcesso;
class TGruppoStampante;
class T_GestoreListaColonne;

// The page "Schedine e Tabulati" of the printing step: the options of the playslips and column listings of
// the current system, and their print and preview.
class TPaginaSchedine : public QWidget {
    Q_OBJECT
public:
    // The columns are the step's, made again each time the step is prepared; the printer group
    // is the step's too. Both outlive the page.
    TPaginaSchedine(TContestoProcesso& contesto, TGruppoStampante& stampante, T_GestoreListaColonne& colonne,
                    QWidget* genitore);

    // Fills the controls from the current system.
    void Prepara();

private:
    TContestoProcesso& Contesto;
    TGruppoStampante& Stampante;
    T_GestoreListaColonne& Colonne;
};
