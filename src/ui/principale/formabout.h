#pragma once

#include <QDialog>

// "About": the splash picture, the version, the maker's contact lines, the program's licence and
// the libraries it is built on with their licences; "Ok" closes it.
class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* genitore = nullptr);
};
