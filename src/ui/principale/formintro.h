#pragma once

#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;

// The splash window: the picture "intro.bmp" of the program's pictures folder and the version,
// borderless and centred. A second after it first appears it creates, in order, the windows that
// live for the whole run, shows the first of them (the main window) maximised and goes away. When
// a window cannot be created it says so and ends the program.
class TFormIntro : public QWidget {
    Q_OBJECT
public:
    static constexpr int Larghezza = 514;
    static constexpr int Altezza = 324;
    static constexpr int Attesa = 1000; // ms

    // Each maker returns its window or throws when it cannot make it.
    using TCreaFinestra = std::function<QWidget*()>;
    explicit TFormIntro(QList<TCreaFinestra> finestre, QWidget* parent = nullptr);

    QString TestoVersione() const;
    bool ImmagineCaricata() const;

signals:
    // The windows exist and the main one is on screen; the splash is about to be destroyed.
    void Completato(QWidget* principale);
    void Fallito();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CreaFinestre();

    QList<TCreaFinestra> Finestre;
    QTimer Timer;
    QLabel* Immagine;
    QLabel* Versione;
    bool Mostrato = false;
};
