// SPDX-License-Identifier: GPL-3.0-or-later
#include "TinyModel.h"

#include <QFile>

#include <ggml.h>
#include <gguf.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The common chat markup, with the switch a reasoning model's template has.
const char *chatTemplate = "{% for message in messages %}<|im_start|>{{ message.role }}\n{{ message.content }}"
                           "<|im_end|>\n{% endfor %}{% if add_generation_prompt %}<|im_start|>assistant\n"
                           "{% if enable_thinking is defined and enable_thinking is false %}<think>\n\n</think>\n\n"
                           "{% endif %}{% endif %}";

// Fills tensors with pseudo-random weights and registers them in the output file. It owns neither
// context: tensor data lives in ctx, while out only refers to it, so ctx must stay alive until the
// file is written. TinyModel::write() sizes ctx with tensorBytes(), sets the metadata and then
// calls add() once per tensor.
struct Writer {
    ggml_context *ctx;
    gguf_context *out;
    const TinyModel::Shape &shape;
    // A fixed seed, so that the same shape gives the same weights on each run. It must not be
    // zero, since the shifts and XORs below would then stay at zero for good.
    uint64_t state = 0x9E3779B97F4A7C15ull;

    // Uniform in [-spread, spread]: cheap enough for a billion weights.
    float next(float spread)
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // The top 24 bits give 0 to 2^24 - 1. Divided by 2^23 and lowered by 1, 0 becomes -spread,
        // 2^23 becomes 0 and the largest value ends just below +spread.
        return spread * (float(state >> 40) / float(1ull << 23) - 1.0f);
    }

    // Row by row, so that a large model never needs all its weights as floats.
    void fill(ggml_tensor *t, float spread, float base)
    {
        // In ggml ne[0] is the length of a row, and the other dimensions multiply to the number of
        // rows.
        const int64_t rows = ggml_nrows(t), width = t->ne[0];
        std::vector<float> row(static_cast<size_t>(width));
        for (int64_t r = 0; r < rows; ++r) {
            for (float &v : row)
                v = spread > 0 ? next(spread) : base;
            // Row size is in bytes and depends on the type. A quantized type packs whole blocks,
            // so the width must be a multiple of its block size. As dst already points at the row,
            // the quantizer below starts at 0 and handles one row.
            char *dst = static_cast<char *>(t->data) + size_t(r) * ggml_row_size(t->type, width);
            if (t->type == GGML_TYPE_F32)
                std::copy(row.begin(), row.end(), reinterpret_cast<float *>(dst));
            else if (t->type == GGML_TYPE_F16)
                ggml_fp32_to_fp16_row(row.data(), reinterpret_cast<ggml_fp16_t *>(dst), width);
            else
                ggml_quantize_chunk(t->type, row.data(), dst, 0, 1, width, nullptr);
        }
    }

    void add(const std::string &name, std::vector<int64_t> ne, bool matrix)
    {
        // Only matrices take the compact types; the norm vectors stay full floats.
        const ggml_type type = !matrix ? GGML_TYPE_F32 : shape.fourBit ? GGML_TYPE_Q4_K : GGML_TYPE_F16;
        ggml_tensor *t = ne.size() == 1 ? ggml_new_tensor_1d(ctx, type, ne[0]) : ggml_new_tensor_2d(ctx, type, ne[0], ne[1]);
        ggml_set_name(t, name.c_str());
        // A spread of 0 makes fill() write the base instead, so each norm weight is 1.0 and scales
        // nothing.
        fill(t, matrix ? 0.08f : 0.0f, 1.0f);
        gguf_add_tensor(out, t);
    }
};

// The ggml context can't grow, so this must not come out below what the add() calls in write()
// need. Add a tensor there and it has to be counted here.
size_t tensorBytes(const TinyModel::Shape &s, int64_t vocab)
{
    const int64_t q = int64_t(s.heads) * s.headSize, kv = int64_t(s.kvHeads) * s.headSize;
    // Query, key, value and output projections, then three feed-forward matrices. With embedding
    // 256, q 256, kv 128 and feed-forward 512 that is 131072 + 65536 + 393216 = 589824 values.
    const int64_t perLayer = s.embedding * (q + 2 * kv) + q * s.embedding + 3 * int64_t(s.embedding) * s.feedForward;
    const int64_t matrices = 2 * vocab * s.embedding + s.layers * perLayer;
    const double perValue = s.fourBit ? double(ggml_type_size(GGML_TYPE_Q4_K)) / double(ggml_blck_size(GGML_TYPE_Q4_K)) : 2.0;
    // The two extra terms leave room for what the matrix count omits: norm vectors and the
    // tensors' own headers.
    return size_t(double(matrices) * perValue) + size_t(s.layers + 1) * 4096 * 8 + (size_t(64) << 20);
}

} // namespace

bool TinyModel::write(const QString &path, const QString &vocabFile, const Shape &shape)
{
    // Reads only the metadata; no tensor data is loaded from the vocabulary file.
    gguf_init_params vocabParams{true, nullptr};
    std::unique_ptr<gguf_context, decltype(&gguf_free)> vocab(
        gguf_init_from_file(QFile::encodeName(vocabFile).constData(), vocabParams), gguf_free);
    if (!vocab)
        return false;
    const int64_t tokens = gguf_find_key(vocab.get(), "tokenizer.ggml.tokens");
    if (tokens < 0)
        return false;
    const int64_t vocabSize = int64_t(gguf_get_arr_n(vocab.get(), tokens));

    std::unique_ptr<gguf_context, decltype(&gguf_free)> out(gguf_init_empty(), gguf_free);
    // Copies the tokenizer along with all other keys. It has to come first, because the values set
    // below replace copied ones of the same name.
    gguf_set_kv(out.get(), vocab.get());
    gguf_set_val_str(out.get(), "general.architecture", "qwen3");
    gguf_set_val_str(out.get(), "general.name", "tiny test model");
    gguf_set_val_u32(out.get(), "qwen3.context_length", 40960);
    gguf_set_val_u32(out.get(), "qwen3.embedding_length", uint32_t(shape.embedding));
    // Must match the number of blk.N groups written by the loop below.
    gguf_set_val_u32(out.get(), "qwen3.block_count", uint32_t(shape.layers));
    gguf_set_val_u32(out.get(), "qwen3.feed_forward_length", uint32_t(shape.feedForward));
    gguf_set_val_u32(out.get(), "qwen3.attention.head_count", uint32_t(shape.heads));
    gguf_set_val_u32(out.get(), "qwen3.attention.head_count_kv", uint32_t(shape.kvHeads));
    // Stated outright, so the head size needn't equal embedding divided by heads.
    gguf_set_val_u32(out.get(), "qwen3.attention.key_length", uint32_t(shape.headSize));
    gguf_set_val_u32(out.get(), "qwen3.attention.value_length", uint32_t(shape.headSize));
    gguf_set_val_f32(out.get(), "qwen3.attention.layer_norm_rms_epsilon", 1e-6f);
    gguf_set_val_f32(out.get(), "qwen3.rope.freq_base", 1000000.0f);
    gguf_set_val_str(out.get(), "tokenizer.chat_template", chatTemplate);

    // With no_alloc false, ggml reserves the data together with each tensor, which fill() relies
    // on when it writes through t->data.
    ggml_init_params params{tensorBytes(shape, vocabSize), nullptr, false};
    std::unique_ptr<ggml_context, decltype(&ggml_free)> ctx(ggml_init(params), ggml_free);
    if (!ctx)
        return false;
    Writer w{ctx.get(), out.get(), shape};
    const int64_t e = shape.embedding, q = int64_t(shape.heads) * shape.headSize;
    const int64_t kv = int64_t(shape.kvHeads) * shape.headSize, ff = shape.feedForward;
    // One row per token, so the row count has to come from the vocabulary that was read.
    w.add("token_embd.weight", {e, vocabSize}, true);
    for (int i = 0; i < shape.layers; ++i) {
        const std::string b = "blk." + std::to_string(i) + ".";
        w.add(b + "attn_norm.weight", {e}, false);
        w.add(b + "attn_q.weight", {e, q}, true);
        w.add(b + "attn_k.weight", {e, kv}, true);
        w.add(b + "attn_v.weight", {e, kv}, true);
        w.add(b + "attn_output.weight", {q, e}, true);
        // The query and key norms work on a single head, hence headSize rather than q or kv.
        w.add(b + "attn_q_norm.weight", {shape.headSize}, false);
        w.add(b + "attn_k_norm.weight", {shape.headSize}, false);
        w.add(b + "ffn_norm.weight", {e}, false);
        w.add(b + "ffn_gate.weight", {e, ff}, true);
        w.add(b + "ffn_up.weight", {e, ff}, true);
        w.add(b + "ffn_down.weight", {ff, e}, true);
    }
    w.add("output_norm.weight", {e}, false);
    w.add("output.weight", {e, vocabSize}, true);
    // The false asks for the weights as well as the metadata. This must run while ctx is alive,
    // and a failed write is passed on to the caller.
    return gguf_write_to_file(out.get(), QFile::encodeName(path).constData(), false);
}
