// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/MenuBar/TrayPanelViewModel.h"

#include "Core/Formatting/Fmt.h"
#include "Core/Models/LanguageOption.h"
#include "Core/Support/Rebind.h"
#include "Features/Main/MainWindowViewModel.h"

namespace {

using Kind = DictationStatus::Kind;

/// The language of the English model, shown fixed in its disabled picker.
const QString englishCode = QStringLiteral("en-US");

} // namespace

// Turns the coordinator, the settings and the theme into texts, colours and picker indexes for the
// tray panel, and passes the user's choices back. The inputs arrive through setters and may be
// missing, so the getters have fallbacks. Getters compute their value on each call; signals from
// the inputs are forwarded as stateChanged or choicesChanged to make readers ask again. Dictation,
// pause and model changes go through the commands object, while language and latency are written
// to the settings.
TrayPanelViewModel::TrayPanelViewModel(QObject *parent)
    : QObject(parent)
{
}

void TrayPanelViewModel::setCoordinator(AppCoordinator *coordinator)
{
    const bool changed = rebind(m_coordinator, coordinator, this, [this](AppCoordinator *c) {
        for (auto signal : {&AppCoordinator::statusChanged, &AppCoordinator::isWarmingUpChanged,
                            &AppCoordinator::isPausedChanged, &AppCoordinator::selectedModelDownloadProgressChanged})
            connect(c, signal, this, &TrayPanelViewModel::stateChanged);
        // A model change emits both signals because it alters the picker contents, such as the
        // language list, as well as texts and colours derived from the model.
        connect(c, &AppCoordinator::activeModelChanged, this, [this] {
            Q_EMIT choicesChanged();
            Q_EMIT stateChanged();
        });
    });
    // Setting the same coordinator again must not announce anything.
    if (!changed)
        return;
    Q_EMIT inputsChanged();
    Q_EMIT stateChanged();
    Q_EMIT choicesChanged();
}

void TrayPanelViewModel::setCommands(CoordinatorCommands *commands)
{
    if (m_commands == commands)
        return;
    m_commands = commands;
    // The links keep their own pointer; without this their section and main window rows would do
    // nothing.
    m_links.setCommands(commands);
    Q_EMIT inputsChanged();
}

void TrayPanelViewModel::setSettings(SettingsStore *settings)
{
    const bool changed = rebind(m_settings, settings, this, [this](SettingsStore *s) {
        connect(s, &SettingsStore::presetsChanged, this, &TrayPanelViewModel::stateChanged);
        // Language and latency feed the picker indexes, so they announce choices, whereas presets
        // feed the shortcut hint.
        for (auto signal : {&SettingsStore::multilingualLanguageChanged, &SettingsStore::defaultLatencyChanged})
            connect(s, signal, this, &TrayPanelViewModel::choicesChanged);
    });
    if (!changed)
        return;
    Q_EMIT inputsChanged();
    Q_EMIT stateChanged();
    Q_EMIT choicesChanged();
}

void TrayPanelViewModel::setTheme(Theme *theme)
{
    const bool changed = rebind(m_theme, theme, this, [this](Theme *t) {
        for (auto signal : {&Theme::colorsChanged, &Theme::reduceMotionChanged})
            connect(t, signal, this, &TrayPanelViewModel::stateChanged);
    });
    if (!changed)
        return;
    // Hands the theme on so that the links' colours follow the same source as the panel's.
    m_links.setTheme(theme);
    Q_EMIT inputsChanged();
    Q_EMIT stateChanged();
}

DictationStatus TrayPanelViewModel::status() const
{
    // Idle stands in for a missing coordinator, so the getters built on status() need no null
    // check of their own.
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
    // Paused and error don't count as busy. selectLatency() uses this to decide whether the model
    // may be warmed at once.
    return kind == Kind::listening || kind == Kind::processing || kind == Kind::inserting;
}

QString TrayPanelViewModel::statusText() const
{
    // Checked apart from status(), whose idle fallback would otherwise read "Ready to dictate"
    // with nothing behind it.
    if (!m_coordinator)
        return {};
    return statusTextFor(status(), m_coordinator->selectedModelDownloadProgress(), m_coordinator->isWarmingUp());
}

QColor TrayPanelViewModel::statusColor() const
{
    // ready() has to cover both the coordinator and the theme, as both are dereferenced below.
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
    // Without a theme, motion counts as allowed.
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
    // The accent needs a theme; without one the colour is invalid.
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
    // The button stays disabled until a coordinator is set.
    return m_coordinator && startStopEnabledFor(m_coordinator->isWarmingUp(), m_coordinator->isPaused());
}

QString TrayPanelViewModel::shortcutHint() const
{
    return m_settings ? m_settings->primaryPreset().combo.displayString() : QString();
}

QString TrayPanelViewModel::pauseTitle() const
{
    // && binds tighter than ?:, so a missing coordinator gives the "Pause" text.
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
    // The enum value serves as the index, so the order of ModelKind, of modelNames() and of
    // allCases() in selectModel() must stay the same.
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
    // The English model offers a single entry, which matches the index 0 that languageIndex()
    // returns for it.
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
    // A stored code that is not in the list selects nothing, rather than showing a wrong language.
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
    // The names come in allCases() order, which latencyIndex() and selectLatency() rely on as
    // well.
    for (LatencyPreset preset : allCases<LatencyPreset>())
        names << displayName(preset);
    return names;
}

int TrayPanelViewModel::latencyIndex() const
{
    // Balanced is shown while there are no settings.
    return m_settings ? int(m_settings->defaultLatency()) : int(LatencyPreset::balanced);
}

void TrayPanelViewModel::toggleDictation()
{
    // Stop while listening, otherwise start with the defaults; decided when
    // it runs.
    if (m_commands)
        m_commands->toggleDictation();
}

void TrayPanelViewModel::togglePause()
{
    if (m_commands)
        m_commands->togglePause();
}

void TrayPanelViewModel::selectModel(int index)
{
    const auto models = allCases<ModelKind>();
    // Also rejects -1, which a picker may pass when nothing is selected.
    if (!m_coordinator || !m_commands || index < 0 || index >= int(models.size()))
        return;
    const ModelKind kind = models[std::size_t(index)];
    // Picking the active model again does not trigger a switch.
    if (kind == m_coordinator->activeModel())
        return;
    // The segments always show the active model: a refused switch (while
    // recording) leaves them where they were, with the coordinator's banner.
    m_commands->switchModel(rawValue(kind));
    // Sent even when the switch was refused: the picker may already have moved, and the signal
    // makes it read modelIndex() again.
    Q_EMIT choicesChanged();
}

void TrayPanelViewModel::selectLanguage(int index)
{
    const auto &options = LanguageOption::all();
    // The multilingual test matters because index 0 of the English picker is a different list;
    // without it, that choice would overwrite the stored language with the first option.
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
    // Leaving early avoids warming the model again for an unchanged preset.
    if (preset == m_settings->defaultLatency())
        return;
    // Stored before the warm-up below, so that the warm-up finds the new preset.
    m_settings->setDefaultLatency(preset);
    // A running dictation keeps its latency; the next warm-up takes the new one.
    if (m_commands && !busyRecording())
        m_commands->warmActiveModel();
}

// Also used for the tray icon's tooltip, so panel and tooltip agree. The order of the tests is the
// priority: a download hides a warm-up, and either hides the dictation status.
QString TrayPanelViewModel::statusTextFor(const DictationStatus &status, std::optional<double> downloadProgress,
                                          bool warmingUp)
{
    // Tests whether a progress is present, not its value, so a download at 0.0 already shows as
    // downloading.
    if (downloadProgress)
        return tr("Downloading model… %1%",
                  "Tray status while the selected speech model downloads; integer percent complete")
            .arg(Fmt::plain(Fmt::wholePercent(*downloadProgress)));
    if (warmingUp)
        return tr("Warming up…");
    switch (status.kind) {
    case Kind::idle:
        return tr("Ready to dictate");
    case Kind::error:
        // The message itself shows in the main window and its banner.
        return tr("Needs attention");
    default:
        // The working states read as in the main window.
        return MainWindowViewModel::footerText(status, std::nullopt, false);
    }
}

QColor TrayPanelViewModel::statusColorFor(const DictationStatus &status, bool warmingUp, const Theme &theme)
{
    // Warm-up takes the accent, ahead of the status colour. A download has no colour of its own,
    // unlike in statusTextFor().
    return warmingUp ? theme.current().accent : MainWindowViewModel::footerColor(status, theme);
}
