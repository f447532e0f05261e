/*
 * Fills a combo box with the installed printers and a closing PDF entry, and keeps it in step with
 * the shared TStampantiSistema, which holds the selection. A pick by the user reaches Scelta,
 * which stores it there and then emits StampanteCambiata. Before a print the page calls
 * Disponibile and, if that returns true, PrinterPerLavoro, where null stands for PDF. The two
 * static methods open their dialogs on the shared printers object and need no group on screen.
 */
#include "ui/stampa/gruppostampante.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "base/interazione.h"
#include "printing/stampantisistema.h"

TGruppoStampante::TGruppoStampante(TStampantiSistema& stampanti, QWidget* genitore)
    : QGroupBox(QStringLiteral("Stampante"), genitore), Stampanti(stampanti) {
    setObjectName(QStringLiteral("GroupStampante"));
    auto* riga = new QHBoxLayout(this);
    ComboPrn = new QComboBox(this);
    ComboPrn->setObjectName(QStringLiteral("ComboPrn"));
    ComboPrn->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboPrn->setMinimumContentsLength(24);
    BtnSelPrinter = new QPushButton(QStringLiteral("Proprietà..."), this);
    BtnSelPrinter->setObjectName(QStringLiteral("BtnSelPrinter"));
    riga->addWidget(ComboPrn, 1);
    riga->addWidget(BtnSelPrinter);
    // activated comes only from a pick by the user, so the clear and setCurrentIndex in Prepara
    // never write a choice back.
    connect(ComboPrn, &QComboBox::activated, this, &TGruppoStampante::Scelta);
    connect(BtnSelPrinter, &QPushButton::clicked, this, [this] { Proprieta(Stampanti, this); });
    Prepara();
}

TGruppoStampante::~TGruppoStampante() = default;

void TGruppoStampante::Prepara() {
    ComboPrn->clear();
    ComboPrn->addItems(Stampanti.Voci());
    ComboPrn->setItemData(ComboPrn->count() - 1,
                          QStringLiteral("Scrive un file PDF, scelto al momento della stampa"),
                          Qt::ToolTipRole);
    ComboPrn->setCurrentIndex(Stampanti.IndiceSelezionata());
    // A file has no properties to set: the PDF page is A4 with no margins, the layout's own.
    BtnSelPrinter->setEnabled(!PdfScelto());
}

QString TGruppoStampante::Stampante() const {
    return ComboPrn->currentText();
}

// PDF is recognised by its place at the end: with three printers the list has four entries, and
// index 3 is PDF.
bool TGruppoStampante::PdfScelto() const {
    return ComboPrn->currentIndex() == ComboPrn->count() - 1;
}

void TGruppoStampante::Scelta(int indice) {
    Stampanti.SelezionaVoce(indice);
    BtnSelPrinter->setEnabled(!PdfScelto());
    emit StampanteCambiata();
}

QPrinter* TGruppoStampante::PrinterPerLavoro() {
    return PdfScelto() ? nullptr : Stampanti.Printer();
}

bool TGruppoStampante::Disponibile() {
    if (PdfScelto() || Stampanti.Elenco().contains(Stampante()))
        return true;
    Interazione().Messaggio(
        QStringLiteral("La stampante \"") + Stampante() +
            QStringLiteral("\" non è più installata: scegliere un'altra stampante o \"PDF\"."),
        TTipoMessaggio::Avviso);
    // The fallback to PDF must precede Prepara, which preselects whatever Stampanti holds.
    Stampanti.SelezionaPdf();
    Prepara();
    return false;
}

void TGruppoStampante::Proprieta(TStampantiSistema& stampanti, QWidget* genitore) {
    QPrinter* printer = stampanti.Printer();
    if (printer == nullptr)
        return;
    QPageSetupDialog dialogo(printer, genitore);
    dialogo.setWindowTitle(QStringLiteral("Proprietà di ") + stampanti.Selezionata());
    dialogo.exec();
}

bool TGruppoStampante::ImpostaStampante(TStampantiSistema& stampanti, QWidget* genitore) {
    const QStringList installate = stampanti.Elenco();
    if (installate.isEmpty()) {
        Interazione().Messaggio(
            QStringLiteral("Nessuna stampante è installata: le stampe vengono salvate in un file PDF."),
            TTipoMessaggio::Informazione);
        return false;
    }
    // The dialog needs a real printer, so PDF gives way to the first installed one and is put back
    // if the user cancels.
    const bool pdf = stampanti.PdfScelto();
    if (pdf)
        stampanti.Seleziona(installate.first());
    QPrintDialog dialogo(stampanti.Printer(), genitore);
    dialogo.setWindowTitle(QStringLiteral("Impostazione della stampante"));
    // No file output and no page range: this sets up the printer, it prints nothing.
    dialogo.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (dialogo.exec() != QDialog::Accepted) {
        if (pdf)
            stampanti.SelezionaPdf();
        return false;
    }
    // The dialog has worked on the printer object itself, so stampanti is told only after the user
    // accepts.
    stampanti.PrinterCambiato();
    return true;
}
