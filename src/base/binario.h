#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <cstdint>

// Little-endian field-by-field reading and writing of the program's binary files. A text field
// is a length byte followed by a fixed number of single-byte Windows-1252 characters.

class TScrittoreBinario {
public:
    explicit TScrittoreBinario(QIODevice* dispositivo) : Dispositivo(dispositivo) {}

    void ScriviInt8(std::int8_t v) { ScriviIntero(static_cast<std::uint8_t>(v), 1); }
    void ScriviUInt8(std::uint8_t v) { ScriviIntero(v, 1); }
    void ScriviInt16(std::int16_t v) { ScriviIntero(static_cast<std::uint16_t>(v), 2); }
    void ScriviUInt16(std::uint16_t v) { ScriviIntero(v, 2); }
    void ScriviInt32(std::int32_t v) { ScriviIntero(static_cast<std::uint32_t>(v), 4); }
    void ScriviUInt32(std::uint32_t v) { ScriviIntero(v, 4); }
    void ScriviInt64(std::int64_t v) { ScriviIntero(static_cast<std::uint64_t>(v), 8); }
    void ScriviDouble(double v);
    void ScriviBool(bool v) { ScriviUInt8(v ? 1 : 0); }
    // Length byte plus exactly `larghezza` characters; a longer text is cut, the rest is zeros.
    void ScriviTesto(const QString& testo, int larghezza);
    void ScriviByte(const QByteArray& byte);
    void ScriviZeri(qint64 quanti);

    // False once any write has failed; later writes are skipped.
    bool Ok() const { return !Errore; }
    QString MessaggioErrore() const;

private:
    void ScriviIntero(std::uint64_t v, int larghezza);
    void Scrivi(const char* dati, qint64 n);

    QIODevice* Dispositivo;
    bool Errore = false;
};

class TLettoreBinario {
public:
    explicit TLettoreBinario(QIODevice* dispositivo) : Dispositivo(dispositivo) {}

    std::int8_t LeggiInt8() { return static_cast<std::int8_t>(LeggiIntero(1)); }
    std::uint8_t LeggiUInt8() { return static_cast<std::uint8_t>(LeggiIntero(1)); }
    std::int16_t LeggiInt16() { return static_cast<std::int16_t>(LeggiIntero(2)); }
    std::uint16_t LeggiUInt16() { return static_cast<std::uint16_t>(LeggiIntero(2)); }
    std::int32_t LeggiInt32() { return static_cast<std::int32_t>(LeggiIntero(4)); }
    std::uint32_t LeggiUInt32() { return static_cast<std::uint32_t>(LeggiIntero(4)); }
    std::int64_t LeggiInt64() { return static_cast<std::int64_t>(LeggiIntero(8)); }
    double LeggiDouble();
    // Any non-zero byte is true.
    bool LeggiBool() { return LeggiUInt8() != 0; }
    // Reads the length byte and `larghezza` characters; a length above the width is cut to it.
    QString LeggiTesto(int larghezza);
    QByteArray LeggiByte(qint64 quanti);
    void Salta(qint64 quanti);

    // A read that found fewer bytes than it asked for makes the reader short: that read and all
    // later ones give zeros. Callers check Completo() after a block.
    bool Completo() const { return !Breve; }
    bool Corto() const { return Breve; }
    qint64 Rimanenti() const;

private:
    std::uint64_t LeggiIntero(int larghezza);
    bool Leggi(char* dati, qint64 n);

    QIODevice* Dispositivo;
    bool Breve = false;
};

// The same reading over bytes already in memory, without a device call per field: loaders of
// large files read the whole file once and parse it with this.
class TLettoreMemoria {
public:
    explicit TLettoreMemoria(QByteArrayView byte) : Dati(byte) {}

    std::uint8_t LeggiUInt8() { return static_cast<std::uint8_t>(LeggiIntero(1)); }
    std::int16_t LeggiInt16() { return static_cast<std::int16_t>(LeggiIntero(2)); }
    std::uint16_t LeggiUInt16() { return static_cast<std::uint16_t>(LeggiIntero(2)); }
    std::int32_t LeggiInt32() { return static_cast<std::int32_t>(LeggiIntero(4)); }
    double LeggiDouble();
    bool LeggiBool() { return LeggiUInt8() != 0; }
    // The next `quanti` bytes (fewer at the end), moving past them.
    QByteArrayView Prendi(qsizetype quanti);

    bool Completo() const { return !Breve; }
    bool Corto() const { return Breve; }
    qsizetype Rimanenti() const { return Dati.size() - Posizione; }

private:
    std::uint64_t LeggiIntero(int larghezza) {
        if (Rimanenti() < larghezza) {
            Breve = true;
            Posizione = Dati.size();
            return 0;
        }
        std::uint64_t v = 0;
        for (int i = larghezza - 1; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(Dati[Posizione + i]);
        Posizione += larghezza;
        return v;
    }

    QByteArrayView Dati;
    qsizetype Posizione = 0;
    bool Breve = false;
};
