// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Contracts/ContractError.h"

/// Why a file could not be transcribed. Thrown by every operation of
/// `FileTranscriptionServiceProtocol` that can fail; the description is the
/// text a failed job shows. Build values with the named makers.
class FileTranscriptionError : public ContractError
{
public:
    enum class Kind { unsupportedFile, decodeFailed, modelLoadFailed, transcriptionFailed, noAudioTrack, emptyAudio };

    /// "Can't read this file type (.<extension>). Try WAV, M4A, MP3, MP4 or MOV."
    static FileTranscriptionError unsupportedFile(const QString &extension);
    /// "Couldn't decode the audio: " followed by `message`.
    static FileTranscriptionError decodeFailed(const QString &message);
    /// "Couldn't load the transcription model: " followed by `message`.
    static FileTranscriptionError modelLoadFailed(const QString &message);
    /// "Transcription failed: " followed by `message`.
    static FileTranscriptionError transcriptionFailed(const QString &message);
    /// "This file doesn't contain an audio track."
    static FileTranscriptionError noAudioTrack();
    /// "The file's audio is too short or silent to transcribe."
    static FileTranscriptionError emptyAudio();

    Kind kind() const { return m_kind; }
    /// The payload: the extension of `unsupportedFile`, the message of the
    /// three message cases; empty otherwise.
    QString payload() const { return m_payload; }

private:
    FileTranscriptionError(Kind kind, const QString &payload, const QString &description);

    Kind m_kind;
    QString m_payload;
};
