#pragma once

#include <QWidget>

#include "checking/probabilita.h"

// The bar chart of the best score's distribution on screen; empty until it is given figures.
class TGraficoMigliore : public QWidget {
    Q_OBJECT
public:
    explicit TGraficoMigliore(QWidget* genitore = nullptr);

    void ImpostaFigure(const TProbabilita& figure);
    void Svuota();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    TProbabilita Figure;
    bool Pronto = false;
};
