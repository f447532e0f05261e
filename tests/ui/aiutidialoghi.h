#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <functional>

// The child of a window by name; a missing name ends the test at once with the name.
template <typename W> W* Trova(const QObject* finestra, const QString& nome) {
    W* w = finestra->findChild<W*>(nome);
    if (w == nullptr)
        qFatal("manca %s", qPrintable(nome));
    return w;
}

// Runs `avvia`, which opens a modal dialog, and hands the dialog to `azione` once it is up; a
// dialog still open afterwards is closed. True when a dialog came up. The timer dies with the
// call, so when no dialog opens it cannot fire later inside another test's event loop.
inline bool ConDialogo(const std::function<void()>& avvia, const std::function<void(QWidget*)>& azione) {
    bool visto = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* d = QApplication::activeModalWidget();
        if (d == nullptr)
            return;
        visto = true;
        azione(d);
        if (d->isVisible())
            d->close();
    });
    timer.start(0);
    avvia();
    return visto;
}
