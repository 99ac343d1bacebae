// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Llama/LlamaModule.h"
#include "Services/Polish/PolishRuntime.h"

#include <memory>

/// PolishRuntime over llama.cpp on the CPU (see LlamaEngine). llama.cpp lives
/// in the language-model module, which this runtime loads with the first
/// model: an application that never polishes never loads it. Without a model
/// it answers nothing, as any runtime does.
class LlamaPolishRuntime final : public PolishRuntime
{
public:
    /// A runtime computing on `threads` threads (0: a share of the processors).
    explicit LlamaPolishRuntime(int threads = 0);
    ~LlamaPolishRuntime() override;

    LlamaPolishRuntime(const LlamaPolishRuntime &) = delete;
    LlamaPolishRuntime &operator=(const LlamaPolishRuntime &) = delete;

    /// Loads the module first if needed; throws LoadError when it can't be.
    void load(const QString &modelFile) override;
    void applyAdapter(const QString &adapterFile) override;
    void unload() override;
    bool isLoaded() const override;
    std::optional<QString> respond(const QString &system, const QString &user, const Limits &limits) override;
    void warmUp(const QString &system) override;

    /// The most tokens of context a reply gets: the prompt plus the answer.
    static constexpr int contextTokens = LlamaModule::contextTokens;

private:
    int m_threads;
    /// The module's runtime, made by the first load.
    std::unique_ptr<PolishRuntime> m_engine;
};
