#include "stampaprospetto.h"

#include <QFileInfo>
#include <QPrinter>

#include <cmath>

#include "cartelle.h"
#include "costi.h"
#include "disegnaanteprima.h"
#include "formstampabollette.h"
#include "interazione.h"
#include "logostampa.h"
#include "mmprinter.h"
#include "registratorepagine.h"
#include "scritturapdf.h"
#include "sistema.h"
#include "valoriprocesso.h"

const QString TStampaProspetto::MessaggioErrore = QStringLiteral("Impossibile Stampare il Prospetto del Sistema");

namespace {

const QString Carattere = QStringLiteral("Times New Roman");
constexpr double Sinistra = 6;   // L
constexpr double Colonna = 60;   // the width of each of the three columns
constexpr double PuntiMinimi = 5; // below this a text is cut instead of shrunk further

// The layout of the three columns across the page.
struct TColonne {
    double L = Sinistra;
    double R = 0;
    double G = 0;
    double X1 = 0;
    double X2 = 0;
    double X3 = 0;
    explicit TColonne(double larghezzaPagina) {
        R = larghezzaPagina - 5;
        G = (R - L - 3 * Colonna - 0.5) / 2;
        X1 = L;
        X2 = L + Colonna + G;
        X3 = L + 2 * (Colonna + G);
    }
};

// Writes the text at (x, y) in the current font at `punti` or smaller, so that it stays within
// `larghezza` and `altezza`; what is still too wide at the smallest size is cut with "...".
void ScriviIn(TmmPrinter& prn, QString testo, double x, double y, double larghezza, double altezza, double punti,
              double minimo = PuntiMinimi) {
    prn.ImpostaDimensioneFont(punti);
    while (punti > minimo &&
           (prn.TextWidthMM(testo) > larghezza || (altezza > 0 && prn.TextHeightMM(testo) > altezza))) {
        punti -= 0.5;
        prn.ImpostaDimensioneFont(punti);
    }
    if (prn.TextWidthMM(testo) > larghezza) {
        while (testo.size() > 1 && prn.TextWidthMM(testo + QStringLiteral("...")) > larghezza)
            testo.chop(1);
        testo += QStringLiteral("...");
    }
    prn.TextOutMM(testo, x, y);
}

// Cuts a text at blanks into lines no wider than `larghezza` in the current font.
QStringList Righe(const TmmPrinter& prn, const QString& testo, double larghezza) {
    QStringList righe;
    QString riga;
    for (const QString& parola : testo.split(u' ', Qt::SkipEmptyParts)) {
        const QString prova = riga.isEmpty() ? parola : riga + u' ' + parola;
        if (!riga.isEmpty() && prn.TextWidthMM(prova) > larghezza) {
            righe << riga;
            riga = parola;
        } else {
            riga = prova;
        }
    }
    if (!riga.isEmpty())
        righe << riga;
    return righe;
}

QRect Riquadro(const TmmPrinter& prn, double x1, double y1, double x2, double y2) {
    return QRect(QPoint(prn.XToDots(x1), prn.YToDots(y1)), QPoint(prn.XToDots(x2) - 1, prn.YToDots(y2) - 1));
}

QString NomeElaborazione(const TElaborazioneCombinazione& e) {
    QString nome;
    NomeSviluppo(e.Ridotto, e.Ortogonale, e.GaranziaRid, e.GaranziaOrto, nome);
    return nome;
}

} // namespace

TStampaProspetto::TStampaProspetto(TSistema& sistema, TFormStampaBollette& bollette)
    : Sistema(sistema), Bollette(bollette) {}

int TStampaProspetto::NumeroCopie() const {
    if (!Opzioni.CopiaPerPartecipante)
        return qBound(1, Opzioni.Copie, 120);
    return qMax(1, Sistema.NumeroDiSoci());
}

QString TStampaProspetto::Titolo() const {
    return Opzioni.Formato == TFormatoProspetto::CedoleA4 ? QStringLiteral("Stampa delle cedoline del Sistema")
                                                            : QStringLiteral("Stampa del Prospetto del Sistema");
}

double TStampaProspetto::CostoTotale() const {
    return Costo(Sistema.Cruciverba, Sistema.Elaborazione, Sistema.ParametriCosto(Opzioni.SchedinaDaUna, Opzioni.Matrice));
}

QString TStampaProspetto::RigaCopia(int copia) const {
    const TListaSoci& soci = Sistema.Soci;
    if (soci.UsaNomi && Opzioni.CopiaPerPartecipante && copia >= 1 && copia <= soci.Clienti.size())
        return QString(QStringLiteral("Copia per ") + soci.Clienti[copia - 1].Nome).left(90);
    return QStringLiteral("Copia Nº ") + QString::number(copia);
}

void TStampaProspetto::Casella(TmmPrinter& prn, double x1, double y1, double x2, double y2) {
    QPainter& c = prn.Canvas();
    const QPen testo = c.pen();
    const QColor colore = Opzioni.Colore ? ColoreWindows(Opzioni.Impostazioni.ColoreBordiIntestazione) : QColor(Qt::black);
    c.setPen(QPen(colore, prn.XToDotsF(0.5), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QBrush pennello = c.brush();
    c.setBrush(Qt::NoBrush);
    c.drawRect(QRectF(QPointF(prn.XToDotsF(x1), prn.YToDotsF(y1)), QPointF(prn.XToDotsF(x2), prn.YToDotsF(y2))));
    c.setBrush(pennello);
    c.setPen(testo);
}

void TStampaProspetto::Titolo(TmmPrinter& prn, const QString& testo, double x, double y) {
    prn.ImpostaFont(Carattere, 10);
    prn.Canvas().setPen(QPen(Qt::black, 0));
    ScriviIn(prn, testo, x, y, Colonna, 0, 10);
}

void TStampaProspetto::DisegnaIntestazione(TmmPrinter& prn, double T, double H, bool foglio, int copia) {
    const TColonne k(prn.PageWidthMM());
    QPainter& c = prn.Canvas();
    c.setBrush(Qt::NoBrush);
    c.setPen(QPen(Qt::black, 0));
    prn.ImpostaFont(Carattere, 10);
    const double hT = prn.TextHeightMM(QStringLiteral("Tg"));
    const double hG = prn.TextHeightMM(QStringLiteral("gH"));
    const TCruciverba& cruciverba = Sistema.Cruciverba;

    // 1. The product's logo, centred in the middle column.
    {
        double altezza = 0.2 * H + 0.5;
        if (!foglio && Opzioni.CedolePerFoglio == 3)
            altezza -= 1.5;
        const double top = foglio ? T + hT + 0.5 : T;
        // "LogoWFLBN.bmp" in black and white, else the colour picture turned grey.
        const QString nome = Percorso(CartellaImmaginiProgramma(), QStringLiteral("LogoWFL.bmp"));
        const QImage logo = Opzioni.Colore ? LeggiImmagine(nome) : ImmagineBiancoNero(nome);
        if (!logo.isNull() && logo.height() > 0) {
            const double larghezza = qMin(Colonna, altezza * logo.width() / logo.height());
            c.drawImage(prn.RettangoloDots(k.X2 + (Colonna - larghezza) / 2, top, larghezza, altezza), logo);
        } else {
            // Without the picture the product's name stands in its place.
            const QString testo = QStringLiteral("Tessara WinForLife");
            prn.ImpostaFont(Carattere, 10, true);
            prn.FitFont(testo, Colonna - 2, altezza * 0.6);
            c.setPen(QPen(Opzioni.Colore ? QColor(0, 90, 160) : QColor(Qt::black), 0));
            prn.TextOutMM(testo, k.X2 + (Colonna - prn.TextWidthMM(testo)) / 2,
                          top + (altezza - prn.TextHeightMM(testo)) / 2);
            c.setPen(QPen(Qt::black, 0));
        }
    }

    // 2. The characteristics.
    const double yCar = T + 0.27 * H;
    const double B = yCar + hT + 0.5;
    const double altezzaCar = 0.59 * H;
    {
        Titolo(prn, QStringLiteral("Caratteristiche del cruciverba"), k.X1, yCar);
        Casella(prn, k.X1, B, k.X1 + Colonna, B + altezzaCar);
        QStringList righe;
        righe << (Opzioni.StampaConcorso ? QStringLiteral("Concorso Nº ") + QString::number(Opzioni.NumeroConcorso)
                                         : QString());
        righe << QStringLiteral("Nome : ") + QFileInfo(Sistema.NomeSistema).completeBaseName();
        TCombinazione numeri;
        cruciverba.NumeriSelezionati(numeri);
        QString riga = QStringLiteral("Numeri : ") + QString::number(numeri.NumeroDiNumeri);
        if (cruciverba.NumFisse == 1)
            riga += QStringLiteral(" con 1 Fissa");
        else if (cruciverba.NumFisse > 1)
            riga += QStringLiteral(" con ") + QString::number(cruciverba.NumFisse) + QStringLiteral(" Fisse");
        righe << riga;
        righe << QStringLiteral("Dimensioni : ") + QString::number(cruciverba.Larghezza()) + u'x' +
                     QString::number(cruciverba.Altezza());
        const TDataElaborazione& e = Sistema.Elaborazione.Data;
        if (e.Preset) {
            QString nome;
            NomeSviluppo(e.Ridotto, e.Ortogonale, e.GaranziaRid, e.GaranziaOrto, nome);
            righe << (nome.size() < 15 ? QStringLiteral("Cruciverba ") + nome : nome);
        } else {
            righe << QStringLiteral("Cruciverba con riduzioni pers.");
        }
        righe << QStringLiteral("Combinazioni : ") + QString::number(Bollette.Colonne.NumeroDiColonne()) +
                     QStringLiteral("  (€ ") + FormattaImporto(CostoTotale()) + u')';
        righe << QStringLiteral("Estr. convalida : ") + Opzioni.Iniziale + u'-' + Opzioni.Finale;
        if (Sistema.NumeroDiSoci() > 1)
            righe << RigaCopia(copia);
        const double passo = (altezzaCar - 2) / righe.size();
        prn.ImpostaFont(Carattere, 12);
        for (int i = 0; i < righe.size(); ++i)
            ScriviIn(prn, righe[i], k.X1 + 2, B + 1 + i * passo, Colonna - 4, passo, 12, 8);
    }

    // 3. The retailer who validates the system.
    const double B1 = T + hT + 0.5;
    const double altezzaRiquadro = 0.17 * H;
    if (!Opzioni.Citta.isEmpty() || !Opzioni.Telefono.isEmpty()) {
        Titolo(prn, QStringLiteral("Sistema convalidato da"), k.X1, T);
        Casella(prn, k.X1, B1, k.X1 + Colonna, B1 + altezzaRiquadro);
        const QString righe[3] = {Opzioni.Intestazione, Opzioni.Indirizzo + QStringLiteral(" - ") + Opzioni.Citta,
                                  QStringLiteral("Telefono : ") + Opzioni.Telefono};
        const double passo = (altezzaRiquadro - 0.4) / 3;
        prn.ImpostaFont(Carattere, 10);
        for (int j = 0; j < 3; ++j)
            ScriviIn(prn, righe[j], k.X1 + 2, B1 + 0.3 + j * passo, Colonna - 4, passo, 10);
    }

    const double B2 = yCar + hG + 0.5;
    if (foglio) {
        // 4. The numbers of the system and its fixed numbers.
        Titolo(prn, QStringLiteral("Numeri del pronostico"), k.X2, yCar);
        Casella(prn, k.X2, B2, k.X2 + Colonna, B2 + 0.49 * H);
        TCombinazione numeri;
        cruciverba.NumeriSelezionati(numeri);
        numeri.Ordina();
        const int quanti = numeri.NumeroDiNumeri;
        prn.ImpostaFont(Carattere, quanti <= 42 ? 16 : (quanti <= 63 ? 13 : 10), true);
        c.setPen(QPen(Qt::black, 0));
        const double cw = 1.4 * prn.TextWidthMM(QStringLiteral("99"));
        const double ch = prn.TextHeightMM(QStringLiteral("99"));
        const int perRiga = qMax(1, static_cast<int>(Colonna / cw));
        const double x0 = k.X2 + (Colonna - perRiga * cw) / 2 + 1;
        for (int i = 0; i < quanti; ++i) {
            const QString n = QString::number(numeri.Numeri[static_cast<std::size_t>(i + 1)]);
            prn.TextOutMM(n, x0 + (i % perRiga) * cw + (cw / 1.4 - prn.TextWidthMM(n)) / 2, B2 + 1 + (i / perRiga) * ch);
        }

        const double B3 = B2 + 0.51 * H;
        const double hf = 0.08 * H;
        prn.ImpostaFont(Carattere, 10);
        const QString etichetta = QStringLiteral("Numeri fissi");
        const double w = prn.TextWidthMM(etichetta);
        prn.TextOutMM(etichetta, k.X2, B3 + (hf - prn.TextHeightMM(QStringLiteral("Nu"))) / 2 - 0.3);
        Casella(prn, k.X2 + w + 3, B3, k.X2 + Colonna, B3 + hf);
        prn.ImpostaFont(Carattere, 14, true);
        c.setPen(QPen(Opzioni.Colore ? QColor(Qt::red) : QColor(Qt::black), 0));
        const double passo = 1.4 * prn.TextWidthMM(QStringLiteral("99"));
        const double y = B3 + (hf - prn.TextHeightMM(QStringLiteral("33"))) / 2;
        const int fisse = qMin<int>(cruciverba.NumFisse, cruciverba.Fisse.NumeroDiNumeri);
        if (fisse <= 0) {
            ScriviIn(prn, QStringLiteral("Nessuno"), k.X2 + w + 6, y, Colonna - w - 7, hf, 14);
        } else {
            // More fixed numbers than the box holds at this size get a smaller one.
            const double spazio = Colonna - w - 7;
            const double scala = qMin(1.0, spazio / (fisse * passo));
            prn.ImpostaDimensioneFont(14 * scala);
            const double yf = B3 + (hf - prn.TextHeightMM(QStringLiteral("33"))) / 2;
            for (int j = 0; j < fisse; ++j)
                prn.TextOutMM(QString::number(cruciverba.Fisse.Numeri[static_cast<std::size_t>(j + 1)]),
                              k.X2 + w + 6 + j * passo * scala, yf);
        }
        c.setPen(QPen(Qt::black, 0));
    } else {
        // 5. The crossword's picture and how it wins.
        const double fondo = B + altezzaCar;
        TOpzioniAnteprima opzioni;
        opzioni.Stampa = true;
        opzioni.AColori = Opzioni.Colore;
        opzioni.Numeri = true;
        opzioni.Rect = Riquadro(prn, k.X1 + 63, T + 0.17 * H + 1.5, k.X1 + 117 + 2 * k.G, fondo);
        DisegnaAnteprima(c, cruciverba, opzioni);
        c.setPen(QPen(Qt::black, 0));
        c.setBrush(Qt::white);
        QString frase;
        int m = 0;
        cruciverba.ImpostaComeSivince(frase, m, false);
        prn.ImpostaFont(Carattere, 7);
        const double larghezza = prn.PageWidthMM() - 12;
        if (prn.TextWidthMM(frase) > larghezza)
            prn.FitFont(frase, larghezza, 10);
        prn.CenterText(frase, fondo + 0.7);
        c.setBrush(Qt::NoBrush);
    }

    // 6. The cost, or each participant's share.
    {
        const int soci = Sistema.NumeroDiSoci();
        Titolo(prn, soci <= 1 ? QStringLiteral("Costo del sistema") : QStringLiteral("Costo della quota"), k.X3, yCar);
        const double h = 0.18 * H;
        Casella(prn, k.X3, B2, k.X3 + Colonna, B2 + h);
        const QString testo = QStringLiteral("€ ") + TestoCostoSoci(true, CostoTotale(), soci);
        prn.ImpostaFont(Carattere, 10, true);
        c.setPen(QPen(Qt::black, 0));
        prn.FitFont(testo, Colonna - 2, h - 1);
        prn.TextOutMM(testo, k.X3 + (Colonna - prn.TextWidthMM(testo)) / 2, B2 + (h - prn.TextHeightMM(testo)) / 2);
    }

    // 7. The program that made the system.
    {
        Titolo(prn, QStringLiteral("Sistema realizzato con il software"), k.X3, T);
        Casella(prn, k.X3, B1, k.X3 + Colonna, B1 + altezzaRiquadro);
        const QString righe[2] = {QStringLiteral("Tessara WinForLife ") + VersioneProgramma() + QStringLiteral(" - Valdoria"),
                                  QStringLiteral("Sistemi a cruciverba per WinForLife")};
        const double passo = (altezzaRiquadro - 2) / 2;
        prn.ImpostaFont(Carattere, 12);
        for (int j = 0; j < 2; ++j)
            ScriviIn(prn, righe[j], k.X3 + 2, B1 + 2 + j * passo * 0.9, Colonna - 4, passo, 12);
    }

    // 8. The system's logo.
    {
        const double g = 0.31 * H;
        const double B4 = T + 0.55 * H + hG + 0.5;
        TLogoProspetto& logo = Sistema.LogoProspetto;
        if (logo.NessunLogo) {
            const QString nome = Percorso(CartellaImmaginiProgramma(), QStringLiteral("estrazione.bmp"));
            const QImage immagine = Opzioni.Colore ? LeggiImmagine(nome) : ImmagineBiancoNero(nome);
            if (!immagine.isNull()) {
                Casella(prn, k.X3, B4, k.X3 + Colonna, B4 + g);
                const double larghezza = qMin(Colonna - 1, 1.18 * g);
                const double top = B4 + 0.01 * g + 1;
                c.drawImage(prn.RettangoloDots(k.X3 + (Colonna - larghezza) / 2, top, larghezza, B4 + 0.98 * g - top),
                            immagine);
            }
        } else {
            Casella(prn, k.X3, B4, k.X3 + Colonna, B4 + g);
            Titolo(prn, logo.DescrizioneTipo(), k.X3, T + 0.55 * H);
            logo.ScegliSegno();
            // A missing picture leaves the whole box to the name.
            const bool figura = !logo.SoloTesto() && !ImmagineLogo(logo, Opzioni.Colore).isNull();
            const QString nome = logo.Nome();
            prn.ImpostaFont(Carattere, 10, true);
            c.setPen(QPen(Qt::black, 0));
            const double larghezza = figura ? Colonna - 2 - 1.05 * g : Colonna - 4;
            if (!nome.isEmpty()) {
                prn.FitFont(nome, larghezza, qMin(g, 14.0));
                const double x = figura ? k.X3 + 2 : k.X3 + (Colonna - prn.TextWidthMM(nome)) / 2;
                prn.TextOutMM(nome, x, B4 + (g - prn.TextHeightMM(nome)) / 2);
            }
            if (figura)
                StampaLogo(logo, Opzioni.Colore, prn, 0, true, 0.96 * g, 0.96 * g, B4 + 0.02 * g,
                           k.X3 + Colonna - 1.02 * g);
        }
    }
    prn.ImpostaFont(Carattere, 10);
    c.setPen(QPen(Qt::black, 0));
    c.setBrush(Qt::NoBrush);
}

bool TStampaProspetto::DisegnaCedole(TmmPrinter& prn, int copie) {
    const int n = Opzioni.CedolePerFoglio == 4 ? 4 : 3;
    const double H = (prn.PageHeightMM() - 20) / n;
    const TColonne k(prn.PageWidthMM());
    int posizione = 1;
    for (int s = 1; s <= copie; ++s) {
        const double T = 5 + (posizione - 1) * H;
        if (posizione > 1) {
            // 9. A dashed line to cut along.
            QPainter& c = prn.Canvas();
            c.setPen(QPen(Qt::black, 0));
            for (int j = 0; j <= 50; ++j) {
                const double x = k.L + (k.R - k.L) * 2 * j / 100.0;
                prn.MoveToMM(x, T - 1);
                prn.LineToMM(x + 2, T - 1);
            }
        }
        DisegnaIntestazione(prn, T, H, false, s);
        if (posizione == n && s < copie) {
            if (!prn.NewPage())
                return false;
            posizione = 1;
        } else {
            ++posizione;
        }
    }
    return true;
}

double TStampaProspetto::DisegnaBanda(TmmPrinter& prn, double& t2) {
    constexpr double Y0 = 87;
    const TColonne k(prn.PageWidthMM());
    QPainter& c = prn.Canvas();
    QString frase;
    int m = 0;
    Sistema.Cruciverba.ImpostaComeSivince(frase, m, false);
    const double larghezza = prn.PageWidthMM() - 20;
    double punti = 11;
    prn.ImpostaFont(Carattere, punti);
    QStringList righe = Righe(prn, frase, larghezza);
    while (righe.size() > 2 && punti > PuntiMinimi) {
        punti -= 0.5;
        prn.ImpostaDimensioneFont(punti);
        righe = Righe(prn, frase, larghezza);
    }
    const int n = qMin<int>(2, righe.size());
    const double h = prn.TextHeightMM(QStringLiteral("HHhhgg"));
    const double alto = h * n + 2;
    const QColor sfondo = Opzioni.Colore ? QColor(255, 242, 150) : QColor(Qt::white);
    c.fillRect(QRectF(QPointF(prn.XToDotsF(6), prn.YToDotsF(Y0)),
                      QPointF(prn.XToDotsF(prn.PageWidthMM() - 6), prn.YToDotsF(Y0 + alto))),
               sfondo);
    Casella(prn, 6, Y0, k.R - 0.5, Y0 + alto);
    c.setPen(QPen(Qt::black, 0));
    c.setBrush(Qt::NoBrush);
    for (int i = 0; i < n; ++i)
        prn.CenterText(righe[i], Y0 + 0.5 + i * h + 1);
    t2 = Y0 + h * n + 5;
    return Y0 + 0.5 + h * n + 2 + 3;
}

double TStampaProspetto::DisegnaCommento(TmmPrinter& prn, double y) {
    const TColonne k(prn.PageWidthMM());
    QPainter& c = prn.Canvas();
    const double top = y;
    y += 0.5;
    prn.ImpostaFont(Opzioni.Impostazioni.FontCommento);
    if (!Opzioni.Colore)
        c.setPen(QPen(Qt::black, 0));
    const double larghezza = k.R - 0.5 - 8 - 2;
    const double passo = prn.TextHeightMM(QStringLiteral("ajKg"));
    // The comment keeps most of the page for the crossword's picture.
    const double limite = prn.PageHeightMM() * 0.62;
    bool tagliato = false;
    for (const QString& riga : Sistema.Commento) {
        QStringList righe = Righe(prn, riga.trimmed(), larghezza);
        if (righe.isEmpty())
            righe << QString();
        for (const QString& r : righe) {
            if (y + passo > limite) {
                tagliato = true;
                break;
            }
            prn.TextOutMM(r, 8, y);
            y += passo;
        }
        if (tagliato)
            break;
    }
    if (tagliato)
        prn.TextOutMM(QStringLiteral("..."), k.R - 0.5 - 2 - prn.TextWidthMM(QStringLiteral("...")), y - passo);
    y += 0.5;
    const QColor colore = Opzioni.Colore ? ColoreWindows(Opzioni.Impostazioni.ColoreBordiCommento) : QColor(Qt::black);
    c.setPen(QPen(colore, prn.XToDotsF(0.5)));
    c.setBrush(Qt::NoBrush);
    c.drawRect(QRectF(QPointF(prn.XToDotsF(6), prn.YToDotsF(top)), QPointF(prn.XToDotsF(k.R - 0.5), prn.YToDotsF(y))));
    c.setPen(QPen(Qt::black, 0));
    return y + 3;
}

void TStampaProspetto::DisegnaRiduzioni(TmmPrinter& prn, double top) {
    const TCruciverba& cruciverba = Sistema.Cruciverba;
    const TCustomized& p = Sistema.Elaborazione.Data.Customized;
    QStringList righe;
    const QString rientro = QStringLiteral("  ");
    if (p.UsaRCD) {
        righe << QStringLiteral("Sviluppo delle righe :") << rientro + NomeElaborazione(p.PerRCD.Righe) << QString();
        righe << QStringLiteral("Sviluppo delle colonne :") << rientro + NomeElaborazione(p.PerRCD.Colonne) << QString();
        if (cruciverba.UtilizzoCombinazioni & (TCruciverba::UsaDiagonaliPrincipali | TCruciverba::UsaDiagonaliSecondarie))
            righe << QStringLiteral("Sviluppo delle diagonali :") << rientro + NomeElaborazione(p.PerRCD.Diagonali);
    } else {
        for (int l = TCustomized::LunghezzaMinima; l <= TCustomized::LunghezzaMassima; ++l) {
            const int c = cruciverba.Lunghezze[static_cast<std::size_t>(l)];
            if (c <= 0)
                continue;
            righe << QStringLiteral("Sviluppo") +
                         (c == 1 ? QStringLiteral(" della combinazione ")
                                 : QStringLiteral(" delle ") + QString::number(c) + QStringLiteral(" combinazioni ")) +
                         QStringLiteral("di lunghezza ") + QString::number(l) + QStringLiteral(" :");
            righe << rientro + NomeElaborazione(p.PerLunghezza(l)) << QString();
        }
    }
    const double x1 = prn.PageWidthMM() - 66;
    const double x2 = prn.PageWidthMM() - 6;
    QPainter& c = prn.Canvas();
    c.setPen(QPen(Qt::black, 0));
    prn.ImpostaFont(Carattere, 8, true);
    prn.TextOutMM(QStringLiteral("Riduzioni Personalizzate"), x1, top);
    double y = top + prn.TextHeightMM(QStringLiteral("Riduzioni Personalizzate")) + 0.5;
    const double inizio = y;
    y += 1;
    prn.ImpostaFont(Carattere, 8);
    for (const QString& r : righe) {
        if (!r.isEmpty())
            ScriviIn(prn, r, x1 + 1.5, y, x2 - x1 - 3, 0, 8);
        prn.ImpostaDimensioneFont(8);
        y += prn.TextHeightMM(r.isEmpty() ? QStringLiteral("Hg") : r);
    }
    Casella(prn, x1, inizio, x2, y + 1);
}

bool TStampaProspetto::DisegnaFoglio(TmmPrinter& prn, int copia) {
    DisegnaIntestazione(prn, 5, 85, true, copia);
    double t2 = 0;
    double y = DisegnaBanda(prn, t2);
    const bool commento = Opzioni.Commento &&
                          std::any_of(Sistema.Commento.cbegin(), Sistema.Commento.cend(),
                                      [](const QString& r) { return !r.trimmed().isEmpty(); });
    const double top = commento ? DisegnaCommento(prn, y) : t2;
    const bool personalizzato = !Sistema.Elaborazione.Data.Preset;

    TOpzioniAnteprima opzioni;
    opzioni.Stampa = true;
    opzioni.AColori = Opzioni.Colore;
    opzioni.Numeri = true;
    const double destra = prn.PageWidthMM() - 6 - (personalizzato ? 65 : 0);
    opzioni.Rect = Riquadro(prn, 6, top, destra, prn.PageHeightMM() - 14);
    DisegnaAnteprima(prn.Canvas(), Sistema.Cruciverba, opzioni);
    prn.Canvas().setBrush(Qt::NoBrush);
    // The reductions table sits beside the picture, below the comment when there is one.
    if (personalizzato)
        DisegnaRiduzioni(prn, qMax(t2 + 4, top));

    if (Opzioni.Tabulato) {
        Bollette.ImpostaTutto();
        Bollette.ParserStampa.ImpostaTutte(Bollette.MaxSchedine);
        if (!prn.NewPage())
            return false;
        if (!Bollette.StampaSuTabulato(prn))
            return false;
    }
    return true;
}

bool TStampaProspetto::RegistraCedolina(QPaintDevice& modello, int copia, TRegistratorePagine& pagine) {
    Q_UNUSED(copia);
    const TOpzioniStampa prima = Bollette.Opzioni;
    Bollette.Opzioni.Cedolina = true;
    Bollette.Opzioni.Tabulato = false;
    Bollette.Opzioni.Colore = Opzioni.Colore;
    Bollette.CedolaPerProspetto = true;
    Bollette.ImpostaTutto();
    const bool ok = Bollette.Esegui(modello, true, &pagine);
    Bollette.CedolaPerProspetto = false;
    Bollette.Opzioni = prima;
    return ok;
}

bool TStampaProspetto::Registra(QPaintDevice& modello, bool anteprima, TRegistratorePagine& pagine) {
    TCursoreAttesa attesa;
    PagineStampate = 0;
    pagine.Svuota();
    const int copie = NumeroCopie();
    bool ok = true;
    if (Opzioni.Formato == TFormatoProspetto::CedoleA4) {
        TmmPrinter prn(modello);
        prn.PageNumbering = false;
        ok = DisegnaCedole(prn, copie);
        prn.EndDoc();
        if (ok)
            pagine = prn.Pagine();
    } else {
        // Every copy is a job of its own; their pages follow one another.
        for (int i = 1; i <= copie && ok; ++i) {
            TRegistratorePagine copia;
            if (Opzioni.Formato == TFormatoProspetto::Cedolina) {
                ok = RegistraCedolina(modello, i, copia);
                if (!ok)
                    return false; // the playslip printing has told the user
            } else {
                TmmPrinter prn(modello);
                prn.PageNumbering = Opzioni.Tabulato;
                ok = DisegnaFoglio(prn, i);
                prn.EndDoc();
                copia = prn.Pagine();
            }
            if (pagine.NumeroPagine() == 0)
                pagine.DimensioneMM = copia.DimensioneMM;
            for (int p = 0; p < copia.NumeroPagine(); ++p)
                pagine.NuovaPagina() = copia.Pagina(p);
            if (anteprima)
                break;
        }
    }
    if (!ok) {
        pagine.Svuota();
        Interazione().Messaggio(MessaggioErrore, TTipoMessaggio::Errore);
        return false;
    }
    PagineStampate = pagine.NumeroPagine();
    return true;
}

bool TStampaProspetto::Stampa(QPrinter& stampante) {
    stampante.setDocName(Titolo());
    TRegistratorePagine pagine;
    if (!Registra(stampante, false, pagine))
        return false;
    if (!pagine.Stampa(stampante)) {
        Interazione().Messaggio(MessaggioErrore, TTipoMessaggio::Errore);
        return false;
    }
    return true;
}

bool TStampaProspetto::StampaPdf(const QString& nomeFile) {
    bool lavoroOk = false;
    const TEsito esito = ScriviPdf(nomeFile, [&](QPrinter& stampante) {
        lavoroOk = Stampa(stampante);
        return lavoroOk;
    });
    if (lavoroOk && !esito)
        Interazione().Errore(MessaggioErrore, esito.Errore);
    return esito.Ok;
}
