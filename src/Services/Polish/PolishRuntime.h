// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <chrono>
#include <optional>
#include <stdexcept>

/// A local language-model runtime holding at most one model, answering one
/// chat turn at a time. Not thread-safe: its owner calls it from one thread.
class PolishRuntime
{
public:
    /// When a reply must stop.
    struct Limits {
        /// The reply is dropped when it is not complete by then.
        std::chrono::steady_clock::time_point deadline;
        /// Stop after this many generated tokens, keeping the reply; 0: no limit.
        int maxTokens = 0;
    };

    /// A model or adapter that could not be loaded.
    class LoadError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    virtual ~PolishRuntime() = default;

    /// Loads the model in `modelFile`, releasing any loaded one first.
    /// Throws LoadError when the file cannot be read as a model.
    virtual void load(const QString &modelFile) = 0;

    /// Applies the adapter in `adapterFile` to the loaded model. Throws
    /// LoadError when it cannot be applied; the base weights then stay.
    virtual void applyAdapter(const QString &adapterFile) = 0;

    /// Releases the model and its memory.
    virtual void unload() = 0;

    /// Whether a model is loaded.
    virtual bool isLoaded() const = 0;

    /// The model's reply to `user` under the instructions `system`, rendered
    /// through the model's chat template with thinking off and decoded
    /// greedily, as in a fresh context (no earlier reply shows through).
    /// Nothing when no model is loaded, on any error, or when the deadline
    /// passes first.
    virtual std::optional<QString> respond(const QString &system, const QString &user, const Limits &limits) = 0;

    /// Gets ready to answer under the instructions `system`, so that the
    /// first reply does not pay for them. Does nothing unless a model is loaded.
    virtual void warmUp(const QString &system) { (void)system; }
};
