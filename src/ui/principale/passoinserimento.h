#pragma once

#include "ui/principale/passo.h"

class QLabel;
class QPushButton;
class TContestoProcesso;
class TCruciverba;
class TEditCruciverba;
class TFinestraInserimentoManuale;
class TFormSaver;
class TRighelloCruciverba;
class TNotificheSistema;
class TSelColGrid;
class TSistema;

// Step 2 of the main window, "Numeri in Gioco": the grid with its rulers, the dialogs that fill
// it, the numbers in it and the presence table. The grid control and the table follow the
// system's notifications.
class TPassoInserimento : public TPasso {
    Q_OBJECT
public:
    // The grid gets this many pixels along its longer side.
    static constexpr int SpazioGriglia = 290;

    // `formSaver` keeps the state of the step's dialogs between openings.
    TPassoInserimento(TContestoProcesso& contesto, TNotificheSistema& notifiche, TFormSaver& formSaver,
                      QWidget* genitore);

    void Prepara() override;

    // The manual insertion window (not owned), when there is one.
    void ImpostaInserimentoManuale(TFinestraInserimentoManuale* finestra);
    TFinestraInserimentoManuale* InserimentoManuale() const { return FInserimentoManuale; }
    TEditCruciverba* InsCruciverba() const { return FInsCruciverba; }
    void AggiornaTabellaPresenze();

private:
    TSistema& Sistema() const;
    TCruciverba& Cruciverba() const;
    void CreaControlli();
    void ImpostaDimensioni();
    void AggiornaGriglia();

    // Restores the dialog from the form-state store, shows it modally and records it again.
    void EseguiDialogo(QDialog& dialogo);
    void CambiaDistribuzioneClick();
    void AzzeraClick();
    void GrigliaClick(int col, int row);
    void PresenzeClick(int row);

    TContestoProcesso& Contesto;
    TNotificheSistema& Notifiche;
    TFormSaver& FormSaver;
    TFinestraInserimentoManuale* FInserimentoManuale = nullptr;

    TEditCruciverba* FInsCruciverba = nullptr;
    TRighelloCruciverba* GridTop = nullptr;
    TRighelloCruciverba* GridLeft = nullptr;
    QPushButton* BtnAutomatico = nullptr;
    QPushButton* BtnSelezionaNum = nullptr;
    QPushButton* BtnManuale = nullptr;
    QPushButton* BtnCambiaDistr = nullptr;
    QPushButton* BtnCercaDistribuzione = nullptr;
    QPushButton* BtnAzzera = nullptr;
    QLabel* PanelInsNum = nullptr;
    QLabel* PanelInsPres = nullptr;
    TSelColGrid* TabellaPresenze = nullptr;
    QLabel* LabelNumIns = nullptr;
    QPushButton* BtnIndietroSn = nullptr;
    QPushButton* btnavantiSn = nullptr;
};
