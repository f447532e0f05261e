#pragma once

#include <QListWidget>

// The main window's list of the four steps: large pictures one under the other, the entry of the
// current step carrying a marker.
class TListaPassi : public QListWidget {
    Q_OBJECT
public:
    static constexpr int Larghezza = 132;

    explicit TListaPassi(QWidget* parent = nullptr);

    // The marker moves to entry `indice` (from 0); -1 leaves every entry without it.
    void ImpostaMarcatore(int indice);
    int Marcatore() const { return FMarcatore; }

private:
    int FMarcatore = -1;
};
