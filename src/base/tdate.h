#pragma once

#include <QDate>
#include <QDateTime>

// Dates on disk are day counts from 30 December 1899 held in 64-bit reals: the whole part is the
// day, the fraction the time of day. Before the epoch the whole part counts back while the
// fraction still counts forward from midnight (-1.25 is 29 December 1899 at 06:00).
using TDate = double;

QDate DataDaTDate(TDate valore);
QDateTime DataOraDaTDate(TDate valore);
TDate TDateDaData(QDate data);
TDate TDateDaDataOra(const QDateTime& dataOra);
