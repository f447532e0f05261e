#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

#include "model/costi.h"
#include "model/cruciverba.h"

class TGrigliaSchemi;
class TSistema;

// "Seleziona uno Schema per il Cruciverba": every usable schema of the schemas folder as a small
// picture with its name and the cost it would give the current system, four to a row. A schema
// file that cannot be read or has cells outside every line is not offered. The opener sets
// SchemaSelezionato (the current schema's name), shows the dialog and reads Selezionato and
// SchemaSelezionato.
class TFormSelezionaSchema : public QDialog {
    Q_OBJECT
public:
    static constexpr int Colonne = 4;

    // Opens the schema editor on a file of the schemas folder (an empty name: a new schema).
    using TApriEditor = std::function<void(QWidget* genitore, const QString& nomeFile)>;

    TFormSelezionaSchema(const TSistema& sistema, std::function<TParametriCosto()> parametri,
                         TApriEditor editor = {}, QWidget* genitore = nullptr);
    ~TFormSelezionaSchema() override;

    QString SchemaSelezionato; // file name without folder
    bool Selezionato = false;

    // Reads the folder again and lays the schemas out.
    void Riempi();
    // The schemas shown, in folder order.
    const std::vector<std::unique_ptr<TCruciverba>>& Schemi() const { return FSchemi; }
    // A click on the schema at index i: marks it (a marked one stays as it is).
    void Marca(int indice);
    // "€ " and the schema's cost with the current system's development, stake and subscription.
    QString TestoCosto(const TCruciverba& schema) const;

    // The chooser for the main window: the chosen file's name, or an empty text.
    static QString Scegli(QWidget* genitore, const TSistema& sistema,
                          std::function<TParametriCosto()> parametri, const QString& attuale,
                          TApriEditor editor = {});

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ApriEditor(const QString& nomeFile);

    const TSistema& Sistema;
    std::function<TParametriCosto()> Parametri;
    TApriEditor Editor;
    std::vector<std::unique_ptr<TCruciverba>> FSchemi;
    TGrigliaSchemi* Griglia;
};
