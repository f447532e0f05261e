/*
 * Holds one choice of output as a name, a PDF flag and a mark that a choice was made, and works
 * out entry names, list positions and the printer object from them. The installed names are asked
 * for again on each use. Printer() makes the object and the methods that change the choice may
 * drop it, so its pointer should not be kept across them.
 */
#include "printing/stampantisistema.h"

#include <QPrinter>
#include <QPrinterInfo>

TStampantiSistema::TStampantiSistema() = default;
TStampantiSistema::~TStampantiSistema() = default;

QStringList TStampantiSistema::Voci() const {
    return Elenco() << NomePdf();
}

QString TStampantiSistema::Predefinita() const {
    const QStringList elenco = Elenco();
    return elenco.isEmpty() ? QString() : elenco.first();
}

QString TStampantiSistema::Selezionata() const {
    if (Pdf)
        return NomePdf();
    // The default is fetched on first need: called from the base constructor, the virtual
    // Predefinita() would not reach a derived class's version.
    if (!SceltaFatta) {
        Scelta = Predefinita();
        SceltaFatta = true;
    }
    return Scelta.isEmpty() ? NomePdf() : Scelta;
}

bool TStampantiSistema::PdfScelto() const {
    // An installed printer may itself be named "PDF"; then only the flag tells the file entry from
    // it.
    return Pdf || (Selezionata() == NomePdf() && !Elenco().contains(NomePdf()));
}

int TStampantiSistema::IndiceSelezionata() const {
    const QStringList elenco = Elenco();
    if (PdfScelto())
        return static_cast<int>(elenco.size());
    const int i = static_cast<int>(elenco.indexOf(Selezionata()));
    return i < 0 ? static_cast<int>(elenco.size()) : i;
}

bool TStampantiSistema::Seleziona(const QString& nome) {
    if (!Elenco().contains(nome))
        return false;
    // Choosing the same printer again keeps its object and settings.
    if (Pdf || Scelta != nome)
        Oggetto.reset();
    Scelta = nome;
    SceltaFatta = true;
    Pdf = false;
    return true;
}

void TStampantiSistema::SelezionaPdf() {
    Pdf = true;
    Oggetto.reset();
}

void TStampantiSistema::SelezionaVoce(int indice) {
    const QStringList elenco = Elenco();
    // With two printers, 0 and 1 choose them; 2, -1 or any other index chooses PDF.
    if (indice >= 0 && indice < elenco.size())
        Seleziona(elenco[indice]);
    else
        SelezionaPdf();
}

QPrinter* TStampantiSistema::Printer() {
    if (PdfScelto())
        return nullptr;
    const QString nome = Selezionata();
    if (Oggetto == nullptr || NomeOggetto != nome) {
        Oggetto = std::make_unique<QPrinter>(QPrinter::HighResolution);
        Oggetto->setPrinterName(nome);
        NomeOggetto = nome;
    }
    return Oggetto.get();
}

void TStampantiSistema::PrinterCambiato() {
    if (Oggetto == nullptr)
        return;
    const QString nome = Oggetto->printerName();
    if (Oggetto->outputFormat() != QPrinter::NativeFormat || !Elenco().contains(nome)) {
        SelezionaPdf();
        return;
    }
    Scelta = nome;
    SceltaFatta = true;
    Pdf = false;
    // Printer() compares this name; with the old one it would rebuild the object and lose the
    // dialog's settings.
    NomeOggetto = nome;
}

QStringList TStampantiQt::Elenco() const {
    return QPrinterInfo::availablePrinterNames();
}

QString TStampantiQt::Predefinita() const {
    const QStringList elenco = Elenco();
    const QString predefinita = QPrinterInfo::defaultPrinterName();
    if (elenco.contains(predefinita))
        return predefinita;
    return elenco.isEmpty() ? QString() : elenco.first();
}

TStampantiQt& StampantiSistema() {
    static TStampantiQt stampanti;
    return stampanti;
}
