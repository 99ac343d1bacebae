// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Contracts/FileTranscriptionError.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

// Builds the errors of file transcription: each maker pairs a kind and a payload with the finished
// sentence that the base class stores. The four makers with a payload look their sentence up in
// the translations when the error is created, so a later language change does not alter it. The
// other two use fixed English text.
FileTranscriptionError::FileTranscriptionError(Kind kind, const QString &payload, const QString &description)
    : ContractError(description)
    , m_kind(kind)
    , m_payload(payload)
{
}

FileTranscriptionError FileTranscriptionError::unsupportedFile(const QString &extension)
{
    // The extension comes without its dot, which the sentence supplies: "txt" shows as "(.txt)".
    // The English text and the note after it are both part of the translation lookup, so changing
    // either one detaches existing translations.
    return {Kind::unsupportedFile, extension,
            QCoreApplication::translate("Quenvo", "Can't read this file type (.%1). Try WAV, M4A, MP3, MP4 or MOV.",
                                        "Error shown when a dropped/opened file has an unsupported format. The "
                                        "placeholder is the file extension, e.g. txt.")
                .arg(extension)};
}

FileTranscriptionError FileTranscriptionError::decodeFailed(const QString &message)
{
    // The message is inserted after the lookup, so one translation serves every message. A "%1"
    // inside the message itself stays as it is, because arg() runs once.
    return {Kind::decodeFailed, message,
            QCoreApplication::translate("Quenvo", "Couldn't decode the audio: %1",
                                        "Error shown when the audio file can't be decoded. The placeholder is the "
                                        "underlying error message.")
                .arg(message)};
}

FileTranscriptionError FileTranscriptionError::modelLoadFailed(const QString &message)
{
    return {Kind::modelLoadFailed, message,
            QCoreApplication::translate("Quenvo", "Couldn't load the transcription model: %1",
                                        "Error shown when the transcription model fails to load. The placeholder is "
                                        "the underlying error message.")
                .arg(message)};
}

FileTranscriptionError FileTranscriptionError::transcriptionFailed(const QString &message)
{
    return {Kind::transcriptionFailed, message,
            QCoreApplication::translate("Quenvo", "Transcription failed: %1",
                                        "Error shown when transcription fails. The placeholder is the underlying "
                                        "error message.")
                .arg(message)};
}

FileTranscriptionError FileTranscriptionError::noAudioTrack()
{
    // No payload: kind() alone tells this case from emptyAudio.
    return {Kind::noAudioTrack, {}, u"This file doesn't contain an audio track."_s};
}

FileTranscriptionError FileTranscriptionError::emptyAudio()
{
    return {Kind::emptyAudio, {}, u"The file's audio is too short or silent to transcribe."_s};
}
