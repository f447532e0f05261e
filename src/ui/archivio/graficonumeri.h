#pragma once

#include <QWidget>

#include <array>

// Bars of the twenty numbers: how often each was drawn and how long it has been missing, side by
// side, so the overdue numbers stand out at a glance.
class TGraficoNumeri : public QWidget {
    Q_OBJECT
public:
    explicit TGraficoNumeri(QWidget* genitore = nullptr);

    // Index n - 1 holds the number n.
    void Imposta(const std::array<int, 20>& uscite, const std::array<int, 20>& ritardi);

    QSize sizeHint() const override { return {420, 360}; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    std::array<int, 20> Uscite{};
    std::array<int, 20> Ritardi{};
};
