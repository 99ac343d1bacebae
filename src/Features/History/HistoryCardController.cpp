// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/History/HistoryCardController.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Platform/Pulse/PulseRecordingPlayer.h"
#include "Platform/Xdg/FileManagerRevealer.h"

#include <QCoreApplication>

#include <atomic>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Gives a history card its play, copy and reveal actions, together with the labels and symbols
// that match their state. The player and revealer are shared by all controllers and created on
// first use unless setPlatform() supplied them. Playback is tracked by an id and ended by a
// single-shot timer set from the length the player reports; a second timer ends the copied state.
// Stopping, changing the path and releasing the card all pass through stopPlayback().
std::shared_ptr<RecordingPlayer> g_player;
std::shared_ptr<FileRevealer> g_revealer;

RecordingPlayer &player()
{
    if (!g_player)
        g_player = std::make_shared<PulseRecordingPlayer>();
    return *g_player;
}

FileRevealer &revealer()
{
    if (!g_revealer)
        g_revealer = std::make_shared<FileManagerRevealer>();
    return *g_revealer;
}

quint64 nextPlaybackId()
{
    // Ids start at 1 because 0 marks a controller that is playing nothing.
    static std::atomic<quint64> next{1};
    return next++;
}

} // namespace

HistoryCardController::HistoryCardController(QObject *parent)
    : QObject(parent)
{
    m_playbackEnd.setSingleShot(true);
    m_copyReset.setSingleShot(true);
    connect(&m_playbackEnd, &QTimer::timeout, this, &HistoryCardController::stopPlayback);
    connect(&m_copyReset, &QTimer::timeout, this, [this] { setDidCopy(false); });
}

HistoryCardController::~HistoryCardController()
{
    // Stops the player directly, so no change signal is sent during destruction.
    if (m_playingId)
        player().stop(m_playingId);
}

void HistoryCardController::setPlatform(std::shared_ptr<RecordingPlayer> player, std::shared_ptr<FileRevealer> revealer)
{
    // Passing null brings back the default implementation at the next use.
    g_player = std::move(player);
    g_revealer = std::move(revealer);
}

void HistoryCardController::setCoordinator(AppCoordinator *coordinator)
{
    if (coordinator == m_coordinator)
        return;
    m_coordinator = coordinator;
    Q_EMIT coordinatorChanged();
}

void HistoryCardController::setAudioPath(const QString &path)
{
    if (path == m_audioPath)
        return;
    // The old recording stops before the path changes, so the playing state never carries over to
    // another file.
    stopPlayback();
    m_audioPath = path;
    Q_EMIT audioPathChanged();
}

QString HistoryCardController::playbackFailedMessage()
{
    return u"Couldn't play this recording — the audio file may be missing or unreadable."_s;
}

void HistoryCardController::togglePlay()
{
    if (isPlaying()) {
        stopPlayback();
        return;
    }
    if (m_audioPath.isEmpty())
        return;
    const quint64 id = nextPlaybackId();
    // An empty result means playback failed; the id is not stored then, so the card remains in its
    // stopped state.
    const std::optional<double> seconds = player().play(id, m_audioPath);
    if (!seconds) {
        if (m_coordinator)
            m_coordinator->setErrorBanner(playbackFailedMessage());
        return;
    }
    m_playingId = id;
    Q_EMIT isPlayingChanged();
    // A length that is not finite, or is below 0.1, counts as 0.1 seconds. For 2.5 seconds the
    // timer runs 2500 ms plus the slack.
    const double length = std::isfinite(*seconds) ? std::max(*seconds, 0.1) : 0.1;
    m_playbackEnd.start(int(length * 1000) + playbackSlackMilliseconds);
}

void HistoryCardController::stopPlayback()
{
    // The timer is stopped even when nothing plays, so a leftover timeout cannot cut off a later
    // playback.
    m_playbackEnd.stop();
    if (!m_playingId)
        return;
    // The id is cleared before the player is called, so a nested call would return early instead
    // of stopping twice.
    player().stop(std::exchange(m_playingId, 0));
    Q_EMIT isPlayingChanged();
}

void HistoryCardController::markCopied()
{
    // Quick repeated clicks keep the first click's end time.
    if (!m_copyReset.isActive())
        m_copyReset.start(copiedMilliseconds);
    setDidCopy(true);
}

void HistoryCardController::setDidCopy(bool copied)
{
    if (copied == m_didCopy)
        return;
    m_didCopy = copied;
    Q_EMIT didCopyChanged();
}

void HistoryCardController::release()
{
    // Both timers are stopped and both states reset, so no timeout from earlier use changes the
    // card after its release.
    stopPlayback();
    m_copyReset.stop();
    setDidCopy(false);
}

void HistoryCardController::revealRecording()
{
    if (!m_audioPath.isEmpty())
        revealer().reveal(m_audioPath);
}

// These texts are worked out from the current state on every call, so there is no stored copy to
// update when playback starts or stops.
QString HistoryCardController::playLabel() const { return isPlaying() ? tr("Stop") : tr("Play"); }
QString HistoryCardController::playSymbol() const { return isPlaying() ? u"stop.fill"_s : u"play.fill"_s; }
QString HistoryCardController::playAccessibleName() const
{
    return isPlaying() ? tr("Stop playback") : tr("Play recorded audio");
}
// The copy texts depend on the copied flag alone, independently of playback.
QString HistoryCardController::copyLabel() const { return m_didCopy ? tr("Copied") : tr("Copy"); }
QString HistoryCardController::copySymbol() const { return m_didCopy ? u"checkmark"_s : u"doc.on.doc"_s; }
QString HistoryCardController::copyAccessibleName() const
{
    return m_didCopy ? tr("Copied to clipboard") : tr("Copy transcript");
}
