// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class PulseCaptureBackend;

/// Tells when the microphones the sound server offers may have changed: a
/// source came or went, the default changed, the server went away or came
/// back. Listens to the server's own change notices, so it costs nothing
/// while nothing changes; only while no server answers does it look for one
/// every few seconds. The callback runs on the thread that made the watcher.
class SoundServerWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SoundServerWatcher(std::function<void()> changed, QObject *parent = nullptr);
    ~SoundServerWatcher() override;

    /// How often a missing server is looked for.
    static constexpr std::chrono::seconds retryInterval{5};

private:
    void connectToServer();
    void onServerChange();

    std::function<void()> m_changed;
    std::unique_ptr<PulseCaptureBackend> m_backend;
    QTimer m_retry;
};
