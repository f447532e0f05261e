#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;
class TArchivio;
class TGraficoNumeri;

// "Analisi dei 20 numeri WinForLife": for each number how often it was drawn over the whole
// archive and how long it has been missing, as a table and as a bar chart beside it. Rows whose
// IC is 1 or more are drawn in red.
class TForm20Numeri : public QDialog {
    Q_OBJECT
public:
    explicit TForm20Numeri(const TArchivio& archivio, QWidget* genitore = nullptr);

    void CaricaDati();
    int EstrazioniValide = 0;

private:
    const TArchivio& Archivio;
    QLabel* Sintesi;
    QTableWidget* Tabella;
    TGraficoNumeri* Grafico;
};
