// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/PermissionStatus.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class AudioCaptureServiceProtocol;
class PermissionsServiceProtocol;

/// The service side of the microphone test: asks for the microphone when
/// needed and starts or stops capture without a dictation. The coordinator
/// decides when a test may run and shows what comes back.
class MicrophoneTest
{
public:
    /// What a start attempt came to.
    struct StartResult {
        /// Capture runs for the test.
        bool started = false;
        /// The answer of the permission request, when the test had to ask.
        std::optional<PermissionStatus> requested{};
        /// The message to show when the test did not start.
        std::optional<QString> banner{};
    };

    MicrophoneTest(std::shared_ptr<PermissionsServiceProtocol> permissions,
                   std::shared_ptr<AudioCaptureServiceProtocol> audio);

    /// Asks for the microphone unless granted, then starts capture.
    QCoro::Task<StartResult> start();
    /// Stops capture.
    QCoro::Task<> stop();

private:
    std::shared_ptr<PermissionsServiceProtocol> m_permissions;
    std::shared_ptr<AudioCaptureServiceProtocol> m_audio;
};
