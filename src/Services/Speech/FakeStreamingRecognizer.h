// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/Speech/StreamingRecognizer.h"

#include <QStringList>

#include <mutex>

/// A scripted recogniser for logic tests: it publishes `partialText` once per
/// chunk of audio, finishes with `finalText`, and records what was asked.
class FakeStreamingRecognizer : public StreamingRecognizer
{
public:
    explicit FakeStreamingRecognizer(int chunkMs = 560) : m_chunkMs(chunkMs) {}

    // Script (set before use).
    QString partialText = QStringLiteral("partial");
    QString finalText = QStringLiteral("final text");
    std::optional<QString> detected;      ///< what detectedLanguage() answers
    QString feedError;                    ///< when set, acceptAudio throws it
    QString finishError;                  ///< when set, finish throws it

    void setPartialHandler(PartialHandler handler) override;
    int chunkMs() const override { return m_chunkMs; }
    void acceptAudio(std::span<const float> samples) override;
    RecognitionResult finish() override;
    void reset() override;
    void setLanguage(const QString &code) override;
    std::optional<QString> detectedLanguage() const override;
    void cleanUp() override;

    /// Samples accepted since the last reset or finish.
    qint64 samples() const;
    /// Resets so far.
    int resets() const;
    /// Languages set so far, in order.
    QStringList languages() const;
    /// Whether cleanUp() was called.
    bool cleanedUp() const;

private:
    const int m_chunkMs;
    mutable std::mutex m_mutex;
    PartialHandler m_partial;
    qint64 m_samples = 0;
    qint64 m_sinceChunk = 0;
    int m_resets = 0;
    QStringList m_languages;
    bool m_cleanedUp = false;
};
