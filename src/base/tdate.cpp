/*
 * Converts between day-count reals and Qt dates, handling the whole part and the fraction
 * separately because the fraction counts forward even before the epoch.
 */
#include "base/tdate.h"

#include <cmath>

namespace {

const QDate Epoca(1899, 12, 30);
constexpr qint64 MillisecondiGiorno = 24LL * 60 * 60 * 1000;

} // namespace

QDate DataDaTDate(TDate valore) {
    return Epoca.addDays(static_cast<qint64>(std::trunc(valore)));
}

QDateTime DataOraDaTDate(TDate valore) {
    const double frazione = std::fabs(valore - std::trunc(valore));
    auto ms = static_cast<qint64>(std::llround(frazione * MillisecondiGiorno));
    // Rounding can reach a full 24 hours, which is no valid time; the last millisecond of the same
    // day is used.
    if (ms >= MillisecondiGiorno)
        ms = MillisecondiGiorno - 1;
    return QDateTime(DataDaTDate(valore), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

TDate TDateDaData(QDate data) {
    return static_cast<double>(Epoca.daysTo(data));
}

TDate TDateDaDataOra(const QDateTime& dataOra) {
    const double giorni = TDateDaData(dataOra.date());
    const double frazione = dataOra.time().msecsSinceStartOfDay() / static_cast<double>(MillisecondiGiorno);
    // For 29 December 1899 at 06:00 this gives -1 - 0.25 = -1.25.
    return giorni >= 0 ? giorni + frazione : giorni - frazione;
}
