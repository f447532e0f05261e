#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

#include "base/esito.h"

class TConversazione;

// The spreadsheet link: writes cells of a running spreadsheet program through a conversation with
// its "Excel" service, one macro per cell, or, while batching, buffers the cells in lines and sends
// them as blocks. Every operation that fails returns the reason in the link's own words.
class TExcel {
public:
    // `conversazione` is not owned and must outlive the link.
    explicit TExcel(TConversazione& conversazione);
    // Closes the conversation.
    ~TExcel();
    TExcel(const TExcel&) = delete;
    TExcel& operator=(const TExcel&) = delete;

    // Setting the program disconnects; its file name without extension becomes the service
    // application to start.
    QString ExeName() const { return FExeName; }
    void SetExeName(const QString& nome);
    QString Applicazione() const { return FApplicazione; }

    int ExecLimit = 99;
    int Decimals = 2;
    int BatchMin() const { return FBatchMin; }
    int BatchMax() const { return FBatchMax; }
    // BatchMin is never above BatchMax, nor BatchMax below BatchMin.
    void SetBatchMin(int n);
    void SetBatchMax(int n);

    std::function<void()> OnOpen;
    std::function<void()> OnClose;
    // Lets pending interface events run while the link waits; nothing by default.
    std::function<void()> ElaboraEventi;
    // Days since an epoch, for pacing; the system clock by default.
    std::function<double()> Orologio;

    bool Connesso() const { return FConnesso; }
    TEsito Connect();
    void Disconnect();

    TEsito PutText(int riga, int colonna, const QString& testo);
    TEsito PutNumber(int riga, int colonna, double valore);
    TEsito PutInteger(int riga, int colonna, qint64 valore);
    TEsito PutDate(int riga, int colonna, QDate data);

    bool InBatch() const { return FInBatch; }
    TEsito BeginBatch(int riga, int colonna);
    TEsito EndBatch();
    void CancelBatch();

    TEsito Select(int riga, int colonna);
    TEsito Exec(const QString& macro);
    // The item's value; "*** No Reply ***" when the program does not answer.
    TEsito Request(const QString& voce, QString& valore);

    static const QString NonConnesso;     // "Excel not connected"
    static const QString NonRisponde;     // "Excel not responding"
    static const QString NessunaRisposta; // "*** No Reply ***"

private:
    bool ApriSistema();
    bool Pronto();
    TEsito Attendi();
    TEsito Ritma();
    TEsito InviaBlocco(int righe);

    TConversazione& Conv;
    QString FExeName = QStringLiteral("Excel");
    QString FApplicazione = QStringLiteral("Excel");
    int FBatchMin = 200;
    int FBatchMax = 250;
    bool FConnesso = false;
    int Comandi = 0;
    double UltimoRitmo = -1.0;

    bool FInBatch = false;
    int OrigineRiga = 0;
    int OrigineColonna = 0;
    int ColonnaMassima = 0;
    QList<QStringList> Righe; // pending lines, cell by cell
    QStringList Blocco;       // the lines being sent
};
