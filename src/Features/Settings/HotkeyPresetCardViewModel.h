// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HotkeyPreset.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>

class AppCoordinator;
class SettingsStore;
class ShortcutEditorViewModel;
Q_MOC_INCLUDE("Features/Settings/ShortcutEditorViewModel.h")

/// One shortcut of the Hotkeys page, the primary one or an additional one:
/// its name, switch, editor, warnings and override pickers. Every edit reads
/// the stored list, changes this preset only (found by id, wherever it now
/// stands), stores the list and reconfigures the live shortcuts at once, so
/// a renamed shortcut or a new override reaches the next dictation it
/// starts. A card whose preset is gone shows its last values and writes
/// nothing.
///
/// All properties notify through `changed`. Main thread only.
class HotkeyPresetCardViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The Hotkeys page creates one card per shortcut.")

    Q_PROPERTY(QString presetId READ presetId CONSTANT)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)
    /// "Enable <name>", "Remove <name>".
    Q_PROPERTY(QString enableAccessibleName READ enableAccessibleName NOTIFY changed)
    Q_PROPERTY(QString removeAccessibleName READ removeAccessibleName NOTIFY changed)
    /// "Move <name> up" / "down", and whether it can move.
    Q_PROPERTY(QString moveUpAccessibleName READ moveUpAccessibleName NOTIFY changed)
    Q_PROPERTY(QString moveDownAccessibleName READ moveDownAccessibleName NOTIFY changed)
    Q_PROPERTY(bool canMoveUp READ canMoveUp NOTIFY changed)
    Q_PROPERTY(bool canMoveDown READ canMoveDown NOTIFY changed)
    Q_PROPERTY(ShortcutEditorViewModel *editor READ editor CONSTANT)
    /// The conflict warning; empty when there is none.
    Q_PROPERTY(QString conflict READ conflict NOTIFY changed)
    /// "Shortcut conflict: <warning>".
    Q_PROPERTY(QString conflictAccessibleName READ conflictAccessibleName NOTIFY changed)
    /// The typing-key caution; empty when there is none.
    Q_PROPERTY(QString caution READ caution NOTIFY changed)
    /// Another program holds this enabled shortcut: what the page says about
    /// it; empty when it works.
    Q_PROPERTY(QString taken READ taken NOTIFY changed)
    Q_PROPERTY(QStringList activationChoices READ activationChoices CONSTANT)
    Q_PROPERTY(int activationIndex READ activationIndex NOTIFY changed)
    /// The Activation row's help of the primary card.
    Q_PROPERTY(QString activationHelp READ activationHelp NOTIFY changed)
    Q_PROPERTY(QStringList modelChoices READ modelChoices CONSTANT)
    Q_PROPERTY(int modelIndex READ modelIndex NOTIFY changed)
    /// The Language row shows only while the model override is multilingual.
    Q_PROPERTY(bool languageVisible READ languageVisible NOTIFY changed)
    Q_PROPERTY(QStringList languageChoices READ languageChoices CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY changed)
    Q_PROPERTY(QStringList polishChoices READ polishChoices CONSTANT)
    Q_PROPERTY(int polishIndex READ polishIndex NOTIFY changed)
    Q_PROPERTY(QStringList insertModeChoices READ insertModeChoices CONSTANT)
    Q_PROPERTY(int insertModeIndex READ insertModeIndex NOTIFY changed)

public:
    /// `primary`: the card of element 0, whose editor is spoken of as
    /// "Push-to-talk shortcut" whatever the preset's name.
    HotkeyPresetCardViewModel(AppCoordinator *coordinator, SettingsStore *settings, QUuid id, bool primary,
                              QObject *parent = nullptr);

    QUuid id() const { return m_id; }
    QString presetId() const { return m_id.toString(QUuid::WithoutBraces); }
    QString name() const { return m_preset.name; }
    bool isEnabled() const { return m_preset.isEnabled; }
    QString enableAccessibleName() const;
    QString removeAccessibleName() const;
    QString moveUpAccessibleName() const;
    QString moveDownAccessibleName() const;
    bool canMoveUp() const { return m_position > 1; }
    bool canMoveDown() const { return m_position >= 1 && m_position < m_count - 1; }
    ShortcutEditorViewModel *editor() const { return m_editor; }
    QString conflict() const { return m_conflict; }
    QString conflictAccessibleName() const;
    QString caution() const;
    QString taken() const;
    static QStringList activationChoices();
    int activationIndex() const { return int(m_preset.activation); }
    QString activationHelp() const;
    static QStringList modelChoices();
    int modelIndex() const;
    bool languageVisible() const { return m_preset.model == ModelKind::multilingual; }
    static QStringList languageChoices();
    int languageIndex() const;
    static QStringList polishChoices();
    int polishIndex() const;
    static QStringList insertModeChoices();
    int insertModeIndex() const;

    /// Stores the name as typed (it may be empty).
    Q_INVOKABLE void setName(const QString &name);
    Q_INVOKABLE void setEnabled(bool on);
    Q_INVOKABLE void chooseActivation(int index);
    Q_INVOKABLE void chooseModel(int index);
    Q_INVOKABLE void chooseLanguage(int index);
    Q_INVOKABLE void choosePolish(int index);
    Q_INVOKABLE void chooseInsertMode(int index);
    /// Removes this shortcut, without confirmation.
    Q_INVOKABLE void remove();
    Q_INVOKABLE void moveUp();
    Q_INVOKABLE void moveDown();

    /// Stores `presets` and hands them to the live shortcuts at once.
    static void storePresets(AppCoordinator *coordinator, SettingsStore &settings, const QList<HotkeyPreset> &presets);

    /// Re-reads the preset, its neighbours and the taken shortcuts;
    /// notifies when anything shown differs.
    void refresh();

Q_SIGNALS:
    void changed();

private:
    void edit(const std::function<void(HotkeyPreset &)> &change);

    QPointer<AppCoordinator> m_coordinator;
    QPointer<SettingsStore> m_settings;
    const QUuid m_id;
    const bool m_primary;
    HotkeyPreset m_preset;
    qsizetype m_position = -1;
    qsizetype m_count = 0;
    QString m_conflict;
    bool m_taken = false;
    ShortcutEditorViewModel *m_editor;
};
