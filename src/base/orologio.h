#pragma once

#include <QDateTime>

#include <functional>

// The program's clock. Tests fix it so that "today", the next draw day and similar are repeatable.
QDateTime Adesso();
QDate Oggi();
// Replaces the clock; an empty function restores the system clock.
void ImpostaOrologio(std::function<QDateTime()> orologio);
