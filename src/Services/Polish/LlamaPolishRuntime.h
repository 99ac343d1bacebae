// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/Polish/PolishRuntime.h"

#include <string>
#include <vector>

struct llama_model;
struct llama_adapter_lora;
struct llama_context;

/// PolishRuntime over llama.cpp on the CPU. The model file is a GGUF model;
/// the adapter a GGUF LoRA adapter. One context lives with the model: a reply
/// evaluates only what its prompt does not share with what the context
/// already holds (the chat markup and the instructions, the same every time).
class LlamaPolishRuntime final : public PolishRuntime
{
public:
    /// A runtime computing on `threads` threads (0: a share of the processors).
    explicit LlamaPolishRuntime(int threads = 0);
    ~LlamaPolishRuntime() override;

    LlamaPolishRuntime(const LlamaPolishRuntime &) = delete;
    LlamaPolishRuntime &operator=(const LlamaPolishRuntime &) = delete;

    void load(const QString &modelFile) override;
    void applyAdapter(const QString &adapterFile) override;
    void unload() override;
    bool isLoaded() const override { return m_model != nullptr; }
    std::optional<QString> respond(const QString &system, const QString &user, const Limits &limits) override;
    void warmUp(const QString &system) override;

    /// The most tokens of context a reply gets: the prompt plus the answer.
    static constexpr int contextTokens = 4096;
    /// Prompt tokens evaluated per step.
    static constexpr int prefillStep = 512;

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
