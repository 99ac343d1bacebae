// SPDX-License-Identifier: GPL-3.0-or-later
#include "Llama/LlamaEngine.h"

#include <llama.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// The runtime's own log is noise for the user (and an abort at the deadline
// logs a failed graph computation on purpose): failures come back as values.
void quietLog(ggml_log_level, const char *, void *) {}

void initBackend()
{
    static std::once_flag once;
    std::call_once(once, [] {
        llama_log_set(quietLog, nullptr);
        llama_backend_init();
    });
}

bool pastDeadline(void *data)
{
    const auto *deadline = static_cast<const std::chrono::steady_clock::time_point *>(data);
    return std::chrono::steady_clock::now() >= *deadline;
}

struct SamplerDeleter {
    void operator()(llama_sampler *s) const { llama_sampler_free(s); }
};

// Contexts grow in steps of this many tokens, so that replies of similar
// length share one.
constexpr int contextStep = 512;

} // namespace

LlamaEngine::LlamaEngine(int threads)
    : m_threads(threads > 0 ? threads : int(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 8u)))
{
    initBackend();
}

LlamaEngine::~LlamaEngine()
{
    unload();
}

void LlamaEngine::load(const QString &modelFile)
{
    unload();
    if (!QFileInfo(modelFile).isFile())
        throw LoadError("model file not found");
    llama_model_params params = llama_model_default_params();
    params.n_gpu_layers = 0;
    m_model = llama_model_load_from_file(QFile::encodeName(modelFile).constData(), params);
    if (!m_model)
        throw LoadError("the model file could not be read");
}

void LlamaEngine::applyAdapter(const QString &adapterFile)
{
    if (!m_model)
        throw LoadError("no model is loaded");
    llama_adapter_lora *adapter = llama_adapter_lora_init(m_model, QFile::encodeName(adapterFile).constData());
    if (!adapter)
        throw LoadError("the adapter does not fit the model");
    dropContext(); // its keys and values were computed without the adapter
    if (m_adapter)
        llama_adapter_lora_free(m_adapter);
    m_adapter = adapter;
}

void LlamaEngine::unload()
{
    dropContext();
    if (m_adapter)
        llama_adapter_lora_free(m_adapter);
    m_adapter = nullptr;
    if (m_model)
        llama_model_free(m_model);
    m_model = nullptr;
}

std::string LlamaEngine::prompt(const QString &system, const QString &user) const
{
    const QByteArray systemText = system.toUtf8();
    const QByteArray userText = user.toUtf8();
    const llama_chat_message messages[] = {{"system", systemText.constData()}, {"user", userText.constData()}};
    const char *model_template = llama_model_chat_template(m_model, nullptr);
    // Without a template of its own the model gets the common chat markup.
    const char *chatTemplate = model_template ? model_template : "chatml";
    std::vector<char> buffer(size_t(2 * (systemText.size() + userText.size()) + 256));
    int n = llama_chat_apply_template(chatTemplate, messages, 2, true, buffer.data(), int(buffer.size()));
    if (n > int(buffer.size())) {
        buffer.resize(size_t(n));
        n = llama_chat_apply_template(chatTemplate, messages, 2, true, buffer.data(), int(buffer.size()));
    }
    if (n < 0)
        return {};
    std::string text(buffer.data(), size_t(n));
    // A template that can think is told not to, the way it does so itself:
    // an empty reasoning section opens the answer.
    if (model_template && std::string_view(model_template).find("enable_thinking") != std::string_view::npos)
        text += "<think>\n\n</think>\n\n";
    return text;
}

std::vector<int> LlamaEngine::tokenize(const std::string &text) const
{
    const llama_vocab *vocab = llama_model_get_vocab(m_model);
    std::vector<llama_token> tokens(text.size() + 8);
    int n = llama_tokenize(vocab, text.data(), int(text.size()), tokens.data(), int(tokens.size()), true, true);
    if (n < 0) {
        tokens.resize(size_t(-n));
        n = llama_tokenize(vocab, text.data(), int(text.size()), tokens.data(), int(tokens.size()), true, true);
    }
    tokens.resize(size_t(std::max(n, 0)));
    return tokens;
}

bool LlamaEngine::ensureContext(int tokensNeeded)
{
    if (m_context && int(llama_n_ctx(m_context)) >= tokensNeeded)
        return true;
    dropContext();
    llama_context_params params = llama_context_default_params();
    params.n_ctx = uint32_t(std::min(contextTokens, (tokensNeeded + contextStep - 1) / contextStep * contextStep));
    params.n_batch = prefillStep;
    params.n_ubatch = prefillStep;
    params.n_threads = m_threads;
    params.n_threads_batch = m_threads;
    params.no_perf = true;
    // The deadline also cuts a long computation short, not just the next token.
    params.abort_callback = pastDeadline;
    params.abort_callback_data = &m_deadline;
    m_context = llama_init_from_model(m_model, params);
    if (!m_context)
        return false;
    if (m_adapter) {
        float scale = 1.0f;
        llama_set_adapters_lora(m_context, &m_adapter, 1, &scale);
    }
    return true;
}

void LlamaEngine::dropContext()
{
    if (m_context)
        llama_free(m_context);
    m_context = nullptr;
    m_evaluated.clear();
}

// Keeps what the context holds of the start of `tokens` and forgets the
// rest; returns how many tokens it kept. The last token is always evaluated
// again: its logits give the first token of the reply.
size_t LlamaEngine::reuse(const std::vector<int> &tokens)
{
    const size_t limit = std::min(m_evaluated.size(), tokens.size() - 1);
    size_t kept = 0;
    while (kept < limit && m_evaluated[kept] == tokens[kept])
        ++kept;
    llama_memory_t memory = llama_get_memory(m_context);
    if (!llama_memory_seq_rm(memory, 0, llama_pos(kept), -1)) {
        llama_memory_clear(memory, true);
        kept = 0;
    }
    m_evaluated.resize(kept);
    return kept;
}

// After a failed or aborted computation the context's state is unknown.
void LlamaEngine::forgetEvaluated()
{
    llama_memory_clear(llama_get_memory(m_context), true);
    m_evaluated.clear();
}

// Evaluates `tokens` after what the context holds of their start.
bool LlamaEngine::evaluate(const std::vector<int> &tokens)
{
    const size_t from = reuse(tokens);
    for (size_t start = from; start < tokens.size(); start += prefillStep) {
        const int count = int(std::min<size_t>(prefillStep, tokens.size() - start));
        std::vector<int> step(tokens.begin() + long(start), tokens.begin() + long(start) + count);
        if (std::chrono::steady_clock::now() >= m_deadline
            || llama_decode(m_context, llama_batch_get_one(step.data(), count)) != 0) {
            forgetEvaluated();
            return false;
        }
        m_evaluated.insert(m_evaluated.end(), step.begin(), step.end());
    }
    return true;
}

void LlamaEngine::warmUp(const QString &system)
{
    if (!m_model)
        return;
    const std::string text = prompt(system, QString());
    const std::vector<int> tokens = text.empty() ? std::vector<int>() : tokenize(text);
    if (tokens.empty() || int(tokens.size()) >= contextTokens || !ensureContext(int(tokens.size()) + contextStep))
        return;
    m_deadline = std::chrono::steady_clock::time_point::max();
    evaluate(tokens);
}

std::optional<QString> LlamaEngine::respond(const QString &system, const QString &user,
                                                   const Limits &limits)
{
    if (!m_model)
        return std::nullopt;
    const std::string text = prompt(system, user);
    const std::vector<int> tokens = text.empty() ? std::vector<int>() : tokenize(text);
    if (tokens.empty() || int(tokens.size()) >= contextTokens)
        return std::nullopt;
    const int reply = limits.maxTokens > 0 ? limits.maxTokens : contextTokens;
    if (!ensureContext(int(std::min<size_t>(size_t(contextTokens), tokens.size() + size_t(reply)))))
        return std::nullopt;
    m_deadline = limits.deadline;
    const std::optional<std::string> answer = generate(tokens, limits);
    if (!answer)
        return std::nullopt;
    return QString::fromUtf8(answer->data(), qsizetype(answer->size()));
}

std::optional<std::string> LlamaEngine::generate(const std::vector<int> &prompt, const Limits &limits)
{
    if (!evaluate(prompt))
        return std::nullopt;
    const llama_vocab *vocab = llama_model_get_vocab(m_model);
    std::unique_ptr<llama_sampler, SamplerDeleter> sampler(llama_sampler_init_greedy());
    const int room = int(llama_n_ctx(m_context));
    std::string reply;
    for (int generated = 0; limits.maxTokens == 0 || generated < limits.maxTokens; ++generated) {
        llama_token token = llama_sampler_sample(sampler.get(), m_context, -1);
        if (llama_vocab_is_eog(vocab, token))
            break;
        char piece[256];
        const int n = llama_token_to_piece(vocab, token, piece, sizeof piece, 0, false);
        if (n > 0)
            reply.append(piece, size_t(n));
        // A reply that fills the whole context ends there, as the model's answer.
        if (int(m_evaluated.size()) + 1 >= room)
            break;
        if (std::chrono::steady_clock::now() >= limits.deadline
            || llama_decode(m_context, llama_batch_get_one(&token, 1)) != 0) {
            forgetEvaluated();
            return std::nullopt;
        }
        m_evaluated.push_back(token);
    }
    return reply;
}

extern "C" __attribute__((visibility("default"))) PolishRuntime *quenvoCreateLlamaEngine(int threads)
{
    return new LlamaEngine(threads);
}
