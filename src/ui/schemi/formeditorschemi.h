#pragma once

#include <QDialog>

#include <functional>

#include "model/costi.h"
#include "model/cruciverba.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QWidget;
class TEditCruciverba;
class TSelColGrid;
class TSistema;

// "Editor di Schemi": draws a schema (black and white cells, 6..26 by 6..26) with the crossword
// editor in schema mode, shows its lines by length with their cost under a chosen development,
// and loads and saves it as a schema file. The opener sets NomeFile (empty: a new schema) before
// showing it. Closing with unsaved changes asks first.
class TFormEditorSchemi : public QDialog {
    Q_OBJECT
public:
    TFormEditorSchemi(const TSistema& sistema, std::function<TParametriCosto()> parametri,
                      QWidget* genitore = nullptr);
    ~TFormEditorSchemi() override;

    TCruciverba LocalCruciverba;
    QString NomeFile;
    bool Modificato = false;
    bool PrimaVoltaSN = false;

    // Opens the editor modally on `nomeFile` (empty: a new schema); the chooser's "Nuovo" and
    // "Modifica" use it.
    static void Modifica(QWidget* genitore, const TSistema& sistema,
                         std::function<TParametriCosto()> parametri, const QString& nomeFile);

    // The cell size for a w x h schema: 325 pixels over the longer side, halves to even.
    static int LatoCella(int larghezza, int altezza);

    // Saves the schema; with `saveAs`, or for a new schema never saved, through the file chooser.
    // False unless a file was written.
    bool SalvaConNome(bool saveAs);
    // "Carica": loads a schema chosen in the schemas folder, after asking to save changes.
    void Carica();
    // True unless the user cancels; asks to save a modified schema.
    bool Conferma(bool canAnnull);

    void reject() override; // closing asks first

protected:
    void showEvent(QShowEvent* e) override;

private:
    void RiempiControlli();
    void DimensioniCambiate();
    void CelleCambiate();
    void AggiornaTitolo();
    void AggiornaAnteprima();
    void AggiornaTabella();
    void SfasamentoCambiato(QComboBox* lista);

    const TSistema& Sistema;
    std::function<TParametriCosto()> Parametri;
    bool ChangeEnabled = true;
    bool Aperto = false;

    TEditCruciverba* EditCruciverba;
    TSelColGrid* GridTop;
    TSelColGrid* GridLeft;
    QSlider* TrackLarghezza;
    QSlider* TrackAltezza;
    QLineEdit* EditLarg;
    QLineEdit* EditAlt;
    QLabel* LabelCNV;
    QLabel* LabelCD;
    QLabel* LabelMax;
    QLabel* LabelMin;
    QComboBox* ComboGaranzia;
    QWidget* PanelDett;
    TSelColGrid* Tabella;
    QLineEdit* EditCosto;
    QLabel* Anteprima;
    QCheckBox* CheckDisCasEscluse;
    QComboBox* ComboSfasX;
    QComboBox* ComboSfasY;
};
