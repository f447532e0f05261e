#pragma once

// What the command-line printing tests share besides running tessara-cli: a small system file, its
// columns, and the marks read back from a PDF rasterised by poppler's pdftoppm.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "../printing/aiutistampa.h"
#include "aiuticli.h"
#include "model/gestorelistacolonne.h"
#include "model/sistema.h"
#include "printing/taraturaschedine.h"

constexpr double Dpi = 150;

// The 10 x 10 system of 20 columns at 2 euro; one cell left empty when not `completo`.
inline QString Sistema(const QTemporaryDir& dir, bool completo = true) {
    TSistema s;
    RiempiVenti(s);
    if (!completo)
        s.Cruciverba.Caselle(3, 3).Numero = 0;
    s.Puntata1Euro = false;
    return SalvaSistema(s, dir, completo ? QStringLiteral("Prova.TSY") : QStringLiteral("Buco.TSY"));
}

inline QList<T_Colonna> Colonne(const QString& file) {
    TSistema s;
    s.Carica(file);
    s.Cruciverba.Esplora();
    T_GestoreListaColonne c;
    s.SviluppaColonne(c);
    return QList<T_Colonna>(c.begin(), c.end());
}

// The PDF's pages as grey images at 150 dpi.
inline QList<QImage> Pagine(const QString& pdf, const QTemporaryDir& dir) {
    const QString cartella = dir.filePath(QStringLiteral("pagine"));
    QDir(cartella).removeRecursively();
    QDir().mkpath(cartella);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"), pdf,
                       cartella + QStringLiteral("/p")});
    QList<QImage> pagine;
    for (const QString& f : QDir(cartella).entryList({QStringLiteral("*.pgm")}, QDir::Files, QDir::Name))
        pagine << QImage(cartella + u'/' + f);
    return pagine;
}

// The centre of the mark of number n at column position a, vertical kinds.
inline QPointF Centro(const TSchedinaWinforLife& g, bool daUna, int n, int a = 0) {
    const int m = daUna ? 5 : 2;
    return {g.XPrimaCol + a * g.DistanzaColonne + (n - 1) % m * (g.DistanzaSegniOriz + g.LargOvale) +
                g.LargOvale / 2,
            g.YPrimaCol + (n - 1) / m * (g.DistanzaSegniVert + g.AltOvale) + g.AltOvale / 2};
}

inline bool Segnato(const QImage& im, QPointF p) {
    return Inchiostro(im, Dpi, p.x(), p.y());
}

// Exactly the numbers of `col` are marked at column position a.
inline bool SoloINumeri(const QImage& im, const TSchedinaWinforLife& g, bool daUna, const T_Colonna& col,
                        int a = 0) {
    for (int n = 1; n <= 20; ++n) {
        bool nella = false;
        for (int i = 0; i < LunghezzaColonna(col); ++i)
            nella = nella || col[static_cast<std::size_t>(i)] == n;
        if (Segnato(im, Centro(g, daUna, n, a)) != nella)
            return false;
    }
    return true;
}
