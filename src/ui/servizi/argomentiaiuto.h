#pragma once

#include <array>

// The help topics of the program's windows. Each number names one page of the help folder,
// "<number>.html"; a window opens its page with F1 and with its "Aiuto" button (ImpostaAiuto).
// Numbers below 100 are the ones the windows have always carried; from 100 up they are topics of
// windows that had none. A new topic goes both into the enumeration and into ArgomentiAiuto, and
// gets its page: the help tests check every listed number against the pages.
enum TArgomentoAiuto : int {
    AiutoAgendaGiocate = 1,
    AiutoArchivioClienti = 4,
    AiutoDatiRicevitoria = 11,
    AiutoEditorSchemi = 12,
    AiutoFinestraPrincipale = 14,
    AiutoGenerazioneAutomatica = 15,
    AiutoPartecipanti = 28,
    AiutoImpostaTabulato = 29,
    AiutoPersonalizzazione = 30, // the custom reductions dialog, and "Stampa Tabella"
    AiutoSelezionaSchema = 36,
    AiutoSelezionaCliente = 37,
    AiutoSelezionaLogo = 38,
    AiutoSommario = 40,
    AiutoTaratura = 45,

    AiutoSelezionaNumeri = 100,
    AiutoInserimentoAutomatico = 101,
    AiutoInserimentoManuale = 102,
    AiutoCommento = 103,
    AiutoSelezionaCartella = 104,
    AiutoAggiornamentoArchivio = 105, // manual maintenance, CSV import and export
    AiutoScaricamento = 106,          // archive download and program update
    AiutoImpostazioni = 107,
    AiutoAnalisi20Numeri = 108,
    AiutoSpoglio = 109,
    AiutoCombinazioniVincenti = 110,
    AiutoSpoglioStorico = 111,
    AiutoSpoglioMultiplo = 112,
    AiutoCercaDistribuzione = 113,
    AiutoTabellaIntegrali = 114,
    AiutoStampaSchedine = 115,
    AiutoProspetto = 116,
    AiutoModificaGiocata = 117,
    AiutoInformazioni = 118,
    AiutoProbabilita = 128,
};

inline constexpr std::array ArgomentiAiuto{
    AiutoAgendaGiocate,
    AiutoArchivioClienti,
    AiutoDatiRicevitoria,
    AiutoEditorSchemi,
    AiutoFinestraPrincipale,
    AiutoGenerazioneAutomatica,
    AiutoPartecipanti,
    AiutoImpostaTabulato,
    AiutoPersonalizzazione,
    AiutoSelezionaSchema,
    AiutoSelezionaCliente,
    AiutoSelezionaLogo,
    AiutoSommario,
    AiutoTaratura,
    AiutoSelezionaNumeri,
    AiutoInserimentoAutomatico,
    AiutoInserimentoManuale,
    AiutoCommento,
    AiutoSelezionaCartella,
    AiutoAggiornamentoArchivio,
    AiutoScaricamento,
    AiutoImpostazioni,
    AiutoAnalisi20Numeri,
    AiutoSpoglio,
    AiutoCombinazioniVincenti,
    AiutoSpoglioStorico,
    AiutoSpoglioMultiplo,
    AiutoCercaDistribuzione,
    AiutoTabellaIntegrali,
    AiutoStampaSchedine,
    AiutoProspetto,
    AiutoModificaGiocata,
    AiutoInformazioni,
    AiutoProbabilita,
};
