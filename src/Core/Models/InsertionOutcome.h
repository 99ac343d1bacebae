// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// What the insertion service reports for one delivery.
///
/// A payload enumeration: `kind` is the case, `reason` the payload of
/// `failed`. Build values with the named makers, e.g.
/// `InsertionOutcome::failed(reason)`; == compares the reason only for
/// `failed`. Not persisted.
struct InsertionOutcome
{
    enum class Kind { insertedAtCursor, pastedViaClipboard, copiedToClipboard, blockedSecureField, failed };

    Kind kind = Kind::insertedAtCursor;
    /// Why delivery failed, for `failed`.
    QString reason{};

    static InsertionOutcome insertedAtCursor() { return {Kind::insertedAtCursor, {}}; }
    static InsertionOutcome pastedViaClipboard() { return {Kind::pastedViaClipboard, {}}; }
    static InsertionOutcome copiedToClipboard() { return {Kind::copiedToClipboard, {}}; }
    static InsertionOutcome blockedSecureField() { return {Kind::blockedSecureField, {}}; }
    static InsertionOutcome failed(const QString &reason) { return {Kind::failed, reason}; }

    friend bool operator==(const InsertionOutcome &a, const InsertionOutcome &b)
    {
        return a.kind == b.kind && (a.kind != Kind::failed || a.reason == b.reason);
    }
};
