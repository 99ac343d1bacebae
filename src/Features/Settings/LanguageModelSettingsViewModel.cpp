// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/LanguageModelSettingsViewModel.h"

#include "Core/Formatting/Fmt.h"
#include "Core/Models/LanguageOption.h"
#include "Core/Models/LatencyPreset.h"
#include "Core/Support/Rebind.h"
#include "Features/Settings/MicrophoneChoice.h"
#include "Services/Speech/LiveModelManager.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The texts of this file; a class, so that lupdate finds them.
struct Texts {
    // Works out the page's texts and indexes from the settings store and the coordinator each time
    // they are read, with a fallback while an input is null. Choices take the other way: they are
    // checked or clamped and then stored, and the store's signals come back as changed(), which
    // makes the page read again. A new model or latency preset also sends a command to the engine
    // side, while the microphone rows are left to MicrophoneChoice.
    Q_DECLARE_TR_FUNCTIONS(Quenvo)
};

// Processing and inserting count too, so a latency change made after listening ends but before the
// text is in place does not warm the model either.
bool isRecording(const DictationStatus &status)
{
    using K = DictationStatus::Kind;
    return status.kind == K::listening || status.kind == K::processing || status.kind == K::inserting;
}

} // namespace

LanguageModelSettingsViewModel::LanguageModelSettingsViewModel(QObject *parent)
    : LanguageModelSettingsViewModel(SpeechModelFacts::probe(), parent)
{
}

LanguageModelSettingsViewModel::LanguageModelSettingsViewModel(SpeechModelFacts facts, QObject *parent)
    : QObject(parent)
    , m_facts(std::move(facts))
{
}

void LanguageModelSettingsViewModel::setCoordinator(AppCoordinator *coordinator)
{
    const bool rebound = rebind(m_coordinator, coordinator, this, [this](AppCoordinator *c) {
        connect(c, &AppCoordinator::micDevicesChanged, this, &LanguageModelSettingsViewModel::changed);
    });
    if (!rebound)
        return;
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

void LanguageModelSettingsViewModel::setSettings(SettingsStore *settings)
{
    const bool rebound = rebind(m_settings, settings, this, [this](SettingsStore *s) {
        // One loop can connect all five because these signals have the same pointer type; a signal
        // with another signature could not join the list.
        for (auto signal : {&SettingsStore::primaryModelChanged, &SettingsStore::multilingualLanguageChanged,
                            &SettingsStore::defaultLatencyChanged, &SettingsStore::idleUnloadMinutesChanged,
                            &SettingsStore::preferredMicIDChanged})
            connect(s, signal, this, &LanguageModelSettingsViewModel::changed);
    });
    if (!rebound)
        return;
    // The input properties and the computed ones have different notifiers, so a new store has to
    // send both.
    Q_EMIT inputsChanged();
    Q_EMIT changed();
}

void LanguageModelSettingsViewModel::setCommands(CoordinatorCommands *commands)
{
    if (m_commands == commands)
        return;
    // No computed property reads the commands, so changed() is not needed here.
    m_commands = commands;
    Q_EMIT inputsChanged();
}

// A missing store counts as English, which keeps the language picker disabled until the settings
// arrive.
bool LanguageModelSettingsViewModel::englishSelected() const
{
    return !m_settings || m_settings->primaryModel() == ModelKind::english;
}

QStringList LanguageModelSettingsViewModel::languageNames() const
{
    QStringList names;
    for (const LanguageOption &option : LanguageOption::all())
        names.append(option.displayName);
    return names;
}

int LanguageModelSettingsViewModel::languageIndex() const
{
    if (!m_settings)
        return 0;
    const QList<LanguageOption> &all = LanguageOption::all();
    const QString code = m_settings->multilingualLanguage();
    const auto found = std::find_if(all.begin(), all.end(), [&](const LanguageOption &o) { return o.code == code; });
    // A stored code that is not in the list shows the first row, just as a missing store does.
    return found == all.end() ? 0 : int(found - all.begin());
}

bool LanguageModelSettingsViewModel::languageEnabled() const
{
    return !englishSelected();
}

QString LanguageModelSettingsViewModel::languageHelp() const
{
    if (englishSelected())
        return Texts::tr("English-only model");
    return Texts::tr("Choose the language you speak.",
                      "Help under the recognition language; this recogniser can't detect the language by itself");
}

QString LanguageModelSettingsViewModel::languageHint() const
{
    return englishSelected() ? Texts::tr("Switch to the multilingual model to change the language")
                             : Texts::tr("Select the language for the multilingual model");
}

QString LanguageModelSettingsViewModel::languageNote() const
{
    if (englishSelected() || !m_settings)
        return {};
    return m_facts.languageLine(m_settings->multilingualLanguage());
}

int LanguageModelSettingsViewModel::latencyIndex() const
{
    // The enum's number is the slider position, and the name, chip and detail getters cast it
    // back. The enumerators must therefore keep the order in which latencyNames() lists them.
    return m_settings ? int(m_settings->defaultLatency()) : int(LatencyPreset::balanced);
}

QString LanguageModelSettingsViewModel::latencyName() const
{
    return displayName(LatencyPreset(latencyIndex()));
}

QString LanguageModelSettingsViewModel::latencyChip() const
{
    return Texts::tr("%1 ms chunk", "Latency preset chip; audio chunk size in milliseconds")
        .arg(Fmt::plain(LiveModelManager::supportedChunkMs(LatencyPreset(latencyIndex()))));
}

QString LanguageModelSettingsViewModel::latencyDetail() const
{
    return detail(LatencyPreset(latencyIndex()));
}

QStringList LanguageModelSettingsViewModel::latencyNames() const
{
    QStringList names;
    for (LatencyPreset preset : allCases<LatencyPreset>())
        names.append(displayName(preset));
    return names;
}

QString LanguageModelSettingsViewModel::idleMinutesText() const
{
    // Shows 0 without a store, a value setIdleMinutes() can never write.
    return Texts::tr("%1 min", "Idle timeout in minutes").arg(Fmt::plain(m_settings ? m_settings->idleUnloadMinutes() : 0));
}

QStringList LanguageModelSettingsViewModel::micNames() const
{
    if (!m_coordinator || !m_settings)
        return {};
    return MicrophoneChoice::names(*m_coordinator, *m_settings);
}

int LanguageModelSettingsViewModel::micIndex() const
{
    if (!m_coordinator || !m_settings)
        return 0;
    return MicrophoneChoice::index(*m_coordinator, *m_settings);
}

void LanguageModelSettingsViewModel::appear()
{
    if (!m_commands)
        return;
    // Dictation and batch models have separate download states, so each needs its own refresh.
    m_commands->refreshDownloadStates();
    m_commands->refreshBatchDownloadStates();
}

void LanguageModelSettingsViewModel::selectModel(const QString &kind)
{
    const std::optional<ModelKind> model = fromRaw<ModelKind>(kind);
    // An unknown kind is dropped, and a click on the kind already stored does not ask for a second
    // switch.
    if (!model || !m_settings || m_settings->primaryModel() == *model)
        return;
    // The choice is stored even when no commands object is set; only the switch is left out then.
    m_settings->setPrimaryModel(*model);
    if (m_commands)
        m_commands->switchModel(kind);
}

void LanguageModelSettingsViewModel::chooseLanguage(int index)
{
    const QList<LanguageOption> &all = LanguageOption::all();
    // An index outside the list, such as -1 for no selection, leaves the stored language alone.
    if (m_settings && index >= 0 && index < all.size())
        m_settings->setMultilingualLanguage(all.at(index).code);
}

void LanguageModelSettingsViewModel::moveLatency(double position)
{
    const LatencyPreset preset = latencyPresetFromSliderIndex(position);
    // Several slider positions can give the same preset, so only a move to a different one is
    // stored and warms the model.
    if (!m_settings || preset == m_settings->defaultLatency())
        return;
    m_settings->setDefaultLatency(preset);
    // The preset is stored in either case. Without a coordinator the dictation status is unknown,
    // so the warm-up is skipped as it is during a dictation.
    if (m_commands && m_coordinator && !isRecording(m_coordinator->status()))
        m_commands->warmActiveModel();
}

void LanguageModelSettingsViewModel::setIdleMinutes(int minutes)
{
    // Brings stray values to the nearest limit: 0 is stored as 1 and 200 as 120.
    if (m_settings)
        m_settings->setIdleUnloadMinutes(std::clamp(minutes, minIdleMinutes, maxIdleMinutes));
}

void LanguageModelSettingsViewModel::chooseMic(int index)
{
    if (m_coordinator && m_settings)
        MicrophoneChoice::choose(*m_coordinator, *m_settings, index);
}
