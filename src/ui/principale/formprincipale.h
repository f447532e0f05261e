#pragma once

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

#include "abbonamento.h"
#include "gestorelistacolonne.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QWidget;
class TContestoProcesso;
class TCruciverba;
class TEditCruciverba;
class TFinestraInserimentoManuale;
class TFormSaver;
class TListaPassi;
class TListaSpunte;
class TPannelloPasso;
class TSelColGrid;
class TSfondoAffiancato;
class TSistema;

// The main window: the one current system edited through four steps ("Scelta del Cruciverba",
// "Numeri in Gioco", "Stampe", "Spoglio"), a panel each, chosen from the list at the left edge or
// with the "< Indietro" and "Avanti >" buttons. It lives for the whole run.
//
// Step 1 writes the grid's kind, size, lines and development into the system and shows the cost;
// step 2 shows the grid with its rulers and the presence of each number. While the window itself
// fills the controls of step 1, ChangeEnabled is false and their handlers do nothing, so filling
// them never writes back into the system or empties the grid.
//
// The window also serves the system's subscription as its controls (the list of one-column
// choices and the two check lists of hours and days).
class TFormPrincipale : public QMainWindow, public TControlliAbbonamento {
    Q_OBJECT
public:
    static constexpr int LarghezzaMinima = 640;
    static constexpr int AltezzaMinima = 480;
    // Step 2 gives the grid this many pixels along its longer side.
    static constexpr int SpazioGriglia = 290;

    explicit TFormPrincipale(TContestoProcesso& contesto, QWidget* parent = nullptr);
    ~TFormPrincipale() override;

    // The command line's arguments after the program name: exactly one names a system file that
    // is loaded when the window is first shown.
    void ImpostaArgomenti(const QStringList& argomenti) { Argomenti = argomenti; }
    // The manual insertion window (not owned), when there is one.
    void ImpostaInserimentoManuale(TFinestraInserimentoManuale* finestra);

    // The dialogs opened from the steps are made afresh at every opening by the given makers; a
    // button whose dialog has no maker stays disabled.
    enum class TDialogo { InserimentoAutomatico, SelezionaNumeri, CercaDistribuzione, ImpostaPersonale };
    using TCreaDialogo = std::function<std::unique_ptr<QDialog>(QWidget* genitore)>;
    void ImpostaDialogo(TDialogo dialogo, TCreaDialogo crea);
    // The schema chooser: given the current schema's name, the chosen file or an empty text.
    using TScegliSchema = std::function<QString(QWidget* genitore, const QString& attuale)>;
    void ImpostaSceltaSchema(TScegliSchema scegli);

    // Selects step n (1..4) and changes to it; leaving step 1 runs its guards.
    void VaiAllaSezione(int n);
    // The step on display, 1..4; 0 before the window is first shown.
    int SezioneCorrente() const;
    // The window title from the program version and the system's name.
    void ImpostaTutto();
    void AggiornaCosto();
    void AggiornaTabellaPresenze();
    void Scelta_Imposta();
    void Inserimento_Imposta();
    void Stampe_Imposta();
    void Spoglio_Imposta();
    // Asks to save a modified system; false only when the user cancels.
    bool Conferma(bool canAnnull);
    // False for an integral development with a line longer than maxL cells.
    bool ControllaTipoCruciverba(int maxL) const;
    void CentraPanel(QWidget* panel);

    bool ChangeEnabled = true;
    TFormSaver& FormSaver() { return *FFormSaver; }
    TEditCruciverba* InsCruciverba() const { return FInsCruciverba; }
    QComboBox* ComboFisse() const { return FComboFisse; }

    // TControlliAbbonamento
    int IndiceDaUna() const override;
    void ImpostaIndiceDaUna(int indice) override;
    bool OraSpuntata(int voce) const override;
    void SpuntaOra(int voce, bool spuntata) override;
    bool GiornoSpuntato(int voce) const override;
    void SpuntaGiorno(int voce, bool spuntato) override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    TSistema& Sistema() const;
    TCruciverba& Cruciverba() const;

    void CreaComandi();
    void CreaPasso1();
    void CreaPasso2();
    TPannelloPasso* CreaPassoVuoto(int passo, const QString& nome, const QString& intestazione,
                                   const QString& testo);
    QPushButton* PulsanteIndietro(TPannelloPasso* panel, int passo);
    QPushButton* PulsanteAvanti(TPannelloPasso* panel, int passo);
    void CaricaSfondo();
    void PrimaVisualizzazione();
    void DoveriDiAvvio();

    // The step change for the entry selected in the list.
    void CambiaSezione();
    void Centra();

    // Step 1.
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

    // Step 2.
    void Inserimento_ImpostaDimensioni();
    void CambiaDistribuzioneClick();
    void AzzeraClick();
    void GrigliaClick(int col, int row);
    void PresenzeClick(int row);
    void PannelloInserimentoRidimensionato();

    // Create, restore from FormSaver, show modally, record into FormSaver, release.
    void EseguiDialogo(TDialogo dialogo, bool conFormSaver = true);
    void AbilitaPulsantiDialoghi();

    // Commands.
    enum class TFormatoColonne { Ostrella, Testo };
    void NuovoClick();
    void CaricaClick();
    // Saves the system, asking for a name when it has none of its own yet.
    void SalvaClick();
    void SalvaComeClick();
    void CancellaClick();
    void EsportaClick(TFormatoColonne formato);
    void CommentoClick();
    void DatiRicevitoriaClick();
    // Loads a system file, or says it cannot and leaves the current system as it was.
    bool CaricaSistema(const QString& file);
    // Writes the system under a new name and takes that name; `errore` is the failure message.
    bool SalvaConNome(const QString& file, const QString& errore);

    TContestoProcesso& Contesto;
    QStringList Argomenti;
    TFinestraInserimentoManuale* InserimentoManuale = nullptr;
    std::unique_ptr<TFormSaver> FFormSaver;
    // The columns the last guard of step 1 builds to prove the development can be made.
    T_GestoreListaColonne Colonne;
    bool PrimaVolta = true;
    std::array<TCreaDialogo, 4> Dialoghi{};
    TScegliSchema ScegliSchema;

    TSfondoAffiancato* Sfondo = nullptr;
    TListaPassi* ListView = nullptr;
    std::array<TPannelloPasso*, 4> Pannelli{};
    TPannelloPasso* CurrentPanel = nullptr;
    bool CambiandoSezione = false;

    // Step 1.
    TPannelloPasso* PanelTipoCruciverba = nullptr;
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

    // Step 2.
    TPannelloPasso* PanelSelezionaNumeri = nullptr;
    TEditCruciverba* FInsCruciverba = nullptr;
    TSelColGrid* GridTop = nullptr;
    TSelColGrid* GridLeft = nullptr;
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

    TPannelloPasso* PanelStampe = nullptr;
    TPannelloPasso* PanelSpoglio = nullptr;
};
