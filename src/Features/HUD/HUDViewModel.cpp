// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/HUD/HUDViewModel.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// The texts of this file; a class, so that lupdate finds their context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Quenvo)
};

// A level that is NaN or infinite (a broken buffer) counts as silence.
double finiteOrZero(float value) { return std::isfinite(value) ? double(value) : 0.0; }

//: HUD button
const char *const cancelText = QT_TRANSLATE_NOOP("Quenvo", "Cancel dictation");
//: HUD button
const char *const stopText = QT_TRANSLATE_NOOP("Quenvo", "Stop and insert");
} // namespace

HUDViewModel::HUDViewModel(QObject *parent)
    : QObject(parent)
{
}

AppCoordinator *HUDViewModel::coordinator() const { return m_coordinator; }

SettingsStore *HUDViewModel::settings() const { return m_settings; }

// Both pointers are QPointers and turn null when their object is destroyed, so this can become
// false without a setter being called.
bool HUDViewModel::ready() const { return m_coordinator && m_settings; }

// QML may set the two inputs in either order: each setter rebuilds all connections, and only the
// call that finds both present makes any.
void HUDViewModel::setCoordinator(AppCoordinator *coordinator)
{
    if (m_coordinator == coordinator)
        return;
    m_coordinator = coordinator;
    connectInputs();
}

void HUDViewModel::setSettings(SettingsStore *settings)
{
    if (m_settings == settings)
        return;
    m_settings = settings;
    connectInputs();
}

void HUDViewModel::connectInputs()
{
    // The handles are the only way back to the former input, as the setter has already replaced
    // its pointer. Without this step a replaced object would go on triggering updates, and one
    // input set anew would leave the other connected twice.
    for (const auto &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    // Sent before the ready() test, so that bindings also read again when an input is taken away,
    // and fall back to the defaults.
    Q_EMIT inputsChanged();
    Q_EMIT stateChanged();
    Q_EMIT elapsedChanged();
    Q_EMIT levelChanged();
    Q_EMIT combosChanged();
    if (!ready())
        return;
    AppCoordinator *c = m_coordinator;
    const auto state = [this] {
        Q_EMIT stateChanged();
        Q_EMIT elapsedChanged(); // the summary starts with the status word and ends with the language
    };
    // The braces form one list of a single pointer type, so a signal with other parameters cannot
    // join it and needs a connect of its own. A new coordinator field read in state() also needs
    // its signal here, or the display keeps the old value.
    for (auto signal : {&AppCoordinator::statusChanged, &AppCoordinator::partialTextChanged,
                        &AppCoordinator::lastFinalTextChanged, &AppCoordinator::activeModelChanged,
                        &AppCoordinator::activeLanguageCodeChanged, &AppCoordinator::detectedLanguageChanged,
                        &AppCoordinator::isWarmingUpChanged, &AppCoordinator::isPolishingChanged})
        m_connections << connect(c, signal, this, state);
    m_connections << connect(c, &AppCoordinator::elapsedChanged, this, &HUDViewModel::elapsedChanged);
    m_connections << connect(c, &AppCoordinator::audioLevelChanged, this, &HUDViewModel::levelChanged);
    m_connections << connect(m_settings, &SettingsStore::hudShowWaveformChanged, this, state);
    // The application object outlives a change of inputs, so this connection has to be in the list
    // too, or each call would add another.
    if (qGuiApp)
        m_connections << connect(qGuiApp, &QGuiApplication::layoutDirectionChanged, this, state);
    m_connections << connect(m_settings, &SettingsStore::cancelComboChanged, this, &HUDViewModel::combosChanged);
    // The stop button shows the primary preset's combination, which can change with the presets.
    m_connections << connect(m_settings, &SettingsStore::presetsChanged, this, &HUDViewModel::combosChanged);
}

// Builds a fresh snapshot on every call, and each forwarding getter calls it once. Nothing is
// cached, so a getter is right whenever its notify signal arrives.
HUDState HUDViewModel::state() const
{
    HUDState state;
    // The defaults name the English model, so the language chip reads "EN" until both inputs are
    // set.
    if (!ready())
        return state;
    const AppCoordinator &c = *m_coordinator;
    state.status = c.status();
    state.partialText = c.partialText();
    state.lastFinalText = c.lastFinalText();
    state.elapsed = c.elapsed();
    state.activeModel = c.activeModel();
    state.activeLanguageCode = c.activeLanguageCode();
    state.detectedLanguage = c.detectedLanguage();
    state.isWarmingUp = c.isWarmingUp();
    state.isPolishing = c.isPolishing();
    state.showWaveformSetting = m_settings->hudShowWaveform();
    state.interfaceDirection = QGuiApplication::layoutDirection();
    return state;
}

QString HUDViewModel::languageAccessibleName() const
{
    return Texts::tr("Language %1", "HUD language chip, accessibility label").arg(languageDisplayName());
}

double HUDViewModel::levelPeak() const { return ready() ? finiteOrZero(m_coordinator->audioLevel().peak) : 0.0; }

double HUDViewModel::levelRms() const { return ready() ? finiteOrZero(m_coordinator->audioLevel().rms) : 0.0; }

// The two-argument arg() fills both places in one pass, so a "%2" inside the label would not be
// taken for a placeholder.
QString HUDViewModel::tooltip(const QString &label, const QString &combo)
{
    return Texts::tr("%1  (%2)", "HUD button tooltip: action, key combination").arg(label, combo);
}

QString HUDViewModel::accessibleName(const QString &label, const QString &combo)
{
    return Texts::tr("%1, %2", "HUD button accessibility label: action, key combination").arg(label, combo);
}

QString HUDViewModel::cancelTooltip() const
{
    // cancelText is only marked for translation where it is defined and is looked up here, at each
    // call, since its definition is initialised before a translator can be installed.
    return ready() ? tooltip(Texts::tr(cancelText), m_settings->cancelCombo().displayString()) : QString();
}

QString HUDViewModel::cancelAccessibleName() const
{
    return ready() ? accessibleName(Texts::tr(cancelText), m_settings->cancelCombo().displayString())
                   : QString();
}

QString HUDViewModel::stopTooltip() const
{
    return ready() ? tooltip(Texts::tr(stopText), m_settings->primaryPreset().combo.displayString())
                   : QString();
}

QString HUDViewModel::stopAccessibleName() const
{
    return ready() ? accessibleName(Texts::tr(stopText), m_settings->primaryPreset().combo.displayString())
                   : QString();
}

// Needs the coordinator alone, so it works without settings, unlike the tooltips. The work goes to
// Tasks::detach and no result comes back to the button.
void HUDViewModel::cancel()
{
    if (m_coordinator)
        Tasks::detach(m_coordinator->cancelDictation(), u"Cancel from the dictation display"_s);
}

void HUDViewModel::stop()
{
    if (m_coordinator)
        Tasks::detach(m_coordinator->stopDictation(), u"Stop from the dictation display"_s);
}
