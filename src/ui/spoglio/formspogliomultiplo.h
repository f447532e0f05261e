#pragma once

#include <QDialog>
#include <QStringList>

#include "checking/spogliomultiplo.h"
#include "model/combinazione.h"

class QTableWidget;
class TCasSelector;

// "Spoglio dei Sistemi su disco": the selected system files checked against one winning
// combination, one row per system with its columns by score from 10 down to 0. A file that cannot
// be checked (unreadable, or a reduction matrix missing) shows its name and the reason; the others
// are still checked. At most 201 systems take part.
class TFormSpoglioMultiplo : public QDialog {
    Q_OBJECT
public:
    // `file`: full paths of the selected systems in list order.
    explicit TFormSpoglioMultiplo(const QStringList& file, const QString& cartellaMatrici = QString(),
                                  QWidget* genitore = nullptr);

    // Reads the winning numbers and checks again; false when the entry refused them.
    bool Esegui();
    void Azzera();
    const std::vector<TRigaSpoglioMultiplo>& Righe() const { return FRighe; }
    TCasSelector* Entrata() const { return Numeri; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Spoglio(const TCombinazione& vincente);
    // The systems' names alone, before a combination is checked.
    void MostraNomi();

    QStringList File;
    QString Matrici;
    bool Avvisato = false;
    std::vector<TRigaSpoglioMultiplo> FRighe;
    TCasSelector* Numeri;
    QTableWidget* Griglia;
};
