#pragma once

#include <QComboBox>
#include <QStringList>

class QStandardItemModel;

// A drop-down list of check boxes. The closed box shows the ticked entries, or the `nessuno` text
// when none is ticked; ticking an entry keeps the list open so several can be ticked in turn
// (with the mouse or the space bar).
class TListaSpunte : public QComboBox {
    Q_OBJECT
public:
    TListaSpunte(const QStringList& voci, const QString& nessuno, QWidget* parent = nullptr);

    int Voci() const;
    bool Spuntata(int voce) const;
    // Changes from here do not raise SpunteCambiate: only the user's ticks do.
    void Spunta(int voce, bool spuntata);
    // The ticked entries joined by ", ", or the `nessuno` text.
    QString Testo() const;

signals:
    void SpunteCambiate();

protected:
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Inverti(int voce);

    QStandardItemModel* Modello;
    QString Nessuno;
};
