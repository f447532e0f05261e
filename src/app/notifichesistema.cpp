/*
 * Gathers changes as bits in Sospesi and turns them into signals once no batch is open. While
 * Lotti is above zero the bits only accumulate, and the destructor that brings it back to zero
 * sends them, so nested batches and repeated changes give one signal per kind, in a fixed order
 * with the grid first.
 */
#include "app/notifichesistema.h"

#include <utility>

TNotificheSistema::TLotto::~TLotto() {
    if (--Notifiche.Lotti == 0)
        Notifiche.AnnunciaSospesi();
}

void TNotificheSistema::Annuncia(TAnnuncio annuncio) {
    Sospesi |= annuncio;
    if (Lotti == 0)
        AnnunciaSospesi();
}

void TNotificheSistema::AnnunciaSospesi() {
    // Taken first: a view's slot may start a change of its own.
    const unsigned sospesi = std::exchange(Sospesi, 0U);
    if (sospesi & Griglia)
        emit GrigliaCambiata();
    if (sospesi & Sviluppo)
        emit SviluppoCambiato();
    if (sospesi & Puntata)
        emit PuntataCambiata();
    if (sospesi & Partecipanti)
        emit PartecipantiCambiati();
}

void TNotificheSistema::Modifica(TSistema& sistema, TModificaSistema modifica) {
    sistema.Modifica(modifica);
    // A change that empties the numbers sets both bits, 1 | 2 = 3, so GrigliaCambiata is followed
    // by SviluppoCambiato; otherwise only the second is sent.
    Annuncia(TSistema::SvuotaNumeri(modifica) ? TAnnuncio(Griglia | Sviluppo) : Sviluppo);
}

void TNotificheSistema::NumeriModificati(TSistema& sistema) {
    sistema.Modificato = true;
    Annuncia(Griglia);
}

void TNotificheSistema::NumeriCambiati() {
    Annuncia(Griglia);
}

void TNotificheSistema::SviluppoModificato() {
    Annuncia(Sviluppo);
}

void TNotificheSistema::EvidenziateModificate() {
    // Repainting only: nothing to hold back for the end of a batch.
    emit EvidenziateCambiate();
}

void TNotificheSistema::ImpostaPuntata(TSistema& sistema, bool unEuro) {
    sistema.Puntata1Euro = unEuro;
    Annuncia(Puntata);
}

void TNotificheSistema::AbbonamentoModificato() {
    Annuncia(Puntata);
}

void TNotificheSistema::PartecipantiModificati(TSistema& sistema) {
    sistema.Modificato = true;
    Annuncia(Partecipanti);
}
