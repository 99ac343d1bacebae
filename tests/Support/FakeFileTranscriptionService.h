// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/FileTranscriptionServiceProtocol.h"

#include <QFutureInterface>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>
#include <set>
#include <optional>
#include <utility>
#include <vector>

/// A file-transcription service whose every step the test steers: which
/// batch models are on disk and loaded, which steps fail, what progress they
/// report, and which steps wait until the test releases them. Records each
/// call as a line ("download english", "transcribe a.wav english de-DE 1").
/// Main thread only, except that reports can be sent from a worker thread.
class FakeFileTranscriptionService : public FileTranscriptionServiceProtocol
{
public:
    using Stage = TranscriptionStage;

    /// Batch models that can be had at all.
    std::set<ModelKind> obtainable{ModelKind::english, ModelKind::multilingual};
    /// Batch models whose files are on disk; a finished download adds one.
    std::set<ModelKind> present{ModelKind::english, ModelKind::multilingual};
    /// The loaded recogniser's kind and whether the diarizer is loaded; a
    /// finished preparation sets them.
    std::optional<ModelKind> loaded;
    bool diarizerLoaded = false;

    /// Steps that throw `FileTranscriptionError` with the given payload:
    /// "download", "prepare", or a file name ("b.wav") for its transcription.
    QHash<QString, QString> failures;
    /// Results by file name; a file without one gets a plain result.
    QHash<QString, FileTranscriptionResult> results;
    /// Reports sent when a download or a transcription starts.
    std::vector<double> downloadReports;
    std::vector<std::pair<Stage, double>> transcriptionReports;
    /// Sends those reports from a worker thread instead of the caller's.
    bool reportFromThread = false;

    /// Steps that wait for release(): "download", "prepare", or a file name.
    QSet<QString> held;
    /// Lets the waiting step `step` go on.
    void release(const QString &step);
    /// True while `step` waits for release().
    bool isWaiting(const QString &step) const { return m_waiting.contains(step); }

    /// The calls so far, one line each.
    QStringList calls;

    bool batchModelObtainable(ModelKind kind) const override { return obtainable.count(kind) > 0; }
    bool batchModelExists(ModelKind kind, const std::optional<QString> &language) const override;
    QCoro::Task<> downloadBatchModel(ModelKind kind, std::optional<QString> language,
                                     FractionProgress progress) override;
    bool modelsResident(ModelKind kind, const std::optional<QString> &language, bool diarize) const override;
    QCoro::Task<> prepareModels(ModelKind kind, std::optional<QString> language, bool diarize) override;
    QCoro::Task<FileTranscriptionResult> transcribe(QString path, ModelKind model, std::optional<QString> language,
                                                    bool diarize, StageProgress progress) override;
    void cancelConversions() override;

private:
    QCoro::Task<> gate(const QString &step);
    void failIfAsked(const QString &step) const;
    void send(std::function<void()> reports) const;

    QHash<QString, QFutureInterface<void>> m_waiting;
};
