#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class TConfigurazione;

// "Impostazioni": the background picture, three printing options, the download account and the
// proxy. "OK" checks every field first: a missing background, a bad proxy port or a bad service
// address keep the dialog open with the message and change nothing. The password goes to the
// configuration, which keeps it in the keyring, never in the settings file.
class TFrmImpostazioni : public QDialog {
    Q_OBJECT
public:
    enum TPagina { Principali = 0, Internet = 1 };

    TFrmImpostazioni(TConfigurazione& configurazione, TPagina pagina = Principali,
                     QWidget* genitore = nullptr);

    // Called after a confirmed change with the new background, so the main window can repaint.
    std::function<void(const QString& sfondo)> SfondoCambiato;

    void accept() override;

private:
    void Cerca();
    void RecuperaDati();

    TConfigurazione& Configurazione;
    QTabWidget* Pagine;
    QLineEdit* Sfondo;
    QCheckBox* CostoGrande;
    QCheckBox* StampaConcorso;
    QCheckBox* EvidenzaDiagonali;
    QLineEdit* Codice;
    QLineEdit* Password;
    QLineEdit* Servizio;
    QCheckBox* UsaProxy;
    QLineEdit* ProxyIndirizzo;
    QLineEdit* ProxyPorta;
};
