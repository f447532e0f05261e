/*
 * Lays out the odds report from top to bottom with a cursor, TRighe, that hands out vertical space
 * and turns the page when a block does not fit. StampaProbabilita takes the ready-made texts and
 * table rows from the figures and gives each a position through that cursor, so the order of its
 * calls is the order on paper.
 */
#include "printing/stampaprobabilita.h"

#include <QFileInfo>

#include "checking/probabilita.h"
#include "printing/graficoprobabilita.h"
#include "printing/mmprinter.h"

namespace {

constexpr double Sinistra = 15.0;
constexpr double AltezzaGrafico = 70.0;

// Lines of text one under the other, a new page when the next does not fit.
class TRighe {
public:
    // The font must be set before this object is made: the row height is measured once, here.
    explicit TRighe(TmmPrinter& p, double y) : P(p), Y(y) {
        Altezza = p.TextHeightMM(QStringLiteral("hj")) + 1;
    }

    // Makes room for `altezza` millimetres and returns where it starts.
    double Spazio(double altezza) {
        // On a 297 mm page a block must end by 282 mm; otherwise it moves whole to a new page,
        // starting at 15 mm.
        if (Y + altezza > P.PageHeightMM() - 15) {
            P.NewPage();
            Y = 15;
        }
        const double inizio = Y;
        Y += altezza;
        return inizio;
    }
    double Riga() { return Spazio(Altezza); }
    // Cells at the given right edges (a negative edge: left-aligned from its absolute value).
    void Celle(const QStringList& testi, std::initializer_list<double> bordi) {
        const double y = Riga();
        auto bordo = bordi.begin();
        for (const QString& t : testi) {
            if (bordo == bordi.end())
                break;
            // With a text 10 mm wide, edge 58 starts it at 48 mm, while -92 starts it at 92 mm.
            const double x = *bordo++;
            P.TextOutMM(t, x < 0 ? -x : x - P.TextWidthMM(t), y);
        }
    }
    // Only moves down; the next Spazio() decides whether a page must be turned.
    void Vuota() { Y += Altezza / 2; }

private:
    TmmPrinter& P;
    double Y;
    double Altezza = 5;
};

} // namespace

void StampaProbabilita(TmmPrinter& p, const QString& nomeSistema, const TProbabilita& f,
                       const QStringList& altreRighe) {
    p.PageNumbering = false;
    p.Canvas().setBrush(Qt::NoBrush);
    p.ImpostaFont(QStringLiteral("Times New Roman"), 18, true);
    p.CenterText(QStringLiteral("Probabilità del sistema ") + QFileInfo(nomeSistema).completeBaseName(), 15);
    p.ImpostaFont(QStringLiteral("Arial"), 10);
    TRighe r(p, 28);
    p.TextOutMM(TProbabilita::TestoColonne(f.NumeroColonne), Sinistra, r.Riga());
    r.Vuota();

    const std::initializer_list<double> bordi = {28, 58, 88, -92, 145, -149};
    r.Celle({QString(), QString(), QStringLiteral("Almeno una colonna"), QString(),
             QStringLiteral("La migliore colonna")},
            {28, 58, 110, -92, 167});
    r.Celle({QStringLiteral("Punti"), QStringLiteral("Colonne attese"), QStringLiteral("%"),
             QStringLiteral("Una volta"), QStringLiteral("%"), QStringLiteral("Una volta")},
            bordi);
    for (int punti = 10; punti >= 0; --punti)
        r.Celle(f.RigaPunti(punti), bordi);
    r.Vuota();

    // The chart's height is reserved as one block, so a page break falls before it and not through
    // it.
    DisegnaGraficoMigliore(p.Canvas(),
                           p.RettangoloDots(Sinistra, r.Spazio(AltezzaGrafico), 170, AltezzaGrafico), f);
    r.Vuota();

    p.TextOutMM(f.TestoVincita(), Sinistra, r.Riga());
    p.TextOutMM(f.TestoGaranzia(), Sinistra, r.Riga());
    r.Vuota();

    const std::initializer_list<double> bordiPresenti = {60, 90, 125};
    r.Celle({QStringLiteral("Numeri del sistema estratti"), QStringLiteral("Estrazioni"),
             QStringLiteral("Minimo garantito")},
            bordiPresenti);
    // Counts of drawn numbers that no drawing can give are left out, so the table may have fewer
    // than 11 rows.
    for (int h = 0; h <= 10; ++h)
        if (f.Presenti[static_cast<std::size_t>(h)].Estrazioni > 0)
            r.Celle(f.RigaPresenti(h), bordiPresenti);

    if (!altreRighe.isEmpty())
        r.Vuota();
    for (const QString& riga : altreRighe)
        p.TextOutMM(riga, Sinistra, r.Riga());
}
