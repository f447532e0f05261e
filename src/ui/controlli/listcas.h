#pragma once

class QWidget;
class TEditNum;

// The holder of one box of a number entry row: the box is created with it, as a child of the
// row, and destroyed with it.
class TListCas {
public:
    explicit TListCas(QWidget* riga);
    ~TListCas();
    TListCas(const TListCas&) = delete;
    TListCas& operator=(const TListCas&) = delete;

    TEditNum* Edit() const { return FEdit; }

private:
    TEditNum* FEdit;
};
