// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/SileroVoiceActivityDetector.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

// The runtime is loaded with the first detector, not at start (see runtimeApi()).
#define ORT_API_MANUAL_INIT
#include <onnxruntime_cxx_api.h>
#undef ORT_API_MANUAL_INIT

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kWindow = 512;
constexpr int kContext = 64;
constexpr float kHysteresis = 0.15F;
constexpr int kMinSilenceSamples = VoiceActivityDetector::kSampleRate / 10; // 100 ms

// The inference runtime is a large library that only the detector uses, and
// the detector only while dictating: it is loaded when the first detector is
// made (installed beside the application's private libraries; in a build
// folder, where the build found it) and stays for the process's life.
const OrtApi *runtimeApi()
{
    static const OrtApi *api = [] {
        using GetApiBase = const OrtApiBase *(*)();
        const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/quenvo/libonnxruntime.so.1");
        for (const QString &place : {installed, QStringLiteral(QUENVO_ONNXRUNTIME_LIBRARY)}) {
            if (!QFileInfo::exists(place))
                continue;
            if (auto base = reinterpret_cast<GetApiBase>(QLibrary(place).resolve("OrtGetApiBase")))
                return base()->GetApi(ORT_API_VERSION);
        }
        return static_cast<const OrtApi *>(nullptr);
    }();
    if (!api)
        throw std::runtime_error("Couldn't load the voice-activity runtime.");
    return api;
}

Ort::Env &environment()
{
    static Ort::Env env = [] {
        Ort::InitApi(runtimeApi());
        // Unless told before its first environment exists, the runtime's
        // telemetry writes a device id and a database into the user's cache
        // folder; nothing of ours is reported anywhere.
        qputenv("ORT_DISABLE_TELEMETRY", "1");
        Ort::Env created(ORT_LOGGING_LEVEL_WARNING, "quenvo-vad");
        created.DisableTelemetryEvents();
        return created;
    }();
    return env;
}

} // namespace

struct SileroVoiceActivityDetector::Session {
    Ort::Session session{nullptr};
    Ort::MemoryInfo memory = Ort::MemoryInfo::CreateCpu(OrtArenaAllocator, OrtMemTypeDefault);
    std::array<float, kContext + kWindow> input{};
};

SileroVoiceActivityDetector::SileroVoiceActivityDetector(const QString &modelPath, float threshold)
    : m_threshold(threshold)
{
    if (!QFileInfo::exists(modelPath))
        throw std::runtime_error("Voice-activity model not found: " + modelPath.toStdString());
    Ort::Env &env = environment(); // before any other object of the runtime
    m_session = std::make_unique<Session>();
    try {
        Ort::SessionOptions options;
        // One detector call per 0.256 s of audio: a single thread is plenty
        // and leaves the cores to the recogniser.
        options.SetIntraOpNumThreads(1);
        options.SetInterOpNumThreads(1);
        options.SetGraphOptimizationLevel(GraphOptimizationLevel::ORT_ENABLE_ALL);
        m_session->session = Ort::Session(env, modelPath.toStdString().c_str(), options);
    } catch (const Ort::Exception &error) {
        throw std::runtime_error(std::string("Couldn't load the voice-activity model: ") + error.what());
    }
}

SileroVoiceActivityDetector::~SileroVoiceActivityDetector() = default;

float SileroVoiceActivityDetector::windowProbability(std::span<const float, 512> window, VadStreamState &state)
{
    std::lock_guard lock(m_mutex);
    auto &input = m_session->input;
    std::copy(state.context.begin(), state.context.end(), input.begin());
    std::copy(window.begin(), window.end(), input.begin() + kContext);

    const std::array<int64_t, 2> inputShape{1, kContext + kWindow};
    const std::array<int64_t, 3> stateShape{2, 1, 128};
    int64_t rate = kSampleRate;
    std::array<Ort::Value, 3> inputs{
        Ort::Value::CreateTensor<float>(m_session->memory, input.data(), input.size(), inputShape.data(), inputShape.size()),
        Ort::Value::CreateTensor<float>(m_session->memory, state.modelState.data(), state.modelState.size(),
                                        stateShape.data(), stateShape.size()),
        Ort::Value::CreateTensor<int64_t>(m_session->memory, &rate, 1, nullptr, 0),
    };
    static constexpr std::array<const char *, 3> inputNames{"input", "state", "sr"};
    static constexpr std::array<const char *, 2> outputNames{"output", "stateN"};
    try {
        auto outputs = m_session->session.Run(Ort::RunOptions{nullptr}, inputNames.data(), inputs.data(),
                                              inputs.size(), outputNames.data(), outputNames.size());
        const float probability = outputs[0].GetTensorData<float>()[0];
        const float *next = outputs[1].GetTensorData<float>();
        std::copy(next, next + state.modelState.size(), state.modelState.begin());
        std::copy(window.end() - kContext, window.end(), state.context.begin());
        return probability;
    } catch (const Ort::Exception &error) {
        throw std::runtime_error(std::string("Voice-activity analysis failed: ") + error.what());
    }
}

VadStreamState SileroVoiceActivityDetector::process(std::span<const float> chunk, const VadStreamState &state)
{
    if (chunk.size() != static_cast<size_t>(kChunkSamples))
        throw std::runtime_error("Voice-activity chunks must hold 4096 samples");
    VadStreamState next = state;
    const float release = std::max(m_threshold - kHysteresis, 0.01F);
    for (size_t offset = 0; offset < chunk.size(); offset += kWindow) {
        const float p = windowProbability(std::span<const float, kWindow>(chunk.data() + offset, kWindow), next);
        if (p >= m_threshold) {
            next.speechInProgress = true;
            next.silentSamples = 0;
        } else if (next.speechInProgress && p < release) {
            next.silentSamples += kWindow;
            if (next.silentSamples >= kMinSilenceSamples) {
                next.speechInProgress = false;
                next.silentSamples = 0;
            }
        }
    }
    return next;
}

QString SileroVoiceActivityDetector::defaultModelPath()
{
    if (QCoreApplication::instance()) {
        const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quenvo/silero_vad.onnx");
        if (QFileInfo::exists(installed))
            return installed;
    }
    return QStringLiteral(QUENVO_SILERO_MODEL);
}
