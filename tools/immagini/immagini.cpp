/*
 * Draws the pictures from fixed numbers and saves them as BMP files. Background tiles share one
 * path: Tessera visits each pixel, asks the tile's own function for a brightness factor, and Tinta
 * scales a single base colour by it. Those factors come from wrapped noise and periodic patterns
 * whose periods fit LatoSfondo, which is what makes opposite edges meet. The splash is instead
 * painted with QPainter from back to front, so the order of its calls decides what covers what.
 * GeneraImmagini runs everything, creates each folder before saving into it, and stops at the
 * first failure with the reason in errore.
 */
#include "immagini.h"

#include <QDir>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double Pi = 3.14159265358979323846;

// A fixed integer hash: the same lattice value on every machine.
std::uint32_t Mescola(std::uint32_t x) {
    // The arithmetic is unsigned, so overflow wraps modulo 2^32 by definition. Changing a shift or
    // multiplier changes the grain of all the tiles.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

double ValoreReticolo(int ix, int iy, std::uint32_t seme) {
    // The same cell and seed always give the same value. The low 16 bits are divided by 65535, so
    // both 0 and 1 can occur.
    const std::uint32_t h = Mescola(static_cast<std::uint32_t>(ix) * 73856093U ^
                                    static_cast<std::uint32_t>(iy) * 19349663U ^ seme * 83492791U);
    return static_cast<double>(h & 0xffffU) / 65535.0;
}

double Liscia(double t) {
    // The slope is zero at t = 0 and t = 1, so neighbouring cells join without a visible crease.
    // For example, 0.25 becomes 0.0625 * 2.5 = 0.15625.
    return t * t * (3.0 - 2.0 * t);
}

// Value noise whose lattice wraps every `celleX` by `celleY` cells across the tile, so the tile
// repeats without seams.
double Rumore(int x, int y, int celleX, int celleY, std::uint32_t seme) {
    // Converts pixels to cell units. With 4 cells, x = 127 gives 3.96875: cell 3, almost at its
    // right edge. Coordinates must not be negative, because the cast below truncates towards zero
    // and the fraction would fall outside 0..1.
    const double fx = static_cast<double>(x) * celleX / LatoSfondo;
    const double fy = static_cast<double>(y) * celleY / LatoSfondo;
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const double tx = Liscia(fx - x0), ty = Liscia(fy - y0);
    // The wrap that hides the seam: in the last of 4 cells, x1 is (3 + 1) % 4 = 0, so the right
    // edge blends towards the values the left edge starts from.
    const int x1 = (x0 + 1) % celleX, y1 = (y0 + 1) % celleY;
    const double a = ValoreReticolo(x0 % celleX, y0 % celleY, seme);
    const double b = ValoreReticolo(x1, y0 % celleY, seme);
    const double c = ValoreReticolo(x0 % celleX, y1, seme);
    const double d = ValoreReticolo(x1, y1, seme);
    return (a + (b - a) * tx) * (1.0 - ty) + (c + (d - c) * tx) * ty;
}

// Several octaves of noise, 0..1.
double Grana(int x, int y, std::uint32_t seme) {
    // The weights add up to 1, which keeps the sum in 0..1. Cells shrink from 32 to 4 pixels as
    // the weight falls, and each octave has its own seed so the layers do not line up.
    return 0.45 * Rumore(x, y, 4, 4, seme) + 0.3 * Rumore(x, y, 8, 8, seme + 1) +
           0.15 * Rumore(x, y, 16, 16, seme + 2) + 0.1 * Rumore(x, y, 32, 32, seme + 3);
}

QRgb Tinta(QColor base, double luce) {
    // A factor of 1 keeps the colour. Brighter ones can overflow a channel, as 243 * 1.1 = 267,
    // hence the clamp to 255.
    const auto canale = [luce](int v) { return std::clamp(static_cast<int>(std::lround(v * luce)), 0, 255); };
    return qRgb(canale(base.red()), canale(base.green()), canale(base.blue()));
}

QImage Tessera(QColor base, const auto& luce) {
    QImage img(LatoSfondo, LatoSfondo, QImage::Format_RGB32);
    for (int y = 0; y < LatoSfondo; ++y) {
        // Format_RGB32 stores one 32-bit QRgb per pixel, which is what makes this cast valid;
        // another format would need different access.
        auto* riga = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < LatoSfondo; ++x)
            riga[x] = Tinta(base, luce(x, y));
    }
    return img;
}

// Warm paper with long fibres and a faint diagonal lattice.
QImage Carta() {
    return Tessera(QColor(243, 226, 160), [](int x, int y) {
        // The 4 by 64 noise has cells 32 pixels wide and 2 high, and this stretch makes the
        // horizontal fibres. Before the lattice darkens it, the factor stays within 0.95..1.05.
        double l = 0.95 + 0.07 * Grana(x, y, 11) + 0.03 * Rumore(x, y, 4, 64, 17);
        // The spacing of 32 divides the 128-pixel tile, so both sets of diagonals continue across
        // its edges.
        if ((x + y) % 32 == 0 || (x - y + LatoSfondo) % 32 == 0)
            l -= 0.035;
        return l;
    });
}

// Brown leather: pebbles lit from the top left.
QImage Cuoio() {
    return Tessera(QColor(128, 88, 56), [](int x, int y) {
        const auto h = [](int px, int py) {
            // The relief below samples 2 pixels to the left and above, so x = 0 asks for -2, which
            // wraps to 126. Without this, Rumore would get negative coordinates and the edges
            // would show.
            px = (px + LatoSfondo) % LatoSfondo;
            py = (py + LatoSfondo) % LatoSfondo;
            return 0.6 * Rumore(px, py, 8, 8, 41) + 0.4 * Rumore(px, py, 16, 16, 42);
        };
        // Height minus the mean of the left and upper neighbours: zero on flat ground, positive
        // where the surface rises towards the lower right and so faces the light, negative on the
        // far side of a pebble.
        const double rilievo = h(x, y) - 0.5 * (h(x - 2, y) + h(x, y - 2));
        return 0.92 + 0.1 * Grana(x, y, 43) + 1.4 * rilievo;
    });
}

// Orange with slow waves across it.
QImage Onde() {
    return Tessera(QColor(232, 142, 62), [](int x, int y) {
        // Two whole waves fit across the tile and three whole sways down it; fractional counts
        // would break the repeat. The sway shifts the phase by at most 0.12 of a wave.
        const double fase =
            2.0 * Pi * (2.0 * x / LatoSfondo + 0.12 * std::sin(2.0 * Pi * 3.0 * y / LatoSfondo));
        return 0.95 + 0.05 * std::sin(fase) + 0.05 * Grana(x, y, 61);
    });
}

// Soft peach basket weave: 16-pixel squares of two threads, alternately across and along.
QImage Intreccio() {
    return Tessera(QColor(240, 180, 118), [](int x, int y) {
        // The tile holds 8 squares per side. The even count keeps the alternation intact where one
        // tile meets the next.
        const bool orizzontale = ((x / 16) + (y / 16)) % 2 == 0;
        // dentro is the position across an 8-pixel thread and lungo the position along the
        // 16-pixel square; they swap axes with the weave direction. The half-sine below makes a
        // thread dark at its edges and bright in the middle.
        const int dentro = orizzontale ? y % 8 : x % 8;
        const int lungo = orizzontale ? x % 16 : y % 16;
        double l = 0.93 + 0.07 * std::sin(Pi * (dentro + 0.5) / 8.0);
        if (lungo == 0)
            l -= 0.05; // the edge where a square ends
        return l + 0.04 * (Grana(x, y, 83) - 0.5);
    });
}

void DisegnaCruciverba(QPainter& p) {
    // A corner of a filled crossword, tilted, as if lying on the table.
    constexpr int Colonne = 7, Righe = 6, Lato = 36;
    // A 0 is a black square; other values are printed in their cell.
    static constexpr int Numeri[Righe][Colonne] = {
        {7, 14, 3, 0, 19, 8, 12}, {11, 0, 20, 5, 16, 0, 1}, {2, 17, 9, 13, 0, 6, 15},
        {0, 4, 18, 10, 1, 20, 0}, {16, 12, 0, 7, 3, 11, 9}, {5, 0, 14, 19, 8, 2, 17},
    };
    p.save();
    // Translating before rotating makes the board's top left corner the pivot. At 252 units wide
    // from x = 292, the board runs past the right edge of the picture and is cut off there.
    p.translate(292, 18);
    p.rotate(-9);
    const QRectF tutto(0, 0, Colonne * Lato, Righe * Lato);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(tutto.translated(6, 8), 4, 4);
    p.setBrush(QColor(250, 250, 246));
    p.drawRoundedRect(tutto.adjusted(-3, -3, 3, 3), 4, 4);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    for (int r = 0; r < Righe; ++r) {
        for (int c = 0; c < Colonne; ++c) {
            const QRectF cella(c * Lato, r * Lato, Lato, Lato);
            const int n = Numeri[r][c];
            p.setPen(QPen(QColor(120, 130, 140), 1));
            p.setBrush(n == 0 ? QColor(28, 38, 52) : QColor(255, 255, 255));
            p.drawRect(cella);
            if (n != 0) {
                p.setPen(n == 7 || n == 14 || n == 19 ? QColor(214, 84, 36) : QColor(24, 52, 88));
                p.drawText(cella, Qt::AlignCenter, QString::number(n));
            }
        }
    }
    // Drops the tilt and the offset; otherwise everything drawn afterwards would be rotated too.
    p.restore();
}

void DisegnaSfera(QPainter& p, QPointF centro, double raggio, int numero, QColor colore) {
    // The highlight sits up and to the left of the centre. The far rim is about 1.53 radii from
    // it, beyond the gradient's 1.3, so it takes the darkest colour.
    QRadialGradient g(centro - QPointF(raggio * 0.35, raggio * 0.4), raggio * 1.3);
    g.setColorAt(0.0, colore.lighter(175));
    g.setColorAt(0.5, colore);
    g.setColorAt(1.0, colore.darker(170));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawEllipse(centro + QPointF(3, 4), raggio, raggio);
    p.setBrush(g);
    p.drawEllipse(centro, raggio, raggio);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(centro, raggio * 0.55, raggio * 0.55);
    QFont f(QStringLiteral("Liberation Sans"));
    // Pixel sizes are whole numbers, so a radius of 24 gives 16.8, cut to 16.
    f.setPixelSize(static_cast<int>(raggio * 0.7));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(30, 30, 30));
    p.drawText(QRectF(centro.x() - raggio, centro.y() - raggio, 2 * raggio, 2 * raggio), Qt::AlignCenter,
               QString::number(numero));
}

} // namespace

QImage ImmagineIntro() {
    QImage img(LarghezzaIntro, AltezzaIntro, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A new QImage holds undefined pixels, so this fill must cover the whole picture before
    // anything translucent is drawn.
    QLinearGradient cielo(0, 0, LarghezzaIntro, AltezzaIntro);
    cielo.setColorAt(0.0, QColor(16, 42, 74));
    cielo.setColorAt(1.0, QColor(24, 110, 128));
    p.fillRect(img.rect(), cielo);

    // Wide soft rings behind everything.
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 14), 18));
        // Radii run from 120 to 350 around a point outside the lower left corner, so only arcs are
        // visible.
        const double r = 120.0 + 46.0 * i;
        p.drawEllipse(QPointF(-40, AltezzaIntro + 20), r, r);
    }

    DisegnaCruciverba(p);
    DisegnaSfera(p, QPointF(300, 236), 24, 10, QColor(226, 150, 40));
    DisegnaSfera(p, QPointF(350, 250), 20, 3, QColor(196, 60, 50));
    DisegnaSfera(p, QPointF(262, 262), 17, 18, QColor(60, 140, 80));

    QFont titolo(QStringLiteral("Liberation Serif"));
    titolo.setPixelSize(58);
    titolo.setBold(true);
    titolo.setItalic(true);
    QPainterPath scritta;
    // As a path, the title can be drawn twice with the same outline: first shifted and dark as a
    // shadow, then white on top.
    scritta.addText(28, 106, titolo, QStringLiteral("Tessara"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(scritta.translated(2, 3));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(scritta);

    QFont gioco(QStringLiteral("Liberation Sans"));
    gioco.setPixelSize(30);
    gioco.setBold(true);
    p.setFont(gioco);
    p.setPen(QColor(242, 172, 66));
    p.drawText(QPointF(32, 146), QStringLiteral("WinForLife"));

    p.setPen(QPen(QColor(242, 172, 66), 2));
    p.drawLine(QPointF(32, 160), QPointF(232, 160));

    QFont sotto(QStringLiteral("Liberation Sans"));
    sotto.setPixelSize(14);
    p.setFont(sotto);
    p.setPen(QColor(226, 236, 242));
    p.drawText(QPointF(32, 184), QStringLiteral("Sistemi a cruciverba"));
    p.drawText(QPointF(32, 202), QStringLiteral("per il gioco dei venti numeri"));

    // The quiet band for the version text.
    p.fillRect(QRect(0, AltezzaIntro - 40, LarghezzaIntro, 40), QColor(0, 0, 0, 80));
    p.setPen(QPen(QColor(242, 172, 66, 160), 1));
    p.drawLine(0, AltezzaIntro - 40, LarghezzaIntro, AltezzaIntro - 40);
    p.end();
    return img;
}

QStringList NomiSfondi() {
    // ImmagineSfondo picks the drawing by position in this list, so reordering it, or inserting a
    // name, means changing the cases there as well.
    return {QStringLiteral("yello032.bmp"), QStringLiteral("brown136.bmp"), QStringLiteral("orang069.bmp"),
            QStringLiteral("orang103.bmp")};
}

QImage ImmagineSfondo(const QString& nome) {
    const QStringList nomi = NomiSfondi();
    // The match is exact, including case; an unknown name gives -1 and falls to the default.
    switch (nomi.indexOf(nome)) {
    case 0:
        return Carta();
    case 1:
        return Cuoio();
    case 2:
        return Onde();
    case 3:
        return Intreccio();
    default:
        return {};
    }
}

bool GeneraImmagini(const QString& cartella, QString& errore) {
    const QDir dir(cartella);
    // mkpath also creates missing parents, so this makes `cartella` itself, which the first save
    // below relies on.
    if (!dir.mkpath(QStringLiteral("Sfondi"))) {
        errore = QStringLiteral("Impossibile creare la cartella ") + dir.filePath(QStringLiteral("Sfondi"));
        return false;
    }
    const auto salva = [&errore](const QImage& img, const QString& file) {
        if (img.save(file, "BMP"))
            return true;
        errore = QStringLiteral("Impossibile scrivere ") + file;
        return false;
    };
    if (!salva(ImmagineIntro(), dir.filePath(QStringLiteral("intro.bmp"))))
        return false;
    for (const QString& nome : NomiSfondi())
        if (!salva(ImmagineSfondo(nome), dir.filePath(QStringLiteral("Sfondi/") + nome)))
            return false;
    // Each picture is written in colour first, then with the BN suffix.
    for (const bool bn : {false, true}) {
        const QString bnSuffisso = bn ? QStringLiteral("BN.bmp") : QStringLiteral(".bmp");
        if (!salva(ImmagineLogoProdotto(bn), dir.filePath(QStringLiteral("LogoWFL") + bnSuffisso)) ||
            !salva(ImmagineEstrazione(bn), dir.filePath(QStringLiteral("estrazione") + bnSuffisso)))
            return false;
    }
    const QStringList cartelle{QStringLiteral("Segni Zodiacali/Tipo1"),
                               QStringLiteral("Segni Zodiacali/Tipo2"),
                               QStringLiteral("Segni Zodiacali/Tipo3"), QStringLiteral("Loghi Squadre"),
                               QStringLiteral("Altri Loghi")};
    for (const QString& c : cartelle)
        if (!dir.mkpath(c)) {
            errore = QStringLiteral("Impossibile creare la cartella ") + dir.filePath(c);
            return false;
        }
    static const char* const segni[] = {"Ariete",     "Toro",       "Gemelli",  "Cancro",
                                        "Leone",      "Vergine",    "Bilancia", "Scorpione",
                                        "Sagittario", "Capricorno", "Acquario", "Pesci"};
    // Writes 3 * 12 * 2 = 72 files. Signs count from 1 and the name table from 0, so set 1, sign 1
    // in black and white becomes "Segni Zodiacali/Tipo1/ArieteBN.bmp".
    for (int serie = 1; serie <= 3; ++serie)
        for (int s = 1; s <= 12; ++s)
            for (const bool bn : {false, true})
                if (!salva(ImmagineSegno(serie, s, bn),
                           dir.filePath(QStringLiteral("Segni Zodiacali/Tipo%1/").arg(serie) +
                                        QLatin1String(segni[s - 1]) +
                                        (bn ? QStringLiteral("BN.bmp") : QStringLiteral(".bmp")))))
                    return false;
    // The index passed to disegno is also the position of the file name, so the list and the
    // drawing function must agree on order.
    const auto serieLoghi = [&](const QString& cartella, const QStringList& nomi,
                                QImage (*disegno)(int, bool)) {
        for (int i = 0; i < nomi.size(); ++i)
            for (const bool bn : {false, true})
                if (!salva(disegno(i, bn),
                           dir.filePath(cartella + u'/' + nomi[i] +
                                        (bn ? QStringLiteral("BN.bmp") : QStringLiteral(".bmp")))))
                    return false;
        return true;
    };
    // The second series starts only if the first succeeded, so errore keeps the first failure.
    // Files already written stay in place.
    return serieLoghi(QStringLiteral("Loghi Squadre"), NomiSquadre(), ImmagineSquadra) &&
           serieLoghi(QStringLiteral("Altri Loghi"), NomiAltriLoghi(), ImmagineAltroLogo);
}
