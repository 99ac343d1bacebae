// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Json/Json.h"
#include "Core/Models/LatencyPreset.h"
#include "Core/Models/ModelKind.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QUuid>

#include <optional>

/// One finished dictation as the history keeps it. Identified by `id`.
///
/// Make new entries with HistoryEntry::make(), which counts the words of the
/// text; decoding keeps the stored `wordCount` unchanged.
/// JSON: an object keyed by the field names; "targetAppName",
/// "targetBundleID" and "audioFileName" are optional, the rest required;
/// "date" is seconds since 2001-01-01 (see Json::Codec<QDateTime>).
struct HistoryEntry
{
    QUuid id = QUuid::createUuid();
    /// When the dictation was recorded.
    QDateTime date{};
    /// The text that was delivered.
    QString text{};
    /// The session's language code, see LanguageOption.
    QString language{};
    ModelKind modelKind = ModelKind::english;
    double durationSeconds = 0.0;
    std::optional<QString> targetAppName{};
    std::optional<QString> targetBundleID{};
    LatencyPreset latency = LatencyPreset::balanced;
    /// Whether the session's configuration asked for the polish, whether or
    /// not it ran.
    bool polished = false;
    qint64 wordCount = 0;
    /// The file name of the session's kept debug recording, if any.
    std::optional<QString> audioFileName{};

    /// `fields` with `wordCount` counted from its text (any value passed in
    /// is replaced).
    static HistoryEntry make(HistoryEntry fields);

    /// The number of non-empty pieces of `text` split at blanks (U+0020) and
    /// line feeds (U+000A); tabs and other white space do not separate.
    static qint64 countWords(QStringView text);

    friend bool operator==(const HistoryEntry &, const HistoryEntry &) = default;
};

/// Combines every field in declaration order.
size_t qHash(const HistoryEntry &entry, size_t seed = 0) noexcept;

namespace Json {

template<>
struct Codec<HistoryEntry>
{
    static Value encode(const HistoryEntry &entry);
    static HistoryEntry decode(const Value &json);
};

} // namespace Json
