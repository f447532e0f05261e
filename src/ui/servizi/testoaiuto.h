#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>

#include <vector>

// The text of the help window: the pages of one folder, plus the page of search results, which is
// made on request for the address "cerca:<words>" so that it takes its place in the history
// like any other page.
class TTestoAiuto : public QTextBrowser {
    Q_OBJECT
public:
    explicit TTestoAiuto(const QString& cartella, QWidget* genitore = nullptr);

    const QString& Cartella() const { return CartellaPagine; }
    // The address of a topic's page, or of the contents when the topic has none; empty when the
    // contents page is missing too.
    QUrl IndirizzoArgomento(int argomento) const;
    // The results of a search as a page: every page holding all the words, most hits first.
    QString RisultatiRicerca(const QString& testo);

    static QUrl IndirizzoRicerca(const QString& testo);

    QVariant loadResource(int tipo, const QUrl& nome) override;

private:
    struct TPagina {
        QString File;
        QString Titolo;
        QString Testo; // plain text, folded for comparison
        QString Originale;
    };
    void Indicizza();

    QString CartellaPagine;
    std::vector<TPagina> Pagine;
    bool Indicizzato = false;
};
