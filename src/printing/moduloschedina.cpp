/*
 * Lays out the playslip form in millimetres and paints it, taking each box from a
 * TPosizioniSchedina built on a new T_TaraturaStampante. Disegna does the layout. Registra replays
 * it at the scale of recorded dots into a picture, while DisegnaIstruzioni only adds text next to
 * the outline. No state is kept between calls, and the painter handed in gets its pen, brush, font
 * and scale back.
 */
#include "printing/moduloschedina.h"

#include <QPainter>
#include <QStringList>

#include "printing/mmprinter.h"
#include "printing/posizionischedina.h"
#include "printing/registratorepagine.h"
#include "printing/taraturastampante.h"

namespace {

const QColor Inchiostro(205, 70, 70);  // the form's printed lines
const QColor Carta(255, 250, 236);     // the form's paper
const QColor Etichette(215, 120, 120); // the numbers printed in the boxes

// A text `altezza` mm high centred in `r` (mm); the painter's units are millimetres, and fonts are
// set in tenths of a millimetre so that small sizes keep their proportions.
void Testo(QPainter& p, const QRectF& r, const QString& testo, double altezza,
           int allineamento = Qt::AlignCenter) {
    // The tenfold scale and the font must not leak into the caller's later drawing, hence the save
    // and restore pair.
    p.save();
    p.scale(0.1, 0.1);
    QFont font(QStringLiteral("Arial"));
    // Pixel sizes are whole numbers: 1.9 mm becomes 19 tenths here, while in plain millimetres it
    // would round to 2. The lower bound of 1 keeps the size valid for tiny heights.
    font.setPixelSize(qMax(1, qRound(altezza * 10)));
    p.setFont(font);
    // The rectangle grows by ten to cancel the scale of 0.1, so the text lands where `r` lies in
    // millimetres.
    p.drawText(QRectF(r.x() * 10, r.y() * 10, r.width() * 10, r.height() * 10), allineamento, testo);
    p.restore();
}

// The box printed around a mark: a little larger than the mark, within the pitch of the grid.
QRectF Casella(const QRectF& segno) {
    // Grows 0.6 mm at left and right and 0.5 mm at top and bottom: a 3 by 2 mm mark gets a 4.2 by
    // 3 mm box with the same centre.
    return segno.adjusted(-0.6, -0.5, 0.6, 0.5);
}

} // namespace

void TModuloSchedina::Disegna(QPainter& p, int tipo, bool carta) {
    // A named object that lives until the drawing ends, because `pos` keeps a reference to the
    // geometry it is given.
    const T_TaraturaStampante fabbrica;
    const TPosizioniSchedina pos(tipo, fabbrica.Dati(tipo));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen linea(Inchiostro, 0.25);
    p.setPen(linea);
    p.setBrush(carta ? QBrush(Qt::NoBrush) : QBrush(Carta));
    // The outline goes first: its paper-coloured fill would cover any box already drawn.
    p.drawRoundedRect(pos.Contorno(), 3, 3);

    // This brush serves all the boxes below, since the helpers change only the pen.
    p.setBrush(carta ? QBrush(Qt::NoBrush) : QBrush(Qt::white));
    // Sets the line pen on every call, because the label of the box before may have left the label
    // colour in place. The text height follows the shorter side, so it also fits a box turned
    // sideways: 4 by 3 mm gives 1.86 mm.
    const auto casella = [&](const QRectF& segno, const QString& etichetta) {
        const QRectF r = Casella(segno);
        p.setPen(linea);
        p.drawRect(r);
        if (!etichetta.isEmpty()) {
            p.setPen(Etichette);
            Testo(p, r, etichetta, qMin(r.height(), r.width()) * 0.62);
        }
    };
    // Column positions count from 0 and numbers from 1, as Numero expects: 20 boxes on a
    // one-column kind, 100 on a five-column one.
    for (int a = 0; a < pos.Posizioni(); ++a)
        for (int n = 1; n <= 20; ++n)
            casella(pos.Numero(a, n), QString::number(n));

    // Labels of the other boxes, beside them across the feed (under them on a sideways kind).
    const auto accanto = [&](const QRectF& segno, const QString& testo) {
        const QRectF r = Casella(segno);
        // Sideways, the label's area is 3 mm wider than the box on both sides, so centred text
        // stays under it. Upright, it starts 0.8 mm to the right and has 24 mm for the longer
        // captions.
        const QRectF posto = pos.Orizzontale() ? QRectF(r.left() - 3, r.bottom() + 0.3, r.width() + 6, 2.2)
                                               : QRectF(r.right() + 0.8, r.top() - 0.4, 24, r.height() + 0.8);
        p.setPen(Inchiostro);
        Testo(p, posto, testo, 1.9,
              pos.Orizzontale() ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
    };
    casella(pos.Puntata(false), QString());
    accanto(pos.Puntata(false), QStringLiteral("1 €"));
    casella(pos.Puntata(true), QString());
    accanto(pos.Puntata(true), QStringLiteral("2 €"));

    if (pos.DaUna()) {
        static const QStringList voci = {QStringLiteral("2"),           QStringLiteral("3"),
                                         QStringLiteral("4"),           QStringLiteral("5"),
                                         QStringLiteral("10"),          QStringLiteral("Oggi"),
                                         QStringLiteral("Oggi e dom."), QStringLiteral("7 gg")};
        // Items count from 1 for AbbonamentoDaUna but from 0 in the list: item 6 is "Oggi",
        // voci[5].
        for (int voce = 1; voce <= 8; ++voce) {
            casella(pos.AbbonamentoDaUna(voce), QString());
            accanto(pos.AbbonamentoDaUna(voce), voci[voce - 1]);
        }
    } else {
        static const QStringList giorni = {
            QStringLiteral("Lun"), QStringLiteral("Mar"), QStringLiteral("Mer"), QStringLiteral("Gio"),
            QStringLiteral("Ven"), QStringLiteral("Sab"), QStringLiteral("Dom")};
        for (int g = 0; g < 7; ++g)
            for (int h = 0; h < 13; ++h)
                casella(pos.AbbonamentoOra(g, h), QString());
        // Day and hour labels are drawn on the upright kind only; the sideways grid has bare
        // boxes.
        if (!pos.Orizzontale()) {
            p.setPen(Inchiostro);
            for (int g = 0; g < 7; ++g) {
                // Each day name is centred over its first hour box. The 8 mm width stays below the
                // 10 mm day spacing, so neighbouring names do not overlap.
                const QRectF r = Casella(pos.AbbonamentoOra(g, 0));
                Testo(p, QRectF(r.center().x() - 4, r.top() - 2.6, 8, 2.4), giorni[g], 1.8);
            }
            // Every second hour is labelled: h = 0 gives 8 and h = 12 gives 20.
            for (int h = 0; h < 13; h += 2) {
                const QRectF r = Casella(pos.AbbonamentoOra(0, h));
                Testo(p, QRectF(r.left() - 6.5, r.top(), 6, r.height()), QString::number(8 + h), 1.8,
                      Qt::AlignRight | Qt::AlignVCenter);
            }
        }
    }

    // The caption's band: where the program writes the system's name and the playslip's cost.
    QPen tratteggio(Inchiostro, 0.2, Qt::DashLine);
    p.setPen(tratteggio);
    // Without this the band would be filled with the white brush left from the boxes.
    p.setBrush(Qt::NoBrush);
    const QPointF s = pos.Scritta();
    // On an upright kind the band runs from the caption's start to 3 mm before the right edge: a
    // ScrittaX of 10 gives 95 - 10 - 3 = 82 mm.
    const double lungo = TPosizioniSchedina::LarghezzaSchedina - fabbrica.Dati(tipo).ScrittaX - 3;
    p.drawRect(pos.Orizzontale() ? QRectF(s.x(), s.y() - lungo, 5, lungo) : QRectF(s.x(), s.y(), lungo, 5));
    p.restore();
}

QPicture TModuloSchedina::Registra(int tipo) {
    QPicture modulo;
    QPainter p(&modulo);
    // Recorded dots per millimetre, about 3.94 at 100 dots per inch. With this scale Disegna can
    // go on working in millimetres.
    const double k = TmmPrinter::PolliciPerMm * TRegistratorePagine::Dpi;
    p.scale(k, k);
    Disegna(p, tipo);
    // The painter is still in scope at the return, so it is ended by hand: the picture's recording
    // is complete only then.
    p.end();
    return modulo;
}

void TModuloSchedina::DisegnaIstruzioni(QPainter& p, int tipo) {
    const TPosizioniSchedina pos(tipo, T_TaraturaStampante().Dati(tipo));
    const QRectF contorno = pos.Contorno();
    // Beside the form across the page, or under it when the form lies sideways.
    const QRectF area = pos.Orizzontale() ? QRectF(0, contorno.bottom() + 8, 180, 40)
                                          : QRectF(contorno.right() + 8, 10, 90, 120);
    static const QStringList tipi = {
        QStringLiteral("1 Combinazione, Verticale"), QStringLiteral("1 Combinazione, Orizzontale"),
        QStringLiteral("5 Combinazioni, Verticale"), QStringLiteral("5 Combinazioni, Orizzontale")};
    // The kind is clamped to 1..4 as TPosizioniSchedina does, so the title matches the outline and
    // the index stays inside the list.
    const QString testo =
        QStringLiteral("Modulo di prova della taratura\n") + tipi[qBound(1, tipo, 4) - 1] +
        QStringLiteral("\n\nAppoggiare il foglio su una schedina vera e guardare in controluce: "
                       "i segni neri devono cadere nelle caselle della schedina.\n\n"
                       "Se cadono spostati, correggere i margini nella Taratura e stampare di "
                       "nuovo il modulo di prova.");
    p.save();
    p.setPen(Qt::black);
    Testo(p, area, testo, 3.2, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    p.restore();
}
