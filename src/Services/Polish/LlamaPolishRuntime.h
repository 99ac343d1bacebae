// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/Polish/PolishRuntime.h"

#include <string>
#include <vector>

struct llama_model;
struct llama_adapter_lora;
struct llama_context;

/// PolishRuntime over llama.cpp on the CPU. The model file is a GGUF model;
/// the adapter a GGUF LoRA adapter.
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

    /// Tokens of context each reply gets: the prompt plus the answer.
    static constexpr int contextTokens = 4096;
    /// Prompt tokens evaluated per step.
    static constexpr int prefillStep = 512;

private:
    std::string prompt(const QString &system, const QString &user) const;
    std::vector<int> tokenize(const std::string &text) const;
    std::optional<std::string> generate(llama_context *context, std::vector<int> tokens, const Limits &limits) const;

    int m_threads;
    llama_model *m_model = nullptr;
    llama_adapter_lora *m_adapter = nullptr;
};
