// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/ModelKind.h"

#include <QString>

#include <optional>

/// What really stands behind each model of the Language & Model page on this
/// computer: the recogniser, where its files come from and whether they can
/// be had at all, so the page never promises a model that does not exist.
struct SpeechModelFacts
{
    /// The system's US English model is installed: the English models are
    /// copied from it, without a download.
    bool systemEnglish = false;
    /// Its files' bytes (0 when not installed).
    qint64 systemEnglishBytes = 0;
    /// Models come from the public hub (not a local mirror).
    bool publicHub = true;
    /// The hub's address.
    QString hubUrl;

    /// The facts of this computer now.
    static SpeechModelFacts probe();

    /// The model can be had: English always (from the package or the hub);
    /// the multilingual models only from a hub other than the public one,
    /// which publishes none.
    bool isAvailable(ModelKind kind) const;
    /// The recogniser and model behind a kind, shown beside its name
    /// ("PocketSphinx en-US"); product names, not translated.
    static QString modelName(ModelKind kind);
    /// One sentence on where the kind's files come from, or why it cannot
    /// be had.
    QString sourceLine(ModelKind kind) const;
    /// What recognises speech in the language `code` with the multilingual
    /// model.
    QString languageLine(const QString &code) const;
    /// The download size to show, in megabytes: measured for the files of
    /// the system's English model, else the usual size of the kind's
    /// dictation or file-transcription model.
    int approximateMegabytes(ModelKind kind, bool batch) const;
};
