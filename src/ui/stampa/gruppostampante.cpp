#include "stampa/gruppostampante.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>

#include "opzionistampa.h"
#include "stampantisistema.h"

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
    connect(ComboPrn, &QComboBox::activated, this, &TGruppoStampante::Scelta);
    connect(BtnSelPrinter, &QPushButton::clicked, this, &TGruppoStampante::Proprieta);
    Prepara();
}

TGruppoStampante::~TGruppoStampante() = default;

void TGruppoStampante::Prepara() {
    const QStringList elenco = Stampanti.Elenco();
    ComboPrn->clear();
    ComboPrn->addItems(elenco);
    ComboPrn->addItem(TOpzioniStampa::StampantePdf());
    ComboPrn->setItemData(ComboPrn->count() - 1,
                          QStringLiteral("Scrive un file PDF, scelto al momento della stampa"),
                          Qt::ToolTipRole);
    const int selezionata = elenco.indexOf(Stampanti.Selezionata());
    ComboPrn->setCurrentIndex(Pdf || selezionata < 0 ? ComboPrn->count() - 1 : selezionata);
    // A file has no properties to set: the PDF page is A4 with no margins, the layout's own.
    BtnSelPrinter->setEnabled(!PdfScelto());
}

QString TGruppoStampante::Stampante() const {
    return ComboPrn->currentText();
}

bool TGruppoStampante::PdfScelto() const {
    return ComboPrn->currentIndex() == ComboPrn->count() - 1;
}

void TGruppoStampante::Scelta(int indice) {
    Pdf = indice == ComboPrn->count() - 1;
    if (!Pdf)
        Stampanti.Seleziona(ComboPrn->itemText(indice));
    BtnSelPrinter->setEnabled(!Pdf);
    emit StampanteCambiata();
}

QPrinter* TGruppoStampante::PrinterPerLavoro() {
    if (PdfScelto())
        return nullptr;
    const QString nome = Stampante();
    if (Printer == nullptr || NomePrinter != nome) {
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        Printer->setPrinterName(nome);
        NomePrinter = nome;
    }
    return Printer.get();
}

void TGruppoStampante::Proprieta() {
    QPrinter* printer = PrinterPerLavoro();
    if (printer == nullptr)
        return;
    QPageSetupDialog dialogo(printer, this);
    dialogo.setWindowTitle(QStringLiteral("Proprietà di ") + Stampante());
    dialogo.exec();
}
