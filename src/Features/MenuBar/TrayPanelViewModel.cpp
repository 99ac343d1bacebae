// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/MenuBar/TrayPanelViewModel.h"

#include "Core/Formatting/Fmt.h"
#include "Core/Models/LanguageOption.h"
#include "Core/Runtime/Tasks.h"

namespace {

using Kind = DictationStatus::Kind;

/// The language of the English model, shown fixed in its disabled picker.
const QString englishCode = QStringLiteral("en-US");

} // namespace

TrayPanelViewModel::TrayPanelViewModel(QObject *parent)
    : QObject(parent)
{
}

void TrayPanelViewModel::setCoordinator(AppCoordinator *coordinator)
{
    if (m_coordinator == coordinator)
        return;
    if (m_coordinator)
        disconnect(m_coordinator, nullptr, this, nullptr);
    m_coordinator = coordinator;
    m_links.setCoordinator(coordinator);
    if (m_coordinator) {
        for (auto signal : {&AppCoordinator::statusChanged, &AppCoordinator::isWarmingUpChanged,
                            &AppCoordinator::isPausedChanged, &AppCoordinator::selectedModelDownloadProgressChanged})
            connect(m_coordinator, signal, this, &TrayPanelViewModel::stateChanged);
        connect(m_coordinator, &AppCoordinator::activeModelChanged, this, [this] {
            Q_EMIT choicesChanged();
            Q_EMIT stateChanged();
        });
    }
    Q_EMIT inputsChanged();
    Q_EMIT stateChanged();
    Q_EMIT choicesChanged();
}

void TrayPanelViewModel::setSettings(SettingsStore *settings)
{
    if (m_settings == settings)
        return;
    if (m_settings)
        disconnect(m_settings, nullptr, this, nullptr);
    m_settings = settings;
    if (m_settings) {
        connect(m_settings, &SettingsStore::presetsChanged, this, &TrayPanelViewModel::stateChanged);
        for (auto signal : {&SettingsStore::multilingualLanguageChanged, &SettingsStore::defaultLatencyChanged})
            connect(m_settings, signal, this, &TrayPanelViewModel::choicesChanged);
    }
    Q_EMIT inputsChanged();
    Q_EMIT stateChanged();
    Q_EMIT choicesChanged();
}

void TrayPanelViewModel::setTheme(Theme *theme)
{
    if (m_theme == theme)
        return;
    if (m_theme)
        disconnect(m_theme, nullptr, this, nullptr);
    m_theme = theme;
    m_links.setTheme(theme);
    if (m_theme) {
        connect(m_theme, &Theme::colorsChanged, this, &TrayPanelViewModel::stateChanged);
        connect(m_theme, &Theme::reduceMotionChanged, this, &TrayPanelViewModel::stateChanged);
    }
    Q_EMIT inputsChanged();
    Q_EMIT stateChanged();
}

DictationStatus TrayPanelViewModel::status() const
{
    return m_coordinator ? m_coordinator->status() : DictationStatus::idle();
}

PaletteColors TrayPanelViewModel::palette() const
{
    return m_theme ? m_theme->palette() : PaletteColors{};
}

bool TrayPanelViewModel::listening() const
{
    return status().kind == Kind::listening;
}

bool TrayPanelViewModel::busyRecording() const
{
    const Kind kind = status().kind;
    return kind == Kind::listening || kind == Kind::processing || kind == Kind::inserting;
}

QString TrayPanelViewModel::statusText() const
{
    if (!m_coordinator)
        return {};
    return statusTextFor(status(), m_coordinator->selectedModelDownloadProgress(), m_coordinator->isWarmingUp());
}

QColor TrayPanelViewModel::statusColor() const
{
    if (!ready())
        return {};
    return statusColorFor(status(), m_coordinator->isWarmingUp(), *m_theme);
}

QColor TrayPanelViewModel::statusTextColor() const
{
    return listening() ? palette().ink : palette().inkSecondary;
}

QString TrayPanelViewModel::statusAccessibleName() const
{
    return tr("Status: %1, running on this processor").arg(statusText());
}

bool TrayPanelViewModel::headerAnimating() const
{
    return listening() && !(m_theme && m_theme->reduceMotion());
}

QString TrayPanelViewModel::startStopTitle() const
{
    return listening() ? tr("Stop Dictation") : tr("Start Dictation");
}

QString TrayPanelViewModel::startStopSymbol() const
{
    return listening() ? QStringLiteral("stop.fill") : QStringLiteral("mic.fill");
}

QColor TrayPanelViewModel::startStopTint() const
{
    if (listening())
        return palette().signal;
    return m_theme ? m_theme->current().accent : QColor();
}

QString TrayPanelViewModel::startStopToolTip() const
{
    return listening() ? tr("Stop the current dictation") : tr("Start dictating with your default settings");
}

QString TrayPanelViewModel::startStopAccessibleName() const
{
    return listening() ? tr("Stop dictation") : tr("Start dictation");
}

bool TrayPanelViewModel::startStopEnabled() const
{
    return m_coordinator && startStopEnabledFor(m_coordinator->isWarmingUp(), m_coordinator->isPaused());
}

QString TrayPanelViewModel::shortcutHint() const
{
    return m_settings ? m_settings->primaryPreset().combo.displayString() : QString();
}

QString TrayPanelViewModel::pauseTitle() const
{
    return m_coordinator && m_coordinator->isPaused() ? tr("Resume Quenvo") : tr("Pause Quenvo");
}

QString TrayPanelViewModel::pauseSymbol() const
{
    return m_coordinator && m_coordinator->isPaused() ? QStringLiteral("play.fill") : QStringLiteral("pause.fill");
}

QString TrayPanelViewModel::pauseToolTip() const
{
    return m_coordinator && m_coordinator->isPaused() ? tr("Re-enable the hotkey and tray dictation")
                                                      : tr("Temporarily ignore the dictation hotkey");
}

bool TrayPanelViewModel::pauseEnabled() const
{
    return m_coordinator && pauseEnabledFor(status());
}

QStringList TrayPanelViewModel::modelNames() const
{
    // The segments' own short labels, not the models' display names.
    return {tr("English"), tr("Multilingual")};
}

int TrayPanelViewModel::modelIndex() const
{
    return m_coordinator ? int(m_coordinator->activeModel()) : 0;
}

QString TrayPanelViewModel::modelBlurb() const
{
    return m_coordinator ? blurb(m_coordinator->activeModel()) : QString();
}

bool TrayPanelViewModel::multilingual() const
{
    return m_coordinator && m_coordinator->activeModel() == ModelKind::multilingual;
}

QStringList TrayPanelViewModel::languageNames() const
{
    if (!multilingual())
        return {tr("English (US)")};
    QStringList names;
    for (const LanguageOption &option : LanguageOption::all())
        names << option.displayName;
    return names;
}

int TrayPanelViewModel::languageIndex() const
{
    if (!multilingual() || !m_settings)
        return 0;
    const auto &options = LanguageOption::all();
    for (qsizetype i = 0; i < options.size(); ++i)
        if (options[i].code == m_settings->multilingualLanguage())
            return int(i);
    return -1;
}

QString TrayPanelViewModel::languageToolTip() const
{
    return multilingual() ? tr("Spoken language for the multilingual model") : tr("English-only model");
}

QColor TrayPanelViewModel::languageLabelColor() const
{
    return multilingual() ? palette().ink : palette().inkTertiary;
}

QColor TrayPanelViewModel::languageIconColor() const
{
    return multilingual() ? palette().inkSecondary : palette().inkTertiary;
}

QStringList TrayPanelViewModel::latencyNames() const
{
    QStringList names;
    for (LatencyPreset preset : allCases<LatencyPreset>())
        names << displayName(preset);
    return names;
}

int TrayPanelViewModel::latencyIndex() const
{
    return m_settings ? int(m_settings->defaultLatency()) : int(LatencyPreset::balanced);
}

void TrayPanelViewModel::toggleDictation()
{
    if (!m_coordinator)
        return;
    if (listening())
        Tasks::detach(m_coordinator->stopDictation(), QStringLiteral("Stop Dictation"));
    else
        Tasks::detach(m_coordinator->startDictation(std::nullopt), QStringLiteral("Start Dictation"));
}

void TrayPanelViewModel::togglePause()
{
    if (m_coordinator)
        m_coordinator->togglePause();
}

void TrayPanelViewModel::selectModel(int index)
{
    const auto models = allCases<ModelKind>();
    if (!m_coordinator || index < 0 || index >= int(models.size()))
        return;
    const ModelKind kind = models[std::size_t(index)];
    if (kind == m_coordinator->activeModel())
        return;
    // The segments always show the active model: a refused switch (while
    // recording) leaves them where they were, with the coordinator's banner.
    Tasks::detach(m_coordinator->switchModel(kind), QStringLiteral("Switch model"));
    Q_EMIT choicesChanged();
}

void TrayPanelViewModel::selectLanguage(int index)
{
    const auto &options = LanguageOption::all();
    if (!m_settings || !multilingual() || index < 0 || index >= options.size())
        return;
    m_settings->setMultilingualLanguage(options[index].code);
}

void TrayPanelViewModel::selectLatency(int index)
{
    const auto presets = allCases<LatencyPreset>();
    if (!m_settings || index < 0 || index >= int(presets.size()))
        return;
    const LatencyPreset preset = presets[std::size_t(index)];
    if (preset == m_settings->defaultLatency())
        return;
    m_settings->setDefaultLatency(preset);
    // A running dictation keeps its latency; the next warm-up takes the new one.
    if (m_coordinator && !busyRecording())
        Tasks::detach(m_coordinator->warmActiveModel(), QStringLiteral("Warm up at the new latency"));
}

QString TrayPanelViewModel::statusTextFor(const DictationStatus &status, std::optional<double> downloadProgress,
                                          bool warmingUp)
{
    if (downloadProgress)
        return tr("Downloading model… %1%",
                  "Tray status while the selected speech model downloads; integer percent complete")
            .arg(Fmt::wholePercent(*downloadProgress));
    if (warmingUp)
        return tr("Warming up…");
    switch (status.kind) {
    case Kind::idle:
        return tr("Ready to dictate");
    case Kind::listening:
        return tr("Listening…");
    case Kind::processing:
        return tr("Transcribing…");
    case Kind::inserting:
        return tr("Inserting…");
    case Kind::paused:
        return tr("Paused");
    case Kind::error:
        // The message itself shows in the main window and its banner.
        return tr("Needs attention");
    }
    return {};
}

QColor TrayPanelViewModel::statusColorFor(const DictationStatus &status, bool warmingUp, const Theme &theme)
{
    const PaletteColors palette = theme.palette();
    const QColor accent = theme.current().accent;
    if (warmingUp)
        return accent;
    switch (status.kind) {
    case Kind::idle:
        return palette.success;
    case Kind::listening:
        return palette.signal;
    case Kind::processing:
    case Kind::inserting:
        return accent;
    case Kind::paused:
        return palette.inkTertiary;
    case Kind::error:
        return palette.danger;
    }
    return palette.success;
}
