// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/FileTranscriptionError.h"
#include "Core/Models/FileTranscriptionResult.h"
#include "Core/Models/ModelKind.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

/// Turns one audio or video file into a timed transcript on this machine,
/// keeping one batch recogniser (and one speaker diarizer) loaded between
/// files. Not bound to the main thread: the asynchronous operations do their
/// work on worker threads and resume the caller on its own thread.
///
/// Calling order of the job queue: batchModelExists(), downloadBatchModel()
/// when it returned false, modelsResident(), prepareModels() when that
/// returned false, then transcribe(). Each step also works alone: transcribe()
/// loads (and fetches) whatever is missing itself, without reporting it.
///
/// The English kind has one model. The multilingual kind has one model per
/// language group: the steps take the language that will be transcribed (a
/// code such as "de-DE"; absent, empty or "auto" mean the general model) and
/// work on that language's model.
///
/// Every failure is thrown as `FileTranscriptionError`. A transcription, once
/// started, runs to its end; start one at a time.
class FileTranscriptionServiceProtocol
{
public:
    /// The stage a progress report belongs to, in the order they come.
    enum class TranscriptionStage { decoding, transcribing, diarizing };

    /// Takes a stage and a fraction from 0 to 1. Called on worker threads.
    using StageProgress = std::function<void(TranscriptionStage, double)>;
    /// Takes a fraction from 0 to 1. Called on worker threads.
    using FractionProgress = std::function<void(double)>;

    virtual ~FileTranscriptionServiceProtocol() = default;

    /// Whether the batch model of `kind` is on disk or can be downloaded at
    /// all: false for a model that nobody publishes. Quick; may be called on
    /// the main thread.
    virtual bool batchModelObtainable(ModelKind kind) const = 0;

    /// True when the files of the batch model of `kind` for `language` are
    /// complete on disk. Quick; may be called on the main thread.
    virtual bool batchModelExists(ModelKind kind, const std::optional<QString> &language) const = 0;

    /// Downloads the batch model of `kind` for `language` unless it is there
    /// already, reporting fractions from 0 to 1; does not load it. Throws
    /// `modelLoadFailed`.
    virtual QCoro::Task<> downloadBatchModel(ModelKind kind, std::optional<QString> language,
                                             FractionProgress progress) = 0;

    /// True when the loaded recogniser is that of `kind` for `language` and,
    /// when `diarize` is true, the diarizer is loaded too. Quick; may be
    /// called on the main thread.
    virtual bool modelsResident(ModelKind kind, const std::optional<QString> &language, bool diarize) const = 0;

    /// Loads (fetching missing files first) the recogniser of `kind` for
    /// `language`, then the diarizer when `diarize` is true. Throws
    /// `modelLoadFailed`.
    virtual QCoro::Task<> prepareModels(ModelKind kind, std::optional<QString> language, bool diarize) = 0;

    /// The transcript of the local media file at `path` (absolute). `language`
    /// is a code such as "de-DE"; absent, empty or "auto" mean none. With
    /// `diarize` the segments carry speaker labels. Reports progress by stage.
    virtual QCoro::Task<FileTranscriptionResult> transcribe(QString path, ModelKind model,
                                                            std::optional<QString> language, bool diarize,
                                                            StageProgress progress) = 0;

    /// Stops any running external converter at once (its transcription then
    /// fails); used when the job is removed or the application quits.
    virtual void cancelConversions() = 0;
};
