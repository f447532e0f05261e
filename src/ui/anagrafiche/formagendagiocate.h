#pragma once

#include <QDialog>

#include "records/agenda.h"
#include "records/nomiprogrammi.h"

class QAction;
class QSortFilterProxyModel;
class QTableView;
class QTableWidget;
class TModelloGiocate;

// "Agenda delle Giocate": the plays of the agenda file with their balance. Opening loads the file;
// closing saves it. When saving fails, the user is asked whether to close anyway, since closing
// would lose the plays entered.
class TFormAgendaGiocate : public QDialog {
    Q_OBJECT
public:
    explicit TFormAgendaGiocate(const QString& nomeFile = TAgenda::NomeFilePredefinito(),
                                QWidget* genitore = nullptr);
    ~TFormAgendaGiocate() override;

    qint32 ProgrammaPredefinito = ProgrammaTessara; // the program of new plays
    int Aiuto = 0;                                  // help topic number given by the opener

    // Replaces the plays with those of the file, telling the user of any problem.
    void Carica();
    // Writes the file; the caller tells the user when it failed.
    TEsito Salva();
    // Refills the plays grid and the balance.
    void CaricaDati();
    // The 1-based list position of the play in the focused row; 1 when no row is focused.
    int GetCurrentID() const;
    const QList<TGiocataInAgenda>& ListaGiocate() const { return Agenda.ListaGiocate; }

    void Nuova();
    void Modifica();
    void Elimina();
    // "Stampa tabella" and "Esporta in excel": the plays grid as it is sorted on screen.
    void StampaTabella();
    void EsportaTabella();

    // Every way of closing goes through here: the agenda is saved first.
    void done(int risultato) override;

private:
    void SelezionaGiocata(int numero);

    QString NomeFile;
    TAgenda Agenda;
    TModelloGiocate* Modello;
    QSortFilterProxyModel* Ordinati;
    QTableView* Griglia;
    QTableWidget* Riepilogo;
};
