// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/ContractError.h"

/// Why microphone capture could not start or stopped. Thrown by
/// `AudioCaptureServiceProtocol::start()` and carried on the capture
/// service's interruption stream. Build values with the named makers.
class AudioCaptureError : public ContractError
{
public:
    enum class Kind { engineStartFailed, interrupted, noInputDevice, deviceInUse };

    /// "Couldn't start audio capture: " followed by `reason`.
    static AudioCaptureError engineStartFailed(const QString &reason);
    /// "The microphone stopped unexpectedly (" `reason` "). Check your input device and try again."
    static AudioCaptureError interrupted(const QString &reason);
    /// "No microphone was found."
    static AudioCaptureError noInputDevice();
    /// "The microphone is in use by another app."
    static AudioCaptureError deviceInUse();

    Kind kind() const { return m_kind; }
    /// The underlying reason of `engineStartFailed` and `interrupted`; empty otherwise.
    QString reason() const { return m_reason; }

private:
    AudioCaptureError(Kind kind, const QString &reason, const QString &description);

    Kind m_kind;
    QString m_reason;
};
