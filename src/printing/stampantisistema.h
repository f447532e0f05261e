#pragma once

#include <QString>
#include <QStringList>

// The printers the system lists and the one the program prints on. The calibration asks on every
// call, so a printer chosen in a dialog takes effect at once.
class TStampantiSistema {
public:
    virtual ~TStampantiSistema() = default;
    // Names of the installed printers, in the system's order.
    virtual QStringList Elenco() const = 0;
    // The selected printer; empty when no printer is installed.
    virtual QString Selezionata() const = 0;
    // Selects an installed printer; false (and no change) for a name the system does not list.
    virtual bool Seleziona(const QString& nome) = 0;
};

// The system's printers through QPrinterInfo. The selection starts at the default printer, or the
// first one listed when the system names no default.
class TStampantiQt : public TStampantiSistema {
public:
    QStringList Elenco() const override;
    QString Selezionata() const override;
    bool Seleziona(const QString& nome) override;

private:
    mutable QString Scelta;
    mutable bool SceltaFatta = false;
};

// A fixed list of printers: the command line and the tests use it.
class TStampantiElenco : public TStampantiSistema {
public:
    explicit TStampantiElenco(QStringList nomi = {}) : Nomi(std::move(nomi)) {
        if (!Nomi.isEmpty())
            Scelta = Nomi.first();
    }
    QStringList Nomi;

    QStringList Elenco() const override { return Nomi; }
    QString Selezionata() const override { return Scelta; }
    bool Seleziona(const QString& nome) override;

private:
    QString Scelta;
};

// The process's printers: the system's own.
TStampantiQt& StampantiSistema();
