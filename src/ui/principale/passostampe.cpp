#include "principale/passostampe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "contesto.h"

TPassoStampe::TPassoStampe(TContestoProcesso& contesto, QWidget* genitore)
    : TPasso(3, QStringLiteral("PanelStampe"), QStringLiteral("Stampe"), genitore), Contesto(contesto) {
    auto* strati = new QVBoxLayout(this);
    strati->setContentsMargins(16, AltezzaIntestazione + 16, 12, 12);
    Pagine = new QVBoxLayout;
    Descrizione = new QLabel(QStringLiteral("Le stampe del sistema: prospetto, cedoline, schedine e tabulati."), this);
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

void TPassoStampe::Prepara() {
    // The printouts read the columns; a system that cannot make them has said why.
    Contesto.Sistema().ImpostaColonne(Colonne, false);
}
