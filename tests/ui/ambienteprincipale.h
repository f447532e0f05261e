#pragma once

#include <QDir>
#include <QFile>
#include <QImage>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

#include "app/contesto.h"
#include "base/cartelle.h"
#include "interazioneregistrata.h"
#include "model/cruciverba.h"
#include "radicitemporanee.h"

// The process-wide objects of a started program on temporary folders: an empty archive file, the
// shipped background "orang103.bmp" (unless left out) and the interaction recorder. Messages of
// the start-up itself are cleared, so a test sees only its own.
class TAmbientePrincipale {
public:
    // `installa`, when given, fills the program folder (the installation) before start-up.
    explicit TAmbientePrincipale(bool conSfondo = true,
                                 const std::function<void(const QString&)>& installa = {}) {
        const QString programma = Radici.Percorso(QStringLiteral("programma"));
        if (installa)
            installa(programma);
        QDir().mkpath(programma + QStringLiteral("/Immagini/Sfondi"));
        if (conSfondo) {
            QImage tessera(8, 8, QImage::Format_RGB32);
            tessera.fill(QColor(240, 180, 118));
            tessera.save(programma + QStringLiteral("/Immagini/Sfondi/orang103.bmp"), "BMP");
        }
        QDir().mkpath(CartellaConcorsi());
        QFile archivio(CartellaConcorsi() + QStringLiteral("/EstrazioniWinForLifeC.dat"));
        archivio.open(QIODevice::WriteOnly);
        archivio.close();
        Contesto = std::make_unique<TContestoProcesso>(Segreti, Stampanti);
        Esito = Contesto->Avvia(programma + QStringLiteral("/tessara"));
        QDir::setCurrent(Corrente);
        Ui.Registro.clear();
    }
    ~TAmbientePrincipale() {
        Contesto.reset();
        QDir::setCurrent(Corrente);
    }

    TSistema& Sistema() { return Contesto->Sistema(); }
    TCruciverba& Cruciverba() { return Contesto->Sistema().Cruciverba; }

    // A reduction matrix of one column (positions 1..10) for lines of n numbers.
    void Matrice(int n, int fisse = 0, int garanzia = 7, int estratti = 10) {
        QDir().mkpath(CartellaMatrici());
        QFile f(
            Percorso(CartellaMatrici(),
                     QStringLiteral("N%1F%2G%3V1E%4L10.Cmb").arg(n).arg(fisse).arg(garanzia).arg(estratti)));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray::fromHex("0102030405060708090a"));
    }

    // A schema file in the schemas folder: its size, its black cells and its staggers.
    void Schema(const QString& nome, int larghezza, int altezza,
                std::initializer_list<std::pair<int, int>> nere = {}, int sfasamentoOrizzontale = 0) {
        TCruciverba c;
        c.SetLarghezza(larghezza);
        c.SetAltezza(altezza);
        for (const auto& [x, y] : nere)
            c.Caselle(x, y).Tipo = TCasella::Nera;
        c.ProprietaSchema.SfasamentoOrizzontale = sfasamentoOrizzontale;
        c.SalvaSchema(Percorso(CartellaSchemi(), nome));
    }

    TRadiciTemporanee Radici;
    TInterazioneRegistrata Ui;
    TDepositoMemoria Segreti;
    TStampantiElenco Stampanti;
    QString Corrente = QDir::currentPath();
    std::unique_ptr<TContestoProcesso> Contesto;
    TEsitoAvvio Esito;
};
