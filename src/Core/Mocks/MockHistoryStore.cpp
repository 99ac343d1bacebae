// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Mocks/MockHistoryStore.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Keeps the history in a plain list that callers may also read and change directly. add() and the
// seeding fill it, all() returns a sorted copy, and exportEntries() works only on the list it is
// given. Sample dates are counted back from the moment of construction.
HistoryEntry sample(const QString &text, int minutesAgo, const QString &app)
{
    return HistoryEntry::make({.date = QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo),
                               .text = text,
                               .language = u"en-US"_s,
                               .durationSeconds = 4.2,
                               .targetAppName = app});
}

} // namespace

MockHistoryStore::MockHistoryStore(bool seeded)
{
    if (!seeded)
        return;
    // Listed newest first, as add() would leave them: 5 minutes, 90 minutes and 26 hours ago.
    entries = {sample(u"Send the draft to the team before lunch."_s, 5, u"Mail"_s),
               sample(u"Remember to water the plants."_s, 90, u"Notes"_s),
               sample(u"The meeting moved to Thursday at ten."_s, 60 * 26, u"Slack"_s)};
}

QCoro::Task<> MockHistoryStore::add(HistoryEntry entry)
{
    entries.prepend(std::move(entry));
    co_return;
}

QCoro::Task<QList<HistoryEntry>> MockHistoryStore::all()
{
    QList<HistoryEntry> sorted = entries;
    // Being stable, the sort leaves entries of equal date in list order, so the one added last
    // comes first.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const HistoryEntry &a, const HistoryEntry &b) { return a.date > b.date; });
    co_return sorted;
}

QCoro::Task<> MockHistoryStore::deleteEntry(QUuid id)
{
    // Removes every entry with this id, as add() allows duplicates; an unknown id changes nothing.
    entries.removeIf([&](const HistoryEntry &entry) { return entry.id == id; });
    co_return;
}

QCoro::Task<> MockHistoryStore::clearAll()
{
    entries.clear();
    co_return;
}

QCoro::Task<> MockHistoryStore::purge(int)
{
    co_return;
}

QString MockHistoryStore::exportEntries(const QList<HistoryEntry> &list, HistoryExportFormat)
{
    QStringList texts;
    for (const HistoryEntry &entry : list)
        texts.append(entry.text);
    return texts.join(u"\n\n"_s);
}
