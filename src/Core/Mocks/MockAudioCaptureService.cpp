// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Mocks/MockAudioCaptureService.h"

using namespace Qt::StringLiterals;

// Stands in for a microphone without capturing anything. The four stream getters each return a new
// stream that has already finished, so a reader's loop ends instead of waiting, whether or not
// start() was called.
BoundedStream<AudioBuffer>::Ptr MockAudioCaptureService::buffers()
{
    return BoundedStream<AudioBuffer>::createFinished();
}

BoundedStream<AudioLevel>::Ptr MockAudioCaptureService::levels()
{
    return BoundedStream<AudioLevel>::createFinished();
}

BoundedStream<AudioCaptureError>::Ptr MockAudioCaptureService::interruptions()
{
    return BoundedStream<AudioCaptureError>::createFinished();
}

BoundedStream<QList<MicDevice>>::Ptr MockAudioCaptureService::deviceLists()
{
    return BoundedStream<QList<MicDevice>>::createFinished();
}

QList<MicDevice> MockAudioCaptureService::availableDevices()
{
    return {{u"builtin"_s, u"Built-in Microphone"_s, true}, {u"airpods"_s, u"AirPods Pro"_s, false}};
}

// The choice is dropped, so availableDevices() goes on marking the same default.
void MockAudioCaptureService::setPreferredDevice(std::optional<QString>)
{
}

QCoro::Task<> MockAudioCaptureService::start()
{
    co_return;
}

QCoro::Task<> MockAudioCaptureService::stop()
{
    co_return;
}
