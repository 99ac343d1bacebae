// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClipboardRestorer.h"

#include "Core/Logging/Log.h"
#include "Platform/Clipboard/Clipboard.h"

#include <QCoreApplication>
#include <QTimer>

using namespace Qt::StringLiterals;

ClipboardRestorer::ClipboardRestorer(Clipboard &clipboard, QObject *parent)
    : QObject(parent)
    , m_clipboard(clipboard)
{
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &ClipboardRestorer::flush);
}

ClipboardRestorer::~ClipboardRestorer()
{
    flush();
}

void ClipboardRestorer::schedule(ClipboardSnapshot snapshot, quint64 changeCount, std::chrono::milliseconds delay)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    const auto it = m_pending.insert(m_pending.end(), {std::move(snapshot), changeCount, timer});
    connect(timer, &QTimer::timeout, this, [this, it] { run(it); });
    timer->start(delay);
}

std::optional<ClipboardSnapshot> ClipboardRestorer::takeUnchanged(quint64 changeCount)
{
    if (m_pending.empty() || m_pending.back().changeCount != changeCount)
        return std::nullopt;
    Pending pending = std::move(m_pending.back());
    m_pending.pop_back();
    pending.timer->stop();
    pending.timer->deleteLater();
    return std::move(pending.snapshot);
}

void ClipboardRestorer::flush()
{
    while (!m_pending.empty())
        run(m_pending.begin());
}

void ClipboardRestorer::run(std::list<Pending>::iterator it)
{
    const Pending pending = std::move(*it);
    m_pending.erase(it);
    pending.timer->stop();
    pending.timer->deleteLater();
    if (m_clipboard.changeCount() != pending.changeCount) {
        Log::insertion().debug(u"Clipboard changed during paste; skipping restore to avoid clobbering newer content."_s);
        return;
    }
    m_clipboard.restore(pending.snapshot);
}
