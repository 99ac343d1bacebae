// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HistoryEntry.h"

#include <QDateTime>
#include <QString>

/// The texts a History card shows for an entry, in the current locale.
namespace HistoryEntryText {

/// The time of day in the locale's short style, in the local time zone.
QString timeOfDay(const QDateTime &date);
/// The duration to the nearest second ("0:03" for 2.5 s, "1:02:05");
/// negative or not finite gives "0:00".
QString duration(double seconds);
/// "English" or "Multilingual", localised.
QString modelName(ModelKind kind);
/// "1 word", "12 words", localised.
QString wordCount(qint64 words);
/// The transcript as shown: the text itself, or "(no text)" when empty.
QString transcript(const QString &text);
/// "3 min. ago": the distance from `now` in the largest fitting unit, abbreviated.
QString relativeDate(const QDateTime &date, const QDateTime &now);
/// The spoken summary of the card: the transcript on one line (cut to 140
/// characters with "…"), "in <app>", the language, the duration and the
/// relative date, joined with ", ".
QString accessibilitySummary(const HistoryEntry &entry, const QDateTime &now);

} // namespace HistoryEntryText
