#pragma once

#include <QLineEdit>

// The two-digit box of the number entry rows: it takes digits only, at most two, and turns
// Enter, Up and Down into notifications so that its row can move between boxes.
class TEditNum : public QLineEdit {
    Q_OBJECT
public:
    explicit TEditNum(QWidget* parent = nullptr);

    int Tag = 0;

signals:
    void OnInvio();
    void OnSu();
    void OnGiu();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
