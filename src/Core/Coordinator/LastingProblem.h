// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/KeyCombo.h"
#include "Core/Models/PermissionStatus.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

/// What keeps dictation from working for as long as it lasts, in the words
/// the status line, the tray and the home page show until it is fixed: the
/// microphone out of reach (no sound server, no microphone), the dictation
/// model's failed install (a full disk…), or shortcuts another program
/// holds. None when nothing is wrong.
struct LastingProblem
{
    /// The microphone's state, with the remedy the permission service gives.
    PermissionStatus microphone = PermissionStatus::granted;
    QString microphoneRemedy;
    /// Why the primary model's last install failed, with its name.
    std::optional<std::pair<QString, QString>> modelFailure;
    /// The bound combinations another program holds.
    QList<KeyCombo> takenCombos;

    /// The sentence for the microphone's problem: the same one a refused
    /// start shows.
    static QString microphoneMessage(const QString &remedy);
    /// "The English (fast) model couldn't be installed: …": the same one a
    /// refused start shows.
    static QString modelFailureMessage(const QString &model, const QString &reason);

    std::optional<QString> describe() const;
};
