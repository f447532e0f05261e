#include "stampa/gruppostampante.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "opzionistampa.h"

TGruppoStampante::TGruppoStampante(QWidget* genitore) : QGroupBox(QStringLiteral("Stampante"), genitore) {
    auto* riga = new QHBoxLayout(this);
    ComboPrn = new QComboBox(this);
    ComboPrn->setObjectName(QStringLiteral("ComboPrn"));
    BtnSelPrinter = new QPushButton(QStringLiteral("Proprietà..."), this);
    BtnSelPrinter->setObjectName(QStringLiteral("BtnSelPrinter"));
    riga->addWidget(ComboPrn, 1);
    riga->addWidget(BtnSelPrinter);
}

void TGruppoStampante::Prepara() {
    ComboPrn->clear();
    ComboPrn->addItem(TOpzioniStampa::StampantePdf());
}

QString TGruppoStampante::Stampante() const {
    return ComboPrn->currentText();
}
