// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Llama/LlamaModule.h"
#include "Services/Polish/PolishRuntime.h"

#include <string>
#include <vector>

struct llama_model;
struct llama_adapter_lora;
struct llama_context;

/// PolishRuntime over llama.cpp on the CPU, inside the language-model module
/// (see LlamaModule.h). The model file is a GGUF model; the adapter a GGUF
/// LoRA adapter. One context lives with the model: a reply evaluates only
/// what its prompt does not share with what the context already holds (the
/// chat markup and the instructions, the same every time).
class LlamaEngine final : public PolishRuntime
{
public:
    /// A runtime computing on `threads` threads (0: a share of the processors).
    explicit LlamaEngine(int threads = 0);
    ~LlamaEngine() override;

    LlamaEngine(const LlamaEngine &) = delete;
    LlamaEngine &operator=(const LlamaEngine &) = delete;

    void load(const QString &modelFile) override;
    void applyAdapter(const QString &adapterFile) override;
    void unload() override;
    bool isLoaded() const override { return m_model != nullptr; }
    std::optional<QString> respond(const QString &system, const QString &user, const Limits &limits) override;
    void warmUp(const QString &system) override;

    static constexpr int contextTokens = LlamaModule::contextTokens;
    static constexpr int prefillStep = LlamaModule::prefillStep;

private:
    std::string prompt(const QString &system, const QString &user) const;
    std::vector<int> tokenize(const std::string &text) const;
    bool ensureContext(int tokensNeeded);
    void dropContext();
    size_t reuse(const std::vector<int> &tokens);
    void forgetEvaluated();
    bool evaluate(const std::vector<int> &tokens);
    std::optional<std::string> generate(const std::vector<int> &prompt, const Limits &limits);

    int m_threads;
    llama_model *m_model = nullptr;
    llama_adapter_lora *m_adapter = nullptr;
    llama_context *m_context = nullptr;
    /// The tokens whose keys and values the context holds, in order.
    std::vector<int> m_evaluated;
    /// Read by the context's abort check while it computes.
    std::chrono::steady_clock::time_point m_deadline;
};
