#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include <memory>
#include <vector>

#include "model/combinazione.h"

class TEditNum;
class TListCas;

// A row (or rows) of two-digit number boxes, the first NumFisse of them the fixed numbers with a
// "Fisse" bracket above them when they take part of the first row. It reads and checks what was
// typed (LeggiNumeri). Enter moves to the next box, Up and Down to the box above and below. The
// control has the size of its boxes and no background of its own.
class TCasSelector : public QWidget {
    Q_OBJECT
public:
    static constexpr int CaselleMassime = 90;

    explicit TCasSelector(QWidget* parent = nullptr);
    ~TCasSelector() override;

    // Box i (from 1) shows position i of `c`: empty for 0, "*" for 99.
    void ImpostaValori(const TCombinazione& c);
    const TCombinazione& Valori() const { return FValori; }
    // Reads the boxes in order into `c`: "*" is skipped, an empty box is an error when
    // Obbligatori (else it reads as 0), numbers out of MinNumero..MaxNumero (99 apart, when
    // Ammetti99) are invalid, a repeated
    // number is refused unless ConsentiDuplicati. On an error, unless `silenzioso`, the reason is
    // shown and the box at fault gets the focus with its text selected.
    bool LeggiNumeri(TCombinazione& c, bool silenzioso);

    // Box i, from 1.
    TEditNum* Casella(int i) const;

    int TotaleNumeri() const { return FTotaleNumeri; }
    int NumFisse() const { return FNumFisse; }
    int NumeriPerRiga() const { return FNumeriPerRiga; }
    int LarghezzaCella() const { return FLarghezzaCella; }
    int AltezzaCella() const { return FAltezzaCella; }
    int DistanzaOrizzontale() const { return FDistanzaOrizzontale; }
    int DistanzaVerticale() const { return FDistanzaVerticale; }
    const QFont& FontNormale() const { return FFontNormale; }
    const QFont& FontFisse() const { return FFontFisse; }
    QString TestoFisse() const { return FTestoFisse; }
    bool ReadOnly() const { return FReadOnly; }
    void SetTotaleNumeri(int n);
    void SetNumFisse(int n);
    void SetNumeriPerRiga(int n);
    void SetLarghezzaCella(int l);
    void SetAltezzaCella(int a);
    void SetDistanzaOrizzontale(int d);
    void SetDistanzaVerticale(int d);
    void SetFontNormale(const QFont& f, const QColor& colore = Qt::black);
    void SetFontFisse(const QFont& f, const QColor& colore = Qt::red);
    void SetTestoFisse(const QString& t);
    void SetReadOnly(bool r);

    bool Obbligatori = true;
    bool ConsentiDuplicati = false;
    int MinNumero = 0;
    int MaxNumero = 90;
    bool Ammetti99 = true; // "*" (99) stands for any number
    // Each box checks its number as the user leaves it: a number out of range is refused there,
    // with the message, and the box is emptied.
    bool ControllaAllIngresso = false;

    // The top of the boxes and their left margin: nonzero while the "Fisse" header is shown.
    int AltezzaIntestazione() const;
    int MargineSinistro() const;

signals:
    // The text of a box changed by the user's hand.
    void OnChange();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    bool ConIntestazione() const;
    void Disponi();
    void VaiA(int casella);
    void ControllaCasella(TEditNum* e);

    TCombinazione FValori;
    std::vector<std::unique_ptr<TListCas>> Caselle;
    int FTotaleNumeri = 10;
    int FNumFisse = 0;
    int FNumeriPerRiga = 4;
    int FLarghezzaCella = 30;
    int FAltezzaCella = 20;
    int FDistanzaOrizzontale = 5;
    int FDistanzaVerticale = 5;
    QFont FFontNormale;
    QFont FFontFisse;
    QColor ColoreNormale = Qt::black;
    QColor ColoreFisse = Qt::red;
    QString FTestoFisse;
    bool FReadOnly = false;
};
