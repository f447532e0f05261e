#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QTableWidget>

// One cell of a logo grid: the picture's full path (empty for a sign shown by its name only) and
// the text drawn when there is no picture.
struct TLogo {
    bool Selezionato = false;
    QString Percorso;
    QString Testo;
};

// A grid of logos, four to a row and at least three rows: each cell shows its picture with the
// file's name under it, or its text alone; the selected cell is drawn on bright green. Clicking a
// cell that holds a logo, or moving onto it with the keyboard, selects it.
class TGrigliaLoghi : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int Colonne = 4;

    explicit TGrigliaLoghi(QWidget* genitore = nullptr);

    // Fills the grid; the first cell is selected when none of `loghi` is.
    void Imposta(const QList<TLogo>& loghi);
    const QList<TLogo>& Loghi() const { return Elenco; }
    // The selected cell (from 0), -1 when the grid is empty.
    int Selezionata() const;
    void Seleziona(int indice);
    // False: the selected cell is drawn like the others (a sign drawn at random has none).
    void ImpostaEvidenzia(bool evidenzia);
    bool Evidenzia() const { return FEvidenzia; }

signals:
    void SceltaCambiata(int indice);

private:
    class TDelegato;
    QList<TLogo> Elenco;
    QHash<int, QImage> Immagini; // read once per filling
    bool FEvidenzia = true;
};
