// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/History/HistoryDayGroup.h"

#include <QLocale>

using namespace Qt::StringLiterals;

QString HistoryDayGroup::header(QDate day, QDate today)
{
    // Fixed English words in every interface language, as the page has always shown them.
    if (day == today)
        return u"Today"_s;
    if (day == today.addDays(-1))
        return u"Yesterday"_s;
    return QLocale().toString(day, QLocale::LongFormat);
}
