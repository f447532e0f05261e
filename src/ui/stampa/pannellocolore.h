#pragma once

#include <QColor>
#include <QPushButton>

#include <functional>

// A coloured panel that opens a colour chooser when clicked: the panels of the print settings
// dialogs. Colours are kept as the settings hold them (0x00BBGGRR).
class TPannelloColore : public QPushButton {
    Q_OBJECT
public:
    // The chooser: the colour picked, or an invalid colour when the user cancels. Tests replace it.
    using TScegliColore = std::function<QColor(const QColor& attuale, QWidget* genitore)>;
    static TScegliColore& ScegliColore();

    explicit TPannelloColore(QWidget* genitore);

    qint32 Colore() const { return Valore; }
    void ImpostaColore(qint32 bbggrr);

private:
    qint32 Valore = 0;
};
