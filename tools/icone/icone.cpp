/*
 * Describes the icon once, as a list of coloured shapes in a 256-unit square, and renders that
 * list in two ways. Figura builds the list back to front; ImmagineIcona paints it through a scaled
 * QPainter, and IconaSvg turns the same elements into SVG tags. GeneraIcone drives both, creating
 * each folder before writing into it and stopping at the first failure with the reason in errore.
 * A new kind of shape or attribute therefore has to be handled in both renderers, or the PNG and
 * SVG pictures drift apart.
 */
#include "icone.h"

#include <QColor>
#include <QDir>
#include <QPainter>
#include <QSaveFile>

namespace {

// Every shape of the figure in units of a 256-unit square.
enum class TForma { Rettangolo, Ellisse };

struct TElemento {
    TForma Forma;
    QRectF Area;
    double Raggio; // corner radius of rectangles
    QColor Riempimento;
    QColor Bordo; // invalid: no outline
    double SpessoreBordo;
};

const QColor Verde(0x1f, 0x6f, 0x43);
const QColor VerdeScuro(0x14, 0x4d, 0x2e);
const QColor Carta(0xfb, 0xfa, 0xf5);
const QColor Casella(0x9e, 0xa7, 0xa0);
const QColor Segno(0xd3, 0x2f, 0x2f);

// Small icons: a 3 x 3 board; larger ones: 4 x 5 like a playslip's number block.
QList<TElemento> Figura(bool piccola) {
    QList<TElemento> elementi;
    // The list order is the paint order: tile, sheet, then boxes, each covering what came before.
    // The 8-unit outline is centred on the edge, so the tile spans 4 to 252 and stays inside the
    // square.
    elementi.append({TForma::Rettangolo, QRectF(8, 8, 240, 240), 48, Verde, VerdeScuro, 8});
    const QRectF foglio = piccola ? QRectF(40, 40, 176, 176) : QRectF(56, 28, 144, 200);
    elementi.append({TForma::Rettangolo, foglio, piccola ? 16.0 : 12.0, Carta, {}, 0});
    const int colonne = piccola ? 3 : 4;
    const int righe = piccola ? 3 : 5;
    const double margine = piccola ? 20 : 16;
    // The margin is taken off both sides before dividing. The large sheet gives (144 - 32) / 4 =
    // 28 across and (200 - 32) / 5 = 33.6 down, so its cells are taller than wide; the small one
    // gives 136 / 3, about 45.3, both ways.
    const double passoX = (foglio.width() - 2 * margine) / colonne;
    const double passoY = (foglio.height() - 2 * margine) / righe;
    // Marks on a diagonal-like pattern, the way a played column scatters over the block.
    const QList<QPoint> segnati = piccola ? QList<QPoint>{{0, 0}, {2, 1}, {1, 2}}
                                          : QList<QPoint>{{0, 0}, {2, 1}, {1, 2}, {3, 3}, {0, 4}, {2, 4}};
    for (int r = 0; r < righe; ++r) {
        for (int c = 0; c < colonne; ++c) {
            const QRectF cella(foglio.left() + margine + c * passoX, foglio.top() + margine + r * passoY,
                               passoX, passoY);
            // Trimming 16% from each side leaves 68% of the cell, which keeps neighbouring boxes
            // apart.
            const QRectF casella =
                cella.adjusted(passoX * 0.16, passoY * 0.16, -passoX * 0.16, -passoY * 0.16);
            // Points in segnati are (column, row), the reverse of the loop nesting.
            if (segnati.contains(QPoint(c, r)))
                elementi.append({TForma::Ellisse, casella, 0, Segno, {}, 0});
            else
                elementi.append(
                    {TForma::Rettangolo, casella, 3, Qt::transparent, Casella, piccola ? 10.0 : 5.0});
        }
    }
    return elementi;
}

// SVG has no use for a fully transparent colour here, so it becomes "none". The HexRgb form drops
// alpha, so a partly transparent colour would come out opaque.
QString Colore(const QColor& c) {
    return c.alpha() == 0 ? QStringLiteral("none") : c.name(QColor::HexRgb);
}

// QString::number ignores the locale, so the separator is always the dot that SVG requires.
QString Numero(double v) {
    return QString::number(v, 'f', 2);
}

bool Scrivi(const QString& nome, const QByteArray& contenuto, QString& errore) {
    QSaveFile file(nome);
    // QSaveFile replaces the target only on commit, so a failed or short write leaves an existing
    // file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(contenuto) != contenuto.size() || !file.commit()) {
        errore = nome + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

} // namespace

QImage ImmagineIcona(int lato) {
    QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    // Lets the figure keep its 256-unit coordinates. Pen widths scale too: at 32 pixels the 8-unit
    // outline becomes 1 pixel.
    p.scale(lato / 256.0, lato / 256.0);
    // Sizes 16, 22 and 24 get the small board; 32 and above get the large one.
    for (const TElemento& e : Figura(lato <= 24)) {
        p.setBrush(e.Riempimento.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(e.Riempimento));
        p.setPen(e.Bordo.isValid() ? QPen(e.Bordo, e.SpessoreBordo) : QPen(Qt::NoPen));
        if (e.Forma == TForma::Ellisse)
            p.drawEllipse(e.Area);
        else
            p.drawRoundedRect(e.Area, e.Raggio, e.Raggio);
    }
    return immagine;
}

QString IconaSvg() {
    QString svg = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n");
    for (const TElemento& e : Figura(false)) {
        const QString bordo = e.Bordo.isValid() ? QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"")
                                                      .arg(Colore(e.Bordo), Numero(e.SpessoreBordo))
                                                : QString();
        if (e.Forma == TForma::Ellisse) {
            svg +=
                QStringLiteral("  <ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\" fill=\"%5\"%6/>\n")
                    .arg(Numero(e.Area.center().x()), Numero(e.Area.center().y()), Numero(e.Area.width() / 2),
                         Numero(e.Area.height() / 2), Colore(e.Riempimento), bordo);
        } else {
            svg += QStringLiteral(
                       "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"%7/>\n")
                       .arg(Numero(e.Area.x()), Numero(e.Area.y()), Numero(e.Area.width()),
                            Numero(e.Area.height()), Numero(e.Raggio), Colore(e.Riempimento), bordo);
        }
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}

bool GeneraIcone(const QString& cartella, const QString& nome, QString& errore) {
    for (const int lato : LatiIcona) {
        // Both %2 markers take the same value, so 16 gives "16x16/apps".
        const QString sotto = QStringLiteral("%1/%2x%2/apps").arg(cartella).arg(lato);
        if (!QDir().mkpath(sotto)) {
            errore = QStringLiteral("Impossibile creare la cartella ") + sotto;
            return false;
        }
        if (!ImmagineIcona(lato).save(sotto + u'/' + nome + QStringLiteral(".png"), "PNG")) {
            errore = QStringLiteral("Impossibile scrivere l'icona di %1 pixel").arg(lato);
            return false;
        }
    }
    const QString scalabile = cartella + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(scalabile)) {
        errore = QStringLiteral("Impossibile creare la cartella ") + scalabile;
        return false;
    }
    return Scrivi(scalabile + u'/' + nome + QStringLiteral(".svg"), IconaSvg().toUtf8(), errore);
}
