// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/HistoryPrivacyViewModel.h"

#include "Core/AppEnvironment.h"
#include "Core/Contracts/HistoryStoreProtocol.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Support/Rebind.h"
#include "Core/Support/SavedFile.h"
#include "Features/Settings/AppIcons.h"
#include "Platform/Xdg/DesktopEntryLookup.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString daysText(int days)
{
    //: A history retention period
    return HistoryPrivacyViewModel::tr("%Ln days", nullptr, days);
}

QString desktopName(const QString &bundleID)
{
    // A desktop-file id never holds a slash; anything else stays out of the file system.
    if (bundleID.isEmpty() || bundleID.contains(u'/'))
        return {};
    return DesktopEntryLookup().byId(bundleID).name;
}

} // namespace

const QList<int> HistoryPrivacyViewModel::retentionPresets = {0, 7, 30, 90, 365};

HistoryPrivacyViewModel::HistoryPrivacyViewModel(QObject *parent)
    : QObject(parent)
    , m_names(desktopName)
    , m_icons(AppIcons::lookup)
{
}

void HistoryPrivacyViewModel::setCoordinator(AppCoordinator *coordinator)
{
    if (m_coordinator == coordinator)
        return;
    m_coordinator = coordinator;
    Q_EMIT coordinatorChanged();
}

void HistoryPrivacyViewModel::setSettings(SettingsStore *settings)
{
    const bool rebound = rebind(m_settings, settings, this, [this](SettingsStore *s) {
        connect(s, &SettingsStore::historyEnabledChanged, this, &HistoryPrivacyViewModel::historyEnabledChanged);
        connect(s, &SettingsStore::keepAudioForDebugChanged, this, &HistoryPrivacyViewModel::keepAudioForDebugChanged);
        connect(s, &SettingsStore::historyRetentionDaysChanged, this, &HistoryPrivacyViewModel::retentionChanged);
        connect(s, &SettingsStore::excludedBundleIDsChanged, this, [this] {
            Q_EMIT excludedChanged();
            if (m_isPickingApp)
                Q_EMIT pickerChanged();
        });
    });
    if (!rebound)
        return;
    Q_EMIT settingsChanged();
    Q_EMIT historyEnabledChanged();
    Q_EMIT keepAudioForDebugChanged();
    Q_EMIT retentionChanged();
    Q_EMIT excludedChanged();
}

void HistoryPrivacyViewModel::setRunningApps(RunningAppsSource *apps)
{
    if (m_runningApps == apps)
        return;
    m_runningApps = apps;
    Q_EMIT runningAppsChanged();
}

void HistoryPrivacyViewModel::setLookups(NameLookup names, IconLookup icons)
{
    m_names = std::move(names);
    m_icons = std::move(icons);
    Q_EMIT excludedChanged();
}

bool HistoryPrivacyViewModel::historyEnabled() const
{
    return m_settings && m_settings->historyEnabled();
}

void HistoryPrivacyViewModel::setHistoryEnabled(bool on)
{
    if (m_settings)
        m_settings->setHistoryEnabled(on);
}

bool HistoryPrivacyViewModel::keepAudioForDebug() const
{
    return m_settings && m_settings->keepAudioForDebug();
}

void HistoryPrivacyViewModel::setKeepAudioForDebug(bool on)
{
    if (m_settings)
        m_settings->setKeepAudioForDebug(on);
}

int HistoryPrivacyViewModel::clampRetention(int days)
{
    return std::clamp(days, 0, retentionLimit);
}

int HistoryPrivacyViewModel::retentionDays() const
{
    return m_settings ? clampRetention(m_settings->historyRetentionDays()) : 0;
}

void HistoryPrivacyViewModel::setRetentionDays(int days)
{
    if (m_settings)
        m_settings->setHistoryRetentionDays(clampRetention(days));
}

QStringList HistoryPrivacyViewModel::retentionOptions() const
{
    QStringList options{tr("Forever")};
    for (int days : {7, 30, 90})
        options << daysText(days);
    options << tr("%Ln years", nullptr, 1);
    const int current = retentionDays();
    if (!retentionPresets.contains(current))
        options << daysText(current);
    return options;
}

int HistoryPrivacyViewModel::retentionIndex() const
{
    const int index = int(retentionPresets.indexOf(retentionDays()));
    return index >= 0 ? index : int(retentionPresets.size());
}

void HistoryPrivacyViewModel::chooseRetention(int index)
{
    if (index >= 0 && index < retentionPresets.size())
        setRetentionDays(retentionPresets.at(index));
}

QString HistoryPrivacyViewModel::retentionHelp() const
{
    const int days = retentionDays();
    if (days == 0)
        return tr("Transcripts are kept until you delete them.");
    //: Retention help text; the count is the number of days transcripts are kept before automatic removal
    return tr("Transcripts older than %Ln days are removed automatically.", nullptr, days);
}

QString HistoryPrivacyViewModel::retentionValueText() const
{
    const int days = retentionDays();
    if (days == 0)
        return tr("Forever");
    return daysText(days);
}

QStringList HistoryPrivacyViewModel::exportFormats() const
{
    // The two format names are the same in every language.
    return {tr("Plain Text", "History export format"), u"Markdown"_s, u"JSON"_s};
}

void HistoryPrivacyViewModel::setExportFormatIndex(int index)
{
    const auto formats = allCases<HistoryExportFormat>();
    if (index < 0 || std::size_t(index) >= formats.size() || formats.at(std::size_t(index)) == m_exportFormat)
        return;
    m_exportFormat = formats.at(std::size_t(index));
    Q_EMIT exportFormatChanged();
}

QString HistoryPrivacyViewModel::exportFileName(HistoryExportFormat format)
{
    return tr("Quenvo History.%1",
              "Default file name for the exported history; %1 is the file extension (e.g. txt, md, json)")
        .arg(fileExtension(format));
}

void HistoryPrivacyViewModel::beginExport()
{
    Tasks::detach(prepareExport(), u"History export"_s);
}

QCoro::Task<> HistoryPrivacyViewModel::prepareExport()
{
    if (m_isExporting || !m_coordinator || !m_coordinator->env())
        co_return;
    setExporting(true);
    QPointer self(this);
    const auto store = m_coordinator->env()->history;
    auto reading = store->readAll();
    const std::optional<QList<HistoryEntry>> entries = co_await reading;
    if (!self)
        co_return;
    if (!entries) {
        setExporting(false);
        setStatus(tr("Couldn’t read the history, so nothing was exported. Try again later."), true);
        co_return;
    }
    if (entries->isEmpty()) {
        setExporting(false);
        setStatus(tr("There’s no history to export yet."), true);
        co_return;
    }
    const HistoryExportFormat format = m_exportFormat;
    const QString text = store->exportEntries(*entries, format);
    // An empty JSON text is the store's way of saying the export failed.
    if (format == HistoryExportFormat::json && text.isEmpty()) {
        setExporting(false);
        setStatus(tr("Couldn’t convert the history to JSON, so nothing was exported."), true);
        co_return;
    }
    m_pendingExport = text;
    m_pendingCount = int(entries->size());
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    //: File dialog message; the count is the number of history items
    const QString message = tr("Save your dictation history (%Ln items).", nullptr, m_pendingCount);
    Q_EMIT exportFileRequested(QUrl::fromLocalFile(QDir(folder).filePath(exportFileName(format))), message);
}

void HistoryPrivacyViewModel::finishExport(const QUrl &file)
{
    const std::optional<QString> text = std::exchange(m_pendingExport, std::nullopt);
    setExporting(false);
    if (!text)
        return;
    if (const std::optional<QString> failed = SavedFile::write(file, text->toUtf8())) {
        setStatus(tr("Couldn’t save that file: %1", "Export failed; %1 is the system's description").arg(*failed), true);
        return;
    }
    //: After a successful export; the count is the number of items
    setStatus(tr("Exported %Ln items.", nullptr, m_pendingCount), false);
}

void HistoryPrivacyViewModel::cancelExport()
{
    m_pendingExport.reset();
    setExporting(false);
}

void HistoryPrivacyViewModel::clearAll()
{
    Tasks::detach(clearAllNow(), u"History clear all"_s);
}

QCoro::Task<> HistoryPrivacyViewModel::clearAllNow()
{
    if (!m_coordinator || !m_coordinator->env())
        co_return;
    QPointer self(this);
    const auto store = m_coordinator->env()->history;
    auto clearing = store->clearAllReporting();
    const bool cleared = co_await clearing;
    if (!self)
        co_return;
    if (cleared)
        setStatus(tr("History cleared."), false);
    else
        setStatus(tr("Couldn’t clear the history. Your transcripts are still saved; try again."), true);
}

QString HistoryPrivacyViewModel::displayName(const QString &name)
{
    static const QString suffix = u".desktop"_s;
    return name.endsWith(suffix) && name.size() > suffix.size() ? name.chopped(suffix.size()) : name;
}

QString HistoryPrivacyViewModel::identifierLine(const QString &bundleID, const QString &name)
{
    // An app known only by its identifier already shows it as its name.
    return bundleID == name ? QString() : bundleID;
}

QString HistoryPrivacyViewModel::nameFor(const QString &bundleID) const
{
    const QString name = m_names ? m_names(bundleID) : QString();
    return name.isEmpty() ? bundleID : displayName(name);
}

QVariantList HistoryPrivacyViewModel::excludedApps() const
{
    QVariantList rows;
    if (!m_settings)
        return rows;
    const QStringList ids = m_settings->excludedBundleIDs();
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const QString name = nameFor(ids.at(i));
        const QUrl icon = m_icons ? m_icons(ids.at(i)) : QUrl();
        rows << QVariantMap{{u"bundleID"_s, ids.at(i)},
                            {u"name"_s, name},
                            {u"identifier"_s, identifierLine(ids.at(i), name)},
                            {u"iconUrl"_s, icon},
                            {u"removeLabel"_s, tr("Stop excluding %1").arg(name)},
                            // Equal entries share one identity: the divider goes by the value.
                            {u"isLast"_s, ids.at(i) == ids.last()}};
    }
    return rows;
}

void HistoryPrivacyViewModel::presentAppPicker()
{
    if (!historyEnabled())
        return;
    m_pickerApps.clear();
    const QStringList excluded = m_settings->excludedBundleIDs();
    const QList<RunningApp> apps = m_runningApps ? m_runningApps->list() : QList<RunningApp>{};
    for (const RunningApp &app : apps) {
        const bool isExcluded = excluded.contains(app.bundleID);
        m_pickerApps << QVariantMap{
            {u"bundleID"_s, app.bundleID},
            {u"name"_s, app.name},
            {u"identifier"_s, identifierLine(app.bundleID, app.name)},
            {u"iconUrl"_s, app.iconPath.isEmpty() ? QUrl() : QUrl::fromLocalFile(app.iconPath)},
            {u"excluded"_s, isExcluded},
            {u"accessibleName"_s,
             isExcluded ? tr("%1, already excluded").arg(app.name) : tr("Exclude %1").arg(app.name)}};
    }
    m_isPickingApp = true;
    Q_EMIT pickerChanged();
}

void HistoryPrivacyViewModel::closePicker()
{
    if (!m_isPickingApp)
        return;
    m_isPickingApp = false;
    Q_EMIT pickerChanged();
}

void HistoryPrivacyViewModel::exclude(const QString &bundleID)
{
    if (m_settings && !bundleID.isEmpty()) {
        QStringList ids = m_settings->excludedBundleIDs();
        if (!ids.contains(bundleID)) {
            ids << bundleID;
            m_settings->setExcludedBundleIDs(ids);
        }
    }
    closePicker();
}

void HistoryPrivacyViewModel::removeExcluded(const QString &bundleID)
{
    if (!m_settings || !historyEnabled())
        return;
    QStringList ids = m_settings->excludedBundleIDs();
    ids.removeAll(bundleID);
    m_settings->setExcludedBundleIDs(ids);
}

void HistoryPrivacyViewModel::setExporting(bool on)
{
    if (m_isExporting == on)
        return;
    m_isExporting = on;
    Q_EMIT isExportingChanged();
}

void HistoryPrivacyViewModel::setStatus(const QString &text, bool isError)
{
    if (m_statusText == text && m_statusIsError == isError)
        return;
    m_statusText = text;
    m_statusIsError = isError;
    Q_EMIT statusChanged();
}
