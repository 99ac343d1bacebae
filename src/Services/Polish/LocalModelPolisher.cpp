// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Polish/LocalModelPolisher.h"

#include "Core/Logging/Log.h"
#include "Services/Polish/LivePolishModelManager.h"
#include "Services/Polish/LlamaPolishRuntime.h"

#include <QCoreApplication>
#include <QCoroFuture>
#include <QFileInfo>
#include <QtConcurrent>

using namespace Qt::StringLiterals;

// Cleans up dictated text by running a local language model on a one-thread pool. polish() turns
// away blank and raw-tone text, then queues generate(), which makes sure a model is loaded, asks
// the runtime under a deadline and a token cap, and gives the trimmed reply or nothing. prewarm()
// and unload() queue on the same pool, so loads, generations and unloads follow one another and
// m_runtime needs no lock. m_loadFailed is atomic because isAvailable() and prewarm() touch it
// outside the worker.
LocalModelPolisher::LocalModelPolisher(std::shared_ptr<PolishRuntime> runtime, ModelLocator locateModel,
                                       QString adapterFile, std::chrono::milliseconds timeLimit)
    : m_runtime(std::move(runtime))
    , m_locateModel(std::move(locateModel))
    , m_adapterFile(std::move(adapterFile))
    , m_timeLimit(timeLimit)
{
    // PolishRuntime must be called from one thread. The negative expiry timeout keeps that same
    // thread through idle periods instead of replacing it.
    m_worker.setMaxThreadCount(1);
    m_worker.setExpiryTimeout(-1);
}

LocalModelPolisher::~LocalModelPolisher()
{
    // Jobs capture `this`, so queued and running ones must end before the members go. This can
    // last as long as a generation.
    m_worker.waitForDone();
}

std::shared_ptr<PolishEngine> LocalModelPolisher::makeDefault()
{
    // The locator shares ownership of the manager, which therefore lives as long as the polisher
    // holds the locator.
    auto files = std::make_shared<LivePolishModelManager>();
    return std::make_shared<LocalModelPolisher>(std::make_shared<LlamaPolishRuntime>(),
                                                [files] { return files->completeModelFile(); });
}

QString LocalModelPolisher::defaultAdapterFile()
{
    return QCoreApplication::applicationDirPath() + u"/../share/quenvo/PolishAdapter.gguf"_s;
}

QString LocalModelPolisher::instructions()
{
    return u"Clean up the dictated text: resolve self-corrections (keep only the corrected version), remove "
           u"fillers, and fix punctuation and capitalization. Keep questions as questions and genuine apologies. "
           u"Output only the cleaned text."_s;
}

QCoro::Task<bool> LocalModelPolisher::isAvailable()
{
    co_return !m_loadFailed;
}

QCoro::Task<> LocalModelPolisher::prewarm()
{
    // Forgets an earlier failure, so that ensureLoaded() tries again instead of refusing at once.
    m_loadFailed = false;
    co_await QtConcurrent::run(&m_worker, [this] { ensureLoaded(); });
}

QCoro::Task<> LocalModelPolisher::unload()
{
    // Queued behind a generation in progress, which keeps its model until it ends.
    co_await QtConcurrent::run(&m_worker, [this] {
        m_runtime->unload();
        m_loadFailed = false;
    });
}

QCoro::Task<std::optional<QString>> LocalModelPolisher::polish(QString text, PolishTone tone)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || tone == PolishTone::raw)
        co_return std::nullopt;
    co_return co_await QtConcurrent::run(&m_worker, [this, trimmed] { return generate(trimmed); });
}

std::optional<QString> LocalModelPolisher::generate(const QString &text)
{
    if (!ensureLoaded())
        return std::nullopt;
    // A cleaned text is about as long as the dictation: a reply past twice
    // its length (in tokens, which are rarely shorter than a character) is
    // the model running on, and the context is sized for no more.
    const int replyTokens = int(std::min<qsizetype>(2 * text.size() + 64, LlamaPolishRuntime::contextTokens));
    // The clock starts after ensureLoaded(), so a slow first load takes nothing from the time
    // limit. A text of 100 characters gets at most 2 * 100 + 64 = 264 tokens.
    const PolishRuntime::Limits limits{std::chrono::steady_clock::now() + m_timeLimit, replyTokens};
    const std::optional<QString> reply = m_runtime->respond(instructions(), text, limits);
    if (!reply || reply->trimmed().isEmpty())
        return std::nullopt;
    return reply->trimmed();
}

// Runs on the worker. A failed load sticks until prewarm() or unload() clears the flag, so a
// broken file is not read again for each text.
bool LocalModelPolisher::ensureLoaded()
{
    if (m_runtime->isLoaded())
        return true;
    if (m_loadFailed)
        return false;
    // Not downloaded (yet): stay available, so that the next call looks again.
    const std::optional<QString> file = m_locateModel();
    if (!file)
        return false;
    try {
        m_runtime->load(*file);
    } catch (const std::exception &) {
        m_loadFailed = true;
        return false;
    }
    // The adapter goes on before the warm-up, so that the instructions are prepared with the
    // weights that will answer.
    applyAdapter();
    m_runtime->warmUp(instructions());
    return true;
}

// Adapter problems are logged and end here: they leave m_loadFailed alone, and the model answers
// without the adapter.
void LocalModelPolisher::applyAdapter()
{
    const QFileInfo adapter(m_adapterFile);
    if (m_adapterFile.isEmpty() || !adapter.exists()) {
        Log::enhancer().notice(u"Polish LoRA adapter not bundled; using base weights."_s);
        return;
    }
    if (!adapter.isReadable() || !adapter.isFile()) {
        Log::enhancer().error(u"Polish LoRA adapter is bundled but couldn't be read; using base weights."_s);
        return;
    }
    try {
        m_runtime->applyAdapter(m_adapterFile);
    } catch (const std::exception &e) {
        Log::enhancer().error(u"Polish LoRA adapter failed to load; using base weights: "_s
                              + QString::fromLocal8Bit(e.what()));
    }
}
