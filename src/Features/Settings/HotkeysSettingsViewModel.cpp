// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/HotkeysSettingsViewModel.h"

#include "Core/Models/ShortcutHolder.h"
#include "Core/Support/Rebind.h"
#include "Features/Settings/ShortcutRules.h"

using namespace Qt::StringLiterals;

// Holds the child models of the Hotkeys page and replaces them as its two inputs arrive. A setter
// that really changes its pointer runs rebuild(), which makes the list and the cancel editor only
// when coordinator and settings are both set, and then followPrimary() for the first preset's
// card. Changes to the cancel key are written to the store first and then passed on through
// configure(). The store's and coordinator's signals bring the page up to date.
HotkeysSettingsViewModel::HotkeysSettingsViewModel(QObject *parent)
    : QObject(parent)
{
}

void HotkeysSettingsViewModel::setCoordinator(AppCoordinator *coordinator)
{
    const bool rebound = rebind(m_coordinator, coordinator, this, [this](AppCoordinator *c) {
        connect(c, &AppCoordinator::takenCombosChanged, this, &HotkeysSettingsViewModel::cancelChanged);
    });
    if (!rebound)
        return;
    Q_EMIT coordinatorChanged();
    rebuild();
}

void HotkeysSettingsViewModel::setSettings(SettingsStore *settings)
{
    const bool rebound = rebind(m_settings, settings, this, [this](SettingsStore *s) {
        connect(s, &SettingsStore::presetsChanged, this, &HotkeysSettingsViewModel::followPrimary);
        connect(s, &SettingsStore::cancelKeyEnabledChanged, this, &HotkeysSettingsViewModel::cancelChanged);
        // The editor gets its combo through a callback, so it has to be told to read it again. It
        // is null while only one input is set.
        connect(s, &SettingsStore::cancelComboChanged, this, [this] {
            if (m_cancelEditor)
                m_cancelEditor->refresh();
            Q_EMIT cancelChanged();
        });
    });
    if (!rebound)
        return;
    Q_EMIT settingsChanged();
    rebuild();
}

QString HotkeysSettingsViewModel::cancelCaution() const
{
    if (!cancelEnabled())
        return {};
    // cancelEnabled() is true only with a settings store, so m_settings can be dereferenced here
    // and in cancelTaken().
    return ShortcutRules::typingCaution(m_settings->cancelCombo()).value_or(QString());
}

QString HotkeysSettingsViewModel::cancelTaken() const
{
    if (!cancelEnabled() || !m_coordinator)
        return {};
    const KeyCombo cancel = m_settings->cancelCombo();
    for (const KeyCombo &taken : m_coordinator->takenCombos())
        if (ShortcutRules::sameShortcut(taken, cancel))
            return ShortcutHolder::takenMessage(cancel);
    return {};
}

void HotkeysSettingsViewModel::addPreset()
{
    if (m_settings)
        HotkeyPresetCardViewModel::storePresets(m_coordinator, *m_settings,
                                                ShortcutRules::withNewPreset(m_settings->presets()));
}

void HotkeysSettingsViewModel::setCancelEnabled(bool on)
{
    if (!m_settings)
        return;
    // Stored before configure(), so the coordinator sets up its hotkeys with the new value already
    // in place.
    m_settings->setCancelKeyEnabled(on);
    configure();
}

void HotkeysSettingsViewModel::setCancelCombo(const KeyCombo &combo)
{
    if (!m_settings)
        return;
    m_settings->setCancelCombo(combo);
    configure();
}

void HotkeysSettingsViewModel::configure()
{
    if (m_coordinator)
        m_coordinator->configureHotkeys();
}

void HotkeysSettingsViewModel::rebuild()
{
    // Built once both inputs are there; QML sets them one after the other.
    delete m_additional;
    // The children were built with the previous coordinator and settings, so they cannot be kept
    // when either one changes.
    delete m_cancelEditor;
    delete m_primary;
    // The getters and followPrimary() test these pointers, and a deleted card left in m_primary
    // would be dereferenced there.
    m_additional = nullptr;
    m_cancelEditor = nullptr;
    m_primary = nullptr;
    if (m_settings && m_coordinator) {
        m_additional = new HotkeyPresetListModel(m_coordinator, m_settings, this);
        connect(m_additional, &StoredRowsModel::countChanged, this, &HotkeysSettingsViewModel::hasAdditionalChanged);
        m_cancelEditor = new ShortcutEditorViewModel(
            m_coordinator, ShortcutRules::cancelTarget(), ShortcutRules::cancelDefaultCombo(),
            [settings = m_settings] { return settings ? settings->cancelCombo() : KeyCombo{}; },
            [this](const KeyCombo &combo) { setCancelCombo(combo); }, this);
        m_cancelEditor->setTitle(u"Cancel shortcut"_s);
    }
    // Also the notifier of additional and cancelEditor. The setter sent it before they were
    // rebuilt, so it must go out again here.
    Q_EMIT settingsChanged();
    Q_EMIT hasAdditionalChanged();
    Q_EMIT cancelChanged();
    followPrimary();
}

void HotkeysSettingsViewModel::followPrimary()
{
    const QList<HotkeyPreset> presets = m_settings && m_coordinator ? m_settings->presets() : QList<HotkeyPreset>();
    const std::optional<QUuid> first = presets.isEmpty() ? std::nullopt : std::optional(presets.first().id);
    // The card stays while the first id does, so an edit to that preset does not replace the
    // object the page shows. Going from A, B to A, C returns here; going to B, A makes a new card
    // for B.
    if (m_primary && first == m_primary->id())
        return;
    delete m_primary;
    m_primary = first ? new HotkeyPresetCardViewModel(m_coordinator, m_settings, *first, true, this) : nullptr;
    Q_EMIT primaryChanged();
}
