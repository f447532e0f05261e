#pragma once

#include <QString>
#include <QStringList>

// A small table that lets an installation replace message texts. Its file starts with an
// optional language line ("italiano", "inglese", then "tedesco") followed by lines of the form
// "key"="replacement".
class TTranslator {
public:
    TTranslator() = default;
    explicit TTranslator(const QString& nomeFile);

    QString Traduci(const QString& testo) const;
    bool Vuoto() const { return Chiavi.isEmpty(); }

    qint32 Lingua = 0; // 0 Italian, 1 English, 2 German
    QStringList Chiavi;
    QStringList Traduzioni;

private:
    void Carica(const QString& nomeFile);
};

// The process's translator, or nullptr; installed by the process context.
TTranslator* Traduttore();
void ImpostaTraduttore(TTranslator* traduttore);

// The text as the installation wants it shown: callers use this one.
QString Tradotto(const QString& testo);
