// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Speech/LiveTranscriptionEngine.h"

#include "Core/Contracts/EngineError.h"
#include "Core/Logging/Log.h"
#include "Core/Runtime/SerialChain.h"
#include "Core/Support/UserError.h"
#include "Services/Speech/AudioConverter.h"
#include "Services/Speech/LiveModelManager.h"
#include "Services/Speech/PocketsphinxToolkit.h"
#include "Services/Speech/SpeechModelLayout.h"
#include "Services/Speech/StreamingRecognizer.h"

#include <QCoreApplication>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// Runs recognition sessions on one loaded recogniser: prepare loads or reuses it, startSession
// clears it, feed converts audio and hands it over, and finishSession returns the text. These
// operations, cancel and unload queue on m_chain, so they don't overlap. isReady and
// lastDetectedLanguage bypass the chain, which is why the loaded engine, its latency and language,
// and the detected code are guarded by m_lock. Partial and final texts, detected languages and
// feed errors leave through the bounded stream m_events. Without a loaded engine, starting or
// finishing a session throws notPrepared, while feeding or cancelling does nothing.
constexpr qsizetype eventCapacity = 64;
// The rate in Hz the converter is built for; feedNow() passes each buffer's own rate along with
// its samples.
constexpr double recognizerRate = 16000.0;

QString messageOf(const std::exception &error)
{
    if (const auto *user = dynamic_cast<const UserError *>(&error))
        return user->message();
    return describeError(error);
}

// A load failure is a download failure when its words say so.
EngineError mapLoadError(const std::exception &error)
{
    const QString message = messageOf(error);
    // Only the search uses the lower-case copy; the error keeps the original text. "HTTP 404"
    // matches "http" and becomes downloadFailed, while "bad header" becomes loadFailed.
    const QString lower = message.toLower();
    for (const char *word : {"download", "network", "http", "connection"})
        if (lower.contains(QLatin1String(word)))
            return EngineError::downloadFailed(message);
    return EngineError::loadFailed(message);
}

EngineError mapFinishError(const std::exception &error)
{
    return EngineError::loadFailed(messageOf(error));
}

} // namespace

// The default toolkit shares the manager's store, so both work on the same model files. It reads
// m_models, which therefore has to be non-null and declared before m_toolkit, as members are
// initialised in declaration order.
LiveTranscriptionEngine::LiveTranscriptionEngine(std::shared_ptr<LiveModelManager> models,
                                                 std::shared_ptr<SpeechToolkit> toolkit)
    : m_models(std::move(models))
    , m_toolkit(toolkit ? std::move(toolkit) : std::make_shared<PocketsphinxToolkit>(m_models->store()))
    , m_events(BoundedStream<TranscriptionEvent>::create(eventCapacity))
    , m_converter(std::make_unique<AudioConverter>(recognizerRate))
    , m_chain(std::make_unique<SerialChain>(u"Transcription engine"_s))
{
}

LiveTranscriptionEngine::~LiveTranscriptionEngine()
{
    m_chain.reset(); // lets a running operation end before the state goes
    // Closed after the chain, because an operation that is still running may push events.
    m_events->finish();
}

std::optional<LiveTranscriptionEngine::LoadedEngine> LiveTranscriptionEngine::loaded() const
{
    std::lock_guard lock(m_lock);
    // The copy shares ownership of the recogniser, so a caller can use it after the lock is
    // released, even if another engine is installed meanwhile.
    return m_loaded;
}

void LiveTranscriptionEngine::setDetected(std::optional<QString> code)
{
    std::lock_guard lock(m_lock);
    m_detectedLanguageCode = std::move(code);
}

QCoro::Task<> LiveTranscriptionEngine::prepare(ModelKind model, std::optional<QString> language, LatencyPreset latency)
{
    return m_chain->run([this, model, language = std::move(language), latency] { prepareNow(model, language, latency); });
}

void LiveTranscriptionEngine::prepareNow(ModelKind model, const std::optional<QString> &language, LatencyPreset latency)
{
    const QString lang = language.value_or(u"auto"_s);
    const std::optional<LoadedEngine> current = loaded();
    if (current && retarget(*current, model, lang, latency))
        return;
    // If a fetch or load throws, install() is not reached and the previous recogniser stays in
    // service. English files are ensured first; makeMultilingual() does its own fetching.
    LoadedEngine fresh = model == ModelKind::english ? (ensureEnglishFiles(latency), makeEnglish(latency))
                                                     : makeMultilingual(language, latency);
    install(fresh, latency, model == ModelKind::multilingual ? std::optional(lang) : std::nullopt);
    setDetected(std::nullopt);
    if (current)
        current->recognizer->cleanUp(); // only now: the new one is fully loaded
}

// Handles a prepare that the loaded recogniser can serve without loading:
// the same kind and latency, and for the multilingual model a language of
// the same language group (another group needs other model files).
bool LiveTranscriptionEngine::retarget(const LoadedEngine &current, ModelKind model, const QString &lang,
                                       LatencyPreset latency)
{
    std::optional<LatencyPreset> loadedLatency;
    std::optional<QString> loadedLanguage;
    {
        // Both values are read under one lock, so they belong to the same install.
        std::lock_guard lock(m_lock);
        loadedLatency = m_loadedLatency;
        loadedLanguage = m_loadedLanguage;
    }
    if (current.kind != model || loadedLatency != latency)
        return false;
    // English has no language to change. The same language needs no change either, and a code
    // detected earlier is kept.
    if (model == ModelKind::english || loadedLanguage == lang)
        return true;
    if (!loadedLanguage || SpeechModelLayout::languageGroup(*loadedLanguage) != SpeechModelLayout::languageGroup(lang))
        return false;
    current.recognizer->setLanguage(lang);
    {
        std::lock_guard lock(m_lock);
        m_loadedLatency = latency;
        m_loadedLanguage = lang;
    }
    // A code detected under the previous language setting no longer applies.
    setDetected(std::nullopt);
    return true;
}

void LiveTranscriptionEngine::ensureEnglishFiles(LatencyPreset latency)
{
    if (m_models->stateNow(ModelKind::english).kind == ModelDownloadState::Kind::ready)
        return;
    // downloadNow() reports a failed fetch through its progress handler, which is empty here, so
    // the state is asked again to learn the outcome.
    m_models->downloadNow(ModelKind::english, latency, [](const ModelDownloadState &) {});
    if (m_models->stateNow(ModelKind::english).kind == ModelDownloadState::Kind::ready)
        return;
    throw EngineError::downloadFailed(
        QCoreApplication::translate("Quenvo", "The %1 model files are missing and could not be downloaded.",
                                    "Error shown when a model's files could not be downloaded. %@ is the latency preset's display name.")
            .arg(displayName(latency)));
}

LiveTranscriptionEngine::LoadedEngine LiveTranscriptionEngine::makeEnglish(LatencyPreset latency)
{
    try {
        auto recognizer = m_toolkit->loadEnglish(LiveModelManager::supportedChunkMs(latency));
        attachPartials(*recognizer);
        // An EngineError thrown above already says what kind of failure it is and passes
        // unchanged; mapLoadError() would classify it again by its words.
        return {ModelKind::english, recognizer};
    } catch (const EngineError &) {
        throw;
    } catch (const std::exception &e) {
        throw mapLoadError(e);
    }
}

LiveTranscriptionEngine::LoadedEngine LiveTranscriptionEngine::makeMultilingual(const std::optional<QString> &language,
                                                                                LatencyPreset latency)
{
    const QString code = language.value_or(u"auto"_s);
    const int chunk = LiveModelManager::supportedChunkMs(latency);
    // Maps its own errors, so a failed fetch leaves as an EngineError from either call and is not
    // retried. The retry below covers loading alone.
    const auto fetch = [&] {
        try {
            return m_toolkit->fetchMultilingual(code, chunk);
        } catch (const std::exception &e) {
            throw mapLoadError(e);
        }
    };
    QString folder = fetch();
    std::shared_ptr<StreamingRecognizer> recognizer;
    try {
        recognizer = m_toolkit->loadMultilingual(folder, chunk);
    } catch (const std::exception &) {
        Log::engine().notice(u"Multilingual variant failed to load; wiping and re-fetching once."_s);
        // The folder has to go before the second fetch, or the files that failed to load could be
        // handed back. A second load failure is final and is the one reported.
        QDir(folder).removeRecursively();
        folder = fetch();
        try {
            recognizer = m_toolkit->loadMultilingual(folder, chunk);
        } catch (const std::exception &e) {
            throw mapLoadError(e);
        }
    }
    attachPartials(*recognizer);
    recognizer->setLanguage(code);
    return {ModelKind::multilingual, recognizer};
}

void LiveTranscriptionEngine::attachPartials(StreamingRecognizer &recognizer)
{
    // Captures the stream and not `this`, so the handler stays valid even if the recogniser
    // outlives the engine.
    recognizer.setPartialHandler([events = m_events](const QString &text) {
        events->push(TranscriptionEvent::partial(text));
    });
}

void LiveTranscriptionEngine::install(const LoadedEngine &engine, LatencyPreset latency,
                                      const std::optional<QString> &language)
{
    // The three fields change under one lock, so isReady() can't see the new engine with the old
    // latency.
    std::lock_guard lock(m_lock);
    m_loaded = engine;
    m_loadedLatency = latency;
    m_loadedLanguage = language;
}

QCoro::Task<bool> LiveTranscriptionEngine::isReady(ModelKind model, LatencyPreset latency)
{
    // Holding the lock is fine because nothing is awaited here; a co_await would keep it held
    // while suspended. During a prepare that loads, the answer still describes the old engine
    // until install().
    std::lock_guard lock(m_lock);
    co_return m_loaded && m_loaded->kind == model && m_loadedLatency == latency;
}

QCoro::Task<> LiveTranscriptionEngine::startSession()
{
    return m_chain->run([this] {
        // Checked when the operation runs, not when it is queued, so a prepare queued earlier
        // counts.
        if (!loaded())
            throw EngineError::notPrepared();
        resetNow();
    });
}

QCoro::Task<> LiveTranscriptionEngine::feed(AudioBuffer buffer)
{
    return m_chain->run([this, buffer = std::move(buffer)] { feedNow(buffer); });
}

void LiveTranscriptionEngine::feedNow(const AudioBuffer &buffer)
{
    const std::optional<LoadedEngine> current = loaded();
    if (!current)
        return;
    try {
        // Thrown to reach the handler below, which turns it into an error event. A bad buffer thus
        // doesn't fail feed(), and later buffers are still processed. A rate of 0 or a channel
        // count of 0 ends up here.
        if (buffer.sampleRate <= 0 || buffer.channels < 1)
            throw UserError(u"Audio at %1 Hz with %2 channels can't be recognised."_s.arg(buffer.sampleRate).arg(buffer.channels));
        current->recognizer->acceptAudio(m_converter->convert(buffer.samples, buffer.channels, buffer.sampleRate));
    } catch (const std::exception &e) {
        m_events->push(TranscriptionEvent::error(messageOf(e)));
    }
}

QCoro::Task<QString> LiveTranscriptionEngine::finishSession()
{
    return m_chain->run([this] { return finishNow(); });
}

QString LiveTranscriptionEngine::finishNow()
{
    const std::optional<LoadedEngine> current = loaded();
    if (!current)
        throw EngineError::notPrepared();
    QString text;
    try {
        // If this throws, neither a language nor a final event is pushed; the caller gets the
        // mapped error.
        text = current->recognizer->finish().text;
    } catch (const std::exception &e) {
        throw mapFinishError(e);
    }
    if (current->kind == ModelKind::multilingual) {
        const std::optional<QString> code = current->recognizer->detectedLanguage();
        // An empty code counts as no detection. The language event goes out before the final one,
        // so a listener knows the language when the text arrives.
        if (code && !code->isEmpty()) {
            setDetected(code);
            m_events->push(TranscriptionEvent::languageDetected(*code));
        }
    }
    m_events->push(TranscriptionEvent::final(text));
    return text;
}

QCoro::Task<> LiveTranscriptionEngine::cancelSession()
{
    return m_chain->run([this] {
        // Unlike startSession(), a missing engine is no error here. The text so far is dropped
        // without a final event.
        if (loaded())
            resetNow();
    });
}

void LiveTranscriptionEngine::resetNow()
{
    setDetected(std::nullopt);
    // The converter is reset along with the recogniser, so nothing it holds from one session's
    // audio reaches the next.
    m_converter->reset();
    if (const std::optional<LoadedEngine> current = loaded())
        current->recognizer->reset();
}

QCoro::Task<> LiveTranscriptionEngine::unload()
{
    return m_chain->run([this] { unloadNow(); });
}

void LiveTranscriptionEngine::unloadNow()
{
    const std::optional<LoadedEngine> current = loaded();
    if (!current)
        return;
    // Runs on the local copy before the lock is taken, so a slow clean-up doesn't block isReady().
    // The fields are then cleared directly, since setDetected() takes the same lock itself.
    current->recognizer->cleanUp();
    std::lock_guard lock(m_lock);
    m_loaded.reset();
    m_detectedLanguageCode.reset();
    m_loadedLatency.reset();
    m_loadedLanguage.reset();
}

QCoro::Task<std::optional<QString>> LiveTranscriptionEngine::lastDetectedLanguage()
{
    std::optional<LoadedEngine> current;
    {
        // The lock covers just the reads: setDetected() below takes it again, and the recogniser
        // is called without it.
        std::lock_guard lock(m_lock);
        if (m_detectedLanguageCode)
            co_return m_detectedLanguageCode;
        current = m_loaded;
    }
    if (!current || current->kind != ModelKind::multilingual)
        co_return std::nullopt;
    const std::optional<QString> code = current->recognizer->detectedLanguage();
    if (!code || code->isEmpty())
        co_return std::nullopt;
    // Kept so later calls return it without asking the recogniser, until a reset, a new prepare or
    // an unload clears it.
    setDetected(code);
    co_return code;
}
