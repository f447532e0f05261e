#pragma once

#include <QDialog>

#include <array>
#include <optional>

#include "checking/spoglio.h"
#include "model/combinazione.h"
#include "model/cruciverba.h"
#include "model/gestorelistacolonne.h"
#include "printing/registratorepagine.h"

class QLineEdit;
class TCasSelector;
class TEditCruciverba;
class TSistema;

// "Spoglio del Cruciverba in Memoria": the system's columns scored against the winning numbers
// typed in, counted by points 0..10, the winning numbers marked on a private copy of the grid.
// "Schedine" lists the winning columns with their playslips; "Stampa" shows the one-page report in the print
// preview.
class TFormSpoglio : public QDialog {
    Q_OBJECT
public:
    // The system must outlive the dialog; it is only read. `colonnePerSchedina` numbers the
    // playslips of the winning columns; `cartellaMatrici` empty means the user's matrix folder.
    TFormSpoglio(TSistema& sistema, int colonnePerSchedina, const QString& cartellaMatrici = QString(),
                 QWidget* genitore = nullptr);

    // Reads the winning numbers and checks the system; false when they are not accepted (the entry
    // has shown its message) or the columns cannot be built.
    bool Esegui();
    void Azzera();
    void Schedine();
    // Checks again and records the one-page report; nothing when the check is refused.
    std::optional<TRegistratorePagine> Rapporto();
    // The report in the preview window, from which the user prints it or saves it as PDF.
    void Stampa();

    const TCombinazione& CombVin() const { return FCombVin; }
    const TRisultatoSpoglio& Risultato() const { return Ris; }
    const T_GestoreListaColonne& Colonne() const { return FColonne; }
    TCasSelector* Entrata() const { return Numeri; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    TSistema& Sistema;
    int ColonnePerSchedina;
    QString Matrici;
    TCombinazione FCombVin;
    T_GestoreListaColonne FColonne;
    TRisultatoSpoglio Ris;
    TCruciverba LocCruciverba;

    TCasSelector* Numeri;
    TEditCruciverba* Griglia;
    std::array<QLineEdit*, 11> Risultati{};
};
