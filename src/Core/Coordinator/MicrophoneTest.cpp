// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/MicrophoneTest.h"

#include "Core/Contracts/AudioCaptureServiceProtocol.h"
#include "Core/Contracts/PermissionsServiceProtocol.h"

using namespace Qt::StringLiterals;

// Starts and stops capture for a microphone test. start asks for permission only when it is not
// yet granted, then starts capture; a refusal or a failed capture start becomes banner text in the
// StartResult, with started left false.
MicrophoneTest::MicrophoneTest(std::shared_ptr<PermissionsServiceProtocol> permissions,
                               std::shared_ptr<AudioCaptureServiceProtocol> audio)
    : m_permissions(std::move(permissions))
    , m_audio(std::move(audio))
{
}

QCoro::Task<MicrophoneTest::StartResult> MicrophoneTest::start()
{
    StartResult result;
    if (m_permissions->status(PermissionKind::microphone) != PermissionStatus::granted) {
        const PermissionStatus answer = co_await m_permissions->request(PermissionKind::microphone);
        // Stays nullopt when permission was already granted, so the caller can tell a fresh answer
        // from a status known before.
        result.requested = answer;
        if (answer != PermissionStatus::granted) {
            const QString remedy = m_permissions->remedy(PermissionKind::microphone, answer);
            result.banner = u"Microphone access denied. "_s
                + (remedy.isEmpty() ? u"Check your desktop's sound settings, then try again."_s : remedy);
            co_return result;
        }
    }
    // Only the capture start is covered: an exception from the permission request reaches the
    // awaiting caller, as does one from stop.
    try {
        co_await m_audio->start();
        result.started = true;
    } catch (const std::exception &error) {
        result.banner = describeError(error);
    }
    co_return result;
}

QCoro::Task<> MicrophoneTest::stop()
{
    co_await m_audio->stop();
}
