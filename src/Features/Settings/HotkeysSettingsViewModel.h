// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/Settings/HotkeyPresetCardViewModel.h"
#include "Features/Settings/HotkeyPresetListModel.h"
#include "Features/Settings/ShortcutEditorViewModel.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The Hotkeys page: the primary shortcut's card, the cancel key and the
/// additional shortcuts. It writes `SettingsStore.presets`, `cancelCombo`
/// and `cancelKeyEnabled` and after every change reconfigures the live
/// shortcuts, since nothing else watches these settings. Main thread only.
class HotkeysSettingsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(AppCoordinator *coordinator READ coordinator WRITE setCoordinator NOTIFY coordinatorChanged REQUIRED)
    Q_PROPERTY(SettingsStore *settings READ settings WRITE setSettings NOTIFY settingsChanged REQUIRED)
    /// The card of the first preset; null when no preset is stored.
    Q_PROPERTY(HotkeyPresetCardViewModel *primary READ primary NOTIFY primaryChanged)
    /// The additional shortcuts; null until both inputs are set.
    Q_PROPERTY(HotkeyPresetListModel *additional READ additional NOTIFY settingsChanged)
    Q_PROPERTY(bool hasAdditional READ hasAdditional NOTIFY hasAdditionalChanged)
    Q_PROPERTY(bool cancelEnabled READ cancelEnabled NOTIFY cancelChanged)
    Q_PROPERTY(ShortcutEditorViewModel *cancelEditor READ cancelEditor NOTIFY settingsChanged)
    /// The typing-key caution of the cancel key while it is on; else empty.
    Q_PROPERTY(QString cancelCaution READ cancelCaution NOTIFY cancelChanged)
    /// Another program holds the cancel key while it is on: what to say; else empty.
    Q_PROPERTY(QString cancelTaken READ cancelTaken NOTIFY cancelChanged)

public:
    explicit HotkeysSettingsViewModel(QObject *parent = nullptr);

    AppCoordinator *coordinator() const { return m_coordinator; }
    void setCoordinator(AppCoordinator *coordinator);
    SettingsStore *settings() const { return m_settings; }
    void setSettings(SettingsStore *settings);
    HotkeyPresetCardViewModel *primary() const { return m_primary; }
    HotkeyPresetListModel *additional() const { return m_additional; }
    bool hasAdditional() const { return m_additional && m_additional->rowCount() > 0; }
    bool cancelEnabled() const { return m_settings && m_settings->cancelKeyEnabled(); }
    ShortcutEditorViewModel *cancelEditor() const { return m_cancelEditor; }
    QString cancelCaution() const;
    QString cancelTaken() const;

    /// "Add": a new shortcut at the end of the list.
    Q_INVOKABLE void addPreset();
    /// The cancel key's switch.
    Q_INVOKABLE void setCancelEnabled(bool on);

Q_SIGNALS:
    void coordinatorChanged();
    void settingsChanged();
    void primaryChanged();
    void hasAdditionalChanged();
    void cancelChanged();

private:
    void rebuild();
    void followPrimary();
    void setCancelCombo(const KeyCombo &combo);
    void configure();

    QPointer<AppCoordinator> m_coordinator;
    QPointer<SettingsStore> m_settings;
    HotkeyPresetCardViewModel *m_primary = nullptr;
    HotkeyPresetListModel *m_additional = nullptr;
    ShortcutEditorViewModel *m_cancelEditor = nullptr;
};
