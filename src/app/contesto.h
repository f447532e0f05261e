#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "app/configurazione.h"
#include "app/depositosegreti.h"
#include "app/notifichesistema.h"
#include "archive/archivio.h"
#include "base/cartelle.h"
#include "base/traduttore.h"
#include "model/logoprospetto.h"
#include "model/sistema.h"
#include "printing/stampantisistema.h"

struct TEsitoAvvio {
    bool Ok = true;
    QString Errore;
    QStringList CartelleCreate; // in the order they were made
};

// Owns the process-wide objects and builds them in start-up order; destroying it tears them down
// in the documented order. The desktop program and the tests each build one; while it lives it is
// the process's context.
class TContestoProcesso {
public:
    // The printers and the secret store must outlive the context (tests pass fixed ones).
    explicit TContestoProcesso(TDepositoSegreti& segreti, TStampantiSistema& stampanti = StampantiSistema());
    ~TContestoProcesso();
    TContestoProcesso(const TContestoProcesso&) = delete;
    TContestoProcesso& operator=(const TContestoProcesso&) = delete;

    // Runs start-up up to the windows: program folder, folders, translator, reseller list, print
    // font, versions, data folders, the generation logo, on the first run the shipped matrices and
    // backgrounds into the user's folders, then the archive (which loads the draws), the
    // configuration and the current system. Stops at the first folder that cannot be made.
    TEsitoAvvio Avvia(const QString& percorsoEseguibile);

    TTranslator* Traduttore() const { return TraduttorePtr.get(); }
    TLogoProspetto& LogoGenerazione() { return *LogoGenerazionePtr; }
    TArchivio& Archivio() { return *ArchivioPtr; }
    TConfigurazione& Configurazione() { return *ConfigurazionePtr; }
    TSistema& Sistema() { return *SistemaPtr; }
    // The current system's changes, announced to the views.
    TNotificheSistema& Notifiche() { return NotificheSistema; }
    // The printers the calibration looks up; choosing one in a window selects it here.
    TStampantiSistema& Stampanti() { return ElencoStampanti; }
    bool Avviato() const { return SistemaPtr != nullptr; }

    // Pricing parameters of the current system under the current configuration.
    TParametriCosto ParametriCosto() const;

private:
    TDepositoSegreti& Segreti;
    TStampantiSistema& ElencoStampanti;
    std::unique_ptr<TTranslator> TraduttorePtr;
    std::unique_ptr<TLogoProspetto> LogoGenerazionePtr;
    std::unique_ptr<TArchivio> ArchivioPtr;
    std::unique_ptr<TConfigurazione> ConfigurazionePtr;
    std::unique_ptr<TSistema> SistemaPtr;
    TNotificheSistema NotificheSistema;
};

// The living context; nullptr before one is built and after it is destroyed.
TContestoProcesso* Contesto();
