// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/FeedPump.h"

#include "Core/Contracts/TranscriptionEngineProtocol.h"

#include <QPointer>

using namespace Qt::StringLiterals;

// Queues audio buffers and feeds them to the transcription engine from a coroutine. enqueue only
// stores: the owner has to mark the engine ready and call ensureRunning, which starts a pump that
// drains the queue batch by batch. cancel leaves the queue alone, and reset empties the queue
// without cancelling the pump.
FeedPump::FeedPump(std::shared_ptr<TranscriptionEngineProtocol> engine, QObject *parent)
    : QObject(parent)
    , m_engine(std::move(engine))
{
}

void FeedPump::enqueue(AudioBuffer buffer)
{
    m_pending.append(std::move(buffer));
    // With 901 buffers waiting, the one at the front is removed.
    if (m_pending.size() > capacity)
        m_pending.remove(0, m_pending.size() - capacity);
}

QList<AudioBuffer> FeedPump::takePending()
{
    QList<AudioBuffer> joined;
    // The exchange empties the queue before joining. Three buffers at 16000 Hz mono followed by
    // one at 48000 Hz come out as two.
    for (AudioBuffer &buffer : std::exchange(m_pending, {})) {
        if (!joined.isEmpty() && joined.last().sampleRate == buffer.sampleRate
            && joined.last().channels == buffer.channels)
            joined.last().samples.append(buffer.samples);
        else
            joined.append(std::move(buffer));
    }
    return joined;
}

void FeedPump::ensureRunning()
{
    if (!m_engineReady || m_task || m_pending.isEmpty())
        return;
    auto task = SessionTask::start([self = QPointer(this)](std::stop_token stop) { return pump(self, stop); },
                                   u"Feed pump"_s);
    // With an engine that never suspends the pump is over before this line.
    if (!task->isFinished())
        m_task = std::move(task);
}

QCoro::Task<> FeedPump::pump(QPointer<FeedPump> self, std::stop_token stop)
{
    while (self && !stop.stop_requested() && self->m_engineReady && !self->m_pending.isEmpty()) {
        const QList<AudioBuffer> batch = self->takePending();
        // The local copy keeps the engine alive across the co_await even if the pump object is
        // destroyed meanwhile.
        const auto engine = self->m_engine;
        for (const AudioBuffer &buffer : batch) {
            if (stop.stop_requested())
                break;
            co_await engine->feed(buffer);
            // The object may have gone while the feed was suspended, so no member may be touched
            // before this check.
            if (!self)
                co_return;
        }
    }
    // Clearing the handle lets ensureRunning start the next pump.
    if (self)
        self->m_task.reset();
}

void FeedPump::cancel()
{
    if (m_task)
        m_task->cancel();
}

void FeedPump::reset()
{
    m_pending.clear();
    m_engineReady = false;
}

QCoro::Task<> FeedPump::waitIdle()
{
    QPointer self(this);
    while (self && self->m_task) {
        const auto task = self->m_task;
        co_await task->finished();
        // Another pump may have started during the wait, so only the awaited handle is cleared;
        // the loop then waits for the newer one.
        if (self && self->m_task == task)
            self->m_task.reset();
    }
}
