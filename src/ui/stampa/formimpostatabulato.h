#pragma once

#include <QDialog>

#include <functional>

#include "printing/imptabulato.h"
#include "printing/opzionistampa.h"

class QLabel;
class QPushButton;
class QSpinBox;
class TConfigurazione;
class TContestoProcesso;
class TPannelloColore;
class TRegistratorePagine;
class T_GestoreListaColonne;

// "Impostazioni del Tabulato": the spacing, font and frame colour of the column listing, with a
// preview of the listing as it would print with the values shown.
class TFormImpostaTabulato : public QDialog {
    Q_OBJECT
public:
    // The font chooser: true with the chosen font, false when the user cancels. Tests replace it.
    using TScegliFont = std::function<bool(TFont& font, QWidget* genitore)>;
    static TScegliFont& ScegliFont();

    // The configuration and columns must outlive the dialog; `opzioni` gives the playslip kind and
    // the columns per playslip of the preview.
    TFormImpostaTabulato(TContestoProcesso& contesto, const T_GestoreListaColonne& colonne,
                         const TOpzioniStampa& opzioni, QWidget* genitore = nullptr);

    // The controls' values.
    void Acquisisce(TImpTabulato& imp) const;
    // "Anteprima": the listing of every playslip with the dialog's values; the saved settings stay.
    void Anteprima();
    // Shows a recorded job; the preview window unless replaced (the tests look at the pages).
    std::function<void(const TRegistratorePagine& pagine, const QString& titolo)> MostraAnteprima;

    void accept() override;

private:
    void MostraFont();

    TContestoProcesso& Contesto;
    const T_GestoreListaColonne& Colonne;
    TOpzioniStampa Opzioni;
    TFont Font;
    QSpinBox* SpinOriz = nullptr;
    QSpinBox* SpinVert = nullptr;
    QLabel* LNomeFont = nullptr;
    QLabel* LDimFont = nullptr;
    QLabel* LStile = nullptr;
    TPannelloColore* PanelColorFont = nullptr;
    TPannelloColore* PanelBordi = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BtnAnt = nullptr;
};

// The name of a font's style: "Normale", "Grassetto", "Corsivo", "Grassetto corsivo".
QString NomeStile(const TFont& font);
// The font chooser of the settings dialogs (the system's font dialog), sizes as whole points.
bool ScegliFontDiSistema(TFont& font, QWidget* genitore);

// Opens the listing settings from any page: only for a complete crossword (otherwise the message
// about the incomplete one). True when the user confirmed new settings, which are then saved.
bool MostraImpostaTabulato(TContestoProcesso& contesto, const T_GestoreListaColonne& colonne,
                           const TOpzioniStampa& opzioni, QWidget* genitore);
