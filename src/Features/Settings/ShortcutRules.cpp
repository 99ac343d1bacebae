// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/ShortcutRules.h"

#include "Core/Models/LanguageOption.h"
#include "Features/Settings/OverrideChoices.h"
#include "Features/Settings/StoredListEdit.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

// Judges key combinations, edits copies of the preset list and supplies labels and positions for
// the pickers. Apart from two key tables built on first use, nothing is remembered between calls;
// the list edits take the list by value and return the changed copy, so a caller must store the
// result. withNewPreset() takes its combination from uniqueDefaultCombo(), which walks
// letterKeyCodes(), while the warnings look only at the modifier bits under modifierMask. The
// language labels and positions both index LanguageOption::all() and have to keep using that one
// list.
QString ShortcutRules::recordingTarget(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

const QList<quint16> &ShortcutRules::letterKeyCodes()
{
    // The position carries the meaning, not the value: 0 is A, 11 is B, 6 is Z. Sorting the codes
    // would change the order in which uniqueDefaultCombo() offers letters.
    static const QList<quint16> letters{0,  11, 8,  2,  14, 3,  5,  4,  34, 38, 40, 37, 46,
                                        45, 31, 35, 12, 15, 1,  17, 32, 9,  13, 7,  16, 6};
    return letters;
}

const QSet<quint16> &ShortcutRules::typingKeyCodes()
{
    static const QSet<quint16> keys = [] {
        // Both iterators must come from the same list, which holds because letterKeyCodes()
        // returns a reference to one static. The 26 letters, 10 digits and 5 further keys make 41.
        QSet<quint16> set(letterKeyCodes().cbegin(), letterKeyCodes().cend());
        for (const quint16 digit : {18, 19, 20, 21, 23, 22, 26, 28, 25, 29})
            set.insert(digit);
        for (const quint16 key : {49, 36, 48, 51, 117}) // Space, Return, Tab, Delete, Forward Delete
            set.insert(key);
        return set;
    }();
    return keys;
}

bool ShortcutRules::sameShortcut(const KeyCombo &a, const KeyCombo &b)
{
    // Both sides are masked, so stray bits don't separate shortcuts: 0x90000 and 0x80000 are equal
    // here, since 0x1E0000 drops the 0x10000 bit.
    return a.keyCode == b.keyCode && (a.modifiers & modifierMask) == (b.modifiers & modifierMask);
}

std::optional<QString> ShortcutRules::conflictMessage(const QList<HotkeyPreset> &presets, qsizetype index,
                                                      bool cancelEnabled, const KeyCombo &cancel)
{
    // The range test has to come first, as it guards the element access. A disabled preset gets no
    // warning, and the loop below lets it cause none either.
    if (index < 0 || index >= presets.size() || !presets[index].isEnabled)
        return std::nullopt;
    const KeyCombo &combo = presets[index].combo;
    // The first match in list order wins, and the cancel key is looked at only when no preset
    // matched. If presets 0 and 2 share a combination, index 2 names preset 0 and index 0 names
    // preset 2.
    for (qsizetype i = 0; i < presets.size(); ++i) {
        if (i != index && presets[i].isEnabled && sameShortcut(presets[i].combo, combo))
            return QCoreApplication::translate("Quenvo", "Same shortcut as “%1”.",
                      "Conflict warning shown when two shortcuts share the same key combo; %1 is the other "
                      "shortcut's name")
                .arg(presets[i].name);
    }
    if (cancelEnabled && sameShortcut(cancel, combo))
        return QCoreApplication::translate("Quenvo", "Same as the Cancel key.");
    return std::nullopt;
}

std::optional<QString> ShortcutRules::typingCaution(const KeyCombo &combo)
{
    // One modifier under the mask is enough to end the caution, Shift included: plain A is
    // cautioned, Shift+A is not.
    if ((combo.modifiers & modifierMask) != 0 || !typingKeyCodes().contains(combo.keyCode))
        return std::nullopt;
    return QCoreApplication::translate("Quenvo",
                                       "Heads up: this key won't type normally while it's your shortcut.");
}

KeyCombo ShortcutRules::uniqueDefaultCombo(const QList<HotkeyPreset> &existing)
{
    // Disabled presets count too, so switching one back on doesn't meet a newer default with its
    // combination. With Option+A and Option+B taken, the loop returns key code 8, Option+C.
    QSet<KeyCombo> used;
    for (const HotkeyPreset &preset : existing)
        used.insert(preset.combo);
    for (const quint16 letter : letterKeyCodes()) {
        const KeyCombo candidate{letter, KeyCombo::option};
        if (!used.contains(candidate))
            return candidate;
    }
    return {0, KeyCombo::option | KeyCombo::command};
}

QList<HotkeyPreset> ShortcutRules::withNewPreset(QList<HotkeyPreset> presets)
{
    HotkeyPreset preset;
    preset.id = QUuid::createUuid();
    // The size is read before the append: a list with the primary and two others gives "Shortcut
    // 3". Presets are told apart by id, not by this name.
    preset.name = QCoreApplication::translate("Quenvo", "Shortcut %1",
                                              "Default name for a newly added shortcut; %1 is its sequence number")
                      .arg(presets.size());
    // Chosen while the new preset is still outside the list, so that its own initial combination
    // doesn't count as used.
    preset.combo = uniqueDefaultCombo(presets);
    presets.append(preset);
    return presets;
}

QList<HotkeyPreset> ShortcutRules::withoutPreset(QList<HotkeyPreset> presets, const QUuid &id)
{
    return StoredListEdit::without(std::move(presets), id);
}

QList<HotkeyPreset> ShortcutRules::withPresetMoved(QList<HotkeyPreset> presets, const QUuid &id, int delta)
{
    const auto found =
        std::find_if(presets.cbegin(), presets.cend(), [&](const HotkeyPreset &p) { return p.id == id; });
    const qsizetype from = found - presets.cbegin();
    const qsizetype to = from + delta;
    // An unknown id leaves `from` at the list's size, and the first test stops it before any move.
    // With four presets, moving index 1 by -1 (to 0) or index 3 by 1 (to 4) returns the list
    // unchanged; index 2 by -1 lands on 1.
    if (found == presets.cend() || from == 0 || to < 1 || to >= presets.size())
        return presets;
    presets.move(from, to);
    return presets;
}

QStringList ShortcutRules::activationChoices()
{
    QStringList labels;
    for (const HotkeyActivationMode mode : allCases<HotkeyActivationMode>())
        labels << displayName(mode);
    return labels;
}

QStringList ShortcutRules::modelChoices()
{
    return OverrideChoices::labels<ModelKind>(QCoreApplication::translate("Quenvo", "Inherit (global)"));
}

QStringList ShortcutRules::polishChoices()
{
    return OverrideChoices::labels<PolishTone>(QCoreApplication::translate("Quenvo", "Inherit (global)"));
}

QStringList ShortcutRules::insertModeChoices()
{
    return OverrideChoices::labels<InsertMode>(QCoreApplication::translate("Quenvo", "Inherit (default)"));
}

QStringList ShortcutRules::languageChoices()
{
    QStringList labels;
    for (const LanguageOption &option : LanguageOption::all())
        labels << option.displayName;
    return labels;
}

int ShortcutRules::languageIndex(const HotkeyPreset &preset)
{
    // An absent language is looked up under the auto-detect code, so it gets a real position
    // instead of -1.
    const QString code = preset.language.value_or(LanguageOption::autoDetect().code);
    const QList<LanguageOption> &all = LanguageOption::all();
    for (int i = 0; i < all.size(); ++i)
        if (all[i].code == code)
            return i;
    return -1;
}

void ShortcutRules::setLanguageIndex(HotkeyPreset &preset, int index)
{
    const QList<LanguageOption> &all = LanguageOption::all();
    // Choosing auto-detect clears the field instead of storing its code. Passing back the -1 that
    // languageIndex() gives for a code not offered clears it as well.
    if (index < 1 || index >= all.size())
        preset.language.reset();
    else
        preset.language = all[index].code;
}

QString ShortcutRules::activationHelp(HotkeyActivationMode mode)
{
    return mode == HotkeyActivationMode::holdToTalk
        ? QCoreApplication::translate("Quenvo", "Hold the key to dictate; release to insert.")
        : QCoreApplication::translate("Quenvo", "Press once to start, press again to stop.");
}
