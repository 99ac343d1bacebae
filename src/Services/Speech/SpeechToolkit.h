// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/Speech/StreamingRecognizer.h"

#include <QString>

#include <memory>

/// What the transcription engine asks of the speech layer to get a loaded
/// streaming recogniser. Calls block (the engine makes them on its own
/// thread) and throw UserError subclasses with user-readable messages.
/// Implementations: PocketsphinxToolkit and FakeSpeechToolkit.
class SpeechToolkit
{
public:
    virtual ~SpeechToolkit() = default;

    /// Loads the English streaming variant of `chunkMs`, fetching its files
    /// first when they are missing.
    virtual std::shared_ptr<StreamingRecognizer> loadEnglish(int chunkMs) = 0;

    /// The multilingual variant folder for `code`'s language group and
    /// `chunkMs`; fetched first unless already present.
    virtual QString fetchMultilingual(const QString &code, int chunkMs) = 0;

    /// Loads the multilingual variant in `folder`.
    virtual std::shared_ptr<StreamingRecognizer> loadMultilingual(const QString &folder, int chunkMs) = 0;
};
