/*
 * A button that shows its colour as the background and changes it through a replaceable chooser.
 * ImpostaColore is the one place that sets Valore, so value and background stay in step.
 */
#include "ui/stampa/pannellocolore.h"

#include <QColorDialog>

#include "printing/logostampa.h"

TPannelloColore::TScegliColore& TPannelloColore::ScegliColore() {
    static TScegliColore scegli = [](const QColor& attuale, QWidget* genitore) {
        return QColorDialog::getColor(attuale, genitore);
    };
    return scegli;
}

TPannelloColore::TPannelloColore(QWidget* genitore) : QPushButton(genitore) {
    setMinimumSize(48, 22);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        const QColor scelto = ScegliColore()(ColoreWindows(Valore), this);
        // Red goes in the low byte: red 255, green 128, blue 0 gives 0x0080FF.
        if (scelto.isValid())
            ImpostaColore(scelto.red() | (scelto.green() << 8) | (scelto.blue() << 16));
    });
    ImpostaColore(0);
}

void TPannelloColore::ImpostaColore(qint32 bbggrr) {
    Valore = bbggrr & 0xFFFFFF;
    setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid gray;").arg(ColoreWindows(Valore).name()));
}
