// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/AdvancedSettingsViewModel.h"

#include "Features/Settings/MicrophoneChoice.h"

#include "Core/AppEnvironment.h"
#include "Core/Contracts/AudioCaptureServiceProtocol.h"
#include "Core/Formatting/Fmt.h"
#include "Core/Support/Rebind.h"
#include "Core/Support/SavedFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Backs the Advanced page by reading the settings store and the coordinator afresh in its getters,
// so that changed() is enough to bring the page up to date. The two inputs are set separately and
// either may be null: getters then return neutral values and setters do nothing. Slider values are
// snapped before they are stored. An export takes two steps, beginExport() freezing the report in
// m_snapshot and finishExport() writing or dropping it, with m_exporting marking the time between.
struct LoggingLevel {
    const char *label;
    const char *value;
};

// A row's position is the index the picker uses, and its value is the string kept in the settings.
// "info" has to stay at index 2, the fallback loggingLevelIndex() returns.
constexpr LoggingLevel loggingLevels[] = {
    {QT_TRANSLATE_NOOP("Quenvo", "Error"), "error"},
    {QT_TRANSLATE_NOOP("Quenvo", "Warning"), "warning"},
    {QT_TRANSLATE_NOOP("Quenvo", "Info"), "info"},
    {QT_TRANSLATE_NOOP("Quenvo", "Debug"), "debug"},
};

// Rounds to the nearest multiple of `step`, then clamps. Multiples count from zero, not from
// `low`, so both bounds should themselves be multiples. With step 0.05, 0.52 gives 10.4 steps,
// rounds to 10 and becomes 0.5; with step 0.5 and a low bound of 0.5, 0.2 rounds to 0 and is
// raised to 0.5.
double snapped(double value, double step, double low, double high)
{
    return std::clamp(std::round(value / step) * step, low, high);
}

// Whole numbers lose their decimal: 2.0 reads "2", 1.5 reads "1.5". The exact comparison works for
// what setSilenceSeconds() stores, since a double holds multiples of 0.5 exactly.
QString seconds(double value)
{
    return Fmt::decimal(value, value == std::floor(value) ? 0 : 1);
}

} // namespace

AdvancedSettingsViewModel::AdvancedSettingsViewModel(QObject *parent)
    : AdvancedSettingsViewModel(&DiagnosticsReport::current, parent)
{
}

// `context` is called on each report() that has both inputs, not here, so it must hold a callable:
// an empty std::function would throw at that point.
AdvancedSettingsViewModel::AdvancedSettingsViewModel(ContextSource context, QObject *parent)
    : QObject(parent)
    , m_context(std::move(context))
{
}

void AdvancedSettingsViewModel::setCoordinator(AppCoordinator *coordinator)
{
    const bool rebound = rebind(m_coordinator, coordinator, this, [this](AppCoordinator *c) {
        connect(c, &AppCoordinator::micDevicesChanged, this, &AdvancedSettingsViewModel::changed);
    });
    if (!rebound)
        return;
    // Both signals are needed: the input property itself notifies through inputsChanged, the
    // values read from it, such as the microphone list, through changed.
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

void AdvancedSettingsViewModel::setSettings(SettingsStore *settings)
{
    const bool rebound = rebind(m_settings, settings, this, [this](SettingsStore *s) {
        // A setting shown on the page needs its signal in this list, or the page misses changes
        // made elsewhere. The list compiles only while its signals share one member-pointer type,
        // so a signal with other parameters needs a connect of its own.
        for (auto signal : {&SettingsStore::preferredMicIDChanged, &SettingsStore::vadEnabledChanged,
                            &SettingsStore::vadThresholdChanged, &SettingsStore::trailingSilenceAutoStopChanged,
                            &SettingsStore::trailingSilenceSecondsChanged, &SettingsStore::loggingLevelChanged,
                            &SettingsStore::primaryModelChanged})
            connect(s, signal, this, &AdvancedSettingsViewModel::changed);
    });
    if (!rebound)
        return;
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

// Null without a coordinator or its environment, so callers test the result before they use it.
std::shared_ptr<AudioCaptureServiceProtocol> AdvancedSettingsViewModel::audio() const
{
    return m_coordinator && m_coordinator->env() ? m_coordinator->env()->audio : nullptr;
}

QStringList AdvancedSettingsViewModel::micNames() const
{
    if (!m_settings || !m_coordinator)
        return {};
    return MicrophoneChoice::names(*m_coordinator, *m_settings);
}

int AdvancedSettingsViewModel::micIndex() const
{
    if (!m_settings || !m_coordinator)
        return 0;
    return MicrophoneChoice::index(*m_coordinator, *m_settings);
}

void AdvancedSettingsViewModel::refreshDevices()
{
    // The devices go to the coordinator instead of being kept here; its micDevicesChanged signal,
    // connected in setCoordinator(), makes the page read micNames() and micIndex() again.
    if (const auto service = audio(); service && m_coordinator)
        m_coordinator->setMicDevices(service->availableDevices());
}

void AdvancedSettingsViewModel::chooseMic(int index)
{
    if (m_settings && m_coordinator)
        MicrophoneChoice::choose(*m_coordinator, *m_settings, index);
}

bool AdvancedSettingsViewModel::vadEnabled() const
{
    return m_settings && m_settings->vadEnabled();
}

void AdvancedSettingsViewModel::setVadEnabled(bool enabled)
{
    if (m_settings)
        m_settings->setVadEnabled(enabled);
}

double AdvancedSettingsViewModel::vadThreshold() const
{
    return m_settings ? m_settings->vadThreshold() : 0.0;
}

void AdvancedSettingsViewModel::setVadThreshold(double value)
{
    if (m_settings)
        m_settings->setVadThreshold(snapped(value, 0.05, 0.0, 1.0));
}

QString AdvancedSettingsViewModel::vadThresholdText() const
{
    return Fmt::decimal(vadThreshold(), 2);
}

QString AdvancedSettingsViewModel::vadThresholdAccessibleValue() const
{
    // Rounded, not truncated, because a product such as 0.29 * 100 comes out just below 29 in a
    // double.
    return tr("%1 percent").arg(Fmt::plain(std::lround(vadThreshold() * 100)));
}

bool AdvancedSettingsViewModel::autoStop() const
{
    return m_settings && m_settings->trailingSilenceAutoStop();
}

void AdvancedSettingsViewModel::setAutoStop(bool enabled)
{
    if (m_settings)
        m_settings->setTrailingSilenceAutoStop(enabled);
}

double AdvancedSettingsViewModel::silenceSeconds() const
{
    return m_settings ? m_settings->trailingSilenceSeconds() : 0.0;
}

void AdvancedSettingsViewModel::setSilenceSeconds(double value)
{
    if (m_settings)
        m_settings->setTrailingSilenceSeconds(snapped(value, 0.5, 0.5, 5.0));
}

QString AdvancedSettingsViewModel::silenceText() const
{
    //: The trailing-silence length beside its slider; %1 is the number of seconds.
    return tr("%1s").arg(seconds(silenceSeconds()));
}

QString AdvancedSettingsViewModel::silenceAccessibleValue() const
{
    return tr("%1 seconds").arg(seconds(silenceSeconds()));
}

QStringList AdvancedSettingsViewModel::loggingLevelNames() const
{
    QStringList names;
    for (const LoggingLevel &level : loggingLevels)
        names.append(QCoreApplication::translate("Quenvo", level.label));
    return names;
}

int AdvancedSettingsViewModel::loggingLevelIndex() const
{
    // Without settings the loop body never runs, so the result is the same fallback as for an
    // unknown level.
    for (int i = 0; m_settings && i < int(std::size(loggingLevels)); ++i) {
        if (m_settings->loggingLevel() == QLatin1StringView(loggingLevels[i].value))
            return i;
    }
    return 2; // an unknown stored level logs as info
}

void AdvancedSettingsViewModel::setLoggingLevelIndex(int index)
{
    // An index outside the table, such as -1 for no selection, leaves the stored level alone.
    if (m_settings && index >= 0 && index < int(std::size(loggingLevels)))
        m_settings->setLoggingLevel(QString::fromLatin1(loggingLevels[index].value));
}

QString AdvancedSettingsViewModel::repairHelp() const
{
    //: Maintenance row help text; %1 is the active model's display name.
    return tr("Re-verify and re-download the active model (%1) if it became corrupted.")
        .arg(m_settings ? displayName(m_settings->primaryModel()) : QString());
}

QString AdvancedSettingsViewModel::repairKind() const
{
    return m_settings ? rawValue(m_settings->primaryModel()) : QString();
}

QString AdvancedSettingsViewModel::report() const
{
    if (!m_coordinator || !m_settings)
        return {};
    return DiagnosticsReport::summary(*m_coordinator, *m_settings, m_context());
}

void AdvancedSettingsViewModel::beginExport()
{
    if (m_exporting)
        return;
    // Taken before exportChanged goes out, so the file will hold the state at the time of the
    // click, however long the save panel stays open.
    m_snapshot = report();
    setExport(true, {});
}

QUrl AdvancedSettingsViewModel::proposedExportFile() const
{
    return QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               + u"/Quenvo-Diagnostics.txt"_s);
}

void AdvancedSettingsViewModel::finishExport(const QUrl &file)
{
    // Without a started export the snapshot is empty, and writing it would replace the chosen file
    // with nothing.
    if (!m_exporting)
        return;
    QString error;
    if (!file.isEmpty()) {
        // A returned value is the reason for a failure; no value means the file was written.
        if (const std::optional<QString> failed = SavedFile::write(file, m_snapshot.toUtf8()))
            error = tr("Couldn't save the diagnostics report: %1").arg(*failed);
    }
    // Cleared before the signal goes out: a slot on exportChanged may call beginExport() at once,
    // and clearing later would wipe the new snapshot.
    m_snapshot.clear();
    setExport(false, error);
}

void AdvancedSettingsViewModel::copyReport()
{
    if (auto *clipboard = QGuiApplication::clipboard())
        clipboard->setText(report());
}

void AdvancedSettingsViewModel::clearExportError()
{
    // Passes the current m_exporting through, so dismissing an error does not end an export.
    setExport(m_exporting, {});
}

void AdvancedSettingsViewModel::setExport(bool exporting, const QString &error)
{
    if (m_exporting == exporting && m_exportError == error)
        return;
    // Both members change before the one signal they share, so a listener never sees a new flag
    // beside an old error.
    m_exporting = exporting;
    m_exportError = error;
    Q_EMIT exportChanged();
}

void AdvancedSettingsViewModel::resetToDefaults()
{
    if (!m_settings)
        return;
    m_settings->resetToDefaults();
    // Nothing watches the shortcut or microphone settings: apply them now.
    // Launch at login follows its setting's change signal.
    if (m_coordinator)
        m_coordinator->configureHotkeys();
    // Has to follow the reset, since it reads the microphone setting the reset has just put back.
    if (const auto service = audio())
        service->setPreferredDevice(m_settings->preferredMicID());
}
