/*
 * Edits the archive one draw at a time through a single form, with Manutenzione keeping the
 * current position. Aggiorna copies the draw at Current into the form and Acquisisce copies the
 * form back, so a move calls Acquisisce first and goes on to Vai only when it returns true.
 * Changes go to the shared archive in memory; accept writes them to the file, while reject reloads
 * the file unless the window frame was used. Storing a draw can change its place in the order, so
 * Current has to be read after Acquisisce, not before.
 */
#include "ui/archivio/formaggarchivio.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <initializer_list>

#include "archive/quote.h"
#include "base/interazione.h"
#include "base/numeriitaliani.h"
#include "base/orologio.h"
#include "base/traduttore.h"
#include "checking/categorie.h"
#include "ui/controlli/casselector.h"
#include "ui/controlli/editnum.h"
#include "ui/servizi/flussoarchivio.h"

namespace {

// The number-entry control of the program, with its own checks and messages.
TCasSelector* CaselleNumeri(QWidget* genitore, const QString& nome, int quante) {
    auto* c = new TCasSelector(genitore);
    c->setObjectName(nome);
    // The same value sets the total and the entries per row, which keeps them all on one row.
    c->SetTotaleNumeri(quante);
    c->SetNumeriPerRiga(quante);
    c->MaxNumero = 20;
    return c;
}

// The winning numbers of a draw up to the first empty one.
TCombinazione NumeriDelConcorso(const TEstrazione& e) {
    TCombinazione c;
    for (const std::uint8_t n : e.Comb) {
        // A value above 20 ends the list just as a 0 does, so what follows it is dropped too.
        if (n == 0 || n > 20)
            break;
        // The increment comes first, so Numeri is filled from index 1: a draw holding 3, 7, 0
        // gives NumeroDiNumeri 2 with Numeri[1] = 3 and Numeri[2] = 7.
        c.Numeri[static_cast<std::size_t>(++c.NumeroDiNumeri)] = n;
    }
    return c;
}

// The date column has no date after "Cancella": stored, it becomes today.
const QDate DataVuota(1900, 1, 1);

QDoubleSpinBox* CasellaImporto(QWidget* genitore) {
    auto* s = new QDoubleSpinBox(genitore);
    // The spin box clips to this range, also when Aggiorna loads a stored amount.
    s->setRange(0, 1e12);
    s->setDecimals(2);
    s->setPrefix(QStringLiteral("€ "));
    s->setLocale(LocaleNumeri()); // decimal comma, as the user writes amounts
    s->setGroupSeparatorShown(true);
    s->setButtonSymbols(QAbstractSpinBox::NoButtons);
    s->setAlignment(Qt::AlignRight);
    return s;
}

} // namespace

TFormAggArchivo::TFormAggArchivo(TArchivio& archivio, QWidget* genitore)
    : QDialog(genitore), Manutenzione(archivio) {
    setObjectName(QStringLiteral("FormAggArchivo"));
    setWindowTitle(QStringLiteral("Aggiornamento Archivio"));
    auto* layout = new QVBoxLayout(this);

    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("BarraArchivio"));
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Gives each toolbar action its name, shortcut and handler in one place. The tooltip adds the
    // key in the platform's own notation, since the bar shows only the text.
    auto azione = [&](const QString& nome, const QString& testo, const QKeySequence& tasto,
                      void (TFormAggArchivo::*metodo)()) {
        QAction* a = barra->addAction(testo, this, metodo);
        a->setObjectName(nome);
        a->setShortcut(tasto);
        a->setToolTip(testo + QStringLiteral(" (") + tasto.toString(QKeySequence::NativeText) + u')');
    };
    azione(QStringLiteral("Primo"), QStringLiteral("|<"), QKeySequence(Qt::CTRL | Qt::Key_Home),
           &TFormAggArchivo::Primo);
    azione(QStringLiteral("AnnoIndietro"), QStringLiteral("<< Anno"), QKeySequence(Qt::CTRL | Qt::Key_PageUp),
           &TFormAggArchivo::AnnoIndietro);
    azione(QStringLiteral("Precedente"), QStringLiteral("<"), QKeySequence(Qt::CTRL | Qt::Key_Left),
           &TFormAggArchivo::Precedente);
    azione(QStringLiteral("Successivo"), QStringLiteral(">"), QKeySequence(Qt::CTRL | Qt::Key_Right),
           &TFormAggArchivo::Successivo);
    azione(QStringLiteral("AnnoAvanti"), QStringLiteral("Anno >>"), QKeySequence(Qt::CTRL | Qt::Key_PageDown),
           &TFormAggArchivo::AnnoAvanti);
    azione(QStringLiteral("Ultimo"), QStringLiteral(">|"), QKeySequence(Qt::CTRL | Qt::Key_End),
           &TFormAggArchivo::Ultimo);
    barra->addSeparator();
    azione(QStringLiteral("Aggiungi"), QStringLiteral("Aggiungi"), QKeySequence(Qt::CTRL | Qt::Key_N),
           &TFormAggArchivo::Aggiungi);
    azione(QStringLiteral("Elimina"), QStringLiteral("Elimina"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
           &TFormAggArchivo::Elimina);
    layout->addWidget(barra);

    auto* testa = new QHBoxLayout;
    Posizione = new QLabel(this);
    Posizione->setObjectName(QStringLiteral("Posizione"));
    Posizione->setMinimumWidth(50);
    Concorso = new QSpinBox(this);
    Concorso->setObjectName(QStringLiteral("Concorso"));
    Concorso->setRange(1, 999999);
    Data = new QDateEdit(this);
    Data->setObjectName(QStringLiteral("Data"));
    Data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Data->setCalendarPopup(true);
    // The minimum doubles as the "no date" value: a date edit shows its special text when it
    // stands at the minimum, so DataVuota appears blank instead of as 01/01/1900. Changing one
    // without the other breaks this.
    Data->setMinimumDate(DataVuota);
    Data->setSpecialValueText(QStringLiteral(" "));
    auto* oggi = PulsanteOggi = new QPushButton(QStringLiteral("&Oggi"), this);
    oggi->setObjectName(QStringLiteral("Oggi"));
    connect(oggi, &QPushButton::clicked, this, [this] { Data->setDate(Oggi()); });
    PulsanteCancellaData = new QPushButton(QStringLiteral("Cance&lla"), this);
    PulsanteCancellaData->setObjectName(QStringLiteral("CancellaData"));
    connect(PulsanteCancellaData, &QPushButton::clicked, this, [this] { Data->setDate(DataVuota); });
    Ora = new QComboBox(this);
    Ora->setObjectName(QStringLiteral("Ora"));
    // Each item carries its hour as an integer beside the text; Aggiorna searches by that value
    // and Acquisisce reads it back, so the wording can change without affecting either.
    for (int h = 8; h <= 22; ++h)
        Ora->addItem(QStringLiteral("%1:00").arg(h), h);
    auto etichetta = [this](const QString& testo, QWidget* compagno) {
        auto* l = new QLabel(testo, this);
        // The buddy makes the label's & shortcut move the focus to the field.
        l->setBuddy(compagno);
        return l;
    };
    testa->addWidget(new QLabel(QStringLiteral("Pos."), this));
    testa->addWidget(Posizione);
    testa->addWidget(etichetta(QStringLiteral("&Conc."), Concorso));
    testa->addWidget(Concorso);
    testa->addWidget(etichetta(QStringLiteral("&Data"), Data));
    testa->addWidget(Data);
    testa->addWidget(oggi);
    testa->addWidget(PulsanteCancellaData);
    testa->addWidget(etichetta(QStringLiteral("O&ra"), Ora));
    testa->addWidget(Ora);
    testa->addStretch();
    layout->addLayout(testa);

    auto* numeri = new QGroupBox(QStringLiteral("Combinazione Vincente"), this);
    auto* rigaNumeri = new QHBoxLayout(numeri);
    Numeri = CaselleNumeri(numeri, QStringLiteral("Numeri"), 10);
    rigaNumeri->addWidget(Numeri);
    rigaNumeri->addSpacing(16);
    Numerone = CaselleNumeri(numeri, QStringLiteral("Numerone"), 1);
    rigaNumeri->addWidget(etichetta(QStringLiteral("&Numerone"), Numerone->Casella(1)));
    rigaNumeri->addWidget(Numerone);
    rigaNumeri->addStretch();
    layout->addWidget(numeri);

    auto* montepremi = new QFormLayout;
    Montepremi = CasellaImporto(this);
    Montepremi->setObjectName(QStringLiteral("Montepremi"));
    montepremi->addRow(QStringLiteral("&Montepremi"), Montepremi);
    layout->addLayout(montepremi);

    // Row r stands for the category OrdineCodici[r]. Aggiorna and Acquisisce rely on this and cast
    // the cell widgets unchecked, so column 1 must hold a QSpinBox and column 2 a QDoubleSpinBox.
    Premi = new QTableWidget(static_cast<int>(TQuote::OrdineCodici.size()), 3, this);
    Premi->setObjectName(QStringLiteral("Premi"));
    Premi->setHorizontalHeaderLabels(
        {QStringLiteral("Categoria"), QStringLiteral("Vincitori"), QStringLiteral("Quota")});
    Premi->verticalHeader()->setVisible(false);
    Premi->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int r = 0; r < Premi->rowCount(); ++r) {
        auto* nome = new QTableWidgetItem(
            u' ' + NomeCategoria(TQuote::OrdineCodici[static_cast<std::size_t>(r)]).value_or(QString()));
        // Enabled but neither editable nor selectable, so the category names stay fixed.
        nome->setFlags(Qt::ItemIsEnabled);
        Premi->setItem(r, 0, nome);
        auto* vincitori = new QSpinBox(Premi);
        // A spin box stops at 99 by default, which would clip larger winner counts; this is the
        // largest 32-bit int.
        vincitori->setRange(0, 2147483647);
        vincitori->setButtonSymbols(QAbstractSpinBox::NoButtons);
        vincitori->setAlignment(Qt::AlignRight);
        Premi->setCellWidget(r, 1, vincitori);
        Premi->setCellWidget(r, 2, CasellaImporto(Premi));
    }
    Premi->setMinimumHeight(Premi->horizontalHeader()->height() +
                            16 * Premi->verticalHeader()->defaultSectionSize() + 4);
    layout->addWidget(Premi);

    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Ok"));
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    pulsanti->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("Ok"));
    pulsanti->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Annulla"));
    connect(pulsanti, &QDialogButtonBox::accepted, this, &TFormAggArchivo::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &TFormAggArchivo::reject);
    layout->addWidget(pulsanti);

    Aggiorna();
}

// Overwrites the whole form, so anything typed but not yet stored by Acquisisce is lost. A
// negative Current means an empty archive and shows a default-built draw.
void TFormAggArchivo::Aggiorna() {
    const int pos = Manutenzione.Current;
    const bool vuoto = pos < 0;
    const TEstrazione e =
        vuoto ? TEstrazione() : Manutenzione.Archivio.Estrazioni[static_cast<std::size_t>(pos)];
    Posizione->setText(vuoto ? QStringLiteral("(archivio vuoto)") : QString::number(pos + 1));
    Concorso->setValue(vuoto ? 1 : e.Numero);
    const QDateTime dataOra = DataOraDaTDate(e.Data);
    Data->setDate(dataOra.date());
    // An hour without an item, say 7, gives -1 here and the list falls back to its first entry,
    // 8:00.
    const int ora = Ora->findData(dataOra.time().hour());
    Ora->setCurrentIndex(ora < 0 ? 0 : ora);
    Numeri->ImpostaValori(NumeriDelConcorso(e));
    TCombinazione numerone;
    // A number outside 1..20 leaves the combination empty instead of being passed to the entry.
    if (e.Numerone >= 1 && e.Numerone <= 20)
        numerone.Numeri[static_cast<std::size_t>(++numerone.NumeroDiNumeri)] = e.Numerone;
    Numerone->ImpostaValori(numerone);
    Montepremi->setValue(e.Quote.Montepremi);
    for (int r = 0; r < Premi->rowCount(); ++r) {
        const TCategoriaQuota& c = e.Quote.Categoria(TQuote::OrdineCodici[static_cast<std::size_t>(r)]);
        static_cast<QSpinBox*>(Premi->cellWidget(r, 1))->setValue(c.Vincitori);
        // Without winners the quota shows as 0, and since Acquisisce reads it back from the
        // screen, 0 is also what gets stored.
        static_cast<QDoubleSpinBox*>(Premi->cellWidget(r, 2))->setValue(c.Vincitori >= 1 ? c.Quota : 0.0);
    }
    // An empty archive offers only "Aggiungi".
    for (QWidget* w : std::initializer_list<QWidget*>{Concorso, Data, Ora, Numeri, Numerone, Montepremi,
                                                      Premi, PulsanteOggi, PulsanteCancellaData})
        w->setEnabled(!vuoto);
}

// The checks all come before the first write to the record, so a refusal leaves the draw as it
// was. An empty archive has nothing to store and returns true, which lets Aggiungi create the
// first draw.
bool TFormAggArchivo::Acquisisce() {
    const int pos = Manutenzione.Current;
    if (pos < 0)
        return true;
    // The entries show their own messages (missing, invalid, repeated numbers).
    TCombinazione letti;
    TCombinazione numerone;
    // The || stops at the first entry refused, so the user is not shown the messages of both.
    if (!Numeri->LeggiNumeri(letti, false) || !Numerone->LeggiNumeri(numerone, false))
        return false;
    // The entries let 0 and the "*" mark 99 through; a draw holds only 1..20.
    for (TCasSelector* entrata : {Numeri, Numerone}) {
        // Both entries go through the same test, and the index of the bad number also picks the
        // box to focus: a 99 in third place of Numeri sends the focus to its Casella(3).
        const TCombinazione& letta = entrata == Numeri ? letti : numerone;
        for (int i = 1; i <= letta.NumeroDiNumeri; ++i)
            if (letta.Numeri[static_cast<std::size_t>(i)] < 1 ||
                letta.Numeri[static_cast<std::size_t>(i)] > 20) {
                Interazione().Messaggio(
                    Tradotto(QStringLiteral("Uno o più numeri inseriti non sono validi.")));
                entrata->Casella(i)->setFocus();
                return false;
            }
    }
    // The draw keeps its numbers in ascending order, as the imported ones.
    letti.Ordina();
    // Numeri counts from 1 and the record's array from 0, so comb[0] takes Numeri[1] and comb[9]
    // takes Numeri[10].
    std::array<std::uint8_t, 10> comb{};
    for (std::size_t i = 0; i < comb.size(); ++i)
        comb[i] = static_cast<std::uint8_t>(letti.Numeri[i + 1]);
    // The record holds the draw number in 16 bits.
    if (Concorso->value() > 65535) {
        // The field accepts up to 999999; without this stop the cast to 16 bits below would wrap
        // and store 65536 as 0.
        Interazione().Messaggio(QStringLiteral("Il numero del concorso non può superare 65535."),
                                TTipoMessaggio::Avviso);
        Concorso->setFocus();
        return false;
    }
    // Replaced before the duplicate check, so that the check and the record use the same real
    // date. The field keeps today's date even if the draw is then refused.
    if (Data->date() == DataVuota)
        Data->setDate(Oggi());
    // UTC has no daylight saving, so a chosen hour can't fall into a clock change and shift.
    // Minutes are stored as 0.
    const TDate data = TDateDaDataOra(QDateTime(Data->date(), QTime(Ora->currentData().toInt(), 0), Qt::UTC));
    if (Manutenzione.Esiste(data, Concorso->value(), pos)) {
        Interazione().Messaggio(QStringLiteral("Il concorso è già presente in memoria"),
                                TTipoMessaggio::Avviso);
        return false;
    }
    // Refers to the element inside the archive, so the assignments below change the draw itself
    // and not a copy.
    TEstrazione& e = Manutenzione.Archivio.Estrazioni[static_cast<std::size_t>(pos)];
    e.Numero = static_cast<std::uint16_t>(Concorso->value());
    e.Data = data;
    e.Comb = comb;
    e.Numerone = static_cast<std::uint8_t>(numerone.Numeri[1]);
    for (int r = 0; r < Premi->rowCount(); ++r) {
        TCategoriaQuota& c = e.Quote.Categoria(TQuote::OrdineCodici[static_cast<std::size_t>(r)]);
        c.Vincitori = static_cast<QSpinBox*>(Premi->cellWidget(r, 1))->value();
        c.Quota = static_cast<QDoubleSpinBox*>(Premi->cellWidget(r, 2))->value();
    }
    e.Quote.Montepremi = Montepremi->value();
    // A new date or number can move the draw, so pos and the reference e must not be used after
    // this; the label reads Current again for that reason.
    Manutenzione.Riordina();
    Posizione->setText(QString::number(Manutenzione.Current + 1));
    return true;
}

// Neither stores the form nor checks the range: callers run Acquisisce first and pass a position
// that exists, or a negative one for an empty archive.
void TFormAggArchivo::Vai(int posizione) {
    Manutenzione.Current = posizione;
    Aggiorna();
}

void TFormAggArchivo::Primo() {
    // Acquisisce also returns true for an empty archive, so the second test keeps Vai(0) from
    // reading a draw that isn't there.
    if (Acquisisce() && Manutenzione.Current >= 0)
        Vai(0);
}

void TFormAggArchivo::Ultimo() {
    if (Acquisisce())
        Vai(Manutenzione.Ultima());
}

void TFormAggArchivo::Precedente() {
    // The && makes Current be read after the draw was stored and possibly moved: a draw at 5 whose
    // new date puts it at 2 leads to 1, not 4. On the first draw the form is stored but the
    // position stays.
    if (Acquisisce() && Manutenzione.Current > 0)
        Vai(Manutenzione.Current - 1);
}

void TFormAggArchivo::Successivo() {
    // On the last draw the form is still checked and stored, only the move is left out.
    if (Acquisisce() && Manutenzione.Current < Manutenzione.Ultima())
        Vai(Manutenzione.Current + 1);
}

void TFormAggArchivo::AnnoIndietro() {
    // The target is worked out only after the form is stored, so it starts from the draw's new
    // place.
    if (Acquisisce())
        Vai(Manutenzione.AnnoIndietro());
}

void TFormAggArchivo::AnnoAvanti() {
    if (Acquisisce())
        Vai(Manutenzione.AnnoAvanti());
}

void TFormAggArchivo::Aggiungi() {
    // A refused form stops here, before a new draw is added and Current moves away from the one
    // being corrected.
    if (!Acquisisce())
        return;
    const int numero = Manutenzione.Aggiungi();
    Aggiorna();
    // Has to follow Aggiorna, which fills this field from the record and would overwrite the
    // number.
    Concorso->setValue(numero);
    Numeri->Casella(1)->setFocus();
}

void TFormAggArchivo::Elimina() {
    // Unlike the moves, deleting doesn't call Acquisisce: what is on screen is about to go, so a
    // draw with invalid entries can be deleted too.
    if (Manutenzione.Current < 0)
        return;
    if (Interazione().Domanda(QStringLiteral("Vuoi eliminare il concorso in esame ?"), TPulsanti::SiNo) !=
        TRisposta::Si)
        return;
    // Removes the draw from memory only; the file changes when the archive is saved.
    Manutenzione.Elimina();
    Aggiorna();
}

void TFormAggArchivo::accept() {
    if (!Acquisisce())
        return;
    TArchivio::TSalvataggio esito;
    QString errore;
    {
        // The inner braces end the wait cursor before a message opens.
        TCursoreAttesa attesa;
        esito = Manutenzione.Archivio.SalvaSeInvariato(&errore);
    }
    // After a failed save the dialog stays open so nothing typed is lost.
    if (esito == TArchivio::TSalvataggio::Fallito) {
        Interazione().Messaggio(errore, TTipoMessaggio::Errore);
    } else if (esito == TArchivio::TSalvataggio::Salvato) {
        QDialog::accept();
    } else if (esito == TArchivio::TSalvataggio::CambiatoSuDisco) {
        // Another program wrote the archive since it was loaded: its draws win over this window's.
        Interazione().Messaggio(
            QStringLiteral(
                "L'archivio dei concorsi è stato modificato da un altro programma dopo essere stato "
                "caricato: le modifiche fatte qui non sono state salvate e l'archivio viene ricaricato."),
            TTipoMessaggio::Avviso);
        FlussoArchivio::Ricarica(Manutenzione.Archivio);
        // The reloaded archive may hold a different number of draws, so the old position can't be
        // kept. The dialog stays open on the last draw.
        Vai(Manutenzione.Ultima());
    }
}

void TFormAggArchivo::reject() {
    // "Annulla" discards every change by reloading the file; closing by the window frame keeps
    // them in memory, to reach the file with the next save.
    if (!ChiusaDallaCornice)
        FlussoArchivio::Ricarica(Manutenzione.Archivio);
    // Cleared so that the next "Annulla" on the same dialog object reloads the file again.
    ChiusaDallaCornice = false;
    QDialog::reject();
}

void TFormAggArchivo::closeEvent(QCloseEvent* evento) {
    // QDialog::closeEvent calls the virtual reject() on a visible dialog, so the flag has to be
    // set before it for reject to tell the frame from "Annulla".
    ChiusaDallaCornice = true;
    QDialog::closeEvent(evento);
    // Covers a close that never reaches reject, as with a hidden dialog; a flag left set would
    // make the next "Annulla" keep the changes.
    ChiusaDallaCornice = false;
}
