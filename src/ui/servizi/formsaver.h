#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// The saved state of one dialog: one line per recorded control, keyed by the dialog's name.
struct TDataForm {
    QStringList Valori;
    QString NomeForm;
};

// Keeps, for the run of the program, the choices made in the dialogs the main window opens
// afresh each time: the window restores a new dialog from here before showing it and records it
// again after it closes. Nothing is written to disk.
//
// A line is: control name "*" kind tag "*" value. The kind tag names the kind of control the
// value belongs to, so a record restores only into a control of the same kind; the Qt widget
// each tag stands for:
//
//   tag                  widget                                   value
//   *TTrackBar*          QSlider                                  position
//   *TComboBox*          QComboBox                                current index
//   *TDriveComboBox*     (none written: Linux has no drive        on restore, the QComboBox entry
//                        letters)                                 starting with the letter
//   *TDirectoryListBox*  QAbstractItemView over a QFileSystemModel  path of the current folder
//   *TCheckbox*          QCheckBox                                "1" ticked, "0" not
//   *TRadioButton*       QRadioButton                             "1" selected, "0" not
//   *TSpeedButton*       QToolButton, or a checkable QPushButton  "1" down (checked), "0" up
//   *TEdit*              QLineEdit                                its text
//   *TPanel*             QLabel with a frame (a plain label is    its text
//                        a caption and is not recorded)
//   *TSpinEdit*          QSpinBox                                 value
//   *TcxSpinEdit*        QDoubleSpinBox                           value truncated to an integer
//   *TPageControl*       QTabWidget                               objectName of the current page
//   *TGraphNumSelector*  TGraphNumSelector                        picked numbers, Testo(false)
//   *TCasSelector*       TCasSelector                             box values in box order, Testo(false)
//
// The controls a dialog owns are its descendant widgets that have an objectName (not Qt's own
// "qt_" parts), each before its own children and siblings in the order they became children; the
// parts inside a recorded control (a spin box's editor, a selector's boxes) are not controls of
// the dialog.
class TFormSaver {
public:
    virtual ~TFormSaver() = default;

    QList<TDataForm> Forms;

    int TrovaForm(const QString& nome) const;
    void SalvaForm(const QWidget* form);
    // False when a value that should be a number is not one: that control keeps its value and the
    // other lines are still applied.
    bool RipristinaForm(QWidget* form);

    // The controls the form's record is made of, in record order.
    static QList<QWidget*> Controlli(const QWidget* form);

protected:
    // Hooks for further control kinds: RipristinaExtra sees every line before the standard
    // kinds; SalvaExtra may start a control's line.
    virtual void RipristinaExtra(QObject* controllo, const QString& riga);
    virtual void SalvaExtra(QObject* controllo, QString& riga);
};
