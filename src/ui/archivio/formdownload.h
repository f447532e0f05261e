#pragma once

#include <QDialog>

#include <functional>

#include "archive/scaricatore.h"

class QLabel;
class QProgressBar;
class QPushButton;
class TArchivio;
class TConfigurazione;

// "Aggiornamento tramite Internet": asks the service, then shows the transfer with its step, a
// gauge and "Annulla". OpCod 1 downloads the archive (then looks for an update silently), 2 looks
// for a program update. Every outcome reaches the user through the interaction service.
class TFormDownload : public QDialog {
    Q_OBJECT
public:
    TFormDownload(TConfigurazione& configurazione, TArchivio& archivio, QWidget* genitore = nullptr);

    int OpCod = 1;
    // Opens the settings on their "Internet" page when the account is missing (replaced in tests).
    std::function<void()> ApriImpostazioni;

    void Aggiorna();
    void Passo(int n, int nt);
    TScaricatore& Scaricatore() { return Trasferimento; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;

private:
    TConfigurazione& Configurazione;
    TArchivio& Archivio;
    TScaricatore Trasferimento;
    QLabel* Stato;
    QLabel* EtichettaPasso;
    QProgressBar* Indicatore;
    QPushButton* Annulla;
};
