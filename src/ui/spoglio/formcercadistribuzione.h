#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <optional>

#include "checking/ricercadistribuzione.h"
#include "model/casella.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTimer;
class TArchivio;
class TEditCruciverba;
class TRighelloCruciverba;
class TSistema;

// "Ricerca della migliore distribuzione": tries random placements of the system's numbers in its
// grid, checks each against the archive and keeps the best for the chosen score. The attempts run
// on worker threads (both cores), so the window stays responsive; "Interrompi" stops after the
// attempts in progress. The view shows the best placement found so far. "Inserisci Dis." leaves
// the best placement in the system; "Chiudi" (or closing the window) puts back the grid as it was
// when the dialog opened.
class TFormCercaDistribuzione : public QDialog {
    Q_OBJECT
public:
    // The system and the archive must outlive the dialog; `cartellaMatrici` empty means the
    // user's matrix folder.
    TFormCercaDistribuzione(TSistema& sistema, const TArchivio& archivio,
                            const QString& cartellaMatrici = QString(), QWidget* genitore = nullptr);
    ~TFormCercaDistribuzione() override;

    bool Running() const { return FRunning; }
    bool OkPressed() const { return FOkPressed; }
    bool Daticalcolati() const { return FDaticalcolati; }
    // The placements repeat with a seed (tests); without one they come from the clock.
    std::optional<std::uint64_t> Seme;
    const TRicercaDistribuzione::TMigliore& Migliore() const { return Best; }

    void Cerca();
    void Interrompi();
    void InserisciDis();
    void reject() override;

signals:
    // The system's grid was changed (the best placement put in, or the old one put back).
    void CruciverbaCambiato();
    // A search ended (finished or stopped).
    void RicercaFinita();

private:
    void Avanzamento(int fatti, const std::optional<TRicercaDistribuzione::TMigliore>& nuovo);
    void Controlla();
    void MostraRisultati();
    void NascondiRisultati();
    int PuntiScelti() const;
    TModoRicerca Modo() const;
    void Abilita();

    TSistema& Sistema;
    const TArchivio& Archivio;
    QString Matrici;
    TCaselle AppCaselle;
    TRicercaDistribuzione::TMigliore Best;
    bool FRunning = false;
    bool FOkPressed = false;
    bool FDaticalcolati = false;
    int Fatti = 0;
    std::unique_ptr<TRicercaDistribuzione> Ricerca;

    TEditCruciverba* Griglia;
    TRighelloCruciverba* GridTop;
    TRighelloCruciverba* GridLeft;
    QRadioButton* RadioVincite;
    QRadioButton* RadioRitardo;
    QComboBox* ComboCat;
    QGroupBox* GruppoVincite;
    std::array<QLabel*, 8> Valori{};
    QSpinBox* SpinTentativi;
    QProgressBar* Barra;
    QLabel* LabelTentativi;
    QPushButton* BtnCerca;
    QPushButton* BtnInserisci;
    QPushButton* BtnInterrompi;
    QPushButton* BtnChiudi;
    QTimer* Sorveglianza;
};
