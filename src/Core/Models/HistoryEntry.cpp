// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Models/HistoryEntry.h"

#include <QHashFunctions>

// Builds, hashes and serialises history entries. Words are counted only in make(), on its own copy
// of the fields; decode() takes the stored number, so a change to countWords() leaves saved
// entries with their old counts. A field added to the struct must also be added to qHash(),
// encode() and decode(), while the defaulted operator== picks it up by itself.
HistoryEntry HistoryEntry::make(HistoryEntry fields)
{
    fields.wordCount = countWords(fields.text);
    return fields;
}

qint64 HistoryEntry::countWords(QStringView text)
{
    qint64 count = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const bool separator = c == u' ' || c == u'\n';
        // Counts a word at its first character, so runs of separators and those at either end add
        // nothing: " a  b\n" gives 2, "a\tb" gives 1 and an empty text 0.
        if (!separator && !inWord)
            ++count;
        inWord = !separator;
    }
    return count;
}

size_t qHash(const HistoryEntry &entry, size_t seed) noexcept
{
    // An absent value always hashes to 0 and a present one by its text, so equal entries get equal
    // hashes, as QHash needs.
    const auto optionalHash = [](const std::optional<QString> &value) {
        return value ? qHash(*value, 1) : size_t(0);
    };
    return qHashMulti(seed, entry.id, entry.date, entry.text, entry.language, rawValue(entry.modelKind),
                      entry.durationSeconds, optionalHash(entry.targetAppName), optionalHash(entry.targetBundleID),
                      rawValue(entry.latency), entry.polished, entry.wordCount, optionalHash(entry.audioFileName));
}

namespace Json {

Value Codec<HistoryEntry>::encode(const HistoryEntry &entry)
{
    Value json = Value::object();
    put(json, "id", entry.id);
    put(json, "date", entry.date);
    put(json, "text", entry.text);
    put(json, "language", entry.language);
    put(json, "modelKind", entry.modelKind);
    put(json, "durationSeconds", entry.durationSeconds);
    put(json, "targetAppName", entry.targetAppName);
    put(json, "targetBundleID", entry.targetBundleID);
    put(json, "latency", entry.latency);
    put(json, "polished", entry.polished);
    put(json, "wordCount", entry.wordCount);
    put(json, "audioFileName", entry.audioFileName);
    return json;
}

HistoryEntry Codec<HistoryEntry>::decode(const Value &json)
{
    // The stored id takes the place of the random default, so an entry keeps its identity when it
    // is read back.
    return {
        .id = required<QUuid>(json, "id"),
        .date = required<QDateTime>(json, "date"),
        .text = required<QString>(json, "text"),
        .language = required<QString>(json, "language"),
        .modelKind = required<ModelKind>(json, "modelKind"),
        .durationSeconds = required<double>(json, "durationSeconds"),
        .targetAppName = optional<QString>(json, "targetAppName"),
        .targetBundleID = optional<QString>(json, "targetBundleID"),
        .latency = required<LatencyPreset>(json, "latency"),
        .polished = required<bool>(json, "polished"),
        .wordCount = required<qint64>(json, "wordCount"),
        .audioFileName = optional<QString>(json, "audioFileName"),
    };
}

} // namespace Json
