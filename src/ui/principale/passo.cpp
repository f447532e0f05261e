/*
 * Gives a step its back and forward buttons, which do not change step themselves but emit
 * RichiestaPasso with the neighbouring number. Leaving is allowed unless a derived step overrides
 * PuoLasciare.
 */
#include "ui/principale/passo.h"

#include <QPushButton>

TPasso::TPasso(int numero, const QString& nome, const QString& intestazione, QWidget* genitore)
    : TPannelloPasso(nome, intestazione, genitore), FNumero(numero) {}

bool TPasso::PuoLasciare(int) {
    return true;
}

QPushButton* TPasso::PulsanteIndietro(const QString& nome) {
    auto* b = new QPushButton(QStringLiteral("< Indietro"), this);
    b->setObjectName(nome.isEmpty() ? objectName() + QStringLiteral("Indietro") : nome);
    // Step 1 has nothing before it; from step 2 a click asks for step 1.
    b->setEnabled(FNumero > 1);
    b->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left)); // only the visible panel's button answers
    connect(b, &QPushButton::clicked, this, [this] { emit RichiestaPasso(FNumero - 1); });
    return b;
}

QPushButton* TPasso::PulsanteAvanti(const QString& nome) {
    auto* b = new QPushButton(QStringLiteral("Avanti >"), this);
    b->setObjectName(nome.isEmpty() ? objectName() + QStringLiteral("Avanti") : nome);
    b->setEnabled(FNumero < UltimoPasso);
    b->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    connect(b, &QPushButton::clicked, this, [this] { emit RichiestaPasso(FNumero + 1); });
    return b;
}
