// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/DiagnosticsReport.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Formatting/Fmt.h"
#include "Core/Settings/SettingsStore.h"
#include "Platform/Desktop/DesktopLayer.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSysInfo>

#include <cmath>

#ifndef QUENVO_BUILD_NUMBER
#define QUENVO_BUILD_NUMBER ""
#endif

using namespace Qt::StringLiterals;

namespace {

QString flag(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

QString orDash(const QString &value)
{
    return value.trimmed().isEmpty() ? u"—"_s : value;
}

QString heading(const QString &title)
{
    return title + u'\n' + QString(title.size(), u'-');
}

int chunkMilliseconds(LatencyPreset preset)
{
    switch (preset) {
    case LatencyPreset::turbo:
        return 560;
    case LatencyPreset::balanced:
        return 1120;
    case LatencyPreset::accurate:
        return 2240;
    }
    return 0;
}

QString seconds(double value)
{
    return Fmt::decimal(value, value == std::floor(value) ? 0 : 1);
}

} // namespace

DiagnosticsReport::Context DiagnosticsReport::current()
{
    return {
        .now = QDateTime::currentDateTimeUtc(),
        .shortVersion = QCoreApplication::applicationVersion(),
        .buildVersion = QStringLiteral(QUENVO_BUILD_NUMBER),
        .system = QSysInfo::prettyProductName() + u", "_s + QSysInfo::kernelType() + u' '
            + QSysInfo::kernelVersion(),
        .home = QDir::homePath(),
        .desktop = DesktopLayer::instance().choice().report(),
    };
}

QString DiagnosticsReport::describe(const std::optional<ModelDownloadState> &state)
{
    if (!state)
        return u"unknown"_s;
    switch (state->kind) {
    case ModelDownloadState::Kind::notDownloaded:
        return u"not downloaded"_s;
    case ModelDownloadState::Kind::compiling:
        return u"compiling"_s;
    case ModelDownloadState::Kind::ready:
        return u"ready"_s;
    case ModelDownloadState::Kind::downloading:
        return QCoreApplication::translate("Quenvo", "downloading %1%",
                                           "Model download status in diagnostics; %1 is the percent complete")
            .arg(std::lround(state->fraction * 100));
    case ModelDownloadState::Kind::failed:
        return QCoreApplication::translate("Quenvo", "failed (%1)",
                                           "Model download failure status in diagnostics; %1 is the error message")
            .arg(state->message);
    }
    return u"unknown"_s;
}

QString DiagnosticsReport::withoutPaths(const QString &text, const QString &home)
{
    // An absolute path starts with a slash that does not follow a word, a
    // dot, a colon or another slash (so "GNU/Linux" and web addresses stay).
    static const QRegularExpression path(uR"re((?<![\w.:/~])/[^\s()"',;]+)re"_s);
    const QString homeDir = QDir::cleanPath(home);
    QString result;
    qsizetype last = 0;
    for (auto it = path.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const QString found = match.captured();
        result += text.mid(last, match.capturedStart() - last);
        if (!homeDir.isEmpty() && homeDir != u"/"
            && (found == homeDir || found.startsWith(homeDir + u'/')))
            result += u'~' + found.mid(homeDir.size());
        else
            result += u"<path>"_s;
        last = match.capturedEnd();
    }
    return result + text.mid(last);
}

QString DiagnosticsReport::summary(const AppCoordinator &coordinator, const SettingsStore &settings,
                                   const Context &context)
{
    const QString title = u"Quenvo Diagnostics"_s;
    QStringList lines{
        title,
        QString(title.size(), u'='),
        u"Generated: "_s + context.now.toUTC().toString(Qt::ISODate),
        u"App version: "_s + orDash(context.shortVersion) + u" ("_s + orDash(context.buildVersion) + u')',
        u"OS: "_s + context.system,
        {},
        heading(u"Status"_s),
        u"  Active model: "_s + displayName(coordinator.activeModel()),
        u"  Active language: "_s + coordinator.activeLanguageCode(),
        u"  Microphones detected: "_s + QString::number(coordinator.micDevices().size()),
        {},
    };
    if (!context.desktop.isEmpty()) {
        lines << heading(u"Desktop"_s);
        for (const QString &line : context.desktop)
            lines << u"  "_s + line;
        lines << QString();
    }
    lines << heading(u"Permissions"_s);
    const auto permissions = coordinator.permissionStatuses();
    for (const PermissionKind kind : allCases<PermissionKind>()) {
        const auto status = permissions.constFind(kind);
        lines.append(u"  "_s + displayName(kind) + u": "_s
                     + (status == permissions.cend() ? u"unknown"_s : rawValue(*status)));
    }
    lines.append(QString());
    lines.append(heading(u"Models"_s));
    const auto states = coordinator.downloadStates();
    for (const ModelKind kind : allCases<ModelKind>()) {
        const auto state = states.constFind(kind);
        lines.append(u"  "_s + displayName(kind) + u": "_s
                     + describe(state == states.cend() ? std::nullopt : std::optional(*state)));
    }
    const int retention = settings.historyRetentionDays();
    lines << QString() << heading(u"Settings"_s)
          << u"  Primary model: "_s + displayName(settings.primaryModel())
          << u"  Multilingual language: "_s + settings.multilingualLanguage()
          << u"  Latency: "_s + displayName(settings.defaultLatency()) + u" ("_s
                 + QString::number(chunkMilliseconds(settings.defaultLatency())) + u" ms chunk)"_s
          << u"  Default insert mode: "_s + displayName(settings.defaultInsertMode())
          << u"  Warm up on launch: "_s + flag(settings.warmUpOnLaunch())
          << u"  Unload when idle: "_s + flag(settings.unloadWhenIdle()) + u" ("_s
                 + QString::number(settings.idleUnloadMinutes()) + u" min)"_s
          << u"  VAD enabled: "_s + flag(settings.vadEnabled())
          << u"  VAD threshold: "_s + Fmt::decimal(settings.vadThreshold(), 2)
          << u"  Auto-stop on silence: "_s + flag(settings.trailingSilenceAutoStop()) + u" ("_s
                 + seconds(settings.trailingSilenceSeconds()) + u"s)"_s
          << u"  Logging level: "_s + settings.loggingLevel()
          << u"  History enabled: "_s + flag(settings.historyEnabled())
          << u"  History retention (days): "_s + (retention == 0 ? u"Forever"_s : QString::number(retention))
          << u"  Hotkey presets: "_s + QString::number(settings.presets().size())
          << u"  Vocabulary terms: "_s + QString::number(settings.vocabulary().size())
          << u"  Snippets: "_s + QString::number(settings.snippets().size())
          << u"  Per-app profiles: "_s + QString::number(settings.profiles().size()) << QString()
          << u"Note: This report contains no audio and no transcript text."_s;
    return withoutPaths(lines.join(u'\n'), context.home);
}
