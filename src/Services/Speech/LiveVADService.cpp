// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/LiveVADService.h"

#include "Services/Speech/SileroVoiceActivityDetector.h"

#include <algorithm>

namespace {

constexpr size_t kChunk = VoiceActivityDetector::kChunkSamples;

std::unique_ptr<VoiceActivityDetector> loadSilero(float threshold)
{
    return std::make_unique<SileroVoiceActivityDetector>(SileroVoiceActivityDetector::defaultModelPath(), threshold);
}

} // namespace

LiveVADService::LiveVADService(DetectorFactory factory)
    : m_factory(factory ? std::move(factory) : DetectorFactory(&loadSilero))
    , m_converter(VoiceActivityDetector::kSampleRate)
    , m_chain(std::make_unique<SerialChain>(QStringLiteral("quenvo-vad")))
{
}

LiveVADService::~LiveVADService()
{
    m_chain.reset();
}

float LiveVADService::clampThreshold(double threshold)
{
    if (!(threshold > 0.05))
        return 0.05F;
    return float(std::min(threshold, 0.95));
}

// The operations hand back the chain's task itself rather than awaiting it in
// a coroutine of their own: g++ 12 destroys a by-value coroutine argument
// twice when the caller passes a copy of an lvalue.
QCoro::Task<> LiveVADService::prepare(double threshold)
{
    const float clamped = clampThreshold(threshold);
    return m_chain->run([this, clamped] {
        auto detector = m_factory(clamped); // a failure leaves everything as it was
        std::lock_guard lock(m_mutex);
        m_detector = std::move(detector);
        clearState();
    });
}

QCoro::Task<bool> LiveVADService::process(AudioBuffer buffer)
{
    return m_chain->run([this, buffer = std::move(buffer)] { return analyse(buffer); });
}

QCoro::Task<double> LiveVADService::trailingSilenceSeconds()
{
    std::lock_guard lock(m_mutex);
    co_return m_hasDetectedSpeech ? m_trailingSilence : 0.0;
}

QCoro::Task<> LiveVADService::reset()
{
    return m_chain->run([this] {
        std::lock_guard lock(m_mutex);
        clearState();
    });
}

QCoro::Task<> LiveVADService::unload()
{
    return m_chain->run([this] {
        std::lock_guard lock(m_mutex);
        m_detector.reset();
        clearState();
    });
}

void LiveVADService::clearState()
{
    m_streamState = m_detector ? m_detector->initialState() : VadStreamState{};
    m_converter.reset();
    m_leftover.clear();
    m_trailingSilence = 0;
    m_lastChunkVoiced = false;
    m_hasDetectedSpeech = false;
}

bool LiveVADService::analyse(const AudioBuffer &buffer)
{
    // Runs on the chain: nothing else changes the fields meanwhile, so the
    // lock is only held for the moments other threads may read them.
    std::unique_lock lock(m_mutex);
    if (!m_detector)
        return false;
    VoiceActivityDetector &detector = *m_detector;
    bool voiced = m_lastChunkVoiced;
    lock.unlock();

    const std::vector<float> fresh = m_converter.convert(buffer.samples, buffer.channels, buffer.sampleRate);
    if (fresh.empty())
        return voiced;
    std::vector<float> pending = m_leftover;
    pending.insert(pending.end(), fresh.begin(), fresh.end());

    VadStreamState state = m_streamState;
    double silence = m_trailingSilence;
    bool detected = m_hasDetectedSpeech;
    size_t offset = 0;
    for (; offset + kChunk <= pending.size(); offset += kChunk) {
        try {
            state = detector.process(std::span(pending).subspan(offset, kChunk), state);
            voiced = state.speechInProgress;
        } catch (const std::exception &) {
            // A failed chunk counts with the previous flag and state.
        }
        detected = detected || voiced;
        silence = voiced ? 0.0 : silence + kSilenceStep;
    }
    pending.erase(pending.begin(), pending.begin() + std::ptrdiff_t(offset));

    lock.lock();
    m_leftover = std::move(pending);
    m_streamState = state;
    m_lastChunkVoiced = voiced;
    m_trailingSilence = silence;
    m_hasDetectedSpeech = detected;
    return voiced;
}
