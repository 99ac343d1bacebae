// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/Polish/PolishRuntime.h"
#include "Services/Text/PolishEngine.h"

#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

/// The polisher behind "AI Polish": asks the local language model to clean
/// up a dictated English text under a fixed instruction, and gives its answer
/// or nothing.
///
/// The model is loaded lazily from the downloaded files only (never the
/// network) and kept until unload(). Every runtime call runs on the
/// polisher's own thread, one at a time, so concurrent callers share a
/// single load and never hold two models. Nothing here throws.
class LocalModelPolisher final : public PolishEngine
{
public:
    /// Gives the complete model file on disk, or nothing when not downloaded.
    using ModelLocator = std::function<std::optional<QString>()>;

    /// A polisher loading through `runtime` the file `locateModel` gives,
    /// with the adapter in `adapterFile` when that file exists, allowing each
    /// generation `timeLimit`.
    LocalModelPolisher(std::shared_ptr<PolishRuntime> runtime, ModelLocator locateModel,
                       QString adapterFile = defaultAdapterFile(),
                       std::chrono::milliseconds timeLimit = std::chrono::seconds(10));
    ~LocalModelPolisher() override;

    /// The polisher of the application: llama.cpp over the model files in
    /// the shared hub cache.
    static std::shared_ptr<PolishEngine> makeDefault();

    /// Where an adapter shipped with the application would be.
    static QString defaultAdapterFile();

    /// The fixed instruction given to the model with every text.
    static QString instructions();

    QCoro::Task<bool> isAvailable() override;
    QCoro::Task<> prewarm() override;
    QCoro::Task<> unload() override;
    QCoro::Task<std::optional<QString>> polish(QString text, PolishTone tone) override;

private:
    bool ensureLoaded();
    void applyAdapter();
    std::optional<QString> generate(const QString &text);

    const std::shared_ptr<PolishRuntime> m_runtime; // used on m_worker only
    const ModelLocator m_locateModel;
    const QString m_adapterFile;
    const std::chrono::milliseconds m_timeLimit;
    std::atomic<bool> m_loadFailed = false;
    QThreadPool m_worker;
};
