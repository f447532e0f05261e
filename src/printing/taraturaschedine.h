#pragma once

#include <QIODevice>
#include <QList>
#include <QString>

#include "base/esito.h"
#include "printing/schedinawinforlife.h"
#include "printing/stampantisistema.h"
#include "printing/taraturastampante.h"

// The playslip calibration of every printer the program has seen, and its file "Taratura.cfg":
// two 32-bit integers (the number of printer records, ColPerSched) and the 485-byte records.
// The mark gaps are not in the file, so they are the factory ones after every start.
class T_TaraturaSchedine {
public:
    // A file that claims this many printers or more is taken as damaged: only ColPerSched is kept.
    static constexpr qint32 MassimoStampanti = 20;

    // Entries for the installed printers with factory values; the printers come from `stampanti`,
    // which must outlive this object.
    explicit T_TaraturaSchedine(const TStampantiSistema& stampanti = StampantiSistema());
    T_TaraturaSchedine(const T_TaraturaSchedine&) = delete;
    T_TaraturaSchedine& operator=(const T_TaraturaSchedine&) = delete;

    QList<T_TaraturaStampante> DatiTaratura;     // in the order the printers were first seen
    QList<T_TaraturaStampante> PushDatiTaratura; // the undo point of Push/Pop
    qint32 ColPerSched = 5;                      // last chosen columns per playslip
    T_TaraturaStampante DefaultPrinter;          // "Default": used only when no entry is chosen at all

    // Index of the entry whose name matches, ignoring letter case and surrounding blanks; -1 if none.
    int TrovaStampante(const QString& nome) const;
    // Appends an entry with factory values for every listed printer that has none, in system order.
    void AggiornaElenco();

    // The entry of the chosen printer: a printer installed since the last look, the PDF entry
    // (chosen, or the only one when no printer is installed) and a printer named on the command
    // line get their entry here, with factory values. DefaultPrinter when no name is chosen.
    T_TaraturaStampante& Stampante();
    TSchedinaWinforLife& Schedina(int tipo) { return Stampante().Dati(tipo); }
    qint32 Consumo() { return Stampante().Consumo; }
    bool StampaScritta() { return Stampante().StampaScritta; }
    // Kinds 2 and 4 are fed sideways.
    static bool Orizzontale(qint32 tipoSchedina) { return tipoSchedina % 2 == 0; }

    void Push() { PushDatiTaratura = DatiTaratura; }
    void Pop() { DatiTaratura = PushDatiTaratura; }

    // The file's bytes. Carica empties DatiTaratura, then keeps every record read whole; it returns
    // false when the device ended early. Neither runs AggiornaElenco.
    bool Salva(QIODevice& file) const;
    bool Carica(QIODevice& file);

    // "Taratura.cfg" in the settings folder.
    static QString NomeFile();
    // Loading at start-up: a missing file, or one last written before 27 March 2006, loads nothing.
    // A damaged file keeps what was read whole and fails with "Impossibile caricare i dati sulla
    // taratura". The installed printers always end up with an entry.
    TEsito CaricaFile(const QString& nome = NomeFile());
    // Replaces the file only once the new one is complete; a failure says "Impossibile salvare i
    // dati sulla taratura".
    TEsito SalvaFile(const QString& nome = NomeFile()) const;

private:
    const TStampantiSistema& Stampanti;
};
