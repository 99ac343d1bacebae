// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Writes language models with random weights and a real tokenizer, shaped
/// like the polish model, so that tests and benchmarks can load and run them
/// without downloading real weights.
namespace TinyModel {

/// The shape of a generated model.
struct Shape {
    int embedding = 64;
    int layers = 2;
    int feedForward = 128;
    int heads = 4;
    int kvHeads = 2;
    int headSize = 16;
    /// Store the large matrices 4-bit quantised (each row a multiple of 256) instead of 16-bit.
    bool fourBit = false;
};

/// Writes a model of `shape` to `path`, with the tokenizer of the vocabulary
/// GGUF `vocabFile` and a chat template. Returns false when it cannot.
bool write(const QString &path, const QString &vocabFile, const Shape &shape = {});

} // namespace TinyModel
