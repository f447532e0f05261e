/*
 * Drives a spreadsheet program through a conversation. Connect opens the "System" topic, starting
 * the program if needed; Exec and Request fail until then. Outside a batch a cell becomes a
 * FORMULA macro run by Exec, which paces the commands and retries once. Inside a batch PutText
 * stores cells in Righe, and InviaBlocco sends lines from the front when they outgrow FBatchMax,
 * or the rest at EndBatch, switching to the sheet's topic for the block and back to "System"
 * afterwards.
 */
#include "spreadsheet/excel.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include "spreadsheet/conversazione.h"

const QString TExcel::NonConnesso = QStringLiteral("Excel not connected");
const QString TExcel::NonRisponde = QStringLiteral("Excel not responding");
const QString TExcel::NessunaRisposta = QStringLiteral("*** No Reply ***");

namespace {

const QString Servizio = QStringLiteral("Excel");
const QString Sistema = QStringLiteral("System");

double GiorniOra() {
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 86400000.0;
}

QString Cella(int riga, int colonna) {
    return QStringLiteral("R%1C%2").arg(riga).arg(colonna);
}

} // namespace

TExcel::TExcel(TConversazione& conversazione) : Orologio(GiorniOra), Conv(conversazione) {}

TExcel::~TExcel() {
    Disconnect();
}

void TExcel::SetExeName(const QString& nome) {
    Disconnect();
    FExeName = nome;
    FApplicazione = QFileInfo(nome).completeBaseName();
}

void TExcel::SetBatchMin(int n) {
    // Clamped between 1 and the current maximum, so to raise both limits set the maximum first:
    // with 200 and 250, SetBatchMin(300) gives 250.
    FBatchMin = std::clamp(n, 1, FBatchMax);
}

void TExcel::SetBatchMax(int n) {
    FBatchMax = std::max(n, FBatchMin);
}

bool TExcel::ApriSistema() {
    if (!Conv.Apri(Servizio, Sistema))
        return false;
    if (!FConnesso) {
        FConnesso = true;
        if (OnOpen)
            OnOpen();
    }
    return true;
}

TEsito TExcel::Connect() {
    if (FConnesso)
        return TEsito::Riuscito();
    UltimoRitmo = Orologio();
    Comandi = 0;
    if (ApriSistema())
        return TEsito::Riuscito();
    // The service does not answer: start the program registered for spreadsheets and try again.
    const QString registrato = Conv.ProgrammaRegistrato();
    if (!registrato.isEmpty() && QFileInfo::exists(registrato))
        SetExeName(registrato);
    Conv.AvviaProgramma(FExeName);
    // Two more attempts follow the start of the program; OnOpen runs inside the one that succeeds.
    for (int prova = 0; prova < 2; ++prova)
        if (ApriSistema())
            return TEsito::Riuscito();
    return TEsito::Fallito(QStringLiteral("Excel cannot be lunched\r") + FExeName);
}

void TExcel::Disconnect() {
    if (!FConnesso)
        return;
    Conv.Chiudi();
    FConnesso = false;
    if (OnClose)
        OnClose();
}

bool TExcel::Pronto() {
    return Conv.Richiedi(QStringLiteral("Status")).value_or(QString()) == u"Ready";
}

TEsito TExcel::Attendi() {
    // The wait is bounded by 64 questions, not by time; how long it lasts depends on ElaboraEventi
    // and on the conversation.
    for (int giro = 0; giro < 64; ++giro) {
        if (ElaboraEventi)
            ElaboraEventi();
        if (Pronto())
            return TEsito::Riuscito();
    }
    return TEsito::Fallito(NonRisponde);
}

TEsito TExcel::Ritma() {
    // With ExecLimit 99, 99 commands pass freely and the hundredth resets the count and looks at
    // the clock. 0.00002 days is about 1.7 seconds: if less than that has gone by since the last
    // look, the link waits for "Ready" before going on.
    if (++Comandi <= ExecLimit)
        return TEsito::Riuscito();
    Comandi = 0;
    const double ora = Orologio();
    const bool troppoPresto = ora - UltimoRitmo < 0.00002;
    UltimoRitmo = ora;
    return troppoPresto ? Attendi() : TEsito::Riuscito();
}

TEsito TExcel::Exec(const QString& macro) {
    if (!FConnesso)
        return TEsito::Fallito(NonConnesso);
    if (const TEsito r = Ritma(); !r)
        return r;
    // The first try does not wait for completion. A refusal may mean the program is busy, so the
    // link waits for "Ready" and tries once more, this time returning only when the macro is done.
    if (!Conv.Esegui(macro, false)) {
        if (const TEsito r = Attendi(); !r)
            return r;
        if (!Conv.Esegui(macro, true))
            return TEsito::Fallito(u'"' + macro + QStringLiteral("\" not accepted by Excel"));
    }
    while (Conv.Occupata())
        if (ElaboraEventi)
            ElaboraEventi();
    return TEsito::Riuscito();
}

TEsito TExcel::Select(int riga, int colonna) {
    return Exec(QStringLiteral("[SELECT(\"") + Cella(riga, colonna) + QStringLiteral("\")]"));
}

TEsito TExcel::Request(const QString& voce, QString& valore) {
    if (!FConnesso)
        return TEsito::Fallito(NonConnesso);
    // A missing answer still counts as success; the caller has to compare the value with
    // NessunaRisposta.
    valore = Conv.Richiedi(voce).value_or(NessunaRisposta);
    return TEsito::Riuscito();
}

TEsito TExcel::PutText(int riga, int colonna, const QString& testo) {
    // Cells above or left of the origin have no place in the buffer, whose indexes start at 0, so
    // they go out at once as macros. After a block has been sent, this includes the rows already
    // sent.
    if (FInBatch && riga >= OrigineRiga && colonna >= OrigineColonna) {
        const auto r = static_cast<qsizetype>(riga - OrigineRiga);
        const auto c = static_cast<qsizetype>(colonna - OrigineColonna);
        // Gaps are filled with empty lines and cells: with origin 5,2 the cell 7,4 lands in
        // Righe[2][2].
        while (Righe.size() <= r)
            Righe.append(QStringList());
        QStringList& linea = Righe[r];
        while (linea.size() <= c)
            linea.append(QString());
        linea[c] = testo;
        ColonnaMassima = std::max(ColonnaMassima, colonna);
        // With limits 200 and 250, the 251st line sends the first 200 and leaves 51 that can still
        // be changed. A failed send keeps them all, and the next buffered cell tries again.
        if (Righe.size() > FBatchMax)
            return InviaBlocco(FBatchMin);
        return TEsito::Riuscito();
    }
    return Exec(QStringLiteral("[FORMULA(\"") + testo + QStringLiteral("\",\"") + Cella(riga, colonna) +
                QStringLiteral("\")]"));
}

TEsito TExcel::PutNumber(int riga, int colonna, double valore) {
    return PutText(riga, colonna, QLocale().toString(valore, 'f', Decimals));
}

TEsito TExcel::PutInteger(int riga, int colonna, qint64 valore) {
    return PutText(riga, colonna, QString::number(valore));
}

TEsito TExcel::PutDate(int riga, int colonna, QDate data) {
    return PutText(riga, colonna, QLocale().toString(data, QLocale::ShortFormat));
}

TEsito TExcel::BeginBatch(int riga, int colonna) {
    Righe.clear();
    FInBatch = true;
    OrigineRiga = riga;
    OrigineColonna = colonna;
    ColonnaMassima = colonna;
    return TEsito::Riuscito();
}

TEsito TExcel::EndBatch() {
    TEsito esito = TEsito::Riuscito();
    if (!Righe.isEmpty())
        esito = InviaBlocco(static_cast<int>(Righe.size()));
    // The batch ends even when the send failed, and its unsent lines are dropped.
    Righe.clear();
    FInBatch = false;
    return esito;
}

void TExcel::CancelBatch() {
    Righe.clear();
    FInBatch = false;
}

TEsito TExcel::InviaBlocco(int righe) {
    Blocco.clear();
    for (qsizetype i = 0; i < righe && i < Righe.size(); ++i)
        Blocco.append(Righe[i].join(u'\t'));
    const int r1 = OrigineRiga;
    const int r2 = OrigineRiga + righe - 1;

    // Where the program keeps the active sheet, and how it writes its cell references.
    if (const TEsito r = Select(1, 1); !r)
        return r;
    QString selezione;
    if (const TEsito r = Request(QStringLiteral("Selection"), selezione); !r)
        return r;
    selezione.remove(u'\'');
    const qsizetype esclamativo = selezione.indexOf(u'!');
    if (esclamativo < 0)
        return TEsito::Fallito(QStringLiteral("Table is not opened"));
    // For "[Cartella1]Foglio1!R1C1" the topic is "[Cartella1]Foglio1" and the letters are R and C.
    // They are taken from the reply because they can differ with the program's language.
    const QString foglio = selezione.left(esclamativo);
    const QString riferimento = selezione.mid(esclamativo + 1);
    const QString letteraRiga = riferimento.left(1);
    qsizetype i = 1;
    while (i < riferimento.size() && riferimento[i].isDigit())
        ++i;
    const QString letteraColonna = riferimento.mid(i, 1);

    TEsito esito = TEsito::Riuscito();
    if (!Conv.Apri(Servizio, foglio)) {
        esito = TEsito::Fallito(QStringLiteral("Excel cannot linked"));
    } else {
        const QString area = QString::asprintf(
            "%s%d%s%d:%s%d%s%d", qPrintable(letteraRiga), r1, qPrintable(letteraColonna), OrigineColonna,
            qPrintable(letteraRiga), r2, qPrintable(letteraColonna), ColonnaMassima);
        if (!Conv.Invia(area, Blocco) && !Conv.Invia(area, Blocco))
            esito = TEsito::Fallito(QStringLiteral("\"Block ") + area +
                                    QStringLiteral("\" not accepted by Excel"));
    }
    // The "System" topic is reopened even after a refused block, since later macros go through it;
    // if it does not open, the link counts as disconnected.
    if (!Conv.Apri(Servizio, Sistema)) {
        FConnesso = false;
        if (OnClose)
            OnClose();
    }
    // Only a block that was accepted moves the origin: after rows 1 to 200, OrigineRiga is 201 and
    // Righe[0] stands for that row.
    if (esito) {
        Righe.remove(0, std::min<qsizetype>(righe, Righe.size()));
        OrigineRiga += righe;
    }
    return esito;
}
