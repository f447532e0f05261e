#pragma once

#include <QHeaderView>
#include <QList>

// A column header of two rows: above, bands that group neighbouring columns ("Giocate",
// "Vincite"); below, the column titles with the sort indicator. Clicking anywhere in a column
// sorts by it.
class TIntestazioneBande : public QHeaderView {
    Q_OBJECT
public:
    struct TBanda {
        int Prima;
        int Ultima;
        QString Titolo;
    };

    TIntestazioneBande(QList<TBanda> bande, QWidget* genitore = nullptr);
    QSize sizeHint() const override;
    QString TitoloBanda(int colonna) const;

protected:
    void paintSection(QPainter* pittore, const QRect& rettangolo, int sezione) const override;

private:
    QList<TBanda> Bande;
};
