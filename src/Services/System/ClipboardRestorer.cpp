// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardRestorer.h"

#include "Core/Logging/Log.h"
#include "Platform/Desktop/Clipboard.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

// Gives a borrowed clipboard back. schedule() queues a snapshot with the change counter that must
// still hold; when its timer fires, awaitRead() may put the restore off in short steps, and run()
// finally restores the snapshot or drops it. takeUnchanged() lets a following paste take over the
// newest snapshot instead. The entries sit in a std::list because timer callbacks keep iterators,
// which must survive other entries coming and going.
ClipboardRestorer::ClipboardRestorer(Clipboard &clipboard, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clipboard(clipboard)
    , m_clock(clock)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &ClipboardRestorer::flush);
}

ClipboardRestorer::~ClipboardRestorer()
{
    flush();
}

void ClipboardRestorer::schedule(ClipboardSnapshot snapshot, quint64 changeCount, std::chrono::milliseconds delay,
                                 std::optional<quint64> readsBefore)
{
    // Inserted without a timer first, since the callback needs the iterator.
    const auto it = m_pending.insert(m_pending.end(), {std::move(snapshot), changeCount, {}, readsBefore});
    it->timer = m_clock.singleShot(delay, this, [this, it] {
        if (!awaitRead(it))
            run(it);
    });
}

bool ClipboardRestorer::awaitRead(std::list<Pending>::iterator it)
{
    using namespace std::chrono_literals;
    // Once the clipboard has changed there is no point in waiting: run() will skip the restore
    // anyway.
    if (!it->readsBefore || it->waitedForRead >= readPatience || m_clipboard.changeCount() != it->changeCount)
        return false;
    const std::optional<quint64> reads = m_clipboard.readsOfOwnContents();
    if (!reads || *reads > *it->readsBefore)
        return false;
    if (it->waitedForRead == 0ms)
        Log::insertion().debug(u"The paste's target has not read the clipboard yet; the restore waits."_s);
    constexpr auto step = 100ms;
    // Counts scheduled steps, not measured time: at 100 ms each, a restore is put off at most 50
    // times before readPatience is used up.
    it->waitedForRead += step;
    it->timer = m_clock.singleShot(step, this, [this, it] {
        if (!awaitRead(it))
            run(it);
    });
    return true;
}

std::optional<ClipboardSnapshot> ClipboardRestorer::takeUnchanged(quint64 changeCount)
{
    if (m_pending.empty() || m_pending.back().changeCount != changeCount)
        return std::nullopt;
    ClipboardSnapshot snapshot = std::move(m_pending.back().snapshot);
    m_pending.pop_back(); // drops its timer
    return snapshot;
}

void ClipboardRestorer::flush()
{
    // run() erases its entry before any early return, so the loop ends. awaitRead() is bypassed: a
    // flush does not wait for a reader.
    while (!m_pending.empty())
        run(m_pending.begin());
}

void ClipboardRestorer::run(std::list<Pending>::iterator it)
{
    const ClipboardSnapshot snapshot = std::move(it->snapshot);
    const quint64 changeCount = it->changeCount;
    m_pending.erase(it); // drops its timer, which may be the one calling
    if (m_clipboard.changeCount() != changeCount) {
        Log::insertion().debug(u"Clipboard changed during paste; skipping restore to avoid clobbering newer content."_s);
        return;
    }
    // Nothing of the user's contents could be saved within the limits:
    // clearing would destroy what they had, so the pasted text stays.
    if (snapshot.payloads.isEmpty() && snapshot.truncated) {
        Log::insertion().notice(u"Clipboard was too large to save; leaving the pasted text in place of it."_s);
        return;
    }
    m_clipboard.restore(snapshot);
}
