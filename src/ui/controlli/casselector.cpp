/*
 * A grid of small edit boxes for entering a combination of numbers, the first FNumFisse of them
 * styled as fixed and marked by a bracket. The setters store a property and call Disponi(), which
 * makes the boxes match the properties and the values in FValori. Reading goes the other way:
 * LeggiNumeri() collects the box texts and has the free function of the same name check and
 * convert them. Boxes are numbered from 1, in Tag and in FValori.Numeri, while the Caselle vector
 * counts from 0.
 */
#include "ui/controlli/casselector.h"

#include <algorithm>

#include <QPainter>
#include <QSignalBlocker>

#include "base/interazione.h"
#include "model/letturanumeri.h"
#include "ui/controlli/editnum.h"
#include "ui/controlli/listcas.h"

namespace {

QFont FontCaselle() {
    return QFont(QStringLiteral("MS Sans Serif"), 10);
}

} // namespace

TCasSelector::TCasSelector(QWidget* parent)
    : QWidget(parent), FValori(CaselleMassime), FFontNormale(FontCaselle()), FFontFisse(FontCaselle()),
      FTestoFisse(QStringLiteral("Fisse")) {
    Disponi();
}

// Defined where listcas.h is included, because deleting the boxes needs the complete TListCas
// type.
TCasSelector::~TCasSelector() = default;

void TCasSelector::ImpostaValori(const TCombinazione& c) {
    FValori = c;
    // Positions past the count carry no meaning in a combination: those boxes start empty.
    for (int i = std::max<int>(0, c.NumeroDiNumeri) + 1; i <= TCombinazione::Capacita; ++i)
        FValori.Numeri[static_cast<std::size_t>(i)] = 0;
    // From here on FValori is a set of box slots, with 0 for an empty one, and no longer a
    // combination with its own length.
    FValori.NumeroDiNumeri = CaselleMassime;
    Disponi();
    update();
}

bool TCasSelector::LeggiNumeri(TCombinazione& c, bool silenzioso) {
    QStringList testi;
    // Empty boxes are included, so a position in testi identifies its box.
    for (const auto& casella : Caselle)
        testi << casella->Edit()->text();
    const TRegoleNumeri regole{Obbligatori, MinNumero, MaxNumero, ConsentiDuplicati, Ammetti99};
    // The :: is needed: the member function hides the free one with the same name.
    const TEsitoLettura esito = ::LeggiNumeri(testi, regole, c);
    if (!esito.Ok && !silenzioso) {
        Interazione().Messaggio(esito.Messaggio);
        // The reported position counts from 0 and Casella() from 1, so 2 leads to box 3. If no
        // such box exists the pointer is null and the focus stays put.
        if (TEditNum* e = Casella(esito.Casella + 1)) {
            e->setFocus(Qt::OtherFocusReason);
            e->selectAll();
        }
    }
    return esito.Ok;
}

// Returns null for a number outside 1 to the box count. VaiA() and LeggiNumeri() rely on this
// instead of checking the range themselves.
TEditNum* TCasSelector::Casella(int i) const {
    if (i < 1 || i > static_cast<int>(Caselle.size()))
        return nullptr;
    return Caselle[static_cast<std::size_t>(i - 1)]->Edit();
}

void TCasSelector::SetTotaleNumeri(int n) {
    FTotaleNumeri = std::clamp(n, 0, CaselleMassime);
    Disponi();
}

void TCasSelector::SetNumFisse(int n) {
    FNumFisse = std::max(0, n);
    Disponi();
}

void TCasSelector::SetNumeriPerRiga(int n) {
    // At least 1, because Disponi() divides by this value to find rows and columns.
    FNumeriPerRiga = std::max(1, n);
    Disponi();
}

void TCasSelector::SetLarghezzaCella(int l) {
    FLarghezzaCella = std::max(1, l);
    Disponi();
}

void TCasSelector::SetAltezzaCella(int a) {
    FAltezzaCella = std::max(1, a);
    Disponi();
}

void TCasSelector::SetDistanzaOrizzontale(int d) {
    FDistanzaOrizzontale = d;
    Disponi();
}

void TCasSelector::SetDistanzaVerticale(int d) {
    FDistanzaVerticale = d;
    Disponi();
}

void TCasSelector::SetFontNormale(const QFont& f, const QColor& colore) {
    FFontNormale = f;
    ColoreNormale = colore;
    Disponi();
}

void TCasSelector::SetFontFisse(const QFont& f, const QColor& colore) {
    FFontFisse = f;
    ColoreFisse = colore;
    Disponi();
}

void TCasSelector::SetTestoFisse(const QString& t) {
    FTestoFisse = t;
    Disponi();
}

void TCasSelector::SetReadOnly(bool r) {
    FReadOnly = r;
    Disponi();
}

bool TCasSelector::ConIntestazione() const {
    // The bracket is drawn over a single row, so the heading appears only if the fixed boxes end
    // before that row does: 2 fixed with 5 per row has one, 5 with 5 does not.
    return FNumFisse > 0 && FNumFisse < FNumeriPerRiga;
}

int TCasSelector::AltezzaIntestazione() const {
    if (!ConIntestazione())
        return 0;
    return QFontMetrics(QFont(QStringLiteral("Small Fonts"), 8)).height() + 4;
}

int TCasSelector::MargineSinistro() const {
    return ConIntestazione() ? 3 : 0;
}

// Safe to call repeatedly: surplus boxes are destroyed, missing ones created, and every remaining
// box gets its text, style and place again. The text comes from FValori and replaces what the box
// was showing.
void TCasSelector::Disponi() {
    const int h = AltezzaIntestazione();
    const int m = MargineSinistro();
    while (static_cast<int>(Caselle.size()) > FTotaleNumeri)
        Caselle.pop_back();
    for (int i = 1; i <= FTotaleNumeri; ++i) {
        if (static_cast<int>(Caselle.size()) < i) {
            Caselle.push_back(std::make_unique<TListCas>(this));
            TEditNum* e = Caselle.back()->Edit();
            // The lambdas read Tag when the signal arrives. With 5 per row, from box 7 Enter goes
            // to 8, up to 2 and down to 12; a target that does not exist is ignored by VaiA().
            connect(e, &TEditNum::OnInvio, this, [this, e] { VaiA(e->Tag + 1); });
            connect(e, &TEditNum::OnSu, this, [this, e] { VaiA(e->Tag - FNumeriPerRiga); });
            connect(e, &TEditNum::OnGiu, this, [this, e] { VaiA(e->Tag + FNumeriPerRiga); });
            connect(e, &QLineEdit::textChanged, this, &TCasSelector::OnChange);
            connect(e, &QLineEdit::editingFinished, this, [this, e] {
                if (ControllaAllIngresso)
                    ControllaCasella(e);
            });
            e->show();
        }
        TEditNum* e = Casella(i);
        // Keeps setText() from emitting textChanged, so a new layout is not reported through
        // OnChange as if the user had typed.
        const QSignalBlocker blocco(e);
        e->Tag = i;
        const int v = FValori.Numeri[static_cast<std::size_t>(i)];
        // 99 is displayed as an asterisk, and zero or less as an empty box.
        e->setText(v <= 0 ? QString() : v == 99 ? QStringLiteral("*") : QString::number(v));
        e->setReadOnly(FReadOnly);
        const bool fissa = i <= FNumFisse;
        e->setFont(fissa ? FFontFisse : FFontNormale);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Text, fissa ? ColoreFisse : ColoreNormale);
        e->setPalette(pal);
        // With 5 per row, box 7 has column 6 % 5 = 1 and row 6 / 5 = 1, both counted from 0.
        e->setGeometry(m + ((i - 1) % FNumeriPerRiga) * (FLarghezzaCella + FDistanzaOrizzontale),
                       h + ((i - 1) / FNumeriPerRiga) * (FAltezzaCella + FDistanzaVerticale), FLarghezzaCella,
                       FAltezzaCella);
        if (i > 1)
            setTabOrder(Casella(i - 1), e);
    }
    // Focus given to the selector goes to the first box; with no boxes the null pointer removes
    // the proxy.
    setFocusProxy(Casella(1));
    // This is the index of the last row, not the number of rows: 12 boxes with 5 per row give 2,
    // and the height below adds the third row's cell without a trailing gap.
    const int righe = FTotaleNumeri > 0 ? (FTotaleNumeri - 1) / FNumeriPerRiga : 0;
    setFixedSize(m + (FLarghezzaCella + FDistanzaOrizzontale) * FNumeriPerRiga - FDistanzaOrizzontale,
                 h + righe * (FAltezzaCella + FDistanzaVerticale) + FAltezzaCella);
    update();
}

void TCasSelector::ControllaCasella(TEditNum* e) {
    const QString testo = e->text().trimmed();
    if (testo.isEmpty())
        return;
    TCombinazione c;
    // One box is checked alone, so it is neither required to be filled nor compared for
    // duplicates; those rules apply in LeggiNumeri(). The number read into c is discarded.
    const TRegoleNumeri regole{false, MinNumero, MaxNumero, true, Ammetti99};
    const TEsitoLettura esito = ::LeggiNumeri({testo}, regole, c);
    if (esito.Ok)
        return;
    // Emptied first, so the focus moving to the message box does not check it again.
    e->clear();
    Interazione().Messaggio(esito.Messaggio);
    e->setFocus(Qt::OtherFocusReason);
}

// Moving with Enter or the arrows selects the box's text, so typing replaces it.
void TCasSelector::VaiA(int casella) {
    if (TEditNum* e = Casella(casella))
        e->setFocus(Qt::TabFocusReason);
}

void TCasSelector::paintEvent(QPaintEvent*) {
    if (!ConIntestazione())
        return;
    QPainter p(this);
    const int h = AltezzaIntestazione();
    const int m = MargineSinistro();
    // Places the right stroke as far from the last fixed box as the left one is from the first.
    // With cells of 30, a gap of 5, 2 fixed and a margin of 3, the boxes cover 3 to 67 and x is
    // 70.
    const int x = 2 * m + (FLarghezzaCella + FDistanzaOrizzontale) * FNumFisse - FDistanzaOrizzontale - 1;
    p.setPen(QPen(Qt::red, 1));
    // The boxes start at y = h, so the strokes reach 3 pixels down beside them, in the space left
    // by MargineSinistro() and the gap after the last fixed box.
    const QPoint parentesi[] = {{0, h + 3}, {0, h - 3}, {x, h - 3}, {x, h + 3}};
    p.drawPolyline(parentesi, 4);
    p.setFont(QFont(QStringLiteral("Arial"), 8));
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, x + 1, h - 3), Qt::AlignHCenter | Qt::AlignTop, FTestoFisse);
}
