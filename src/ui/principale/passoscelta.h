#pragma once

#include "model/abbonamento.h"
#include "model/gestorelistacolonne.h"
#include "ui/principale/passo.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class TContestoProcesso;
class TCruciverba;
class TListaSpunte;
class TNotificheSistema;
class TSistema;

// Step 1 of the main window, "Scelta del Cruciverba": writes the grid's kind, size, lines and
// development into the current system and shows the cost. While the step fills its own controls
// from the system, ChangeEnabled is false and their handlers do nothing, so filling them never
// writes back into the system or empties the grid.
//
// The step also serves the system's subscription as its controls (the list of one-column
// choices and the two check lists of hours and days).
class TPassoScelta : public TPasso, public TControlliAbbonamento {
    Q_OBJECT
public:
    TPassoScelta(TContestoProcesso& contesto, TNotificheSistema& notifiche, QWidget* genitore);

    void Prepara() override;
    // Step 1 may be left only for a development the program can make: an integral one with no
    // line longer than an entry, a schema without invalid cells, and every matrix found.
    bool PuoLasciare(int verso) override;

    // False for an integral development with a line longer than maxL cells.
    bool ControllaTipoCruciverba(int maxL) const;
    QComboBox* ComboFisse() const { return FComboFisse; }

    // TControlliAbbonamento
    int IndiceDaUna() const override;
    void ImpostaIndiceDaUna(int indice) override;
    bool OraSpuntata(int voce) const override;
    void SpuntaOra(int voce, bool spuntata) override;
    bool GiornoSpuntato(int voce) const override;
    void SpuntaGiorno(int voce, bool spuntato) override;

private:
    // The cost label, drawn from the system; the notifier's signals call it.
    void AggiornaCosto();
    TSistema& Sistema() const;
    TCruciverba& Cruciverba() const;
    void CreaControlli();
    void RiempiControlli();

    void ImpostaComboFisse();
    void RegolaF();
    void AggiornaComboGaranzie();
    void SchemaClick(QObject* sender);
    void DimensioniChange(QObject* sender);
    void LineeClick(QObject* sender);
    void SviluppoClick(QAbstractButton* pulsante);
    void GaranziaChange();
    void PuntataClick();
    void AbbonamentoChange();
    void SelezionaClick();
    void ImpostaPersonaleClick();
    void AggiornaPreview();

    TContestoProcesso& Contesto;
    TNotificheSistema& Notifiche;
    bool ChangeEnabled = true;
    // The columns the last guard builds to prove the development can be made.
    T_GestoreListaColonne Colonne;

    QButtonGroup* GruppoSviluppo = nullptr;
    QToolButton* SpeedIntegrale = nullptr;
    QToolButton* SpeedRidotto = nullptr;
    QToolButton* SpeedOrtogonale = nullptr;
    QToolButton* SpeedPersonale = nullptr;
    QLabel* LabelGaranzia = nullptr;
    QComboBox* ComboGaranzia = nullptr;
    QPushButton* BtnImpPers = nullptr;
    QRadioButton* RadioSenzaSchema = nullptr;
    QRadioButton* RadioConSchema = nullptr;
    QPushButton* BtnSeleziona = nullptr;
    QSpinBox* SpinLarghezza = nullptr;
    QSpinBox* SpinAltezza = nullptr;
    QComboBox* FComboFisse = nullptr;
    QCheckBox* CheckOrizzontali = nullptr;
    QCheckBox* CheckVerticali = nullptr;
    QCheckBox* CheckDiagonaliPrincipali = nullptr;
    QCheckBox* CheckDiagonaliSecondarie = nullptr;
    QLabel* Anteprima = nullptr;
    QRadioButton* Radio1Euro = nullptr;
    QRadioButton* Radio2euro = nullptr;
    QWidget* PaginaDaUna = nullptr;
    QLabel* LabelAbb = nullptr;
    QComboBox* ComboAbbonamento = nullptr;
    QWidget* cbAbbonamento5 = nullptr;
    TListaSpunte* cbOra = nullptr;
    TListaSpunte* cbGiorno = nullptr;
    QLabel* Costo = nullptr;
};
