/*
 * Paints each picture with QPainter on an image in memory and returns it; nothing is saved to disk
 * here. The functions after the unnamed namespace are the way in: they choose a painting function
 * by index or series and turn the result grey when biancoNero is set. An index outside the range
 * gives a null QImage instead of a picture. Lettering is converted to outlines and filled like
 * other shapes, so it can be measured, shrunk and centred before it is drawn. The name lists and
 * the index lookups share one order and have to change together.
 */
#include "immagini.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

// The logos the program ships: its own mark, the zodiac sets, the badges of invented clubs and a
// few other pictures. Everything is drawn from fixed numbers, so two runs give the same files.

namespace {

constexpr double Pi = 3.14159265358979323846;

// The fill is needed because a QImage made from a size alone starts with undefined pixels, and
// most drawings leave part of the background uncovered.
QImage Tela(int w, int h, QColor fondo) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fondo);
    return img;
}

// Hints belong to the painter, not to the image, so a function calls this right after opening its
// painter. Letters are drawn as paths, so Antialiasing smooths them too.
void Prepara(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QFont Carattere(const QString& famiglia, double pixel, bool grassetto, bool corsivo = false) {
    QFont f(famiglia);
    // Qt takes whole pixel sizes, so halves round up: 14.5 asks for 15 and 14 for 14.
    f.setPixelSize(static_cast<int>(std::lround(pixel)));
    f.setBold(grassetto);
    f.setItalic(corsivo);
    // Unhinted outlines keep their proportions instead of snapping to the pixel grid at each size.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A text as a shape centred on `centro`, the largest size up to `pixel` that fits `larghezza`.
QPainterPath TestoCentrato(const QString& testo, const QString& famiglia, double pixel, bool grassetto,
                           QPointF centro, double larghezza) {
    // If even the smallest size tried is too wide, that outline is kept and sticks out past
    // `larghezza`. A `pixel` below 6 skips the loop and gives an empty path.
    QPainterPath path;
    for (double s = pixel; s >= 6; s -= 0.5) {
        path = QPainterPath();
        path.addText(0, 0, Carattere(famiglia, s, grassetto), testo);
        if (path.boundingRect().width() <= larghezza)
            break;
    }
    // The centre is that of the inked shape, not of the line of text, so a word with a descending
    // letter has its baseline a little higher than one without.
    const QRectF r = path.boundingRect();
    return path.translated(centro - r.center());
}

// The name written under a picture, on a band along its bottom.
void Didascalia(QPainter& p, const QString& testo, double y, QColor colore,
                double larghezza = LatoLogo - 10) {
    // `y` is the middle of the letters, not their baseline. The pen and brush of the caller's
    // painter stay changed, which does no harm because the pictures draw their name last.
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawPath(TestoCentrato(testo, QStringLiteral("Liberation Sans"), 15, true, QPointF(LatoLogo / 2.0, y),
                             larghezza));
}

QImage Grigio(const QImage& img) {
    return img.convertToFormat(QImage::Format_Grayscale8);
}

// ---- zodiac ----

QString Glifo(int segno) {
    // The twelve signs have consecutive Unicode code points from U+2648, so sign 1 gives U+2648
    // and sign 12 gives U+2653.
    return QString(QChar(static_cast<char16_t>(0x2648 + segno - 1)));
}

// Fire, earth, air, water in turn from "Ariete".
QColor ColoreElemento(int segno) {
    static const std::array<QColor, 4> colori{QColor(214, 64, 38), QColor(58, 136, 62), QColor(222, 170, 30),
                                              QColor(38, 104, 196)};
    // Signs count from 1: "Scorpione" is 8, and (8 - 1) % 4 = 3 picks the blue of water.
    // ImmagineSegno has already refused numbers outside 1 to 12.
    return colori[static_cast<std::size_t>((segno - 1) % 4)];
}

// The sign is taken as an outline at roughly the right size, then scaled by its real box, so wide
// and tall signs look equally large whatever margins the font gives them.
QPainterPath FormaGlifo(int segno, QPointF centro, double lato) {
    QPainterPath path;
    path.addText(0, 0, Carattere(QStringLiteral("DejaVu Sans"), lato, false), Glifo(segno));
    const QRectF r = path.boundingRect();
    // The longer side becomes exactly `lato`: a 40 by 50 box with `lato` 46 gives k = 0.92 and a
    // sign of 36.8 by 46.
    const double k = lato / std::max(r.width(), r.height());
    QTransform t;
    // QTransform applies the last call first: the outline moves to the origin, is scaled there,
    // and then goes to `centro`. In another order the scaling would also shift it.
    t.translate(centro.x(), centro.y());
    t.scale(k, k);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

// Set 1: a medallion in the sign's element colour with a gold rim and a white sign.
QImage SegnoMedaglione(int segno, const QString& nome) {
    QImage img = Tela(LatoLogo, LatoLogo, Qt::white);
    QPainter p(&img);
    Prepara(p);
    const QColor colore = ColoreElemento(segno);
    const QPointF centro(64, 53);
    // The bright point lies up and to the left of the middle, which makes the flat disc look
    // domed.
    QRadialGradient g(centro - QPointF(14, 16), 60);
    g.setColorAt(0, colore.lighter(150));
    g.setColorAt(1, colore.darker(130));
    // The pen straddles the circle, so the rim reaches radius 47 and ends at y = 100, above the
    // name.
    p.setPen(QPen(QColor(196, 156, 52), 4));
    p.setBrush(g);
    p.drawEllipse(centro, 45, 45);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centro, 39, 39);
    const QPainterPath glifo = FormaGlifo(segno, centro, 46);
    p.setPen(Qt::NoPen);
    // A translucent copy slightly down and right is the shadow; it goes first so that the white
    // sign covers most of it.
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawPath(glifo.translated(1.5, 2));
    p.setBrush(Qt::white);
    p.drawPath(glifo);
    Didascalia(p, nome, 113, QColor(40, 40, 48));
    return img;
}

// Set 2: the night sky, stars, and the sign in gold outline.
QImage SegnoNotte(int segno, const QString& nome) {
    // No background fill is needed here, since the gradient below paints the whole square before
    // anything else.
    QImage img(LatoLogo, LatoLogo, QImage::Format_RGB32);
    QPainter p(&img);
    Prepara(p);
    QLinearGradient cielo(0, 0, 0, LatoLogo);
    cielo.setColorAt(0, QColor(12, 20, 56));
    cielo.setColorAt(1, QColor(40, 30, 90));
    p.fillRect(img.rect(), cielo);
    // Stars in fixed places that change with the sign.
    std::uint32_t x = 2654435761U * static_cast<std::uint32_t>(segno);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        // A linear congruential step; unsigned overflow wraps modulo 2^32, so the sequence is the
        // same on every platform. Each star takes two steps, one for each coordinate.
        x = x * 1664525U + 1013904223U;
        // The low bits of such a generator repeat after few steps, so they are shifted out. The
        // result runs from 2 to 125, which keeps stars off the side edges.
        const double sx = (x >> 8) % 124 + 2;
        x = x * 1664525U + 1013904223U;
        const double sy = (x >> 8) % 100 + 2;
        // Size and opacity reuse other bits of the second step: the radius is 0.5, 0.95 or 1.4,
        // and the alpha below runs from 120 to 249.
        const double r = 0.5 + ((x >> 20) % 3) * 0.45;
        p.setBrush(QColor(255, 255, 230, 120 + static_cast<int>((x >> 4) % 130)));
        p.drawEllipse(QPointF(sx, sy), r, r);
    }
    const QPointF centro(64, 52);
    // A faint glow behind the sign, which also softens the stars under it.
    p.setBrush(QColor(255, 214, 102, 40));
    p.drawEllipse(centro, 40, 40);
    const QPainterPath glifo = FormaGlifo(segno, centro, 58);
    p.setBrush(QColor(255, 204, 72));
    p.setPen(QPen(QColor(255, 240, 190), 1.2));
    p.drawPath(glifo);
    // The dark strip covers y from 100 to 128, so the name at 114 sits in its middle and stays
    // readable over stars.
    p.fillRect(QRectF(0, 100, LatoLogo, 28), QColor(0, 0, 0, 90));
    Didascalia(p, nome, 114, QColor(255, 214, 110));
    return img;
}

// Set 3: a card with a thick frame in the element's colour, the sign in black and the name on a
// ribbon.
QImage SegnoCartolina(int segno, const QString& nome) {
    const QColor colore = ColoreElemento(segno);
    QImage img = Tela(LatoLogo, LatoLogo, colore.lighter(175));
    QPainter p(&img);
    Prepara(p);
    // Half of the 6 pixel pen falls outside the rectangle, so the frame runs from 4 to 124, the
    // same width as the ribbon.
    p.setPen(QPen(colore, 6));
    p.setBrush(QColor(255, 253, 246));
    p.drawRoundedRect(QRectF(7, 7, 114, 114), 16, 16);
    // Corner diamonds.
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    // Two diamonds are enough, because the ribbon lies across the lower corners.
    for (const QPointF c : {QPointF(22, 22), QPointF(106, 22)}) {
        QPolygonF rombo({c + QPointF(0, -5), c + QPointF(5, 0), c + QPointF(0, 5), c + QPointF(-5, 0)});
        p.drawPolygon(rombo);
    }
    p.setBrush(QColor(30, 30, 30));
    p.drawPath(FormaGlifo(segno, QPointF(64, 54), 54));
    // The ribbon is a strip from y = 94 to 120 whose ends are notched 6 pixels inwards at half
    // height, y = 107, where the name is centred.
    QPainterPath nastro;
    nastro.moveTo(4, 94);
    nastro.lineTo(124, 94);
    nastro.lineTo(118, 107);
    nastro.lineTo(124, 120);
    nastro.lineTo(4, 120);
    nastro.lineTo(10, 107);
    nastro.closeSubpath();
    p.setBrush(colore.darker(150));
    p.drawPath(nastro);
    // Between the notches there are 108 pixels, from 10 to 118; a width of 104 leaves 2 free on
    // each side.
    Didascalia(p, nome, 107, Qt::white, 104);
    return img;
}

// ---- badges ----

enum class TForma { Punta, Tonda, Cerchio };
// Each value has its case in Motivo. The switch there has no default, so a value without a case
// would leave the shield in its plain first colour.
enum class TMotivo { Strisce, Meta, Banda, Quarti, Gallone, Fascia, Orizzontali };

// The texts are read as Latin-1, so an accented letter saved as UTF-8 would come out as two wrong
// characters. `Primo` fills the shield and `Secondo` draws the pattern; Distintivo treats white in
// either of them as a special case.
struct TSquadra {
    const char* Nome;
    const char* Sigla;
    QColor Primo;
    QColor Secondo;
    TForma Forma;
    TMotivo Motivo;
};

// The table is built at the first call and then shared. A club's position is its public index,
// used by both NomiSquadre and ImmagineSquadra, so a new club put in the middle renumbers those
// after it.
const std::array<TSquadra, 12>& Squadre() {
    static const std::array<TSquadra, 12> squadre{{
        {"Aquile Valdoria", "AV", QColor(28, 72, 160), Qt::white, TForma::Punta, TMotivo::Strisce},
        {"Atletico Brezzano", "AB", QColor(200, 30, 40), Qt::white, TForma::Tonda, TMotivo::Banda},
        {"Borgoverde", "BV", QColor(30, 130, 60), Qt::white, TForma::Punta, TMotivo::Orizzontali},
        {"Dinamo Ponterosso", "DP", QColor(190, 24, 30), QColor(20, 20, 20), TForma::Punta, TMotivo::Quarti},
        {"Falchi di Montelago", "FM", QColor(110, 170, 230), QColor(16, 36, 90), TForma::Tonda,
         TMotivo::Gallone},
        {"Pietralta Calcio", "PC", QColor(240, 130, 20), QColor(25, 25, 25), TForma::Punta, TMotivo::Fascia},
        {"Real Sassofondo", "RS", QColor(100, 40, 140), QColor(232, 190, 60), TForma::Cerchio,
         TMotivo::Strisce},
        {"Sporting Lunaria", "SL", QColor(250, 210, 30), QColor(20, 60, 150), TForma::Tonda, TMotivo::Quarti},
        {"Stella Rivabianca", "SR", Qt::white, QColor(200, 30, 50), TForma::Punta, TMotivo::Gallone},
        {"Union Fontescura", "UF", QColor(24, 24, 24), Qt::white, TForma::Cerchio, TMotivo::Banda},
        {"Virtus Collerosa", "VC", QColor(130, 24, 48), QColor(120, 180, 230), TForma::Punta, TMotivo::Meta},
        {"Lupi di Valnera", "LV", QColor(20, 90, 50), QColor(236, 196, 64), TForma::Tonda,
         TMotivo::Orizzontali},
    }};
    return squadre;
}

// The outline comes back as one closed path, which Distintivo uses three times: for the shadow, as
// the clip for the pattern, and for the black edge.
QPainterPath Scudo(TForma forma) {
    QPainterPath s;
    const QRectF r(20, 8, 88, 98);
    switch (forma) {
    case TForma::Punta:
        s.moveTo(r.left(), r.top());
        s.lineTo(r.right(), r.top());
        s.lineTo(r.right(), r.top() + 44);
        // Two mirrored curves meet at the lowest point, (64, 106). Both control points beside it
        // are at y = 96, 10 pixels higher, which gives the shield its point instead of a round
        // foot.
        s.cubicTo(r.right(), r.top() + 74, r.center().x() + 20, r.bottom() - 10, r.center().x(), r.bottom());
        s.cubicTo(r.center().x() - 20, r.bottom() - 10, r.left(), r.top() + 74, r.left(), r.top() + 44);
        s.closeSubpath();
        break;
    case TForma::Tonda:
        s.moveTo(r.left(), r.top() + 8);
        // The control point at y = 2 pulls the top edge up only part of the way: from corners at
        // 16 the curve peaks at 9.
        s.quadTo(r.center().x(), r.top() - 6, r.right(), r.top() + 8);
        s.lineTo(r.right(), r.top() + 52);
        // The arc is the lower half of a circle of radius 44 around (64, 62). Qt counts angles
        // anticlockwise from the right, so -180 sweeps down through the foot and up to the left
        // side.
        s.arcTo(QRectF(r.left(), r.bottom() - 88, r.width(), 88), 0, -180);
        s.closeSubpath();
        break;
    case TForma::Cerchio:
        s.addEllipse(QPointF(64, 57), 48, 48);
        break;
    }
    return s;
}

// Paints over the whole square without regard to the shield; the clip set by Distintivo does the
// cutting. It also changes pen and brush, which the caller restores.
void Motivo(QPainter& p, const TSquadra& q) {
    p.fillRect(QRectF(0, 0, LatoLogo, LatoLogo), q.Primo);
    p.setPen(Qt::NoPen);
    p.setBrush(q.Secondo);
    switch (q.Motivo) {
    case TMotivo::Strisce:
        // Stripes start at 32, 56, 80 and 104; the edge of the shield cuts the last one.
        for (int x = 32; x < 108; x += 24)
            p.drawRect(QRectF(x, 0, 12, LatoLogo));
        break;
    case TMotivo::Meta:
        p.drawRect(QRectF(64, 0, 64, LatoLogo));
        break;
    case TMotivo::Banda: {
        // A diagonal band from the upper left to the lower right, with its ends run out to the
        // borders of the square so that the clip hides them.
        QPolygonF banda({QPointF(0, 8), QPointF(22, 0), QPointF(128, 106), QPointF(106, 128)});
        p.drawPolygon(banda);
        break;
    }
    case TMotivo::Quarti:
        // The upper right and lower left quarters. They meet at (64, 57), the middle of the
        // shield's box, and the other two keep the first colour.
        p.drawRect(QRectF(64, 0, 64, 57));
        p.drawRect(QRectF(0, 57, 64, 71));
        break;
    case TMotivo::Gallone: {
        QPolygonF v({QPointF(10, 50), QPointF(64, 88), QPointF(118, 50), QPointF(118, 70), QPointF(64, 108),
                     QPointF(10, 70)});
        p.drawPolygon(v);
        break;
    }
    case TMotivo::Fascia:
        p.drawRect(QRectF(0, 8, LatoLogo, 26));
        break;
    case TMotivo::Orizzontali:
        // Bands of 11 pixels every 22, so both colours come out equally wide.
        for (int y = 18; y < 110; y += 22)
            p.drawRect(QRectF(0, y, LatoLogo, 11));
        break;
    }
}

QImage Distintivo(const TSquadra& q) {
    QImage img = Tela(LatoLogo, LatoLogo, Qt::white);
    QPainter p(&img);
    Prepara(p);
    const QPainterPath scudo = Scudo(q.Forma);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawPath(scudo.translated(2, 3));
    // The save and restore pair drops the clip together with the pattern's pen and brush. Left in
    // place, the clip would erase the name, which lies below the shield at y = 118.
    p.save();
    p.setClipPath(scudo);
    Motivo(p, q);
    p.restore();
    // The initials on a round field in the middle, with a ball above them.
    const QPointF centro(64, q.Forma == TForma::Cerchio ? 57 : 52);
    // The ring takes the second colour unless one of the two is white, since a white ring would
    // vanish against the white disc. "Real Sassofondo" gets a gold ring, "Borgoverde" a dark grey
    // one.
    p.setPen(QPen(q.Secondo == Qt::white || q.Primo == Qt::white ? QColor(40, 40, 40) : q.Secondo, 2.5));
    p.setBrush(Qt::white);
    p.drawEllipse(centro, 23, 23);
    p.setPen(Qt::NoPen);
    // The initials lie on white, so a white first colour gives way to the second: "Stella
    // Rivabianca" has red letters.
    const QColor scritta = q.Primo == Qt::white ? q.Secondo : q.Primo;
    p.setBrush(scritta);
    p.drawPath(TestoCentrato(QLatin1String(q.Sigla), QStringLiteral("Liberation Serif"), 26, true,
                             centro + QPointF(0, 1), 36));
    // Drawn after the pattern, so that the thick line covers the cut edge left by the clip.
    p.setPen(QPen(QColor(20, 20, 20), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(scudo);
    // The name on a plain band under the shield.
    QString nome = QLatin1String(q.Nome);
    Didascalia(p, nome.toUpper(), 118, QColor(30, 30, 30));
    return img;
}

// ---- other logos ----

QImage Quadrifoglio() {
    QImage img = Tela(LatoLogo, LatoLogo, Qt::white);
    QPainter p(&img);
    Prepara(p);
    const QPointF c(64, 56);
    p.setPen(QPen(QColor(40, 110, 40), 4, Qt::SolidLine, Qt::RoundCap));
    // The stalk goes first, and the leaves then hide where it starts.
    p.drawLine(c, QPointF(88, 104));
    for (int i = 0; i < 4; ++i) {
        // Each leaf is drawn upwards from the origin and turned into place, at 45, 135, 225 and
        // 315 degrees. Without save and restore the turns and shifts would add up from leaf to
        // leaf.
        p.save();
        p.translate(c);
        p.rotate(45 + 90 * i);
        QPainterPath foglia;
        foglia.moveTo(0, 0);
        foglia.cubicTo(-30, -10, -26, -44, -2, -36);
        foglia.cubicTo(2, -40, 0, -40, 2, -36);
        foglia.cubicTo(26, -44, 30, -10, 0, 0);
        // The gradient turns with the leaf, so each one is dark at the centre of the plant and
        // light at its tip.
        QLinearGradient g(0, 0, 0, -40);
        g.setColorAt(0, QColor(30, 110, 40));
        g.setColorAt(1, QColor(90, 190, 80));
        p.setPen(QPen(QColor(20, 80, 30), 1.5));
        p.setBrush(g);
        p.drawPath(foglia);
        p.restore();
    }
    Didascalia(p, QStringLiteral("Quadrifoglio"), 117, QColor(30, 80, 30));
    return img;
}

QImage FerroDiCavallo() {
    QImage img = Tela(LatoLogo, LatoLogo, QColor(250, 246, 236));
    QPainter p(&img);
    Prepara(p);
    QPainterPath ferro;
    // This is the middle line of the horseshoe, symmetric about x = 64. It is kept apart from the
    // final shape because the nail holes are placed along it.
    ferro.moveTo(30, 100);
    ferro.cubicTo(10, 60, 20, 12, 64, 12);
    ferro.cubicTo(108, 12, 118, 60, 98, 100);
    // The stroker turns the line into a closed shape 18 pixels wide, which can then have a
    // gradient inside and an outline of its own; a thick pen could not give both.
    QPainterPathStroker tratto;
    tratto.setWidth(18);
    tratto.setCapStyle(Qt::FlatCap);
    const QPainterPath forma = tratto.createStroke(ferro);
    QLinearGradient g(0, 10, 0, 100);
    g.setColorAt(0, QColor(200, 200, 210));
    g.setColorAt(1, QColor(110, 110, 125));
    p.setPen(QPen(QColor(60, 60, 70), 2));
    p.setBrush(g);
    p.drawPath(forma);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 50, 60));
    for (int i = 0; i < 7; ++i) {
        // From 0.08 to 0.92 of the length, so the holes are symmetric and the fourth, at 0.5, is
        // at the top of the arch.
        const QPointF punto = ferro.pointAtPercent(0.08 + i * 0.14);
        p.drawEllipse(punto, 2.6, 2.6);
    }
    Didascalia(p, QStringLiteral("Portafortuna"), 117, QColor(90, 60, 30));
    return img;
}

QImage Sole() {
    QImage img = Tela(LatoLogo, LatoLogo, QColor(230, 244, 255));
    QPainter p(&img);
    Prepara(p);
    const QPointF c(64, 54);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 170, 30));
    for (int i = 0; i < 12; ++i) {
        const double a = i * Pi / 6;
        // Halfway to the next ray, 15 degrees on. A ray's base spans about 9 degrees on each side
        // of its axis, so the dot falls in a free gap.
        const double b = a + Pi / 12;
        QPolygonF raggio({c + QPointF(std::cos(a - 0.16) * 30, std::sin(a - 0.16) * 30),
                          c + QPointF(std::cos(a) * 48, std::sin(a) * 48),
                          c + QPointF(std::cos(a + 0.16) * 30, std::sin(a + 0.16) * 30)});
        p.drawPolygon(raggio);
        p.drawEllipse(c + QPointF(std::cos(b) * 38, std::sin(b) * 38), 2.5, 2.5);
    }
    QRadialGradient g(c - QPointF(8, 8), 36);
    g.setColorAt(0, QColor(255, 240, 120));
    g.setColorAt(1, QColor(240, 150, 20));
    p.setBrush(g);
    p.setPen(QPen(QColor(210, 110, 10), 2));
    p.drawEllipse(c, 27, 27);
    Didascalia(p, QStringLiteral("Buona Sorte"), 117, QColor(170, 80, 10));
    return img;
}

// The program's mark: a small crossword tile with a drawn ball.
void Marchio(QPainter& p, const QRectF& r, bool biancoNero) {
    // Measures are fractions of the tile's width, so the mark scales with `r`. The black and white
    // version has its own greys, chosen here rather than left to the conversion.
    const QColor fondo = biancoNero ? QColor(40, 40, 40) : QColor(22, 70, 130);
    const QColor chiaro = biancoNero ? QColor(110, 110, 110) : QColor(40, 130, 170);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, chiaro);
    g.setColorAt(1, fondo);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, r.width() * 0.14, r.width() * 0.14);
    // Cells of 0.22 at steps of 0.25 leave gaps of 0.03: on a tile 100 wide, 22 pixel cells start
    // at 13.5, 38.5 and 63.5.
    const double lato = r.width() * 0.22;
    const double passo = r.width() * 0.25;
    const QPointF origine = r.topLeft() + QPointF(r.width() * 0.135, r.width() * 0.135);
    // Indexed by row and then column: the dark cells are the top right one and the middle one.
    static constexpr int neri[3][3] = {{0, 0, 1}, {0, 1, 0}, {0, 0, 0}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            p.setBrush(neri[y][x] ? QColor(10, 16, 30) : QColor(255, 255, 255));
            p.drawRoundedRect(QRectF(origine + QPointF(x * passo, y * passo), QSizeF(lato, lato)), 2, 2);
        }
    // The ball covers 52 to 92 per cent of the tile both ways, so it must follow the cells it
    // partly hides.
    const QPointF centro = r.topLeft() + QPointF(r.width() * 0.72, r.height() * 0.72);
    const double raggio = r.width() * 0.2;
    QRadialGradient sfera(centro - QPointF(raggio * 0.4, raggio * 0.4), raggio * 1.3);
    sfera.setColorAt(0, biancoNero ? QColor(230, 230, 230) : QColor(255, 210, 120));
    sfera.setColorAt(1, biancoNero ? QColor(90, 90, 90) : QColor(222, 120, 20));
    p.setPen(QPen(Qt::white, r.width() * 0.025));
    p.setBrush(sfera);
    p.drawEllipse(centro, raggio, raggio);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(TestoCentrato(QStringLiteral("20"), QStringLiteral("Liberation Sans"), raggio * 1.1, true,
                             centro, raggio * 1.3));
}

QImage MarchioQuadrato() {
    QImage img = Tela(LatoLogo, LatoLogo, Qt::white);
    QPainter p(&img);
    Prepara(p);
    // The colour version is used even for black and white, because ImmagineAltroLogo converts the
    // finished picture.
    Marchio(p, QRectF(18, 6, 92, 92), false);
    Didascalia(p, QStringLiteral("Tessara"), 115, QColor(22, 70, 130));
    return img;
}

} // namespace

QImage ImmagineLogoProdotto(bool biancoNero) {
    QImage img = Tela(256, 112, Qt::white);
    QPainter p(&img);
    Prepara(p);
    Marchio(p, QRectF(6, 6, 100, 100), biancoNero);
    p.setPen(Qt::NoPen);
    p.setBrush(biancoNero ? QColor(0, 0, 0) : QColor(22, 70, 130));
    QPainterPath nome;
    // Unlike the captions, this text is placed by the left end of its baseline at a fixed size, so
    // a longer name would run off the right side.
    nome.addText(116, 52, Carattere(QStringLiteral("Liberation Serif"), 44, true, true),
                 QStringLiteral("Tessara"));
    p.drawPath(nome);
    p.setBrush(biancoNero ? QColor(70, 70, 70) : QColor(226, 128, 26));
    QPainterPath gioco;
    gioco.addText(118, 86, Carattere(QStringLiteral("Liberation Sans"), 26, true),
                  QStringLiteral("WinForLife"));
    p.drawPath(gioco);
    p.fillRect(QRectF(118, 94, 130, 3), biancoNero ? QColor(0, 0, 0) : QColor(22, 70, 130));
    // Closes the painter before the image is converted or copied in the return below.
    p.end();
    return biancoNero ? Grigio(img) : img;
}

QImage ImmagineEstrazione(bool biancoNero) {
    QImage img = Tela(236, 194, Qt::white);
    QPainter p(&img);
    Prepara(p);
    // The three arrays are read with the same index, and the loop's count of 5 is written by hand:
    // a new ball needs an entry in each of them and a new count.
    const QColor colori[] = {QColor(214, 64, 38), QColor(38, 104, 196), QColor(58, 136, 62),
                             QColor(222, 150, 30), QColor(130, 60, 160)};
    const int numeri[] = {3, 7, 11, 15, 19};
    const QPointF centri[] = {QPointF(46, 58), QPointF(118, 44), QPointF(190, 58), QPointF(78, 122),
                              QPointF(158, 122)};
    for (int i = 0; i < 5; ++i) {
        const QPointF c = centri[i];
        QRadialGradient g(c - QPointF(12, 12), 46);
        g.setColorAt(0, colori[i].lighter(170));
        g.setColorAt(1, colori[i].darker(140));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        // Shadow, ball, white disc and number are painted in this order, each over the one before.
        p.drawEllipse(c + QPointF(3, 4), 32, 32);
        p.setBrush(g);
        p.drawEllipse(c, 32, 32);
        p.setBrush(Qt::white);
        p.drawEllipse(c, 18, 18);
        p.setBrush(QColor(30, 30, 30));
        p.drawPath(
            TestoCentrato(QString::number(numeri[i]), QStringLiteral("Liberation Sans"), 20, true, c, 26));
    }
    p.setBrush(QColor(60, 60, 60));
    p.drawPath(TestoCentrato(QStringLiteral("Estrazione"), QStringLiteral("Liberation Sans"), 20, true,
                             QPointF(118, 178), 200));
    p.end();
    return biancoNero ? Grigio(img) : img;
}

QImage ImmagineSegno(int serie, int segno, bool biancoNero) {
    const QString nome =
        QStringList{QStringLiteral("Ariete"),     QStringLiteral("Toro"),      QStringLiteral("Gemelli"),
                    QStringLiteral("Cancro"),     QStringLiteral("Leone"),     QStringLiteral("Vergine"),
                    QStringLiteral("Bilancia"),   QStringLiteral("Scorpione"), QStringLiteral("Sagittario"),
                    QStringLiteral("Capricorno"), QStringLiteral("Acquario"),  QStringLiteral("Pesci")}
            .value(segno - 1);
    // This is the range check for `segno`: value() gives an empty string for a position outside
    // the list, so 0 and 13 both end here, before the sign is used to compute a character or a
    // colour.
    if (nome.isEmpty())
        return {};
    QImage img;
    switch (serie) {
    case 1:
        img = SegnoMedaglione(segno, nome);
        break;
    case 2:
        img = SegnoNotte(segno, nome);
        break;
    case 3:
        img = SegnoCartolina(segno, nome);
        break;
    default:
        return {};
    }
    if (!biancoNero)
        return img;
    img = Grigio(img);
    // The night set is light on dark. Inverting its greys gives a dark sign on a pale ground, in
    // keeping with the other two sets and with less ink on paper.
    if (serie == 2)
        img.invertPixels();
    return img;
}

QStringList NomiSquadre() {
    QStringList nomi;
    for (const TSquadra& q : Squadre())
        nomi << QLatin1String(q.Nome);
    return nomi;
}

QImage ImmagineSquadra(int indice, bool biancoNero) {
    // The negative test comes first because the index is later cast to an unsigned type.
    if (indice < 0 || indice >= static_cast<int>(Squadre().size()))
        return {};
    const QImage img = Distintivo(Squadre()[static_cast<std::size_t>(indice)]);
    return biancoNero ? Grigio(img) : img;
}

// The order is that of the cases in ImmagineAltroLogo, and the texts repeat the captions drawn in
// the pictures: "Portafortuna", at index 1, is the horseshoe.
QStringList NomiAltriLoghi() {
    return {QStringLiteral("Quadrifoglio"), QStringLiteral("Portafortuna"), QStringLiteral("Buona Sorte"),
            QStringLiteral("Tessara")};
}

QImage ImmagineAltroLogo(int indice, bool biancoNero) {
    QImage img;
    switch (indice) {
    case 0:
        img = Quadrifoglio();
        break;
    case 1:
        img = FerroDiCavallo();
        break;
    case 2:
        img = Sole();
        break;
    case 3:
        img = MarchioQuadrato();
        break;
    default:
        return {};
    }
    return biancoNero ? Grigio(img) : img;
}
