// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/ModelDownloadState.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

class AppCoordinator;
class SettingsStore;

/// The plain-text diagnostics report: versions, states, setting values and
/// counts, never audio, transcripts, vocabulary, snippets, profile contents
/// or file paths. Lines end with a line feed except the last.
class DiagnosticsReport
{
public:
    /// What the report says about the machine and the build.
    struct Context {
        /// When it was made.
        QDateTime now;
        /// The version and build number; empty when unknown.
        QString shortVersion;
        QString buildVersion;
        /// The system line's value: the distribution and its kernel.
        QString system;
        /// The home folder, written as "~" wherever a value holds it.
        QString home;
        /// The desktop layer's choice, one line per capability (the
        /// "Desktop" section); none when empty.
        QStringList desktop;
    };

    /// The running application's context, at this moment.
    static Context current();

    /// The report text.
    static QString summary(const AppCoordinator &coordinator, const SettingsStore &settings, const Context &context);

    /// A model state as the report words it; "unknown" when absent.
    static QString describe(const std::optional<ModelDownloadState> &state);

    /// `text` with the home folder written as "~" and every other absolute
    /// path as "<path>".
    static QString withoutPaths(const QString &text, const QString &home);
};
