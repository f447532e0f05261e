#pragma once

#include <QDialog>

#include <functional>

#include "model/costi.h"
#include "model/sistema.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QTableWidget;

// "Personalizzazione dello sviluppo delle combinazioni": the custom development of the current
// system, either per kind of line (rows, columns, diagonals) or per line length 11..26, with the
// system's cost shown as it changes. Changes are written into the system's development as they are
// made; OK rewrites it from the controls, "Annulla" restores the copy kept on opening, and closing
// the window by its border or Esc keeps what is written.
class TFormCustomRid : public QDialog {
    Q_OBJECT
public:
    // `parametri` gives the pricing of the current system under the current settings.
    TFormCustomRid(TSistema& sistema, std::function<TParametriCosto()> parametri,
                   QWidget* genitore = nullptr);

    // The word of a guarantee ("Sette".."Dieci") and back (0 for none).
    static QString Parola(int garanzia);
    static int Numero(const QString& parola);

    void accept() override; // OK: Acquisisce
    void Annulla();         // "Annulla": Pop

protected:
    void showEvent(QShowEvent* e) override;

private:
    QComboBox* ComboSviluppo(QChar tipo) const;
    QComboBox* ComboGaranzia(QChar tipo) const;
    QLabel* LabelGaranzia(QChar tipo) const;
    TElaborazioneCombinazione& Record(QChar tipo);

    void Aggiorna();
    void AggiornaComboGaranzie(QChar tipo);
    void ImpostaComboItem(QChar tipo);
    void AggiornaRadio();
    void AcquisisceCombo();
    void AggiornaCosto();
    void Acquisisce();

    // Table rows: one per length 11..26.
    void RiempiRiga(int riga);
    void SviluppoRigaCambiato(int riga);
    void GaranziaRigaCambiata(int riga);
    QComboBox* SviluppoRiga(int riga) const;
    QComboBox* GaranziaRiga(int riga) const;

    TSistema& Sistema;
    std::function<TParametriCosto()> Parametri;
    bool ChangeEnabled = false;
    bool Aperto = false;
    QRadioButton* RadioRCD;
    QRadioButton* RadioLung;
    QTableWidget* Tabella;
    QLabel* Costo;
};
