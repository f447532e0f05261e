#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class TGrigliaLoghi;
class TLogoProspetto;

// "Seleziona il logo da stampare": the logo a system prints on its summary sheet and stubs. A
// zodiac sign (fixed or drawn at every print, as a picture of one of three sets or as its name),
// a team's badge, or another picture, which the user may import into the "Altri Loghi" folder
// and delete from it; or no logo at all. OK writes the choice back into the logo.
class TFormSelezionaLogo : public QDialog {
    Q_OBJECT
public:
    TFormSelezionaLogo(TLogoProspetto& logo, int argomentoAiuto, QWidget* genitore = nullptr);

    // The folders of the team badges and of the other pictures, below the user's images folder.
    static QString CartellaSquadre();
    static QString CartellaAltri();

    // The controls from the logo, then the three grids.
    void Aggiorna();
    void PreparaCelle();
    // The choice into the logo.
    void Acquisisce();

    // "Importa ...": a square picture is copied into the other pictures' folder under its own name.
    void Importa();
    // "Elimina...": a picture of that folder is deleted after the user confirms.
    void Elimina();

private:
    void CheckEnabled();
    // The chosen file checked and written; the message to show when it is refused.
    QString Importazione(const QString& file);

    TLogoProspetto& Logo;
    QTabWidget* PageControl;
    TGrigliaLoghi* GridZod;
    TGrigliaLoghi* GridSquadre;
    TGrigliaLoghi* GridAltri;
    QComboBox* ComboSet;
    QCheckBox* CheckCas;
    QCheckBox* CheckNonSt;
};

// Edits `logo` in the logo dialog; true when the user confirmed with OK.
bool SelezionaLogo(TLogoProspetto& logo, int argomentoAiuto, QWidget* genitore);
