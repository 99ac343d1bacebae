// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/HotkeyPreset.h"
#include "Core/Models/KeyCombo.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

/// The rules of the Hotkeys page as plain functions over the stored presets:
/// the fixed combinations, conflicts, the typing-key caution, the name and
/// combination of a new shortcut, list edits and the override pickers.
/// Element 0 of a preset list is the primary shortcut.
class ShortcutRules
{
public:
    /// The modifier bits that tell shortcuts apart (Shift, Control, Option,
    /// Command); caps lock and the like are ignored.
    static constexpr quint64 modifierMask = 0x1E0000;

    /// Option+Space: the primary shortcut's default, and the reset target of
    /// every additional shortcut.
    static KeyCombo presetDefaultCombo() { return {49, KeyCombo::option}; }
    /// Escape without modifiers.
    static KeyCombo cancelDefaultCombo() { return {53, 0}; }
    /// The recording target of the cancel key.
    static QString cancelTarget() { return QStringLiteral("cancel"); }
    /// The recording target of a preset: its id as an upper-case UUID without braces.
    static QString recordingTarget(const QUuid &id);

    /// The 41 keys that type text when pressed without modifiers: letters,
    /// digits, Space, Return, Tab, Delete and Forward Delete.
    static const QSet<quint16> &typingKeyCodes();
    /// The key codes of A to Z, in alphabetical order.
    static const QList<quint16> &letterKeyCodes();

    /// Same key code and the same modifiers under modifierMask.
    static bool sameShortcut(const KeyCombo &a, const KeyCombo &b);

    /// The warning of the preset at `index`: none when out of range or
    /// disabled; "Same shortcut as “<name>”." for the first other enabled
    /// preset with the same shortcut; else "Same as the Cancel key." when the
    /// cancel key is on and has it; else none.
    static std::optional<QString> conflictMessage(const QList<HotkeyPreset> &presets, qsizetype index,
                                                  bool cancelEnabled, const KeyCombo &cancel);
    /// The caution for a combination without modifiers on a typing key.
    static std::optional<QString> typingCaution(const KeyCombo &combo);

    /// The first of Option+A … Option+Z that no preset (enabled or not) has,
    /// compared on the whole combination; Option+Command+A when all are used.
    static KeyCombo uniqueDefaultCombo(const QList<HotkeyPreset> &existing);
    /// `presets` with a new shortcut appended: "Shortcut <count before>",
    /// uniqueDefaultCombo(), hold to talk, no overrides, enabled.
    static QList<HotkeyPreset> withNewPreset(QList<HotkeyPreset> presets);
    /// `presets` without any preset with `id`, the others in order.
    static QList<HotkeyPreset> withoutPreset(QList<HotkeyPreset> presets, const QUuid &id);
    /// `presets` with the preset `id` moved by `delta` places among the
    /// additional shortcuts (never onto or off the primary's place); the same
    /// list when it cannot move.
    static QList<HotkeyPreset> withPresetMoved(QList<HotkeyPreset> presets, const QUuid &id, int delta);

    /// Picker labels and positions of a preset's overrides. The language
    /// picker lists every language with "Auto-detect" first, standing for
    /// an absent language; a stored code not offered is -1.
    static QStringList activationChoices();
    static QStringList modelChoices();
    static QStringList languageChoices();
    static QStringList polishChoices();
    static QStringList insertModeChoices();
    static int languageIndex(const HotkeyPreset &preset);
    /// Index 0 ("Auto-detect") and anything out of range store no language.
    static void setLanguageIndex(HotkeyPreset &preset, int index);
    /// The help of the primary shortcut's Activation row.
    static QString activationHelp(HotkeyActivationMode mode);
};
