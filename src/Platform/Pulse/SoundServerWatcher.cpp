// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Pulse/SoundServerWatcher.h"

#include "Platform/Pulse/PulseCaptureBackend.h"

SoundServerWatcher::SoundServerWatcher(std::function<void()> changed, QObject *parent)
    : QObject(parent)
    , m_changed(std::move(changed))
    , m_backend(std::make_unique<PulseCaptureBackend>(QStringLiteral("Quenvo device watch")))
{
    m_retry.setInterval(retryInterval);
    connect(&m_retry, &QTimer::timeout, this, &SoundServerWatcher::connectToServer);
    // The backend calls on its own thread: the news is carried over to ours.
    m_backend->setChangeHandler([this] {
        QMetaObject::invokeMethod(this, &SoundServerWatcher::onServerChange, Qt::QueuedConnection);
    });
    if (!m_backend->sources().serverReachable)
        m_retry.start();
}

SoundServerWatcher::~SoundServerWatcher()
{
    m_backend->setChangeHandler(nullptr);
}

void SoundServerWatcher::connectToServer()
{
    if (!m_backend->sources().serverReachable)
        return;
    m_retry.stop();
    m_changed();
}

void SoundServerWatcher::onServerChange()
{
    // Asking for the sources reconnects, and tells whether the server is still there.
    if (!m_backend->sources().serverReachable)
        m_retry.start();
    m_changed();
}
