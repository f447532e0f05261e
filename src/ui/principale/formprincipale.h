#pragma once

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <memory>

class QComboBox;
class TContestoProcesso;
class TEditCruciverba;
class TFinestraInserimentoManuale;
class TFormSaver;
class TListaPassi;
class TNotificheSistema;
class TPasso;
class TPassoInserimento;
class TPassoScelta;
class TPassoSpoglio;
class TPassoStampe;
class TSfondoAffiancato;
class TSistema;

// The main window: the one current system edited through four steps ("Scelta del Cruciverba",
// "Numeri in Gioco", "Stampe", "Spoglio"), each its own panel class, chosen from the list at the
// left edge or with the steps' "< Indietro" and "Avanti >" buttons. The window holds the menus,
// the toolbar and the file commands; before it shows a step it asks the step to prepare itself,
// and before the user leaves one it asks whether that may be. It lives for the whole run.
class TFormPrincipale : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int LarghezzaMinima = 640;
    static constexpr int AltezzaMinima = 480;

    explicit TFormPrincipale(TContestoProcesso& contesto, QWidget* parent = nullptr);
    ~TFormPrincipale() override;

    // The command line's arguments after the program name: exactly one names a system file that
    // is loaded when the window is first shown.
    void ImpostaArgomenti(const QStringList& argomenti) { Argomenti = argomenti; }
    // The manual insertion window (not owned), when there is one.
    void ImpostaInserimentoManuale(TFinestraInserimentoManuale* finestra);

    // Selects step n (1..4) and changes to it; leaving a step asks it first.
    void VaiAllaSezione(int n);
    // The step on display, 1..4; 0 before the window is first shown.
    int SezioneCorrente() const;
    // The window title from the program version and the system's name.
    void ImpostaTutto();
    void AggiornaTabellaPresenze();
    void Scelta_Imposta();
    void Inserimento_Imposta();
    void Stampe_Imposta();
    void Spoglio_Imposta();
    // Asks to save a modified system; false when the user cancels or the save does not succeed.
    bool Conferma(bool canAnnull);
    // False for an integral development with a line longer than maxL cells.
    bool ControllaTipoCruciverba(int maxL) const;
    void CentraPanel(QWidget* panel);

    TNotificheSistema& Notifiche();
    TFormSaver& FormSaver() { return *FFormSaver; }
    TEditCruciverba* InsCruciverba() const;
    QComboBox* ComboFisse() const;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    TSistema& Sistema() const;

    void CreaComandi();
    void CaricaSfondo();
    void PrimaVisualizzazione();
    void DoveriDiAvvio();

    // The step change for the entry selected in the list.
    void CambiaSezione();
    void Centra();
    void PannelloRidimensionato();

    // Commands.
    enum class TFormatoColonne { Ostrella, Testo };
    void NuovoClick();
    void CaricaClick();
    // Saves the system, asking for a name when it has none of its own yet; true once it is written.
    bool SalvaClick();
    void SalvaComeClick();
    void CancellaClick();
    void EsportaClick(TFormatoColonne formato);
    void CommentoClick();
    void DatiRicevitoriaClick();
    // Loads a system file, or says it cannot and leaves the current system as it was.
    bool CaricaSistema(const QString& file);
    // Writes the system under a new name and takes that name; `errore` heads the failure message.
    bool SalvaConNome(const QString& file, const QString& errore);

    TContestoProcesso& Contesto;
    QStringList Argomenti;
    std::unique_ptr<TFormSaver> FFormSaver;
    bool PrimaVolta = true;

    TSfondoAffiancato* Sfondo = nullptr;
    TListaPassi* ListView = nullptr;
    TPassoScelta* PassoScelta = nullptr;
    TPassoInserimento* PassoInserimento = nullptr;
    TPassoStampe* PassoStampe = nullptr;
    TPassoSpoglio* PassoSpoglio = nullptr;
    std::array<TPasso*, 4> Passi{};
    TPasso* CurrentPanel = nullptr;
    bool CambiandoSezione = false;
};
