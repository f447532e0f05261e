#pragma once

#include <QMap>
#include <QPair>
#include <QString>

#include "base/esito.h"
#include "spreadsheet/conversazione.h"
#include "spreadsheet/numerocella.h"

// The desktop's spreadsheet: a conversation that answers the link itself. It carries out the
// macros the link sends (selecting a cell, writing a cell), answers "Status" and "Selection", takes
// blocks of lines poked into a range, and saves the sheet as an .xlsx file that the user's
// spreadsheet program then opens.
class TFoglioXlsx : public TConversazione {
public:
    static const QString NomeFoglio; // "Foglio1"
    static const QString Argomento;  // "[Cartella1]Foglio1": the sheet's topic

    bool Apri(const QString& servizio, const QString& argomento) override;
    void Chiudi() override { Aperta = false; }
    bool Esegui(const QString& macro, bool attendi) override;
    std::optional<QString> Richiedi(const QString& voce) override;
    bool Invia(const QString& voce, const QStringList& righe) override;

    // The text of a cell, counted from 1; empty when never written.
    QString Testo(int riga, int colonna) const { return Celle.value({riga, colonna}).Testo; }
    int Righe() const;
    int Colonne() const;
    // Writes one cell directly (row and column from 1) as the link writes it: read when saved.
    void ImpostaTesto(int riga, int colonna, const QString& testo) {
        Celle.insert({riga, colonna}, {testo, true, {}});
    }
    // A text cell whatever it reads like.
    void ImpostaEtichetta(int riga, int colonna, const QString& testo) {
        Celle.insert({riga, colonna}, {testo, false, {}});
    }
    // A number cell shown in `formato`.
    void ImpostaNumero(int riga, int colonna, double valore, TFormatoNumero formato);

    // The first rows written in bold (a table's headers).
    int RigheGrassetto = 0;
    // Every column as wide as its longest text, instead of the default width.
    bool AdattaColonne = false;

    // Writes the sheet. A text the link wrote is read as a spreadsheet program reads a typed-in
    // entry: without the blanks around it, as a number in its format when it reads as one
    // (LeggiNumeroCella), as the text after a leading apostrophe ("'10" is the caption "10"),
    // otherwise as text. The file is replaced only once the new one is complete.
    TEsito Salva(const QString& nomeFile) const;

private:
    struct TCella {
        QString Testo;
        bool DaLeggere = true;              // written by the link: read when saved
        std::optional<TNumeroCella> Numero; // set by ImpostaNumero
    };
    QMap<QPair<int, int>, TCella> Celle;
    QString ArgomentoAperto;
    bool Aperta = false;
    int RigaSelezionata = 1;
    int ColonnaSelezionata = 1;
};
