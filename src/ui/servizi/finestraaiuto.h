#pragma once

#include <QWidget>

class QAction;
class QLineEdit;
class TTestoAiuto;

// The help window: the pages of the help folder with "Sommario", "Indietro", "Avanti" and a
// search over the pages' text. It opens a page by topic number; a topic without a page opens the
// contents page (topic 40).
class TFinestraAiuto : public QWidget {
    Q_OBJECT
public:
    explicit TFinestraAiuto(const QString& cartella, QWidget* genitore = nullptr);

    void Apri(int argomento);
    void Cerca(const QString& testo);
    // The topic of the page on display; -1 for a page that is not a topic's (search results).
    int Argomento() const;
    TTestoAiuto* Testo() const { return Pagine; }

private:
    void PaginaCambiata();

    TTestoAiuto* Pagine;
    QLineEdit* EditCerca;
    QAction* Indietro;
    QAction* Avanti;
};
