// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/History/HistoryDayGroup.h"

#include <QCoreApplication>
#include <QLocale>

// Turns a calendar day into its list heading, comparing it with a caller-supplied `today` so that
// the relative names don't depend on the clock.
QString HistoryDayGroup::header(QDate day, QDate today)
{
    if (day == today)
        return QCoreApplication::translate("HistoryPage", "Today", "History day header");
    if (day == today.addDays(-1))
        return QCoreApplication::translate("HistoryPage", "Yesterday", "History day header");
    return QLocale().toString(day, QLocale::LongFormat);
}
