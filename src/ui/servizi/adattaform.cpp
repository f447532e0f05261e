/*
 * Fixes a dialog's size from its Qt layout when it has one, otherwise from the edges of its
 * controls.
 */
#include "ui/servizi/adattaform.h"

#include <algorithm>

#include <QLayout>
#include <QWidget>

void AdattaForm(QWidget* form) {
    if (form == nullptr)
        return;
    form->setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);
    if (QLayout* layout = form->layout()) {
        // Before the first show the layout may not have been computed yet; activating it brings
        // the size hint up to date.
        layout->activate();
        form->setFixedSize(form->sizeHint().expandedTo(form->minimumSizeHint()));
        return;
    }
    int basso = 10;
    int destra = 10;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (w->isWindow() || w->isHidden())
            continue;
        basso = std::max(basso, w->y() + w->height());
        destra = std::max(destra, w->x() + w->width());
    }
    form->setFixedSize(destra + 3, basso + 4);
}
