// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/LiveAudioCaptureService.h"

#include "Core/Logging/Log.h"
#include "Platform/Pulse/PulseCaptureBackend.h"

#include <algorithm>
#include <cmath>

namespace {

// Captures microphone audio from a backend and publishes buffers, levels, interruptions and device
// lists as bounded streams. start(), stop() and restarts run as jobs on m_chain, so opening and
// closing the stream do not overlap, while audio goes from the backend's callback through handle()
// to the streams. Device changes, stream failures and a new preferred device lead to
// requestRestart(), which queues at most one restart at a time. m_mutex guards the running,
// restarting and closing flags and the preferred device, and is released before the backend is
// called.
float clampUnit(float value)
{
    // NaN and infinity become 0, not 1: a broken sample must not read as full loudness.
    if (!std::isfinite(value) || value <= 0.0F)
        return 0.0F;
    return std::min(value, 1.0F);
}

AudioCaptureError errorFor(const CaptureFailure &failure)
{
    switch (failure.kind) {
    case CaptureFailure::Kind::Busy:
        return AudioCaptureError::deviceInUse();
    case CaptureFailure::Kind::NoSource:
        return AudioCaptureError::noInputDevice();
    case CaptureFailure::Kind::NoServer:
    case CaptureFailure::Kind::Failed:
        // Both kinds share the general error below, which carries the backend's message.
        break;
    }
    return AudioCaptureError::engineStartFailed(failure.message);
}

/// A sample rate in the form "48000.0": whole numbers keep one decimal.
QString rateText(double rate)
{
    return rate == std::floor(rate) ? QString::number(rate, 'f', 1) : QString::number(rate);
}

} // namespace

LiveAudioCaptureService::LiveAudioCaptureService(std::unique_ptr<CaptureBackend> backend)
    : m_buffers(BoundedStream<AudioBuffer>::create(64))
    , m_levels(BoundedStream<AudioLevel>::create(4))
    , m_interruptions(BoundedStream<AudioCaptureError>::create(4))
    , m_deviceLists(BoundedStream<QList<MicDevice>>::create(1))
    , m_backend(backend ? std::move(backend) : std::make_unique<PulseCaptureBackend>())
    , m_chain(std::make_unique<SerialChain>(QStringLiteral("quenvo-capture")))
{
    // The handler checks m_closing and posts under the same lock the destructor uses to set it, so
    // nothing is posted once the chain is being torn down.
    m_backend->setChangeHandler([this] {
        std::lock_guard lock(m_mutex);
        if (m_closing)
            return;
        // The new list is read on the service's thread: the backend's own
        // thread must not be called back from its handler.
        m_chain->post([this] { m_deviceLists->push(availableDevices()); });
        if (m_running)
            m_chain->post([this] { followDevices(); });
    });
}

LiveAudioCaptureService::~LiveAudioCaptureService()
{
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    // The order matters: no more change notices, then no more jobs, then no more audio. Only after
    // that are the streams finished, as all three push to them.
    m_backend->setChangeHandler(nullptr);
    m_chain.reset(); // lets a running job end and drops the queued ones
    m_backend->close();
    m_buffers->finish();
    m_levels->finish();
    m_interruptions->finish();
    m_deviceLists->finish();
}

QList<MicDevice> LiveAudioCaptureService::availableDevices()
{
    const CaptureSourceList list = m_backend->sources();
    QList<MicDevice> devices;
    for (const CaptureSource &source : list.sources) {
        // Monitor sources carry what an output plays, not a microphone.
        if (!source.isMonitor)
            devices.append({source.name, source.description, source.name == list.defaultSource});
    }
    return devices;
}

void LiveAudioCaptureService::setPreferredDevice(std::optional<QString> id)
{
    bool running = false;
    {
        std::lock_guard lock(m_mutex);
        m_preferredDeviceID = std::move(id);
        // Read under the lock but acted on after it, because requestRestart() takes m_mutex
        // itself. While idle, the choice waits for the next start().
        running = m_running;
    }
    if (running)
        requestRestart();
}

QCoro::Task<> LiveAudioCaptureService::start()
{
    return m_chain->run([this] {
        std::optional<QString> preferred;
        {
            std::lock_guard lock(m_mutex);
            // Starting twice is harmless: the second job finds capture running and leaves it as it
            // is.
            if (m_running)
                return;
            preferred = m_preferredDeviceID;
        }
        beginCapture(preferred); // throws; then capture stays idle
        std::lock_guard lock(m_mutex);
        m_running = true;
    });
}

QCoro::Task<> LiveAudioCaptureService::stop()
{
    return m_chain->run([this] {
        bool wasRunning = false;
        {
            std::lock_guard lock(m_mutex);
            // Cleared before the backend closes, so a failure or device change reported meanwhile
            // asks for no restart. The exchange also makes a repeated stop() do nothing.
            wasRunning = std::exchange(m_running, false);
        }
        if (wasRunning)
            closeAndSignalQuiet();
    });
}

void LiveAudioCaptureService::closeAndSignalQuiet()
{
    m_backend->close(); // no buffer arrives after this
    // Sent after the close, so no late buffer can follow it with a louder level.
    m_levels->push(AudioLevel{0.0F, 0.0F});
}

// Opens the preferred device if it is listed and the default otherwise, an empty source name
// standing for the default. Throws AudioCaptureError when there is no device or no stream can be
// opened; the callers set or clear m_running themselves.
void LiveAudioCaptureService::beginCapture(const std::optional<QString> &preferredDeviceID)
{
    const QList<MicDevice> devices = availableDevices();
    if (devices.isEmpty())
        throw AudioCaptureError::noInputDevice();
    // A preferred device that is not present is ignored: the default serves.
    QString source;
    if (preferredDeviceID
        && std::any_of(devices.begin(), devices.end(), [&](const MicDevice &d) { return d.id == *preferredDeviceID; }))
        source = *preferredDeviceID;

    auto opened = openStream(source);
    if (const auto *failure = std::get_if<CaptureFailure>(&opened); failure && !source.isEmpty()) {
        // A preferred device that cannot be used gives way to the default.
        Log::audio().error(QStringLiteral("Failed to set preferred input device: ")
                           + errorFor(*failure).localizedDescription());
        opened = openStream({});
    }
    if (const auto *failure = std::get_if<CaptureFailure>(&opened))
        throw errorFor(*failure);
    const auto format = std::get<CaptureFormat>(opened);
    // The stream is already open here, so it must be closed before the throw.
    if (format.channels <= 0 || format.sampleRate <= 0) {
        m_backend->close();
        throw AudioCaptureError::noInputDevice();
    }
    Log::audio().info([&] {
        return QString(QStringLiteral("Starting capture: input format ") + rateText(format.sampleRate)
                       + QStringLiteral("Hz x") + QString::number(format.channels) + QStringLiteral("ch"));
    });
}

std::variant<CaptureFormat, CaptureFailure> LiveAudioCaptureService::openStream(const QString &source)
{
    // The failure callback merely queues a restart; the backend is then closed from the chain and
    // not from within its own callback.
    return m_backend->open(
        source, kFramesPerBuffer,
        [this](std::span<const float> samples, CaptureFormat format) { handle(samples, format); },
        [this](const CaptureFailure &) { requestRestart(); });
}

void LiveAudioCaptureService::handle(std::span<const float> samples, const CaptureFormat &format)
{
    if (!samples.empty()) {
        // The span does not own its samples, so the stream gets a copy that outlives the callback.
        AudioBuffer copy{QList<float>(samples.begin(), samples.end()), format.sampleRate, format.channels};
        m_buffers->push(std::move(copy));
    }
    m_levels->push(level(samples, format.channels));
}

// Measures the first channel alone, giving its peak and root mean square. The stereo samples 0.5,
// 0.9, -0.5, 0.1 give 0.5 for both.
AudioLevel LiveAudioCaptureService::level(std::span<const float> samples, int channels)
{
    // Less than one whole frame counts as silence, which also keeps the division by `frames` away
    // from zero.
    if (channels <= 0 || samples.size() < size_t(channels))
        return {0.0F, 0.0F};
    const size_t stride = size_t(channels);
    const size_t frames = samples.size() / stride;
    float peak = 0.0F;
    double squares = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        const float x = samples[i * stride];
        peak = std::max(peak, std::fabs(x));
        squares += double(x) * double(x);
    }
    // std::max() passes over a NaN sample, but the sum of squares keeps it. Setting the peak to
    // NaN makes clampUnit() return 0 for both values.
    if (std::isnan(squares))
        peak = std::numeric_limits<float>::quiet_NaN();
    return {clampUnit(peak), clampUnit(float(std::sqrt(squares / double(frames))))};
}

void LiveAudioCaptureService::requestRestart()
{
    {
        std::lock_guard lock(m_mutex);
        // Overlapping requests fold into the restart already under way.
        if (!m_running || m_restarting || m_closing)
            return;
        // Set under the same lock as the check, so two threads asking together queue one job.
        m_restarting = true;
        m_chain->post([this] { restartForDeviceChange(); });
    }
}

void LiveAudioCaptureService::restartForDeviceChange()
{
    std::optional<QString> preferred;
    {
        std::lock_guard lock(m_mutex);
        // Read when the job runs, so a device chosen while the restart was queued is the one
        // opened.
        preferred = m_preferredDeviceID;
        if (!m_running) {
            // Capture was stopped before the job ran. Leaving the flag set would block later
            // restarts.
            m_restarting = false;
            return;
        }
    }
    m_backend->close();
    try {
        beginCapture(preferred);
    } catch (const AudioCaptureError &error) {
        Log::audio().error(QStringLiteral("Failed to restart capture after device change: ") + error.localizedDescription());
        {
            std::lock_guard lock(m_mutex);
            // Capture is now idle, so a later start() opens the device anew instead of finding it
            // running.
            m_running = false;
        }
        m_levels->push(AudioLevel{0.0F, 0.0F});
        m_interruptions->push(AudioCaptureError::interrupted(error.localizedDescription()));
    }
    std::lock_guard lock(m_mutex);
    // Reached after success and after a caught error alike, so that the next request is accepted.
    m_restarting = false;
}

// Tells whether the open source is the one beginCapture() would try first. If the preferred "usb"
// is unplugged while the default "built-in" is present, being on "usb" is wrong and a restart
// follows. A preferred device that is present but gave way to the default also counts as wrong, so
// a later device change tries it again.
bool LiveAudioCaptureService::isOnWantedSource(const std::optional<QString> &preferredDeviceID)
{
    const QString current = m_backend->openSource();
    if (current.isEmpty())
        return false;
    const CaptureSourceList list = m_backend->sources();
    auto present = [&](const QString &name) {
        return std::any_of(list.sources.begin(), list.sources.end(),
                           [&](const CaptureSource &s) { return s.name == name && !s.isMonitor; });
    };
    if (preferredDeviceID && present(*preferredDeviceID))
        return current == *preferredDeviceID;
    // With the default missing from the list, or a monitor, there is nothing better to move to, so
    // the current source stays.
    return current == list.defaultSource || !present(list.defaultSource);
}

void LiveAudioCaptureService::followDevices()
{
    std::optional<QString> preferred;
    {
        std::lock_guard lock(m_mutex);
        // A restart under way picks the device itself, so there is nothing to check.
        if (!m_running || m_restarting)
            return;
        preferred = m_preferredDeviceID;
    }
    // Sources come and go all the time (other programs' monitors, Bluetooth
    // profiles); only a change of the device we should be on restarts.
    if (!isOnWantedSource(preferred))
        requestRestart();
}
