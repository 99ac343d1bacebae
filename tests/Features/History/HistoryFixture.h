// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Eight dictations over three days (1–3 March 2025, UTC, as the tests run),
// chosen so that every sort has ties: equal application names (one written
// in lower case), equal durations, two entries without an application, a
// duration that is not a number, an accented word, an unknown language code.

#include "Core/Models/HistoryEntry.h"

#include <QList>
#include <QStringList>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace HistoryFixture {

inline HistoryEntry entry(const char *name, const char *when, const QString &text, std::optional<QString> app,
                          const char *language, double seconds)
{
    HistoryEntry e = HistoryEntry::make({.date = QDateTime::fromString(QString::fromLatin1(when), Qt::ISODate),
                                         .text = text,
                                         .language = QString::fromLatin1(language),
                                         .durationSeconds = seconds,
                                         .targetAppName = std::move(app)});
    // A readable, stable id: the name padded into a UUID's last group.
    e.id = QUuid(u"00000000-0000-0000-0000-0000000000"_s + QString::fromLatin1(name).right(2).rightJustified(2, u'0'));
    return e;
}

/// Newest first, as the store returns them. Ids end in 01…08 for e1…e8.
inline QList<HistoryEntry> entries()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {
        entry("01", "2025-03-03T15:00:00Z", u"Send the draft to the team"_s, u"Mail"_s, "en-US", 4.0),
        entry("02", "2025-03-03T11:00:00Z", u"Remember the plants"_s, u"notes"_s, "fr-FR", 12.0),
        entry("03", "2025-03-03T09:00:00Z", u"Café au lait for two"_s, std::nullopt, "en-US", 4.0),
        entry("04", "2025-03-02T18:00:00Z", u"Meeting moved to Thursday"_s, u"Slack"_s, "de-DE", nan),
        entry("05", "2025-03-02T10:00:00Z", u"Draft the budget"_s, u"Mail"_s, "en-US", 12.0),
        entry("06", "2025-03-02T08:00:00Z", u"Quarterly review"_s, u""_s, "xx-YY", 30.0),
        entry("07", "2025-03-01T20:00:00Z", u"Call the plumber"_s, u"Notes"_s, "en-GB", 2.5),
        entry("08", "2025-03-01T07:00:00Z", u""_s, u"Mail"_s, "en-US", 4.0),
    };
}

/// "e1", "e2"… for the ids of `list`, so that failures read as the fixture.
inline QStringList names(const QList<HistoryEntry> &list)
{
    QStringList out;
    for (const HistoryEntry &e : list)
        out << u"e"_s + QString::number(e.id.toString(QUuid::WithoutBraces).right(2).toInt());
    return out;
}

inline QUuid id(int n)
{
    return QUuid(u"00000000-0000-0000-0000-0000000000"_s + QString::number(n).rightJustified(2, u'0'));
}

} // namespace HistoryFixture
