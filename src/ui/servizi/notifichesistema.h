#pragma once

#include <QObject>

// What happened to the current system, for the views that show it: each view connects to the
// signals it draws from, and whoever changes the system says so here once.
class TNotificheSistema : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // The numbers in the grid changed (placed, moved, emptied): views recount and repaint.
    void GrigliaCambiata();
    // Only the highlighted cells changed: views repaint.
    void EvidenziateCambiate();
    // The grid's kind, lines, fixed numbers or development changed: the cost may differ.
    void SviluppoCambiato();
    // Another system took its place (new, loaded).
    void SistemaCambiato();
    // The system was written under its present name.
    void SistemaSalvato();
};
