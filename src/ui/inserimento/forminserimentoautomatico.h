#pragma once

#include "ui/inserimento/formnumeridainserire.h"

class QLineEdit;
class QSlider;
class TArchivio;

// "Inserimento Automatico dei Numeri": the pool is made of random numbers and of the most
// delayed, most frequent and most convenient numbers of the archive, in that order (a number
// already in the pool is not taken again), then arranged over the grid with the fixed numbers.
// A pool larger than the grid can hold is refused; one that cannot fill it empties the grid.
class TFormInserimentoAutomatico : public TFormNumeriDaInserire {
    Q_OBJECT
public:
    TFormInserimentoAutomatico(TSistema& sistema, const TArchivio& archivio,
                               std::function<void()> aggiornaGriglia = {}, QWidget* genitore = nullptr);

    // The numbers asked for, fixed numbers included.
    int Totale() const override;

    // The pool for the given counts: the fixed numbers, `caso` random numbers, then the numbers of
    // the archive's statistics. The fixed numbers are part of the result.
    static TCombinazione ComponiPool(const TArchivio& archivio, const TCombinazione& fisse, int caso,
                                     int ritardati, int frequenti, int convenienti);

protected:
    void showEvent(QShowEvent* e) override;
    void Inserisci() override;

private:
    QSlider* Traccia(const QString& titolo, const QString& nome, const QString& nomeBox, int predefinito);

    const TArchivio& Archivio;
    QSlider* TrackCaso;
    QSlider* TrackFreq;
    QSlider* TrackRit;
    QSlider* TrackConv;
};
