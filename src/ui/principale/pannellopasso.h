#pragma once

#include <QFrame>

class QLabel;

// One step of the main window: a raised panel with a heading bar across its top. The controls
// lie below the bar, placed by a layout whose top margin leaves room for it or by their owner.
class TPannelloPasso : public QFrame {
    Q_OBJECT
public:
    static constexpr int AltezzaIntestazione = 26;

    TPannelloPasso(const QString& nome, const QString& intestazione, QWidget* parent = nullptr);

    QString Intestazione() const;

signals:
    void Ridimensionato();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QLabel* Barra;
};
