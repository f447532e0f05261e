/*
 * Turns the state of a dialog's controls into lines of text and puts it back into a newly built
 * dialog. SalvaForm walks the controls, has TipoEValore describe each one and stores the lines
 * under the form's objectName. RipristinaForm finds that record, looks up each line's control by
 * name and lets Applica set the value. The two directions meet in the tag constants, so a new kind
 * of control needs a branch in both TipoEValore and Applica. Lines are matched by name and not by
 * position, so object names should be unique within a dialog.
 */
#include "ui/servizi/formsaver.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "model/combinazione.h"
#include "ui/controlli/casselector.h"
#include "ui/controlli/editnum.h"
#include "ui/controlli/graphnumselector.h"

namespace {

// These texts are written into the records by TipoEValore and compared by Applica. A tag must not
// contain an asterisk, because the reader takes the text between the first two asterisks of a line
// as the tag.
const QString TagTrackBar = QStringLiteral("TTrackBar");
const QString TagComboBox = QStringLiteral("TComboBox");
const QString TagDriveComboBox = QStringLiteral("TDriveComboBox");
const QString TagDirectoryListBox = QStringLiteral("TDirectoryListBox");
const QString TagCheckbox = QStringLiteral("TCheckbox");
const QString TagRadioButton = QStringLiteral("TRadioButton");
const QString TagSpeedButton = QStringLiteral("TSpeedButton");
const QString TagEdit = QStringLiteral("TEdit");
const QString TagPanel = QStringLiteral("TPanel");
const QString TagSpinEdit = QStringLiteral("TSpinEdit");
const QString TagCxSpinEdit = QStringLiteral("TcxSpinEdit");
const QString TagPageControl = QStringLiteral("TPageControl");
const QString TagGraphNumSelector = QStringLiteral("TGraphNumSelector");
const QString TagCasSelector = QStringLiteral("TCasSelector");

// Widgets made of parts of their own: their children are not controls of the dialog.
bool Composto(const QWidget* w) {
    // Stops the descent in Raccogli. Containers such as QTabWidget, group boxes and plain frames
    // are absent here on purpose of the walk: the controls inside them belong to the dialog.
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const TGraphNumSelector*>(w) || qobject_cast<const TCasSelector*>(w);
}

// Depth-first walk that appends a widget before its descendants, which gives the record its order.
void Raccogli(const QObject* genitore, QList<QWidget*>& controlli) {
    for (QObject* figlio : genitore->children()) {
        auto* w = qobject_cast<QWidget*>(figlio);
        // Layouts, actions and other non-widgets are passed over, and so is a child that is a
        // window of its own, together with everything inside it.
        if (w == nullptr || w->isWindow())
            continue;
        const QString nome = w->objectName();
        // An unnamed or "qt_" widget is left out of the list but still searched below. The pages
        // of a QTabWidget need this, since they sit under Qt's own internal stack widget.
        if (!nome.isEmpty() && !nome.startsWith(u"qt_"))
            controlli << w;
        if (!Composto(w))
            Raccogli(w, controlli);
    }
}

QFileSystemModel* ModelloCartelle(const QAbstractItemView* vista) {
    // Gives null for a view without a model or with a model of another kind, which callers take as
    // "not a folder list".
    return qobject_cast<QFileSystemModel*>(vista->model());
}

bool PulsanteAPressione(const QWidget* w) {
    // A tool button counts even when it is not checkable, and then reads as "0". A push button
    // must be checkable, so ordinary OK or Cancel buttons leave no line.
    if (qobject_cast<const QToolButton*>(w))
        return true;
    const auto* p = qobject_cast<const QPushButton*>(w);
    return p != nullptr && p->isCheckable();
}

QString Si(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// The kind tag and value of a control, or an empty tag when its kind is not recorded.
std::pair<QString, QString> TipoEValore(const QWidget* w) {
    if (auto* s = qobject_cast<const QSlider*>(w))
        return {TagTrackBar, QString::number(s->value())};
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return {TagComboBox, QString::number(c->currentIndex())};
    if (auto* v = qobject_cast<const QAbstractItemView*>(w)) {
        // With no current item the folder recorded is the model's root path, so the value still
        // names a place to return to.
        if (const QFileSystemModel* m = ModelloCartelle(v))
            return {TagDirectoryListBox,
                    v->currentIndex().isValid() ? m->filePath(v->currentIndex()) : m->rootPath()};
        return {};
    }
    if (auto* c = qobject_cast<const QCheckBox*>(w))
        return {TagCheckbox, Si(c->isChecked())};
    if (auto* r = qobject_cast<const QRadioButton*>(w))
        return {TagRadioButton, Si(r->isChecked())};
    if (PulsanteAPressione(w))
        return {TagSpeedButton, Si(qobject_cast<const QAbstractButton*>(w)->isChecked())};
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return {TagEdit, e->text()};
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        // The frame is what separates a panel showing a value from a caption.
        if (l->frameShape() != QFrame::NoFrame)
            return {TagPanel, l->text()};
        return {};
    }
    if (auto* s = qobject_cast<const QSpinBox*>(w))
        return {TagSpinEdit, QString::number(s->value())};
    // The cast drops the fraction towards zero: 2.9 is recorded as 2 and -2.9 as -2.
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(w))
        return {TagCxSpinEdit, QString::number(static_cast<qint64>(d->value()))};
    if (auto* t = qobject_cast<const QTabWidget*>(w))
        return {TagPageControl, t->currentWidget() ? t->currentWidget()->objectName() : QString()};
    if (auto* g = qobject_cast<const TGraphNumSelector*>(w))
        return {TagGraphNumSelector, g->NumeriSelezionati().Testo(false)};
    if (auto* c = qobject_cast<const TCasSelector*>(w)) {
        // Box by box, so that an empty box keeps its place (as 0) and the later ones theirs.
        TCombinazione valori;
        // Boxes are numbered from 1, and so are the entries of Numeri, because the count is raised
        // before it is used as the index.
        for (int i = 1; i <= c->TotaleNumeri(); ++i) {
            const QString testo = c->Casella(i)->text().trimmed();
            bool numero = false;
            // An asterisk is stored as 99. Boxes holding "7", nothing and "*" give 7, 0 and 99,
            // while "120" or "abc" becomes 0.
            const int v = testo == u"*" ? 99 : testo.toInt(&numero);
            valori.Numeri[static_cast<std::size_t>(++valori.NumeroDiNumeri)] =
                static_cast<std::int16_t>(testo == u"*" || (numero && v >= 0 && v <= 99) ? v : 0);
        }
        return {TagCasSelector, valori.Testo(false)};
    }
    return {};
}

// Applies one standard kind's value; false when a number was expected and not found.
bool Applica(QWidget* w, const QString& tag, const QString& valore, const QString& riga) {
    bool numero = true;
    // Parses the value as an integer and records a failure in numero. Callers must test numero
    // before using the result, because a failed toInt yields 0, which would otherwise be set as if
    // it had been saved.
    auto intero = [&valore, &numero] {
        bool ok = false;
        const int v = valore.trimmed().toInt(&ok);
        numero = numero && ok;
        return v;
    };
    // Read from the end of the whole line, which for the on/off kinds is their "1" or "0". An
    // empty value ends in the asterisk and counts as off.
    const bool giu = riga.endsWith(u'1');
    // Each branch casts the widget again before touching it. If the control of that name is now of
    // another kind, the line has no effect and the result stays true, as it does for an unknown
    // tag.
    if (tag == TagTrackBar) {
        if (auto* s = qobject_cast<QSlider*>(w)) {
            const int v = intero();
            if (numero)
                s->setValue(v);
        }
    } else if (tag == TagComboBox) {
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            const int v = intero();
            if (numero)
                c->setCurrentIndex(v);
        }
    } else if (tag == TagDriveComboBox) {
        if (auto* c = qobject_cast<QComboBox*>(w); c && !riga.isEmpty()) {
            // The last character of the line is the drive letter: a line ending in "*C" selects
            // the first entry that starts with "C" or "c".
            const QString lettera = riga.right(1);
            for (int i = 0; i < c->count(); ++i)
                if (c->itemText(i).startsWith(lettera, Qt::CaseInsensitive)) {
                    c->setCurrentIndex(i);
                    break;
                }
        }
    } else if (tag == TagDirectoryListBox) {
        if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            if (QFileSystemModel* m = ModelloCartelle(v)) {
                // A folder that no longer exists gives an invalid index, and the view then stays
                // where it is.
                const QModelIndex i = m->index(valore);
                if (i.isValid()) {
                    v->setCurrentIndex(i);
                    v->scrollTo(i);
                }
            }
        }
    } else if (tag == TagCheckbox) {
        if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(giu);
    } else if (tag == TagRadioButton) {
        if (auto* r = qobject_cast<QRadioButton*>(w))
            r->setChecked(giu);
    } else if (tag == TagSpeedButton) {
        if (PulsanteAPressione(w))
            qobject_cast<QAbstractButton*>(w)->setChecked(giu);
    } else if (tag == TagEdit) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(valore);
    } else if (tag == TagPanel) {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(valore);
    } else if (tag == TagSpinEdit) {
        if (auto* s = qobject_cast<QSpinBox*>(w)) {
            const int v = intero();
            if (numero)
                s->setValue(v);
        }
    } else if (tag == TagCxSpinEdit) {
        if (auto* d = qobject_cast<QDoubleSpinBox*>(w)) {
            const int v = intero();
            if (numero)
                d->setValue(v);
        }
    } else if (tag == TagPageControl) {
        // Pages are found by name, so a record survives a change in their order; a name no page
        // has leaves the current page alone.
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                if (t->widget(i)->objectName() == valore) {
                    t->setCurrentIndex(i);
                    break;
                }
    } else if (tag == TagGraphNumSelector) {
        if (auto* g = qobject_cast<TGraphNumSelector*>(w)) {
            TCombinazione c;
            numero = c.DaTesto(valore);
            g->ImpostaSelezionati(c);
        }
    } else if (tag == TagCasSelector) {
        if (auto* s = qobject_cast<TCasSelector*>(w)) {
            TCombinazione c;
            numero = c.DaTesto(valore);
            s->ImpostaValori(c);
        }
    }
    return numero;
}

} // namespace

// Saving and restoring both use this walk, so they agree on what counts as a control. A null form
// gives an empty list.
QList<QWidget*> TFormSaver::Controlli(const QWidget* form) {
    QList<QWidget*> controlli;
    if (form != nullptr)
        Raccogli(form, controlli);
    return controlli;
}

int TFormSaver::TrovaForm(const QString& nome) const {
    for (int i = 0; i < Forms.size(); ++i)
        if (Forms[i].NomeForm == nome)
            return i;
    return -1;
}

void TFormSaver::SalvaForm(const QWidget* form) {
    if (form == nullptr)
        return;
    // The record is keyed by objectName, so two dialogs with the same name share one record and
    // the later save wins.
    int indice = TrovaForm(form->objectName());
    if (indice < 0) {
        Forms.append(TDataForm{{}, form->objectName()});
        indice = Forms.size() - 1;
    }
    QStringList righe;
    for (QWidget* w : Controlli(form)) {
        QString riga;
        // The hook runs first and the standard text is appended to whatever it wrote. For a
        // control of no standard kind, the hook's text alone becomes the line.
        SalvaExtra(w, riga);
        const auto [tag, valore] = TipoEValore(w);
        if (!tag.isEmpty())
            riga += w->objectName() + u'*' + tag + u'*' + valore;
        if (!riga.isEmpty())
            righe << riga;
    }
    // The old lines are replaced as a whole, so controls that have since gone leave nothing
    // behind.
    Forms[indice].Valori = righe;
}

bool TFormSaver::RipristinaForm(QWidget* form) {
    if (form == nullptr)
        return true;
    const int indice = TrovaForm(form->objectName());
    // A form never saved has nothing to restore, which counts as success; the dialog keeps its
    // initial values.
    if (indice < 0)
        return true;
    const QList<QWidget*> controlli = Controlli(form);
    bool tuttiNumeri = true;
    // A copy: the hooks or the controls' own handlers must not disturb the walk.
    const QStringList righe = Forms[indice].Valori;
    for (const QString& riga : righe) {
        const QString nome = riga.section(u'*', 0, 0);
        QWidget* controllo = nullptr;
        // The first control with the name wins, in the order of the walk.
        for (QWidget* w : controlli)
            if (w->objectName() == nome) {
                controllo = w;
                break;
            }
        // Called even when no control has the line's name, so an override must be ready for a null
        // control.
        RipristinaExtra(controllo, riga);
        // The tag is the field after the name and the value all that follows it, so a text
        // that itself holds a tag or an asterisk reads back whole.
        const int primo = riga.indexOf(u'*');
        const int secondo = primo < 0 ? -1 : riga.indexOf(u'*', primo + 1);
        // A line without two asterisks has no standard value, and a line without a control has no
        // target. Both are skipped without turning the result false.
        if (controllo == nullptr || secondo < 0)
            continue;
        // For "EditNome*TEdit*a*b" the asterisks are at 8 and 14, so the tag is the 5 characters
        // from 9, "TEdit", and the value is "a*b".
        const QString tag = riga.mid(primo + 1, secondo - primo - 1);
        if (!Applica(controllo, tag, riga.mid(secondo + 1), riga))
            tuttiNumeri = false;
    }
    return tuttiNumeri;
}

// The base hooks do nothing, so without a subclass a line consists of the standard fields alone.
void TFormSaver::RipristinaExtra(QObject*, const QString&) {}

void TFormSaver::SalvaExtra(QObject*, QString&) {}
