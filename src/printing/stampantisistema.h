#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;

// The printers the program prints on: the ones the system lists, and always the entry "PDF",
// which writes a file, so that a machine without printers can print too. One entry is chosen for
// the whole process: the printing step, the calibration, the automatic generation and the printer
// set-up all read and change the same choice, and the calibration asks on every call, so a printer
// chosen in a dialog takes effect at once.
//
// The chosen installed printer has one printer object, kept until another entry is chosen, so
// that what the user sets in "Proprietà..." (paper, tray, orientation) holds for every job.
class TStampantiSistema {
public:
    TStampantiSistema();
    virtual ~TStampantiSistema();
    TStampantiSistema(const TStampantiSistema&) = delete;
    TStampantiSistema& operator=(const TStampantiSistema&) = delete;

    // The name of the entry that writes a PDF file, and of its calibration record.
    static QString NomePdf() { return QStringLiteral("PDF"); }

    // Names of the installed printers, in the system's order.
    virtual QStringList Elenco() const = 0;
    // What a printer list offers: the installed printers, then the PDF entry (always last).
    QStringList Voci() const;

    // The chosen entry: an installed printer's name, or NomePdf() when the user chose the file
    // or no printer is installed.
    QString Selezionata() const;
    bool PdfScelto() const;
    // The chosen entry's place in Voci().
    int IndiceSelezionata() const;

    // Chooses an installed printer; false (and no change) for a name the system does not list.
    bool Seleziona(const QString& nome);
    void SelezionaPdf();
    // Chooses the entry at `indice` of Voci().
    void SelezionaVoce(int indice);

    // The printer object of the chosen installed printer, made when first asked for; nullptr
    // while the PDF entry is chosen.
    QPrinter* Printer();
    // After the system's print dialog changed the printer object in place: the printer it names
    // becomes the chosen entry, keeping the object; a dialog that chose a file chooses "PDF".
    void PrinterCambiato();

protected:
    // The printer chosen until the user chooses: the first listed one, or none.
    virtual QString Predefinita() const;

private:
    mutable QString Scelta;
    mutable bool SceltaFatta = false;
    bool Pdf = false;
    std::unique_ptr<QPrinter> Oggetto;
    QString NomeOggetto; // the printer Oggetto was made for
};

// The system's printers through Qt's print support (CUPS). The choice starts at the system's
// default printer.
class TStampantiQt : public TStampantiSistema {
public:
    QStringList Elenco() const override;

protected:
    QString Predefinita() const override;
};

// A fixed list of printers: the command line and the tests use it.
class TStampantiElenco : public TStampantiSistema {
public:
    explicit TStampantiElenco(QStringList nomi = {}) : Nomi(std::move(nomi)) {}
    QStringList Nomi;

    QStringList Elenco() const override { return Nomi; }
};

// The process's printers: the system's own.
TStampantiQt& StampantiSistema();
