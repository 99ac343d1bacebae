// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Platform/Pulse/CaptureBackend.h"

#include <chrono>
#include <mutex>
#include <optional>

/// A scripted CaptureBackend for logic tests: a settable source list, opens
/// that succeed or fail as told, buffers pushed by the test, and counters.
class FakeCaptureBackend final : public CaptureBackend
{
public:
    CaptureSourceList sources() override;
    std::variant<CaptureFormat, CaptureFailure> open(const QString &source, int framesPerBuffer,
                                                     BufferHandler onBuffer, LossHandler onLoss) override;
    void close() override;
    QString openSource() const override;
    void setChangeHandler(ChangeHandler onChange) override;

    /// The list sources() answers.
    void setSources(const CaptureSourceList &list);
    /// The format an open stream reports.
    void setFormat(CaptureFormat format);
    /// Makes every following open() fail this way (nullopt: succeed again).
    void setOpenFailure(std::optional<CaptureFailure> failure);
    /// Makes every following open() of `source` fail this way.
    void setSourceFailure(const QString &source, const CaptureFailure &failure);
    /// Makes open() take this long, to let calls race.
    void setOpenDelay(std::chrono::milliseconds delay);

    /// Hands `samples` to the open stream's buffer handler; false when none is open.
    bool push(std::span<const float> samples);
    /// Ends the open stream as if the server had, telling its loss handler.
    void lose(const CaptureFailure &failure);
    /// Tells the change handler that sources changed.
    void announceChange();

    int openCount() const;   ///< open() calls that succeeded
    int closeCount() const;  ///< close() calls, including the implicit one in open()
    bool isOpen() const;
    int framesPerBuffer() const; ///< as asked by the last open()

private:
    mutable std::mutex m_mutex;
    CaptureSourceList m_sources;
    CaptureFormat m_format{48000, 1};
    std::optional<CaptureFailure> m_failure;
    QString m_failingSource;
    CaptureFailure m_sourceFailure;
    std::chrono::milliseconds m_delay{0};
    QString m_open;
    bool m_isOpen = false;
    int m_frames = 0;
    int m_opens = 0;
    int m_closes = 0;
    BufferHandler m_onBuffer;
    LossHandler m_onLoss;
    ChangeHandler m_onChange;
};
