// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/FileTranscription/FFmpegConverter.h"

#include "Core/Contracts/FileTranscriptionError.h"
#include "Services/FileTranscription/MediaErrorText.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// Runs an external converter as a child process and hands back the path of the WAV file it wrote.
// transcode() waits in short steps so that it can act on the stop flag and the time limit, and it
// removes its output before it throws for a run that was stopped, took too long or failed.
// removeStaleOutputs() finds leftovers by the same name prefix and uses the same time limit to
// tell them from files still being written.
const QString outputPrefix = u"quenvo-"_s;

} // namespace

FFmpegConverter::FFmpegConverter(QString program, std::chrono::milliseconds timeLimit)
    : m_program(program.isEmpty() ? QStandardPaths::findExecutable(u"ffmpeg"_s) : std::move(program))
    , m_timeLimit(timeLimit)
{
}

QString FFmpegConverter::transcode(const QString &input, const std::atomic<bool> &stop) const
{
    // Checked at each call, since the constructor keeps a given path untested and the program may
    // vanish later.
    if (m_program.isEmpty() || !QFileInfo(m_program).isExecutable())
        throw FileTranscriptionError::unsupportedFile(QFileInfo(input).suffix());
    const QString output = QDir::temp().filePath(
        outputPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u".wav"_s);
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    // "file:" keeps a name that looks like an option or a protocol a plain
    // file name; the whitelist keeps a playlist inside from reaching further.
    process.start(m_program, {u"-nostdin"_s, u"-hide_banner"_s, u"-loglevel"_s, u"error"_s,
                              u"-protocol_whitelist"_s, u"file"_s, u"-y"_s, u"-i"_s, u"file:"_s + input,
                              u"-vn"_s, u"-ac"_s, u"1"_s, u"-ar"_s, u"16000"_s, u"-f"_s, u"wav"_s,
                              u"file:"_s + output});
    if (!process.waitForStarted(10000))
        throw FileTranscriptionError::decodeFailed(u"Couldn't start the bundled media converter."_s);
    QByteArray errors;
    QElapsedTimer clock;
    clock.start();
    // Each turn waits at most 100 ms, which bounds how late a stop is noticed. waitForFinished()
    // also returns false for a process that has already ended, hence the look at its state first.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(100)) {
        errors += process.readAllStandardError();
        if (stop.load() || clock.elapsed() > m_timeLimit.count()) {
            process.kill();
            // The process must be gone before its file is removed, or it could go on writing; the
            // wait itself ends after 5 s.
            process.waitForFinished(5000);
            QFile::remove(output);
            throw FileTranscriptionError::decodeFailed(stop.load() ? u"The conversion was stopped."_s
                                                                   : u"The media converter took too long."_s);
        }
    }
    errors += process.readAllStandardError();
    // exitCode() means nothing after a crash, so the exit status is tested as well.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && QFileInfo::exists(output))
        return output;
    QFile::remove(output);
    throw FileTranscriptionError::decodeFailed(MediaErrorText::forConverterOutput(QString::fromUtf8(errors)));
}

void FFmpegConverter::removeStaleOutputs() const
{
    // A conversion is killed at the limit, so older files should have no writer: with 30 minutes,
    // a call at 12:00 removes those last written before 11:30.
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-qint64(m_timeLimit.count()));
    const QFileInfoList found = QDir::temp().entryInfoList({outputPrefix + u"*.wav"_s}, QDir::Files);
    for (const QFileInfo &info : found)
        if (info.lastModified().toUTC() < before)
            QFile::remove(info.filePath());
}
