#pragma once

#include <QPushButton>
#include <QShortcut>
#include <QWidget>

#include "ui/servizi/aiuto.h"

// The topic a window's "&Aiuto" button opens, 0 when it has no working button.
inline int ArgomentoDelPulsante(QWidget& finestra) {
    int aperto = 0;
    ImpostaVisoreAiuto([&aperto](int argomento, QWidget*) { aperto = argomento; });
    for (QPushButton* b : finestra.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Aiuto") && b->isEnabled())
            b->click();
    ImpostaVisoreAiuto({});
    return aperto;
}

// The topic F1 opens in a window, 0 when it has none.
inline int ArgomentoDelTasto(QWidget& finestra) {
    auto* f1 = finestra.findChild<QShortcut*>(QStringLiteral("TastoAiuto"));
    if (f1 == nullptr)
        return 0;
    int aperto = 0;
    ImpostaVisoreAiuto([&aperto](int argomento, QWidget*) { aperto = argomento; });
    emit f1->activated();
    ImpostaVisoreAiuto({});
    return aperto;
}
