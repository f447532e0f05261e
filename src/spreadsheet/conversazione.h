#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// One client conversation with a spreadsheet program's exchange service (a service name and a
// topic, opened by hand): macro commands executed, items requested, blocks of lines poked into a
// range. The spreadsheet link drives it; the desktop back end and the tests implement it.
class TConversazione {
public:
    virtual ~TConversazione() = default;

    // Sets service and topic and opens the conversation; true when it is open.
    virtual bool Apri(const QString& servizio, const QString& argomento) = 0;
    virtual void Chiudi() = 0;
    // Executes a macro command; false when the program refuses it. With `attendi` the call
    // returns once the program has carried it out.
    virtual bool Esegui(const QString& macro, bool attendi) = 0;
    // The value of an item; nothing when the program does not answer.
    virtual std::optional<QString> Richiedi(const QString& voce) = 0;
    // Writes tab-separated lines into the range `voce`; false when refused.
    virtual bool Invia(const QString& voce, const QStringList& righe) = 0;
    // True while the program is still busy with the last command.
    virtual bool Occupata() const { return false; }
    // Starts the program `eseguibile` when the service does not answer; the default starts nothing.
    virtual void AvviaProgramma(const QString& eseguibile) { (void)eseguibile; }
    // Where the spreadsheet program that opens spreadsheet files lives, or nothing.
    virtual QString ProgrammaRegistrato() const { return {}; }
};
