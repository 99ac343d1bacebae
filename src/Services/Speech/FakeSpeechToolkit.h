// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Services/Speech/FakeStreamingRecognizer.h"
#include "Services/Speech/SpeechToolkit.h"

#include <QStringList>

#include <deque>
#include <mutex>
#include <vector>

/// A scripted speech layer for logic tests: it hands out FakeStreamingRecognizers,
/// fails the calls it is told to fail, and records every call.
class FakeSpeechToolkit : public SpeechToolkit
{
public:
    /// Messages the next calls of each kind throw, in order (then they succeed).
    std::deque<QString> englishErrors, fetchErrors, loadErrors;
    /// Folder that fetchMultilingual() answers under, per language group.
    QString root = QStringLiteral("/fake/models");

    std::shared_ptr<StreamingRecognizer> loadEnglish(int chunkMs) override;
    QString fetchMultilingual(const QString &code, int chunkMs) override;
    std::shared_ptr<StreamingRecognizer> loadMultilingual(const QString &folder, int chunkMs) override;

    /// Every call so far, e.g. "english 560", "fetch fr 560", "load <folder>".
    QStringList calls() const;
    /// The recognisers handed out, oldest first.
    std::vector<std::shared_ptr<FakeStreamingRecognizer>> made() const;

private:
    std::shared_ptr<StreamingRecognizer> make(int chunkMs);
    void record(const QString &call, std::deque<QString> &errors);

    mutable std::mutex m_mutex;
    QStringList m_calls;
    std::vector<std::shared_ptr<FakeStreamingRecognizer>> m_made;
};
