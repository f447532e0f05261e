#pragma once

#include <QObject>

#include "model/sistema.h"

// The current system's owner of changes: whoever changes the grid, the numbers, the development,
// the stake or the participants does it through here (or says so here once), and the views
// refresh from the signals instead of being refreshed by hand.
class TNotificheSistema : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Changes made while a batch lives are announced once, when the outermost batch ends: a
    // handler that changes several things in turn lets the views see only the finished change.
    class TLotto {
    public:
        explicit TLotto(TNotificheSistema& notifiche) : Notifiche(notifiche) { ++Notifiche.Lotti; }
        ~TLotto();
        TLotto(const TLotto&) = delete;
        TLotto& operator=(const TLotto&) = delete;

    private:
        TNotificheSistema& Notifiche;
    };

    // A change of the grid's kind, lines, fixed numbers, development or guarantee: the system is
    // marked modified and, where the change requires it, its numbers are emptied.
    void Modifica(TSistema& sistema, TModificaSistema modifica);
    // Numbers placed, moved or emptied by the user: the system is marked modified.
    void NumeriModificati(TSistema& sistema);
    // Numbers placed or emptied by a tool that marks the system itself where it should.
    void NumeriCambiati();
    // The development was edited in place (the custom reduction), or the fixed numbers were reset.
    void SviluppoModificato();
    // Only the highlighted cells changed.
    void EvidenziateModificate();
    void ImpostaPuntata(TSistema& sistema, bool unEuro);
    // The subscription was changed in place.
    void AbbonamentoModificato();
    // The participants were confirmed: the system is marked modified.
    void PartecipantiModificati(TSistema& sistema);

signals:
    // The numbers in the grid changed (placed, moved, emptied): views recount and repaint.
    void GrigliaCambiata();
    // Only the highlighted cells changed: views repaint.
    void EvidenziateCambiate();
    // The grid's kind, lines, fixed numbers or development changed: the cost may differ.
    void SviluppoCambiato();
    // The stake or the subscription changed: the cost differs.
    void PuntataCambiata();
    // The participants changed.
    void PartecipantiCambiati();
    // Another system took its place (new, loaded).
    void SistemaCambiato();
    // The system was written under its present name.
    void SistemaSalvato();

private:
    enum TAnnuncio : unsigned { Griglia = 1, Sviluppo = 2, Puntata = 4, Partecipanti = 8 };
    void Annuncia(TAnnuncio annuncio);
    void AnnunciaSospesi();

    int Lotti = 0;
    unsigned Sospesi = 0;
};
