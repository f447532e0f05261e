#include "principale/passospoglio.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "contesto.h"

TPassoSpoglio::TPassoSpoglio(TContestoProcesso& contesto, QWidget* genitore)
    : TPasso(4, QStringLiteral("PanelSpoglio"), QStringLiteral("Spoglio"), genitore), Contesto(contesto) {
    auto* strati = new QVBoxLayout(this);
    strati->setContentsMargins(16, AltezzaIntestazione + 16, 12, 12);
    Pagine = new QVBoxLayout;
    Descrizione = new QLabel(QStringLiteral("Lo spoglio del sistema in memoria e dei sistemi su disco."), this);
    Descrizione->setWordWrap(true);
    Pagine->addWidget(Descrizione);
    strati->addLayout(Pagine);
    strati->addStretch();
    auto* navigazione = new QHBoxLayout;
    navigazione->addStretch();
    navigazione->addWidget(PulsanteIndietro());
    navigazione->addWidget(PulsanteAvanti());
    strati->addLayout(navigazione);
    setFixedSize(520, 300);
}

void TPassoSpoglio::Prepara() {}
