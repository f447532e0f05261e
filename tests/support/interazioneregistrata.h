#pragma once

#include <QList>
#include <QQueue>
#include <QStringList>
#include <QThread>

#include <atomic>

#include "base/interazione.h"

// The tests' interaction service: it records every request as a line and answers from scripted
// queues. An unscripted question is answered Cancel (or No where Cancel is not offered) and an
// unscripted chooser returns nothing, so no test ever waits for a person.
class TInterazioneRegistrata : public TInterazione {
public:
    TInterazioneRegistrata();
    ~TInterazioneRegistrata() override;

    void ProssimaRisposta(TRisposta r) { Risposte.enqueue(r); }
    void ProssimoFile(const QString& f) { File.enqueue(f); }

    // Lines like "Messaggio: text", "Domanda: text", "ApriFile: title", "ApriIndirizzo: url".
    QStringList Registro;
    QStringList Messaggi() const;
    // The reasons the failures gave, in order, beside their messages.
    QStringList Motivi;
    QStringList IndirizziAperti;
    // The folder or proposed name each chooser was opened with, in order.
    QStringList Proposte;
    int Attese = 0; // busy-cursor depth, back to 0 when balanced
    // Requests that came from a thread other than the one that made this service: a worker
    // thread must never talk to the user (no window may be opened outside the interface thread).
    std::atomic<int> DaAltriThread{0};

    void Messaggio(const QString& testo, TTipoMessaggio tipo) override;
    TRisposta Domanda(const QString& testo, TPulsanti pulsanti) override;
    void Errore(const QString& testo, const QString& motivo) override;
    QString ScegliFileDaAprire(const QString& titolo, const QString& cartella,
                               const QList<TFiltroFile>& filtri) override;
    QString ScegliFileDaSalvare(const QString& titolo, const QString& nomeProposto,
                                const QList<TFiltroFile>& filtri) override;
    QString ScegliCartella(const QString& titolo, const QString& cartella, bool mostraFile) override;
    void InizioAttesa() override {
        Annota();
        ++Attese;
    }
    void FineAttesa() override {
        Annota();
        --Attese;
    }
    bool ApriIndirizzo(const QString& indirizzo) override;
    void Avviso(const QString& testo) override {
        Annota();
        Avvisi << testo;
    }
    QStringList Avvisi;

private:
    QString ProssimoScelto();
    void Annota() {
        if (QThread::currentThread() != Thread)
            ++DaAltriThread;
    }

    QQueue<TRisposta> Risposte;
    QQueue<QString> File;
    TInterazione* Precedente = nullptr;
    QThread* Thread = QThread::currentThread();
};
