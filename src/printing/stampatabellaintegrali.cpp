/*
 * Draws a fixed-size table cell by cell: a two-level header first, then one row per length from
 * the computed table. A single x position runs across the header groups and again across each row,
 * so the values line up with their headings only if both follow the same order. Each text is
 * centred in its box and shrunk when too wide.
 */
#include "printing/stampatabellaintegrali.h"

#include <QStringList>

#include "checking/tabellaintegrali.h"
#include "printing/mmprinter.h"

namespace {

// The first column and ten value columns take 30 + 10 × 15 = 180 mm, so the table ends at 195 and
// leaves equal margins on a 210 mm page.
constexpr double Sinistra = 15.0;
constexpr double LarghezzaPrima = 30.0; // "Lunghezza Combinazioni"
constexpr double LarghezzaValore = 15.0;
constexpr double AltezzaIntestazione = 8.0;
constexpr double AltezzaRiga = 8.0;
constexpr double Alto = 32.0; // top of the header

// The text centred in the box (x, y, w, h), shrunk when it does not fit.
void TestoCentrato(TmmPrinter& p, const QString& testo, double x, double y, double w, double h,
                   double punti) {
    // The size is set again for each text, so a shrink made for one cell does not carry over to
    // the next.
    p.ImpostaDimensioneFont(punti);
    if (p.TextWidthMM(testo) > w - 1.0)
        p.FitFont(testo, w - 1.0, h);
    // The width is measured again here because FitFont may have changed the font.
    p.TextOutMM(testo, x + (w - p.TextWidthMM(testo)) / 2, y + (h - p.TextHeightMM(testo)) / 2);
}

void Cella(TmmPrinter& p, double x, double y, double w, double h) {
    p.RectangleMM(x, y, x + w, y + h);
}

} // namespace

void StampaTabellaIntegrali(TmmPrinter& p) {
    p.ImpostaFont(QStringLiteral("Times New Roman"), 16, true);
    p.CenterText(QStringLiteral("Tabella delle vincite relative ai sistemi integrali"), 15.0);

    // The drawn numbers, each group over the point scores it can make.
    struct TGruppo {
        QString Nome;
        QStringList Punti;
    };
    // The groups hold 1 + 2 + 3 + 4 = 10 scores, which must match the number and order of the
    // values in a row and the 10 in larghezzaTotale.
    const TGruppo gruppi[] = {
        {QStringLiteral("3 Estratti"), {QStringLiteral("Tre")}},
        {QStringLiteral("4 Estratti"), {QStringLiteral("Tre"), QStringLiteral("Quattro")}},
        {QStringLiteral("5 Estratti"),
         {QStringLiteral("Tre"), QStringLiteral("Quattro"), QStringLiteral("Cinque")}},
        {QStringLiteral("6 Estratti"),
         {QStringLiteral("Tre"), QStringLiteral("Quattro"), QStringLiteral("Cinque"), QStringLiteral("Sei")}},
    };

    p.ImpostaFont(QStringLiteral("Arial"), 9, true);
    Cella(p, Sinistra, Alto, LarghezzaPrima, 2 * AltezzaIntestazione);
    // The two words sit in strips 6 mm high that meet at 39.5 mm, inside one box running from 32
    // to 48.
    TestoCentrato(p, QStringLiteral("Lunghezza"), Sinistra, Alto + 1.5, LarghezzaPrima,
                  AltezzaIntestazione - 2, 9);
    TestoCentrato(p, QStringLiteral("Combinazioni"), Sinistra, Alto + AltezzaIntestazione - 0.5,
                  LarghezzaPrima, AltezzaIntestazione - 2, 9);
    double x = Sinistra + LarghezzaPrima;
    for (const TGruppo& g : gruppi) {
        // A group is as wide as its scores: "5 Estratti" has three, hence 45 mm.
        const double larghezza = LarghezzaValore * static_cast<double>(g.Punti.size());
        Cella(p, x, Alto, larghezza, AltezzaIntestazione);
        TestoCentrato(p, g.Nome, x, Alto, larghezza, AltezzaIntestazione, 9);
        for (const QString& punti : g.Punti) {
            Cella(p, x, Alto + AltezzaIntestazione, LarghezzaValore, AltezzaIntestazione);
            TestoCentrato(p, punti, x, Alto + AltezzaIntestazione, LarghezzaValore, AltezzaIntestazione, 9);
            // Moving x only here leaves it at the start of the next group once the scores are
            // done.
            x += LarghezzaValore;
        }
    }

    const double larghezzaTotale = LarghezzaPrima + 10 * LarghezzaValore;
    double y = Alto + 2 * AltezzaIntestazione;
    for (const TRigaIntegrali& riga : TabellaIntegrali()) {
        // The length is bold and the values regular, so the font is switched twice in every row.
        p.ImpostaFont(QStringLiteral("Arial"), 10, true);
        Cella(p, Sinistra, y, LarghezzaPrima, AltezzaRiga);
        TestoCentrato(p, QString::number(riga.Lunghezza), Sinistra, y, LarghezzaPrima, AltezzaRiga, 10);
        p.ImpostaFont(QStringLiteral("Arial"), 10);
        x = Sinistra + LarghezzaPrima;
        for (const std::int64_t valore : riga.Valori) {
            Cella(p, x, y, LarghezzaValore, AltezzaRiga);
            TestoCentrato(p, QString::number(valore), x, y, LarghezzaValore, AltezzaRiga, 10);
            x += LarghezzaValore;
        }
        y += AltezzaRiga;
        if (riga.Lunghezza == 20) {
            // The playable lengths end at 20: a rule sets the last row apart.
            p.MoveToMM(Sinistra, y + 0.6);
            p.LineToMM(Sinistra + larghezzaTotale, y + 0.6);
            y += 1.2;
        }
    }
}
