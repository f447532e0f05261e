#pragma once

#include <QDialog>

class QLineEdit;
class TConfigurazione;

// "Dati Ricevitoria": the shop's heading, address, town and telephone that the printed stubs and
// sheets show. OK stores them in the settings and saves the settings file; "Annulla" stores nothing.
class TFormDatiRicevitoria : public QDialog {
    Q_OBJECT
public:
    // Texts are stored up to this many characters, whatever the boxes allowed.
    static constexpr int LunghezzaMassima = 60;

    explicit TFormDatiRicevitoria(TConfigurazione& configurazione, QWidget* genitore = nullptr);

    void accept() override;

private:
    QLineEdit* Casella(const QString& nome, const QString& testo, int limite);

    TConfigurazione& Configurazione;
    QLineEdit* EditInt;
    QLineEdit* EditInd;
    QLineEdit* EditCitta;
    QLineEdit* EditTel;
};
