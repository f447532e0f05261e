/*
 * Keeps occurrence counts and delays for a list of events, one draw at a time, and orders the list
 * by a chosen key. The constructor gives each event its list position as code, and AggiornaEvento
 * finds events by position, so draws must come before Sort, which moves them. NumeroDiEventi,
 * raised by each update, feeds the IC key.
 */
#include "archive/gestoreeventi.h"

#include <algorithm>

TGestoreEventi::TGestoreEventi(std::int32_t eventiTotali) {
    Eventi.resize(static_cast<std::size_t>(std::max(eventiTotali, 0)));
    for (std::size_t i = 0; i < Eventi.size(); ++i)
        Eventi[i].Codice = static_cast<std::int32_t>(i);
}

void TGestoreEventi::AggiornaEvento(std::span<const std::int32_t> posizioni) {
    for (std::int32_t p : posizioni) {
        if (p < 0 || static_cast<std::size_t>(p) >= Eventi.size())
            continue;
        TEvento& e = Eventi[static_cast<std::size_t>(p)];
        ++e.Uscite;
        // The delay is compared before it is cleared: with delay 5 and maximum 3, an occurrence
        // leaves maximum 5 and delay 0.
        if (e.SettimaneDiAssenza > e.MassimaAssenza)
            e.MassimaAssenza = e.SettimaneDiAssenza;
        e.SettimaneDiAssenza = 0;
        // Marks the event so that the loop below does not add this draw to its delay; that loop
        // also clears the mark for the next call.
        e.AppenaUscito = true;
    }
    ++NumeroDiEventi;
    for (TEvento& e : Eventi) {
        if (e.AppenaUscito)
            e.AppenaUscito = false;
        else
            ++e.SettimaneDiAssenza;
    }
    ++Posizione;
}

void TGestoreEventi::Sort() {
    const std::int32_t validi = NumeroDiEventi;
    auto chiave = [this, validi](const TEvento& e) -> double {
        switch (TipoOrdinamento) {
        case PerUscite:
            return e.Uscite;
        case PerAssenza:
            return e.SettimaneDiAssenza;
        case PerMassimaAssenza:
            return e.MassimaAssenza;
        case PerIC:
            return e.IC(validi);
        default:
            return e.Codice;
        }
    };
    // Descending order has its own comparison because reversing an ascending result would also
    // reverse events with equal keys.
    if (Crescente)
        std::stable_sort(Eventi.begin(), Eventi.end(),
                         [&](const TEvento& a, const TEvento& b) { return chiave(a) < chiave(b); });
    else
        std::stable_sort(Eventi.begin(), Eventi.end(),
                         [&](const TEvento& a, const TEvento& b) { return chiave(a) > chiave(b); });
}
