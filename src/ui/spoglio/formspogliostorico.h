#pragma once

#include <QDialog>
#include <QString>

#include <vector>

#include "checking/analisistorica.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class TArchivio;
class TFrmAnalProgress;
class TModelloConcorsi;

// "Spoglio Storico": the system's columns played against every draw of the archive. Showing the
// dialog runs the analysis once under the progress window; stopping it there closes the dialog.
// Then the summary by score ("Analisi Globale", Ritardo Massimo in red where the IC is 1 or more),
// the draw-by-draw table, and "&Esporta", which pours both tables into a spreadsheet file the
// user names and offers to open it with the user's spreadsheet program.
class TFormSpoglioStorico : public QDialog {
    Q_OBJECT
public:
    // The archive and the progress window must outlive the dialog; without a progress window the
    // dialog makes its own.
    TFormSpoglioStorico(const TArchivio& archivio, std::vector<TMaschera> colonne,
                        TFrmAnalProgress* progresso = nullptr, QWidget* genitore = nullptr);
    ~TFormSpoglioStorico() override;

    // Runs the whole analysis and fills both tables; false when the user stopped it.
    bool Elabora();
    const TAnalisiStorica& Analisi() const { return FAnalisi; }
    std::int32_t ConcorsiUtili() const { return FAnalisi.ConcorsiUtili; }

    // Asks where to write the spreadsheet (first in the data folder, then where the last one went),
    // writes it, says where it is and offers to open it.
    void Esporta();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Riempi();

    const TArchivio& Archivio;
    std::vector<TMaschera> Colonne;
    TFrmAnalProgress* Progresso;
    TFrmAnalProgress* ProgressoProprio = nullptr;
    TAnalisiStorica FAnalisi;
    bool Calcolato = false;

    QLabel* LabelColonne;
    QLabel* LabelTitolo;
    QLabel* LabelTotale;
    QLabel* LabelScartati;
    QTableWidget* Sommario;
    QTableView* Concorsi;
    TModelloConcorsi* Modello;
    QPushButton* BtnEsporta;
    // The folder of the last export, hidden; the form-state store keeps it between openings.
    QLineEdit* EditCartellaEsportazione;
};
