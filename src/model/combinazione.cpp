/*
 * Keeps a counted list of numbers in positions 1 to NumeroDiNumeri of a fixed array. The set
 * operations rest on three helpers: Contiene searches, AggiungiSeAssente appends without sorting,
 * TogliPrimo closes the gap. Adding and joining therefore sort once at their end, while removing
 * and intersecting keep the current order. Shuffling, the binary record and the text forms work on
 * the same positions.
 */
#include "model/combinazione.h"

#include <algorithm>
#include <utility>

#include "base/binario.h"
#include "model/casuale.h"

TCombinazione::TCombinazione(std::int16_t conteggio) : NumeroDiNumeri(conteggio) {}

void TCombinazione::Svuota() {
    Numeri.fill(0);
    NumeroDiNumeri = 0;
}

void TCombinazione::Ordina() {
    // Ascending. Which of two equal numbers ends first cannot be told apart, so any sort gives
    // the same positions as the selection sort of the file formats' tools.
    if (NumeroDiNumeri > 1)
        std::sort(Numeri.begin() + 1, Numeri.begin() + 1 + NumeroDiNumeri);
}

void TCombinazione::AggiungiSeAssente(std::int16_t valore) {
    // The capacity is a hard limit of the fixed array: a number beyond it is dropped.
    if (!Contiene(valore) && NumeroDiNumeri < Capacita)
        Numeri[++NumeroDiNumeri] = valore;
}

void TCombinazione::Aggiungi(std::initializer_list<std::uint8_t> valori) {
    for (const std::uint8_t v : valori)
        AggiungiSeAssente(v);
    Ordina();
}

void TCombinazione::Aggiungi(std::uint8_t valore) {
    // The braces choose the list overload; a bare valore would call this method again without end.
    Aggiungi({valore});
}

// Removes the first occurrence only and does nothing when the number is absent.
void TCombinazione::TogliPrimo(std::int16_t valore) {
    for (int j = 1; j <= NumeroDiNumeri; ++j) {
        if (Numeri[j] != valore)
            continue;
        for (int k = j; k < NumeroDiNumeri; ++k)
            Numeri[k] = Numeri[k + 1];
        // The last number was copied one place down; clearing its old position keeps a stale copy
        // out of the record that Salva writes.
        Numeri[NumeroDiNumeri] = 0;
        --NumeroDiNumeri;
        return;
    }
}

void TCombinazione::Togli(std::initializer_list<std::uint8_t> valori) {
    for (const std::uint8_t v : valori)
        TogliPrimo(v);
}

void TCombinazione::Togli(std::uint8_t valore) {
    TogliPrimo(valore);
}

void TCombinazione::Unisci(const TCombinazione& altra) {
    for (int i = 1; i <= altra.NumeroDiNumeri; ++i)
        AggiungiSeAssente(altra.Numeri[i]);
    Ordina();
}

void TCombinazione::Interseca(const TCombinazione& altra) {
    // After a removal i stays put, because the next number has slid into its place. Advancing
    // would leave that one untested.
    int i = 1;
    while (i <= NumeroDiNumeri) {
        if (altra.Contiene(Numeri[i]))
            ++i;
        else
            TogliPrimo(Numeri[i]);
    }
}

// Leaves the numbers held by just one of the two: 1 2 3 with 2 3 4 gives the union 1 2 3 4, then 2
// and 3 go and 1 4 remain. The work is done on a copy because the loop still needs this object's
// own numbers.
void TCombinazione::Differenza(const TCombinazione& altra) {
    TCombinazione risultato(*this);
    risultato.Unisci(altra);
    for (int i = 1; i <= NumeroDiNumeri; ++i)
        if (altra.Contiene(Numeri[i]))
            risultato.TogliPrimo(Numeri[i]);
    *this = risultato;
}

bool TCombinazione::Contiene(int numero) const {
    for (int i = 1; i <= NumeroDiNumeri; ++i)
        if (Numeri[i] == numero)
            return true;
    return false;
}

void TCombinazione::Mescola(bool casuale) {
    const int n = NumeroDiNumeri;
    for (int i = 1; i <= n; ++i) {
        int p;
        if (casuale) {
            p = 1 + GeneratoreCasuale().Intero(n);
        } else {
            // The repeatable shuffle depends only on n and i. For n = 10 and i = 1, x = 5.6 + 14 =
            // 19.6, its square cut to 384 leaves 4 modulo 10, and p = 5. The remainder keeps p
            // within 1..n.
            const double x = 56.0 / n + (i * n + 4 * i);
            p = 1 + static_cast<int>(static_cast<std::int64_t>(x * x) % n);
        }
        if (p != i)
            std::swap(Numeri[i], Numeri[p]);
    }
}

// All Capacita positions are written whatever the count, so the record has a fixed size.
void TCombinazione::Salva(TScrittoreBinario& w) const {
    w.ScriviInt16(NumeroDiNumeri);
    for (int i = 1; i <= Capacita; ++i)
        w.ScriviInt16(Numeri[i]);
}

bool TCombinazione::Carica(TLettoreBinario& r) {
    NumeroDiNumeri = r.LeggiInt16();
    for (int i = 1; i <= Capacita; ++i)
        Numeri[i] = r.LeggiInt16();
    bool valida = r.Completo();
    // Unlike a load into locals, a failed one has already changed the fields. Forcing the count
    // into 0..Capacita keeps later loops inside the array: a count of -3 becomes 0.
    if (NumeroDiNumeri < 0 || NumeroDiNumeri > Capacita) {
        NumeroDiNumeri = NumeroDiNumeri < 0 ? 0 : Capacita;
        valida = false;
    }
    return valida;
}

QString TCombinazione::ToString() const {
    QString testo;
    for (int i = 1; i <= NumeroDiNumeri; ++i) {
        if (i > 1)
            testo += u' ';
        testo += QString::number(Numeri[i]);
    }
    return testo;
}

// Differs from ToString in its padding and in the codes above 90: 5, 91 and 95 with allinea give "
// 5 R1 E".
QString TCombinazione::Testo(bool allinea) const {
    QString testo;
    for (int i = 1; i <= NumeroDiNumeri; ++i) {
        const int v = Numeri[i];
        if (i > 1)
            testo += u' ';
        if (allinea && v < 10)
            testo += u' ';
        if (v == 91)
            testo += QStringLiteral("R1");
        else if (v == 92)
            testo += QStringLiteral("R2");
        else if (v > 92)
            testo += u'E';
        else
            testo += QString::number(v);
    }
    return testo;
}

namespace {

bool LeggiPezzo(QString pezzo, std::int16_t& valore) {
    // A piece of two characters can hold a digit and a blank, as "5 ", and the number is what
    // remains.
    pezzo.remove(u' ');
    bool ok = false;
    const int v = pezzo.toInt(&ok, 10);
    if (!ok || v < INT16_MIN || v > INT16_MAX)
        return false;
    valore = static_cast<std::int16_t>(v);
    return true;
}

} // namespace

// While a blank remains, two characters are taken at a time, so "1 12 20" gives 1, 12, 20 and
// "1220 5" gives 12, 20, 5. Numbers before the last piece can thus have at most two characters. On
// failure the numbers read so far stay in place.
bool TCombinazione::DaTesto(const QString& testo) {
    NumeroDiNumeri = 0;
    QString resto = testo.trimmed();
    // Whatever a text holds, at most Capacita numbers are kept.
    while (resto.contains(u' ')) {
        std::int16_t v = 0;
        if (!LeggiPezzo(resto.left(2), v))
            return false;
        if (NumeroDiNumeri < Capacita)
            Numeri[++NumeroDiNumeri] = v;
        resto = resto.mid(2).trimmed();
    }
    resto.remove(u' ');
    // The last piece is converted whole, whatever its length; an empty text ends here as a valid
    // empty combination.
    if (!resto.isEmpty()) {
        std::int16_t v = 0;
        if (!LeggiPezzo(resto, v))
            return false;
        if (NumeroDiNumeri < Capacita)
            Numeri[++NumeroDiNumeri] = v;
    }
    return true;
}

// Order counts, and leftovers beyond the count do not.
bool TCombinazione::operator==(const TCombinazione& altra) const {
    if (NumeroDiNumeri != altra.NumeroDiNumeri)
        return false;
    for (int i = 1; i <= NumeroDiNumeri; ++i)
        if (Numeri[i] != altra.Numeri[i])
            return false;
    return true;
}

std::int64_t NumeroCombinazioni(std::int32_t n, std::int32_t k) {
    if (k < 0 || n < 0 || k > n)
        return 0;
    // Multiplying and dividing step by step keeps every partial result an exact binomial, so
    // the value is the same as the full product over k! without its overflow.
    std::int64_t risultato = 1;
    // For n = 5 and k = 3 the steps give 3, then 3 * 4 / 2 = 6, then 6 * 5 / 3 = 10. The
    // multiplication must come first for the division to be exact, and its product must fit in 64
    // bits. With k = 0 the result stays 1.
    for (std::int32_t i = 1; i <= k; ++i)
        risultato = risultato * (n - k + i) / i;
    return risultato;
}
