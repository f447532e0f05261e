/*
 * Edits the four contact fields of the configuration in a small form. The constructor copies the
 * stored values into edit boxes made by Casella, and the configuration stays untouched until
 * accept writes the texts back and saves them. Cancelling just closes the dialog, so whatever was
 * typed is lost. The configuration is held by reference and must outlive the dialog.
 */
#include "ui/impostazioni/formdatiricevitoria.h"

#include <algorithm>
#include <utility>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/configurazione.h"
#include "base/interazione.h"
#include "ui/servizi/aiuto.h"
#include "ui/servizi/argomentiaiuto.h"

TFormDatiRicevitoria::TFormDatiRicevitoria(TConfigurazione& configurazione, QWidget* genitore)
    : QDialog(genitore), Configurazione(configurazione) {
    setObjectName(QStringLiteral("FormDatiRicevitoria"));
    setWindowTitle(QStringLiteral("Dati Ricevitoria"));
    auto* modulo = new QFormLayout(this);
    const T_DatiRicevitoria& dati = configurazione.DatiRicevitoria;
    EditInt = Casella(QStringLiteral("EditInt"), dati.Intestazione, 45);
    EditInd = Casella(QStringLiteral("EditInd"), dati.Indirizzo, 45);
    EditCitta = Casella(QStringLiteral("EditCitta"), dati.Citta, 45);
    EditTel = Casella(QStringLiteral("EditTel"), dati.Telefono, 20);
    // The boxes must already exist, since the pairs copy their pointers. Each buddy link lets the
    // letter after & in the label move the focus to its box.
    for (const auto& [testo, campo] :
         {std::pair{QStringLiteral("&Intestazione"), EditInt},
          std::pair{QStringLiteral("I&ndirizzo"), EditInd}, std::pair{QStringLiteral("&Città"), EditCitta},
          std::pair{QStringLiteral("&Telefono"), EditTel}}) {
        auto* etichetta = new QLabel(testo, this);
        etichetta->setBuddy(campo);
        // A little room after the text: a label sized to its bare text loses its last letter
        // with some fonts ("Telefon").
        etichetta->setMinimumWidth(etichetta->sizeHint().width() +
                                   etichetta->fontMetrics().averageCharWidth());
        modulo->addRow(etichetta, campo);
    }
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pulsanti->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    ImpostaAiuto(this, AiutoDatiRicevitoria,
                 pulsanti->addButton(QStringLiteral("&Aiuto"), QDialogButtonBox::HelpRole));
    modulo->addRow(pulsanti);
    // accept is virtual, so this connection reaches the override below and OK saves before
    // closing.
    connect(pulsanti, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setMinimumWidth(420);
}

// For example, a stored text of 60 characters with a limit of 45 gets a limit of 60. The limit is
// set before the text.
QLineEdit* TFormDatiRicevitoria::Casella(const QString& nome, const QString& testo, int limite) {
    auto* e = new QLineEdit(this);
    e->setObjectName(nome);
    // Typing stops at the limit, but a longer stored text is shown whole rather than cut.
    e->setMaxLength(std::max(limite, static_cast<int>(testo.size())));
    e->setText(testo);
    return e;
}

// Cuts each text to LunghezzaMassima before storing it. If saving fails, the error is shown and
// the dialog still closes as accepted, with the new values kept in memory.
void TFormDatiRicevitoria::accept() {
    T_DatiRicevitoria& dati = Configurazione.DatiRicevitoria;
    dati.Intestazione = EditInt->text().left(LunghezzaMassima);
    dati.Indirizzo = EditInd->text().left(LunghezzaMassima);
    dati.Citta = EditCitta->text().left(LunghezzaMassima);
    dati.Telefono = EditTel->text().left(LunghezzaMassima);
    const TEsito esito = Configurazione.Salva();
    if (!esito)
        Interazione().Messaggio(esito.Errore, TTipoMessaggio::Errore);
    QDialog::accept();
}
