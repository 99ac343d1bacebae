// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Desktop/RunningApplications.h"

#include <QCollator>
#include <QSet>

#include <algorithm>

// Cleans the raw entries in one pass, then sorts what is left for display.
QList<RunningApp> RunningApplications::tidy(const QList<RunningApp> &apps)
{
    QList<RunningApp> result;
    QSet<QString> seen;
    // A copy, so a missing name can be filled in without changing the caller's list.
    for (RunningApp app : apps) {
        if (app.bundleID.isEmpty() || seen.contains(app.bundleID))
            continue;
        seen.insert(app.bundleID);
        // Done before the sort, which then places nameless entries by their identifier.
        if (app.name.isEmpty())
            app.name = app.bundleID;
        result << app;
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(result.begin(), result.end(), [&](const RunningApp &a, const RunningApp &b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return result;
}
