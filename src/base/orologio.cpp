/*
 * Gives the current time from a replaceable function; Oggi() goes through Adesso(), so both follow
 * the same replacement.
 */
#include "base/orologio.h"

namespace {

std::function<QDateTime()>& Orologio() {
    static std::function<QDateTime()> orologio;
    return orologio;
}

} // namespace

QDateTime Adesso() {
    return Orologio() ? Orologio()() : QDateTime::currentDateTime();
}

QDate Oggi() {
    return Adesso().date();
}

void ImpostaOrologio(std::function<QDateTime()> orologio) {
    Orologio() = std::move(orologio);
}
