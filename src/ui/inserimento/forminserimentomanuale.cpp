/*
 * Keeps a current cell in the grid and writes into it the number clicked on the board. A click
 * reaches NumeroScelto, which settles on a free cell, checks the lines through it, writes the
 * number, moves the highlight on and has Aggiorna copy the grid's numbers back to the board.
 * Showing the window sets the highlight; hiding it clears the highlight and checks that the fixed
 * numbers are still there. The board follows the grid, so a refused pick disappears at the next
 * Aggiorna.
 */
#include "ui/inserimento/forminserimentomanuale.h"

#include <QHideEvent>
#include <QVBoxLayout>

#include "app/notifichesistema.h"
#include "base/interazione.h"
#include "model/gioco.h"
#include "model/sistema.h"
#include "ui/controlli/graphnumselector.h"
#include "ui/servizi/adattaform.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"
#include "ui/servizi/bloccomodifiche.h"

TFormInserimentoManuale::TFormInserimentoManuale(TSistema& sistema, TNotificheSistema& notifiche,
                                                 QWidget* genitore)
    : QDialog(genitore, Qt::Tool | Qt::WindowStaysOnTopHint), Sistema(sistema), Notifiche(notifiche) {
    setObjectName(QStringLiteral("FormInserimentoManuale"));
    setWindowTitle(QStringLiteral("Inserisci i Numeri"));
    setModal(false);
    ProSelector = new TGraphNumSelector(this);
    ProSelector->setObjectName(QStringLiteral("ProSelector"));
    ProSelector->SetColCount(5);
    ProSelector->SetRowCount(4);
    ProSelector->SetDefaultColWidth(44);
    ProSelector->SetDefaultRowHeight(49);
    ProSelector->SetMaxNumeri(NumeriDelGioco);
    ProSelector->SetColoreSelezionati(Qt::blue);
    ProSelector->SetColoreSfondoSelezionati(Qt::white);
    ProSelector->ConsentiDeselezione = false;
    TCombinazione selezionabili;
    for (int n = 1; n <= NumeriDelGioco; ++n)
        selezionabili.Aggiungi(static_cast<std::uint8_t>(n));
    ProSelector->ImpostaSelezionabili(selezionabili);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProSelector);
    // ChangeEnabled is off while Aggiorna rewrites the board, so that a change made by the program
    // is not taken for a click and written into the grid.
    connect(ProSelector, &TGraphNumSelector::OnChange, this, [this] {
        if (ChangeEnabled)
            NumeroScelto(ProSelector->UltimoNumero());
    });
    ImpostaAiuto(this, AiutoInserimentoManuale);
    AdattaForm(this);
}

void TFormInserimentoManuale::Mostra() {
    if (!isVisible()) {
        // Set before show(), because showEvent highlights whatever cell CurrX and CurrY name at
        // that moment.
        CurrX = 1;
        CurrY = 1;
    }
    MostraDaCella();
}

void TFormInserimentoManuale::MostraDaCella() {
    show();
    raise();
}

// Stores the position unchecked and does not move the highlight. A position outside the grid is
// tolerated later: showEvent highlights nothing, and NumeroScelto goes back to (1, 1).
void TFormInserimentoManuale::ImpostaPosizione(int currX, int currY) {
    CurrX = currX;
    CurrY = currY;
}

void TFormInserimentoManuale::Aggiorna() {
    move(10, 10);
    TCombinazione presenti;
    Sistema.Cruciverba.NumeriSelezionati(presenti);
    const TBloccoModifiche blocco(ChangeEnabled);
    ProSelector->ImpostaSelezionati(presenti);
}

void TFormInserimentoManuale::showEvent(QShowEvent* e) {
    TCruciverba& c = Sistema.Cruciverba;
    c.ClearEvidenziati();
    if (CurrX >= 1 && CurrX <= c.Larghezza() && CurrY >= 1 && CurrY <= c.Altezza())
        c.Caselle(CurrX, CurrY).Evidenziata = true;
    Aggiorna();
    Notifiche.EvidenziateModificate();
    QDialog::showEvent(e);
}

void TFormInserimentoManuale::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // A window minimised with its owner is not closed.
    if (e->spontaneous())
        return;
    TCruciverba& c = Sistema.Cruciverba;
    c.ClearEvidenziati();
    // Explored again before the comparison, since the cells may have changed while the window was
    // open. With NumFisse 3 and only 2 numbers in Fisse the setting drops to 0, not to 2, and the
    // notification goes out before the message opens.
    if (c.NumFisse > 0) {
        c.Esplora();
        if (c.Fisse.NumeroDiNumeri != c.NumFisse) {
            c.NumFisse = 0;
            Notifiche.SviluppoModificato();
            Interazione().Messaggio(
                QStringLiteral("Il numero di fisse verrà azzerato perchè il cruciverba non contiene "
                               "più la quantità di fisse selezionate."),
                TTipoMessaggio::Avviso);
        }
    }
    Notifiche.EvidenziateModificate();
}

// Names the kinds of line in play, not the one where the number was found: with rows and columns
// the text ends "nella stessa riga, nella stessa colonna", even if only the row clashes. Both
// kinds of diagonal share one phrase.
QString TFormInserimentoManuale::MessaggioConflitto(std::uint8_t utilizzo) {
    QString testo = QStringLiteral("Il numero è già presente ");
    bool scritto = false;
    if (utilizzo & TCruciverba::UsaRighe) {
        testo += QStringLiteral("nella stessa riga");
        scritto = true;
    }
    if (utilizzo & TCruciverba::UsaColonne) {
        if (scritto)
            testo += QStringLiteral(", ");
        testo += QStringLiteral("nella stessa colonna");
    }
    if (utilizzo & (TCruciverba::UsaDiagonaliPrincipali | TCruciverba::UsaDiagonaliSecondarie))
        testo += QStringLiteral(" o nella stessa diagonale");
    return testo;
}

void TFormInserimentoManuale::NumeroScelto(int numero) {
    TCruciverba& c = Sistema.Cruciverba;
    const int larghezza = c.Larghezza();
    const int altezza = c.Altezza();
    // Never write outside the grid's area; a black current cell (the start cell may be one) hands
    // the number to the first free cell after it, since a black cell keeps no number.
    if (CurrX < 1 || CurrX > larghezza || CurrY < 1 || CurrY > altezza)
        CurrX = CurrY = 1;
    // The search works on copies, so CurrX and CurrY keep their values when no free cell is found.
    int x = CurrX, y = CurrY;
    if (!c.VaiAllaPrimaLibera(x, y, true)) {
        Aggiorna();
        return;
    }
    if (x != CurrX || y != CurrY) {
        c.Caselle(CurrX, CurrY).Evidenziata = false;
        CurrX = x;
        CurrY = y;
    }

    TCombinazione interessati;
    // Checked before the write, so a refused number leaves the cell's content as it was.
    c.NumeriInteressati(CurrX, CurrY, interessati);
    if (interessati.Contiene(numero)) {
        Interazione().Messaggio(MessaggioConflitto(c.UtilizzoCombinazioni), TTipoMessaggio::Avviso);
        // The board shows the grid again, without the refused pick.
        Aggiorna();
        return;
    }
    c.Caselle(CurrX, CurrY).Evidenziata = false;
    c.Caselle(CurrX, CurrY).Numero = static_cast<std::uint8_t>(numero);

    // The next cell in reading order; the last cell of the grid stays current.
    x = CurrX + 1;
    y = CurrY;
    // In a grid 5 wide and 4 high, (5, 2) leads to (1, 3), while (5, 4) becomes (1, 5) and is then
    // brought back to (5, 4).
    if (x > larghezza) {
        x = 1;
        ++y;
    }
    if (y > altezza) {
        x = larghezza;
        y = altezza;
    }
    // With only black cells after it, the cell just written stays current.
    if (c.VaiAllaPrimaLibera(x, y, true)) {
        CurrX = x;
        CurrY = y;
    }
    // Needed even when the position has not moved, since the highlight was switched off before the
    // write.
    c.Caselle(CurrX, CurrY).Evidenziata = true;
    Aggiorna();
    // Sent last, so that whoever listens finds the number, the new position and the highlight
    // already in place.
    Notifiche.NumeriModificati(Sistema);
}
