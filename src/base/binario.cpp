/*
 * Converts numbers and texts to and from little-endian bytes, on a QIODevice or in memory. Device
 * traffic goes through Scrivi and Leggi, which keep a lasting flag: after the first failure the
 * writer sends nothing more and the reader yields zeros, so a caller can process a whole block and
 * check once. Fields carry no tags, so they must be read in the order and widths in which they
 * were written.
 */
#include "base/binario.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/codifica.h"

void TScrittoreBinario::Scrivi(const char* dati, qint64 n) {
    if (Errore)
        return;
    if (Dispositivo->write(dati, n) != n)
        Errore = true;
}

// Shifting puts the low byte first whatever the machine's own order: 0x1234 in width 2 becomes 34
// 12. The width must not exceed 8, the size of the buffer.
void TScrittoreBinario::ScriviIntero(std::uint64_t v, int larghezza) {
    char byte[8];
    for (int i = 0; i < larghezza; ++i)
        byte[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    Scrivi(byte, larghezza);
}

void TScrittoreBinario::ScriviDouble(double v) {
    ScriviIntero(std::bit_cast<std::uint64_t>(v), 8);
}

// The encoder gives one byte per QChar, so cutting the text first also bounds the bytes. "ab" in
// width 4 becomes 02 61 62 00 00. The width must stay within 255 for the length to fit its byte.
void TScrittoreBinario::ScriviTesto(const QString& testo, int larghezza) {
    QByteArray byte = CodificaWin1252(testo.left(larghezza));
    const auto lunghezza = static_cast<std::uint8_t>(byte.size());
    byte.resize(larghezza, '\0');
    ScriviUInt8(lunghezza);
    Scrivi(byte.constData(), byte.size());
}

void TScrittoreBinario::ScriviByte(const QByteArray& byte) {
    Scrivi(byte.constData(), byte.size());
}

void TScrittoreBinario::ScriviZeri(qint64 quanti) {
    static const char zeri[256] = {};
    while (quanti > 0 && !Errore) {
        const qint64 n = quanti < 256 ? quanti : 256;
        Scrivi(zeri, n);
        quanti -= n;
    }
}

QString TScrittoreBinario::MessaggioErrore() const {
    return Errore ? Dispositivo->errorString() : QString();
}

bool TLettoreBinario::Leggi(char* dati, qint64 n) {
    if (Breve) {
        std::memset(dati, 0, static_cast<std::size_t>(n));
        return false;
    }
    const qint64 letti = Dispositivo->read(dati, n);
    // A partial read counts as a failure and its bytes are wiped, so no half-read value reaches
    // the caller.
    if (letti != n) {
        Breve = true;
        std::memset(dati, 0, static_cast<std::size_t>(n));
        return false;
    }
    return true;
}

std::uint64_t TLettoreBinario::LeggiIntero(int larghezza) {
    unsigned char byte[8];
    Leggi(reinterpret_cast<char*>(byte), larghezza);
    std::uint64_t v = 0;
    for (int i = larghezza - 1; i >= 0; --i)
        v = (v << 8) | byte[i];
    return v;
}

double TLettoreBinario::LeggiDouble() {
    return std::bit_cast<double>(LeggiIntero(8));
}

QString TLettoreBinario::LeggiTesto(int larghezza) {
    int lunghezza = LeggiUInt8();
    // The full width is read whatever the length says, which leaves the device at the start of the
    // next field.
    const QByteArray byte = LeggiByte(larghezza);
    if (lunghezza > byte.size())
        lunghezza = static_cast<int>(byte.size());
    return DecodificaWin1252(QByteArrayView(byte).first(lunghezza));
}

QByteArray TLettoreBinario::LeggiByte(qint64 quanti) {
    QByteArray byte;
    if (quanti <= 0)
        return byte;
    // Never allocate more than the device can still give: a short read gives an empty array.
    if (!Dispositivo->isSequential() && quanti > Rimanenti()) {
        Breve = true;
        Dispositivo->seek(Dispositivo->size());
        return byte;
    }
    byte.resize(static_cast<qsizetype>(quanti));
    Leggi(byte.data(), quanti);
    return byte;
}

void TLettoreBinario::Salta(qint64 quanti) {
    if (Breve || quanti <= 0)
        return;
    if (!Dispositivo->isSequential()) {
        if (quanti > Rimanenti()) {
            Breve = true;
            Dispositivo->seek(Dispositivo->size());
        } else {
            Dispositivo->seek(Dispositivo->pos() + quanti);
        }
        return;
    }
    // A sequential device cannot seek, so the bytes are read and thrown away in blocks: 600 go as
    // 256, 256 and 88.
    char tampone[256];
    while (quanti > 0 && !Breve) {
        const qint64 n = quanti < 256 ? quanti : 256;
        Leggi(tampone, n);
        quanti -= n;
    }
}

qint64 TLettoreBinario::Rimanenti() const {
    return Dispositivo->isSequential() ? Dispositivo->bytesAvailable()
                                       : Dispositivo->size() - Dispositivo->pos();
}

double TLettoreMemoria::LeggiDouble() {
    return std::bit_cast<double>(LeggiIntero(8));
}

// Returns a view into the caller's buffer, not a copy, so it is valid only while that buffer
// lives. Asking for 10 bytes with 6 left gives those 6 and marks the reader short.
QByteArrayView TLettoreMemoria::Prendi(qsizetype quanti) {
    const qsizetype n = std::min(quanti, Rimanenti());
    const QByteArrayView parte = Dati.sliced(Posizione, n);
    Posizione += n;
    if (n < quanti)
        Breve = true;
    return parte;
}
