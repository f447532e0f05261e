#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>
#include <thread>
#include <vector>

#include "checking/calcoloprobabilita.h"
#include "checking/probabilita.h"
#include "printing/registratorepagine.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;
class TArchivio;
class TGraficoMigliore;

// "Probabilità del sistema": the exact odds of the system's columns over every possible draw,
// with the bar chart of the best score and the table by numbers drawn. The count runs on worker
// threads when the window is shown, with a progress bar; "Annulla" stops it and closes the window.
// "Stampa" shows the report in the print preview.
class TFormProbabilita : public QDialog {
    Q_OBJECT
public:
    // `voci`: the system's entries (integral ones count as all their columns); `numeri`: the
    // system's numbers (0: those of the entries). With an archive that holds draws, the expected
    // return is shown too, against `costo` per draw.
    TFormProbabilita(const std::vector<TMaschera>& voci, TMaschera numeri, const QString& nomeSistema,
                     const TArchivio* archivio = nullptr, double costo = 0.0, QWidget* genitore = nullptr);
    ~TFormProbabilita() override;

    // Starts the count (showing the window does it once).
    void Avvia();
    bool InCorso() const { return Lavoro.joinable(); }
    bool Calcolato() const { return Pronto; }
    const TProbabilita& Figure() const { return Calcolo.Risultato(); }
    // The expected-return lines under the tables; empty without an archive.
    const QStringList& RigheRitorno() const { return Ritorno; }

    void Annulla();
    // The pages of the report; none before the figures are ready.
    std::optional<TRegistratorePagine> Rapporto() const;
    void Stampa();
    void reject() override;

signals:
    // The count ended: completed, or stopped.
    void CalcoloFinito(bool completo);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Avanzamento(int fatte);
    void Finito(bool completo);
    void Riempi();
    void Ferma();

    std::vector<TMaschera> Colonne;
    TMaschera Numeri;
    QString NomeSistema;
    std::optional<TQuoteMedie> Quote;
    double Costo = 0.0;
    TCalcoloProbabilita Calcolo;
    std::thread Lavoro;
    bool Avviato = false;
    bool Pronto = false;
    QStringList Ritorno;

    QLabel* LabelColonne;
    QTableWidget* TabellaPunti;
    TGraficoMigliore* Grafico;
    QLabel* LabelVincita;
    QLabel* LabelGaranzia;
    QTableWidget* TabellaPresenti;
    QLabel* LabelRitorno;
    QProgressBar* Barra;
    QPushButton* BtnAnnulla;
    QPushButton* BtnStampa;
};
