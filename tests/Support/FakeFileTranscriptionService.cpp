// SPDX-License-Identifier: GPL-3.0-or-later
#include "Support/FakeFileTranscriptionService.h"

#include <QCoroFuture>
#include <QFileInfo>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

// Plays a transcription service from a script: a job logs its call, waits at a gate while its step
// is held, then fails or succeeds as set. Steps are keyed "download", "prepare" or, for a
// transcription, the file's bare name. Downloads fill `present`, and preparation sets what
// modelsResident() checks.
QString name(ModelKind kind)
{
    return kind == ModelKind::english ? u"english"_s : u"multilingual"_s;
}

} // namespace

void FakeFileTranscriptionService::release(const QString &step)
{
    // Dropping the hold first lets later jobs pass this step. If nobody waits, take() gives a
    // default interface, which is not running, so nothing is finished.
    held.remove(step);
    if (auto waiting = m_waiting.take(step); waiting.isRunning())
        waiting.reportFinished();
}

QCoro::Task<> FakeFileTranscriptionService::gate(const QString &step)
{
    if (!held.contains(step))
        co_return;
    QFutureInterface<void> waiting;
    // release() finishes only a running interface, so without this the job would stay suspended.
    waiting.reportStarted();
    m_waiting.insert(step, waiting);
    co_await waiting.future();
}

void FakeFileTranscriptionService::failIfAsked(const QString &step) const
{
    if (failures.contains(step))
        throw FileTranscriptionError::modelLoadFailed(failures.value(step));
}

void FakeFileTranscriptionService::send(std::function<void()> reports) const
{
    // Joining at once means the reports are delivered before send() returns, so callers' lambdas
    // can capture locals by reference.
    if (reportFromThread)
        std::thread(std::move(reports)).join();
    else
        reports();
}

bool FakeFileTranscriptionService::batchModelExists(ModelKind kind, const std::optional<QString> &) const
{
    return present.count(kind) > 0;
}

QCoro::Task<> FakeFileTranscriptionService::downloadBatchModel(ModelKind kind, std::optional<QString>,
                                                               FractionProgress progress)
{
    calls.append(u"download %1"_s.arg(name(kind)));
    send([&] {
        for (double fraction : downloadReports)
            progress(fraction);
    });
    // Progress goes out before the gate, so a held download has already reported its fractions.
    co_await gate(u"download"_s);
    failIfAsked(u"download"_s);
    present.insert(kind);
}

bool FakeFileTranscriptionService::modelsResident(ModelKind kind, const std::optional<QString> &, bool diarize) const
{
    return loaded == kind && (!diarize || diarizerLoaded);
}

QCoro::Task<> FakeFileTranscriptionService::prepareModels(ModelKind kind, std::optional<QString>, bool diarize)
{
    calls.append(u"prepare %1 %2"_s.arg(name(kind)).arg(int(diarize)));
    co_await gate(u"prepare"_s);
    failIfAsked(u"prepare"_s);
    loaded = kind;
    // A loaded diarizer stays loaded: preparing with `diarize` true and then false leaves it true.
    diarizerLoaded = diarizerLoaded || diarize;
}

QCoro::Task<FileTranscriptionResult> FakeFileTranscriptionService::transcribe(QString path, ModelKind model,
                                                                              std::optional<QString> language,
                                                                              bool diarize, StageProgress progress)
{
    const QString file = QFileInfo(path).fileName();
    calls.append(u"transcribe %1 %2 %3 %4"_s.arg(file, name(model), language.value_or(u"-"_s),
                                                 diarize ? u"1"_s : u"0"_s));
    send([&] {
        for (const auto &[stage, fraction] : transcriptionReports)
            progress(stage, fraction);
    });
    co_await gate(file);
    // Not failIfAsked(), which would throw a model load error instead of a transcription error.
    if (failures.contains(file))
        throw FileTranscriptionError::transcriptionFailed(failures.value(file));
    if (results.contains(file))
        co_return results.value(file);
    // Without a scripted result, "a.wav" yields "Text of a.wav" as one two-second segment with no
    // speaker.
    FileTranscriptionResult result;
    result.text = u"Text of "_s + file;
    result.duration = 2.0;
    result.segments.push_back({.speaker = std::nullopt, .start = 0.0, .end = 2.0, .text = result.text});
    co_return result;
}

void FakeFileTranscriptionService::cancelConversions()
{
    calls.append(u"cancelConversions"_s);
}
