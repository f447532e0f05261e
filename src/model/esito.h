#pragma once

#include <QString>

// The outcome of loading or saving a file: success, or the reason it failed, which the caller
// reports to the user with its own message.
struct TEsito {
    bool Ok = false;
    QString Errore;

    explicit operator bool() const { return Ok; }
    static TEsito Riuscito() { return {true, {}}; }
    static TEsito Fallito(const QString& errore) { return {false, errore}; }
};
