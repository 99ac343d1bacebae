// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Polish/LlamaPolishRuntime.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace {

// Loaded once, by the first model, and kept for the process's life (the
// runtimes it made live in it). Installed beside the application's private
// libraries; in a build folder, where the build put it.
LlamaModule::CreateFunction createFunction()
{
    // Initialised on the first call, and the outcome is kept even when it is null: after a failed
    // search, later calls do not look again.
    static const LlamaModule::CreateFunction function = [] {
        const QString installed = QCoreApplication::applicationDirPath() + u"/../lib/quenvo/"_s
            + QLatin1StringView(LlamaModule::fileName);
        // The installed copy wins over the one in the build folder. A file that exists but does
        // not yield the symbol is passed over and the next place is tried.
        for (const QString &place : {installed, QStringLiteral(QUENVO_LLAMA_MODULE)}) {
            if (!QFileInfo::exists(place))
                continue;
            QLibrary module(place);
            module.setLoadHints(QLibrary::PreventUnloadHint);
            if (auto found = reinterpret_cast<LlamaModule::CreateFunction>(module.resolve(LlamaModule::createSymbol)))
                return found;
        }
        return LlamaModule::CreateFunction{};
    }();
    return function;
}

} // namespace

// Only stores the thread count; the module is not touched until the first load().
LlamaPolishRuntime::LlamaPolishRuntime(int threads)
    : m_threads(threads)
{
}

LlamaPolishRuntime::~LlamaPolishRuntime() = default;

void LlamaPolishRuntime::load(const QString &modelFile)
{
    // The engine is made once and reused by later loads, also after unload() or a load that threw.
    if (!m_engine) {
        const LlamaModule::CreateFunction create = createFunction();
        if (!create)
            throw LoadError("the language-model runtime could not be loaded");
        m_engine.reset(create(m_threads));
    }
    m_engine->load(modelFile);
}

void LlamaPolishRuntime::applyAdapter(const QString &adapterFile)
{
    // This only catches a call before the first load(); after unload() the engine still exists and
    // gets the call itself.
    if (!m_engine)
        throw LoadError("no model is loaded");
    m_engine->applyAdapter(adapterFile);
}

void LlamaPolishRuntime::unload()
{
    // Keeps the engine object, so the next load() needs no new one.
    if (m_engine)
        m_engine->unload();
}

bool LlamaPolishRuntime::isLoaded() const
{
    return m_engine && m_engine->isLoaded();
}

std::optional<QString> LlamaPolishRuntime::respond(const QString &system, const QString &user, const Limits &limits)
{
    // Before the first load() there is no answer rather than an exception, unlike applyAdapter().
    if (!m_engine)
        return std::nullopt;
    return m_engine->respond(system, user, limits);
}

void LlamaPolishRuntime::warmUp(const QString &system)
{
    if (m_engine)
        m_engine->warmUp(system);
}
