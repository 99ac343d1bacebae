// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class FileRevealer;
class RecordingPlayer;

/// The state of one History card: playback of its kept recording, the
/// brief "Copied" feedback of its Copy button, and the labels both show.
/// Each card plays on its own; a playback ends by itself after the
/// recording's length, or when the card goes (the page is left or the entry
/// scrolls out of the list) or shows another entry. Main thread.
class HistoryCardController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    /// Receives the banner of a recording that cannot be played.
    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY coordinatorChanged REQUIRED)
    /// The kept recording, "" when the entry has none (no Play button then).
    Q_PROPERTY(QString audioPath READ audioPath WRITE setAudioPath NOTIFY audioPathChanged REQUIRED)
    Q_PROPERTY(bool hasAudio READ hasAudio NOTIFY audioPathChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    /// "Play" / "Stop", their symbols and spoken names.
    Q_PROPERTY(QString playLabel READ playLabel NOTIFY isPlayingChanged)
    Q_PROPERTY(QString playSymbol READ playSymbol NOTIFY isPlayingChanged)
    Q_PROPERTY(QString playAccessibleName READ playAccessibleName NOTIFY isPlayingChanged)
    Q_PROPERTY(bool didCopy READ didCopy NOTIFY didCopyChanged)
    /// "Copy" / "Copied", their symbols and spoken names.
    Q_PROPERTY(QString copyLabel READ copyLabel NOTIFY didCopyChanged)
    Q_PROPERTY(QString copySymbol READ copySymbol NOTIFY didCopyChanged)
    Q_PROPERTY(QString copyAccessibleName READ copyAccessibleName NOTIFY didCopyChanged)

public:
    /// How long "Copied" shows after a click on Copy.
    static constexpr int copiedMilliseconds = 1400;
    /// Added to a recording's length before the button returns to "Play".
    static constexpr int playbackSlackMilliseconds = 80;

    explicit HistoryCardController(QObject *parent = nullptr);
    ~HistoryCardController() override;

    AppCoordinator *coordinator() const { return m_coordinator; }
    void setCoordinator(AppCoordinator *coordinator);
    QString audioPath() const { return m_audioPath; }
    void setAudioPath(const QString &path);
    bool hasAudio() const { return !m_audioPath.isEmpty(); }
    bool isPlaying() const { return m_playingId != 0; }
    bool didCopy() const { return m_didCopy; }
    QString playLabel() const;
    QString playSymbol() const;
    QString playAccessibleName() const;
    QString copyLabel() const;
    QString copySymbol() const;
    QString copyAccessibleName() const;

    /// Plays the recording, or stops it while it plays. A recording that
    /// cannot be read leaves the card stopped and shows a banner.
    Q_INVOKABLE void togglePlay();
    /// Stops playback, if any.
    Q_INVOKABLE void stopPlayback();
    /// Shows "Copied" for 1.4 s from the first of quick repeated clicks (the
    /// page does the copying).
    Q_INVOKABLE void markCopied();
    /// Shows the recording in the file manager.
    Q_INVOKABLE void revealRecording();
    /// Forgets what was done with the entry shown (playback, "Copied"):
    /// the card shows another one.
    Q_INVOKABLE void release();

    /// The banner of a recording that cannot be played.
    static QString playbackFailedMessage();

    /// The player and revealer of every card: the desktop's unless replaced
    /// (tests); null restores the desktop's.
    static void setPlatform(std::shared_ptr<RecordingPlayer> player, std::shared_ptr<FileRevealer> revealer);

Q_SIGNALS:
    void coordinatorChanged();
    void audioPathChanged();
    void isPlayingChanged();
    void didCopyChanged();

private:
    void setDidCopy(bool copied);

    QPointer<AppCoordinator> m_coordinator;
    QString m_audioPath;
    quint64 m_playingId = 0;
    QTimer m_playbackEnd;
    QTimer m_copyReset;
    bool m_didCopy = false;
};
