/*
 * Moves the subscription between its fields, a binary block and the window's controls. The block
 * carries no labels, so Salva and Carica must keep the same order: choice, hours, days. Acquisisce
 * and Imposta are each other's reverse and use a list position directly as array index, so hour
 * entry 0 is 8.00 and day entry 0 is Monday.
 */
#include "model/abbonamento.h"

#include "base/binario.h"

void TAbbonamentoConcorsi::Salva(TScrittoreBinario& w) const {
    w.ScriviInt32(AbbonamentoDaUna);
    for (bool b : AbbonamentoOra)
        w.ScriviBool(b);
    for (bool b : AbbonamentoGiorno)
        w.ScriviBool(b);
}

bool TAbbonamentoConcorsi::Carica(TLettoreBinario& r) {
    const std::int32_t daUna = r.LeggiInt32();
    // Everything goes into locals because the reader is asked only after the last flag whether the
    // data sufficed.
    decltype(AbbonamentoOra) ore{};
    decltype(AbbonamentoGiorno) giorni{};
    for (bool& b : ore)
        b = r.LeggiBool();
    for (bool& b : giorni)
        b = r.LeggiBool();
    if (!r.Completo())
        return false;
    AbbonamentoDaUna = daUna;
    AbbonamentoOra = ore;
    AbbonamentoGiorno = giorni;
    return true;
}

// The hour and day flags keep whatever they held before; a caller that wants them clear must start
// from a fresh object.
bool TAbbonamentoConcorsi::CaricaSoloDaUna(TLettoreBinario& r) {
    const std::int32_t daUna = r.LeggiInt32();
    if (!r.Completo())
        return false;
    AbbonamentoDaUna = daUna;
    return true;
}

void TAbbonamentoConcorsi::Acquisisce(const TControlliAbbonamento& c) {
    AbbonamentoDaUna = c.IndiceDaUna();
    for (int voce = 0; voce < static_cast<int>(AbbonamentoOra.size()); ++voce)
        AbbonamentoOra[static_cast<std::size_t>(voce)] = c.OraSpuntata(voce);
    for (int voce = 0; voce < static_cast<int>(AbbonamentoGiorno.size()); ++voce)
        AbbonamentoGiorno[static_cast<std::size_t>(voce)] = c.GiornoSpuntato(voce);
}

// Every entry is set, the false ones too, so ticks left from an earlier subscription disappear.
void TAbbonamentoConcorsi::Imposta(TControlliAbbonamento& c) const {
    c.ImpostaIndiceDaUna(AbbonamentoDaUna);
    for (int voce = 0; voce < static_cast<int>(AbbonamentoOra.size()); ++voce)
        c.SpuntaOra(voce, AbbonamentoOra[static_cast<std::size_t>(voce)]);
    for (int voce = 0; voce < static_cast<int>(AbbonamentoGiorno.size()); ++voce)
        c.SpuntaGiorno(voce, AbbonamentoGiorno[static_cast<std::size_t>(voce)]);
}
