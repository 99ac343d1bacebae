// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// One element of the streaming recogniser's event stream. Every case carries
/// one string: the partial or final transcript, the detected language code,
/// or the error message. Equal when case and text are equal. Not persisted.
struct TranscriptionEvent
{
    enum class Kind { partial, final, languageDetected, error };

    Kind kind = Kind::partial;
    /// The case's payload.
    QString text{};

    static TranscriptionEvent partial(const QString &text) { return {Kind::partial, text}; }
    static TranscriptionEvent final(const QString &text) { return {Kind::final, text}; }
    static TranscriptionEvent languageDetected(const QString &code) { return {Kind::languageDetected, code}; }
    static TranscriptionEvent error(const QString &message) { return {Kind::error, message}; }

    friend bool operator==(const TranscriptionEvent &, const TranscriptionEvent &) = default;
};
