// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Contracts/AudioCaptureError.h"

using namespace Qt::StringLiterals;

// The descriptions are fixed English texts joined to the payload as they
// stand: no trimming, no formatting, no string-table lookup.

AudioCaptureError::AudioCaptureError(Kind kind, const QString &reason, const QString &description)
    : ContractError(description)
    , m_kind(kind)
    , m_reason(reason)
{
}

AudioCaptureError AudioCaptureError::engineStartFailed(const QString &reason)
{
    return {Kind::engineStartFailed, reason, u"Couldn't start audio capture: "_s + reason};
}

AudioCaptureError AudioCaptureError::interrupted(const QString &reason)
{
    return {Kind::interrupted, reason,
            u"The microphone stopped unexpectedly ("_s + reason + u"). Check your input device and try again."_s};
}

AudioCaptureError AudioCaptureError::noInputDevice()
{
    return {Kind::noInputDevice, {}, u"No microphone was found."_s};
}

AudioCaptureError AudioCaptureError::deviceInUse()
{
    return {Kind::deviceInUse, {}, u"The microphone is in use by another app."_s};
}
