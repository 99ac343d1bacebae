// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The state of the one dictation session.
///
/// A payload enumeration: `kind` is the case, `message` the payload of
/// `error` (empty for the other cases). Build values with the named makers,
/// e.g. `DictationStatus::error(text)`; compare them with ==, which looks at
/// the payload only where the case carries one. Not persisted.
struct DictationStatus
{
    enum class Kind { idle, listening, processing, inserting, paused, error };

    Kind kind = Kind::idle;
    /// The message shown to the user, for `error`.
    QString message{};

    static DictationStatus idle() { return {Kind::idle, {}}; }
    static DictationStatus listening() { return {Kind::listening, {}}; }
    static DictationStatus processing() { return {Kind::processing, {}}; }
    static DictationStatus inserting() { return {Kind::inserting, {}}; }
    static DictationStatus paused() { return {Kind::paused, {}}; }
    static DictationStatus error(const QString &message) { return {Kind::error, message}; }

    friend bool operator==(const DictationStatus &a, const DictationStatus &b)
    {
        return a.kind == b.kind && (a.kind != Kind::error || a.message == b.message);
    }
};
