// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Pulse/FakeCaptureBackend.h"

#include <thread>

// Acts out a microphone for tests: the setters store what later open() calls will do, open() obeys
// them and keeps the caller's handlers, and push(), lose() and announceChange() run those handlers
// on the calling thread. One mutex guards the shared state and stays held while a handler runs. It
// is not recursive, so a handler that calls back into the backend would lock it twice.
CaptureSourceList FakeCaptureBackend::sources()
{
    std::lock_guard lock(m_mutex);
    return m_sources;
}

std::variant<CaptureFormat, CaptureFailure> FakeCaptureBackend::open(const QString &source, int framesPerBuffer,
                                                                     BufferHandler onBuffer, LossHandler onLoss)
{
    // Called before the lock is taken, since close() locks the mutex itself. Even an open() that
    // then fails has closed the old stream and raised m_closes.
    close();
    std::chrono::milliseconds delay;
    {
        std::lock_guard lock(m_mutex);
        delay = m_delay;
    }
    // Sleeps with the mutex free, on a copy of the delay, so that other threads can get in
    // meanwhile.
    if (delay.count() > 0)
        std::this_thread::sleep_for(delay);
    std::lock_guard lock(m_mutex);
    m_frames = framesPerBuffer;
    // The general failure wins over the one tied to a source. Both return before m_opens is raised
    // and before the handlers are stored.
    if (m_failure)
        return *m_failure;
    const QString name = source.isEmpty() ? m_sources.defaultSource : source;
    if (!m_failingSource.isEmpty() && name == m_failingSource)
        return m_sourceFailure;
    m_open = name;
    m_isOpen = true;
    m_onBuffer = std::move(onBuffer);
    m_onLoss = std::move(onLoss);
    ++m_opens;
    return m_format;
}

void FakeCaptureBackend::close()
{
    std::lock_guard lock(m_mutex);
    ++m_closes;
    m_isOpen = false;
    m_open.clear();
    m_onBuffer = nullptr;
    m_onLoss = nullptr;
}

QString FakeCaptureBackend::openSource() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

void FakeCaptureBackend::setChangeHandler(ChangeHandler onChange)
{
    std::lock_guard lock(m_mutex);
    m_onChange = std::move(onChange);
}

void FakeCaptureBackend::setSources(const CaptureSourceList &list)
{
    std::lock_guard lock(m_mutex);
    m_sources = list;
}

void FakeCaptureBackend::setFormat(CaptureFormat format)
{
    std::lock_guard lock(m_mutex);
    m_format = format;
}

void FakeCaptureBackend::setOpenFailure(std::optional<CaptureFailure> failure)
{
    std::lock_guard lock(m_mutex);
    m_failure = std::move(failure);
}

void FakeCaptureBackend::setSourceFailure(const QString &source, const CaptureFailure &failure)
{
    std::lock_guard lock(m_mutex);
    m_failingSource = source;
    m_sourceFailure = failure;
}

void FakeCaptureBackend::setOpenDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_mutex);
    m_delay = delay;
}

bool FakeCaptureBackend::push(std::span<const float> samples)
{
    // The handler runs under the lock, as on the real backend's thread, so
    // that close() waits for a delivery in progress.
    std::lock_guard lock(m_mutex);
    if (!m_isOpen || !m_onBuffer)
        return false;
    m_onBuffer(samples, m_format);
    return true;
}

void FakeCaptureBackend::lose(const CaptureFailure &failure)
{
    std::lock_guard lock(m_mutex);
    if (!m_isOpen)
        return;
    m_isOpen = false;
    // Takes the handler out of the member before calling it, so one stream reports at most one
    // loss.
    if (auto onLoss = std::exchange(m_onLoss, nullptr))
        onLoss(failure);
}

void FakeCaptureBackend::announceChange()
{
    std::lock_guard lock(m_mutex);
    if (m_onChange)
        m_onChange();
}

int FakeCaptureBackend::openCount() const
{
    std::lock_guard lock(m_mutex);
    return m_opens;
}

int FakeCaptureBackend::closeCount() const
{
    std::lock_guard lock(m_mutex);
    return m_closes;
}

bool FakeCaptureBackend::isOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_isOpen;
}

int FakeCaptureBackend::framesPerBuffer() const
{
    std::lock_guard lock(m_mutex);
    return m_frames;
}
