#pragma once

#include <QDialog>

#include <array>

#include "checking/punteggio.h"
#include "model/combinazione.h"
#include "model/gestorelistacolonne.h"

class QButtonGroup;
class QTableWidget;

// "Visualizzazione Combinazioni Vincenti": the columns of a single check that made one score, each
// with the playslip it lies on. Eleven toggles choose the score; only scores with columns are
// enabled and the highest of them is shown first. "Exporta in excel" saves the table as a
// spreadsheet file.
class TFormCombVincenti : public QDialog {
    Q_OBJECT
public:
    // The columns and counts of the check; `colonnePerSchedina` from the configured playslip.
    TFormCombVincenti(const T_GestoreListaColonne& colonne, const TCombinazione& vincente,
                      const TConteggi& ris, int colonnePerSchedina, QWidget* genitore = nullptr);

    // The score shown, -1 when none.
    int CurrPunti() const { return FCurrPunti; }
    // True when some score has columns; otherwise the dialog has nothing to show.
    bool HaVincite() const { return FCurrPunti >= 0; }
    void Mostra(int punti);
    void Esporta();
    int exec() override;

private:
    const T_GestoreListaColonne& Colonne;
    TCombinazione Vincente;
    int ColonnePerSchedina;
    int FCurrPunti = -1;
    QButtonGroup* Punti;
    QTableWidget* Tabella;
};
