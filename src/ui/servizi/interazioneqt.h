#pragma once

#include <QPointer>
#include <QWidget>

#include "base/interazione.h"
#include "ui/servizi/cartellerecenti.h"

// The desktop program's interaction service: Qt message boxes and file dialogs, parented to the
// window that is active when they are asked for.
class TInterazioneQt : public TInterazione {
public:
    TInterazioneQt();
    void Messaggio(const QString& testo, TTipoMessaggio tipo) override;
    // The reason goes under the message, in the box's smaller informative text.
    void Errore(const QString& testo, const QString& motivo) override;
    TRisposta Domanda(const QString& testo, TPulsanti pulsanti) override;
    QString ScegliFileDaAprire(const QString& titolo, const QString& cartella,
                               const QList<TFiltroFile>& filtri) override;
    QString ScegliFileDaSalvare(const QString& titolo, const QString& nomeProposto,
                                const QList<TFiltroFile>& filtri) override;
    QString ScegliCartella(const QString& titolo, const QString& cartella, bool mostraFile) override;
    void InizioAttesa() override;
    void FineAttesa() override;
    bool ApriIndirizzo(const QString& indirizzo) override;
    void Avviso(const QString& testo) override;

private:
    // Choosers open in the folder last chosen with them, the first time in the documents folder.
    TCartelleRecenti Cartelle;
};

// "Sistemi (*.[tT][sS][yY])": any letter case, since files come from Windows as well.
QString FiltroDialogo(const QList<TFiltroFile>& filtri);
