// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class PolishRuntime;

/// The language-model module: llama.cpp, its ggml libraries and the runtime
/// that drives them (LlamaEngine), built as a library of its own that the
/// application loads when AI Polish first loads a model. Until then the
/// libraries are not loaded at all, and their start-up work is not done.
namespace LlamaModule {

/// The module's file name, installed beside the application's private libraries.
inline constexpr char fileName[] = "libquenvo-llama.so";

/// The name of the module's factory (a `CreateFunction`).
inline constexpr char createSymbol[] = "quenvoCreateLlamaEngine";

/// A new runtime computing on `threads` threads (0: a share of the
/// processors); the caller owns it.
using CreateFunction = PolishRuntime *(*)(int threads);

/// The most tokens of context a reply gets: the prompt plus the answer.
inline constexpr int contextTokens = 4096;
/// Prompt tokens evaluated per step.
inline constexpr int prefillStep = 512;

} // namespace LlamaModule
