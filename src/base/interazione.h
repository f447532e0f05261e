#pragma once

#include <QString>
#include <QStringList>

// Every conversation with the user goes through this service: Qt dialogs in the desktop program,
// standard error in the command line, a scripted recorder in the tests. Code below the windows
// "shows a message" only through it.
enum class TTipoMessaggio { Informazione, Avviso, Errore };
enum class TPulsanti { SiNo, SiNoAnnulla, OkAnnulla };
enum class TRisposta { Si, No, Annulla, Ok };

struct TFiltroFile {
    QString Descrizione;    // "Sistemi WinForLife"
    QStringList Estensioni; // {"tsy"}: matched whatever the letter case
};

class TInterazione {
public:
    virtual ~TInterazione() = default;

    virtual void Messaggio(const QString& testo, TTipoMessaggio tipo = TTipoMessaggio::Informazione) = 0;
    // A failure: the program's own words, and under them the reason the operation gave (the
    // `Errore` of its TEsito). Without a reason it is a plain error message.
    virtual void Errore(const QString& testo, const QString& motivo);
    virtual TRisposta Domanda(const QString& testo, TPulsanti pulsanti = TPulsanti::SiNo) = 0;
    // The chosen file or folder, or an empty text when the user cancels. The save chooser does not
    // ask about an existing file: its callers ask in their own words.
    virtual QString ScegliFileDaAprire(const QString& titolo, const QString& cartella,
                                       const QList<TFiltroFile>& filtri) = 0;
    virtual QString ScegliFileDaSalvare(const QString& titolo, const QString& nomeProposto,
                                        const QList<TFiltroFile>& filtri) = 0;
    // `mostraFile` also lists the files of the folder being looked at.
    virtual QString ScegliCartella(const QString& titolo, const QString& cartella, bool mostraFile) = 0;
    // Busy cursor; calls nest.
    virtual void InizioAttesa() = 0;
    virtual void FineAttesa() = 0;
    // Opens a web address or a file with the user's default handler.
    virtual bool ApriIndirizzo(const QString& indirizzo) = 0;
    // A passing notice that needs no answer, such as where a file was written: the desktop shows
    // it in the main window's status bar; elsewhere it is dropped.
    virtual void Avviso(const QString& testo) { Q_UNUSED(testo); }
};

// The installed service; a console service until something else is installed.
TInterazione& Interazione();
// Installs a service (not owned) and returns the previous one; nullptr restores the console one.
TInterazione* InstallaInterazione(TInterazione* servizio);

// Shows the busy cursor for its lifetime.
class TCursoreAttesa {
public:
    TCursoreAttesa() { Interazione().InizioAttesa(); }
    ~TCursoreAttesa() { Interazione().FineAttesa(); }
    TCursoreAttesa(const TCursoreAttesa&) = delete;
    TCursoreAttesa& operator=(const TCursoreAttesa&) = delete;
};

// The command line's service: messages go to standard error, questions are answered No (or
// Cancel where offered) because nobody is there to answer, choosers return nothing.
class TInterazioneConsole : public TInterazione {
public:
    void Messaggio(const QString& testo, TTipoMessaggio tipo) override;
    TRisposta Domanda(const QString& testo, TPulsanti pulsanti) override;
    QString ScegliFileDaAprire(const QString&, const QString&, const QList<TFiltroFile>&) override {
        return {};
    }
    QString ScegliFileDaSalvare(const QString&, const QString&, const QList<TFiltroFile>&) override {
        return {};
    }
    QString ScegliCartella(const QString&, const QString&, bool) override { return {}; }
    void InizioAttesa() override {}
    void FineAttesa() override {}
    bool ApriIndirizzo(const QString&) override { return false; }
};
