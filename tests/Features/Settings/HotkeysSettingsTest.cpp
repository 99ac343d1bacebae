// SPDX-License-Identifier: GPL-3.0-or-later
// The Hotkeys page: the rules (conflicts, the typing-key caution, new
// shortcuts, the language picker), the editors driving the coordinator's
// recording, the taken-shortcut notice, and every edit reaching the live
// shortcuts at once.
#include "FakeHotkeysApp.h"
#include "SettingsFixture.h"

#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Models/LanguageOption.h"
#include "Features/Settings/HotkeysSettingsViewModel.h"
#include "Features/Settings/ShortcutRules.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

constexpr quint64 shift = KeyCombo::shift, option = KeyCombo::option, command = KeyCombo::command;
// A modifier bit that the conflict check leaves out of its comparison, though the choice of a new
// default combination does count it.
constexpr quint64 capsLock = 0x10000;
// Key codes are positions, not letters in order: A is 0 and B is 11. Zero is therefore a real key
// and cannot stand for "no key".
constexpr quint16 keyA = 0, keyB = 11, space = 49, escape = 53, f1 = 122;

// The id is the one a default HotkeyPreset comes with. The tests that move or remove presets find
// them by id, so they rely on each preset having its own.
HotkeyPreset preset(const QString &name, KeyCombo combo, bool enabled = true)
{
    HotkeyPreset p;
    p.name = name;
    p.combo = combo;
    p.isEnabled = enabled;
    return p;
}

} // namespace

// A warning needs two enabled users of one shortcut: another preset, or the cancel key while it is
// on. A disabled preset neither gets a warning nor causes one, and nullopt means there is nothing
// to say.
TEST(ShortcutRulesTest, ConflictMessages)
{
    const KeyCombo altSpace{space, option};
    const KeyCombo esc{escape, 0};
    struct Case {
        // Printed when a case fails, since all the cases share one expectation.
        const char *label;
        QList<HotkeyPreset> presets;
        qsizetype index;
        bool cancelOn;
        std::optional<QString> expected;
    };
    // Only some modifier bits are compared. Option with caps lock equals plain Option and
    // conflicts, while Option with Shift is a different shortcut. An index past the end, such as 3
    // in a list of one, gives no message.
    const Case cases[] = {
        {"two enabled, same shortcut: names the other", {preset(u"Dictate"_s, altSpace), preset(u"Mail"_s, altSpace)}, 1,
         true, u"Same shortcut as “Dictate”."_s},
        {"the first match in list order", {preset(u"A"_s, altSpace), preset(u"B"_s, altSpace), preset(u"C"_s, altSpace)},
         2, true, u"Same shortcut as “A”."_s},
        {"a disabled preset is not warned", {preset(u"Dictate"_s, altSpace), preset(u"Mail"_s, altSpace, false)}, 1, true,
         std::nullopt},
        {"a disabled preset warns nobody", {preset(u"Dictate"_s, altSpace), preset(u"Mail"_s, altSpace, false)}, 0, true,
         std::nullopt},
        {"caps lock outside the mask still conflicts",
         {preset(u"Dictate"_s, altSpace), preset(u"Mail"_s, {space, option | capsLock})}, 0, true,
         u"Same shortcut as “Mail”."_s},
        {"other modifiers differ", {preset(u"Dictate"_s, altSpace), preset(u"Mail"_s, {space, option | shift})}, 0, true,
         std::nullopt},
        {"the cancel key while on", {preset(u"Dictate"_s, esc)}, 0, true, u"Same as the Cancel key."_s},
        {"the cancel key while off", {preset(u"Dictate"_s, esc)}, 0, false, std::nullopt},
        {"out of range", {preset(u"Dictate"_s, altSpace)}, 3, true, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShortcutRules::conflictMessage(c.presets, c.index, c.cancelOn, esc), c.expected) << c.label;
}

// The caution is for a key that would be needed for typing and has no real modifier. Caps lock
// does not count as one, so A with caps lock is cautioned while Option+A is not.
TEST(ShortcutRulesTest, TypingKeyCaution)
{
    struct Case {
        KeyCombo combo;
        bool cautioned;
    };
    // Not every bare key is cautioned: Escape, F1, the arrow and even the minus key pass without
    // one.
    const Case cases[] = {
        {{keyA, 0}, true},          {{space, 0}, true},      {{36, 0}, true} /* Return */,
        {{117, 0}, true},           {{29, 0}, true} /* 0 */, {{keyA, capsLock}, true},
        {{keyA, option}, false},    {{escape, 0}, false},    {{f1, 0}, false},
        {{27, 0}, false} /* - */,   {{123, 0}, false} /* ← */,
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShortcutRules::typingCaution(c.combo).has_value(), c.cautioned) << c.combo.displayString().toStdString();
    // Fixes the size of the set, so a key code added or dropped by accident is noticed even if no
    // case above names it.
    EXPECT_EQ(ShortcutRules::typingKeyCodes().size(), 41);
}

// The number in the name is the length of the list before the addition, and the letter is the
// first one not yet used with Option. The two are worked out separately.
TEST(ShortcutRulesTest, NewShortcutsTakeTheNextFreeLetterAndTheCountAsTheirNumber)
{
    // The primary counts too. Starting from one preset, the additions are numbered 1 and 2 and
    // take Option+A and Option+B.
    QList<HotkeyPreset> presets{HotkeyPreset::primaryDefault()};
    presets = ShortcutRules::withNewPreset(presets);
    presets = ShortcutRules::withNewPreset(presets);
    ASSERT_EQ(presets.size(), 3);
    EXPECT_EQ(presets[1].name, u"Shortcut 1"_s);
    EXPECT_EQ(presets[1].combo, (KeyCombo{keyA, option}));
    EXPECT_EQ(presets[2].name, u"Shortcut 2"_s);
    EXPECT_EQ(presets[2].combo, (KeyCombo{keyB, option}));
    EXPECT_TRUE(presets[2].isEnabled);
    EXPECT_EQ(presets[2].activation, HotkeyActivationMode::holdToTalk);
    // A new shortcut carries no overrides, so all four optional fields are empty.
    EXPECT_FALSE(presets[2].model || presets[2].language || presets[2].polish || presets[2].insertMode);

    // Removing the first added one and adding again repeats the number 2.
    presets = ShortcutRules::withoutPreset(presets, presets[1].id);
    // Two presets remain, so the number is 2 again, while the freed Option+A is the first letter
    // available. Names can therefore repeat, and a preset has to be identified by its id.
    presets = ShortcutRules::withNewPreset(presets);
    EXPECT_EQ(presets.last().name, u"Shortcut 2"_s);
    EXPECT_EQ(presets.last().combo, (KeyCombo{keyA, option}));

    // A disabled preset still holds its letter; with all 26 used, Option+Command+A.
    EXPECT_EQ(ShortcutRules::uniqueDefaultCombo({preset(u"Off"_s, {keyA, option}, false)}), (KeyCombo{keyB, option}));
    // Uses up every letter with Option, which forces the fallback that adds Command.
    QList<HotkeyPreset> all;
    for (const quint16 letter : ShortcutRules::letterKeyCodes())
        all << preset(u"x"_s, {letter, option});
    EXPECT_EQ(ShortcutRules::uniqueDefaultCombo(all), (KeyCombo{keyA, option | command}));
    // The whole modifier value counts here: Option+A with caps lock does not hold A.
    EXPECT_EQ(ShortcutRules::uniqueDefaultCombo({preset(u"x"_s, {keyA, option | capsLock})}), (KeyCombo{keyA, option}));
}

// A move is a step of -1 or 1 for the preset with the given id. A step that would leave the list
// or touch the primary at index 0 returns the order unchanged.
TEST(ShortcutRulesTest, MovingKeepsThePrimaryInPlace)
{
    const QList<HotkeyPreset> presets{preset(u"P"_s, {space, option}), preset(u"A"_s, {keyA, option}),
                                      preset(u"B"_s, {keyB, option})};
    const auto names = [](const QList<HotkeyPreset> &list) {
        QStringList result;
        for (const HotkeyPreset &p : list)
            result << p.name;
        return result.join(u' ');
    };
    // B goes from index 2 to index 1 and A takes its place. Moving A down in the next line gives
    // the same order from the other side.
    EXPECT_EQ(names(ShortcutRules::withPresetMoved(presets, presets[2].id, -1)), u"P B A"_s);
    EXPECT_EQ(names(ShortcutRules::withPresetMoved(presets, presets[1].id, 1)), u"P B A"_s);
    // A step up from index 1 would make A the primary, so nothing moves.
    EXPECT_EQ(names(ShortcutRules::withPresetMoved(presets, presets[1].id, -1)), u"P A B"_s);
    EXPECT_EQ(names(ShortcutRules::withPresetMoved(presets, presets[0].id, 1)), u"P A B"_s);
    EXPECT_EQ(names(ShortcutRules::withPresetMoved(presets, presets[2].id, 1)), u"P A B"_s);
}

// The first choice stands for having no language override. Choosing it clears the field instead of
// storing a code, but a stored "auto" is still read as that choice.
TEST(ShortcutRulesTest, LanguagePickerStandsAutoDetectForNoLanguage)
{
    HotkeyPreset p;
    EXPECT_EQ(ShortcutRules::languageChoices().first(), u"Auto-detect"_s);
    EXPECT_EQ(ShortcutRules::languageChoices().size(), LanguageOption::all().size());
    EXPECT_EQ(ShortcutRules::languageIndex(p), 0);
    ShortcutRules::setLanguageIndex(p, 3);
    EXPECT_EQ(p.language, LanguageOption::all()[3].code);
    EXPECT_EQ(ShortcutRules::languageIndex(p), 3);
    ShortcutRules::setLanguageIndex(p, 0);
    EXPECT_FALSE(p.language.has_value());
    p.language = u"auto"_s;
    EXPECT_EQ(ShortcutRules::languageIndex(p), 0);
    // A code missing from the list gives -1, so it is not mistaken for Auto-detect.
    p.language = u"xx-XX"_s;
    EXPECT_EQ(ShortcutRules::languageIndex(p), -1);
}

/// The page's view model over the running application's stand-ins, with a
/// scriptable shortcut service.
class HotkeysPageTest : public ::testing::Test, protected FakeHotkeysApp
{
protected:
    HotkeysPageTest()
    {
        page.setCoordinator(&app.coordinator());
        page.setSettings(&app.settings());
    }

    SettingsStore &settings() { return app.settings(); }
    // Plays a key event to whoever is recording, as the shortcut service would.
    void press(const RecordedKeyEvent &event)
    {
        // On failure this leaves only press(); the calling test goes on with its next line.
        ASSERT_TRUE(hotkeys->recording) << "not recording";
        auto handler = hotkeys->recording; // ending the recording drops the service's own copy
        handler(event);
    }

    HotkeysSettingsViewModel page;
};

TEST_F(HotkeysPageTest, RecordingEscapeForThePrimaryConflictsWithTheCancelKeyUntilItIsOff)
{
    HotkeyPresetCardViewModel *primary = page.primary();
    ASSERT_NE(primary, nullptr);
    ShortcutEditorViewModel *editor = primary->editor();
    EXPECT_EQ(editor->title(), u"Push-to-talk shortcut"_s);
    EXPECT_FALSE(editor->resetEnabled());

    editor->toggleRecording();
    EXPECT_TRUE(editor->isRecording());
    // The coordinator knows a recording by its target, which for a preset is its id in upper case.
    EXPECT_EQ(app.coordinator().hotkeyRecordingTarget(), primary->presetId().toUpper());
    EXPECT_EQ(editor->recorderText(), u"Press keys…"_s);
    EXPECT_EQ(editor->recorderDescription(),
              u"Recording, press a key combination. Activate to record a new keyboard shortcut."_s);

    // A second recorder takes over; the first keeps its combination.
    page.cancelEditor()->toggleRecording();
    EXPECT_FALSE(editor->isRecording());
    EXPECT_TRUE(page.cancelEditor()->isRecording());
    EXPECT_EQ(settings().presets().first().combo, (KeyCombo{space, option}));

    // The primary's editor takes the recording back from the cancel key's editor.
    editor->toggleRecording();
    // Read after the recording has started, so that only updates caused by the new combination can
    // raise the count.
    const int updates = hotkeys->bindingUpdates;
    // While recording, Escape is a key like any other: it is stored as the shortcut and does not
    // abandon the recording.
    press({escape, 0, false});
    EXPECT_FALSE(editor->isRecording());
    EXPECT_EQ(settings().presets().first().combo, (KeyCombo{escape, 0}));
    EXPECT_EQ(hotkeys->presets.first().combo, (KeyCombo{escape, 0})) << "the live shortcuts follow at once";
    EXPECT_GT(hotkeys->bindingUpdates, updates);
    EXPECT_EQ(editor->comboText(), u"Esc"_s);
    EXPECT_TRUE(editor->resetEnabled());
    EXPECT_EQ(primary->conflict(), u"Same as the Cancel key."_s);
    EXPECT_EQ(primary->conflictAccessibleName(), u"Shortcut conflict: Same as the Cancel key."_s);
    // A conflict and a caution are separate checks. Escape clashes with the cancel key here but is
    // not a typing key.
    EXPECT_TRUE(primary->caution().isEmpty());

    page.setCancelEnabled(false);
    EXPECT_TRUE(primary->conflict().isEmpty());
    // The live service gets a key code of 0xFFFF while the cancel key is off. Zero would not do,
    // as that is the letter A.
    EXPECT_EQ(hotkeys->cancelCombo.keyCode, 0xFFFF);
    EXPECT_EQ(settings().cancelCombo(), (KeyCombo{escape, 0})) << "the cancel combination stays stored";

    // Reset goes back to Option+Space, and once the combination equals that default there is
    // nothing left to reset.
    editor->reset();
    EXPECT_EQ(settings().presets().first().combo, (KeyCombo{space, option}));
    EXPECT_FALSE(editor->resetEnabled());
}

// When the service is not running, the editor must not look as if it were listening. The
// coordinator refuses the recording and explains it in its error banner.
TEST_F(HotkeysPageTest, WithoutTheKeyWatchARecorderStaysIdleAndTheBannerSaysWhy)
{
    hotkeys->active = false;
    hotkeys->startError = HotkeyError::tapCreationFailed();
    page.primary()->editor()->toggleRecording();
    EXPECT_FALSE(page.primary()->editor()->isRecording());
    EXPECT_TRUE(app.coordinator().errorBanner().value_or(QString()).startsWith(u"Couldn't record a shortcut."_s));
}

TEST_F(HotkeysPageTest, EveryEditOfAShortcutReachesTheLiveShortcutsAtOnce)
{
    page.addPreset();
    // Checks the model's signals and indexes from here on and aborts at the first inconsistency.
    // The addition above came before it, but the removal at the end is covered.
    QAbstractItemModelTester tester(page.additional(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(page.additional()->rowCount(), 1);
    // The same card is used through all the edits below, so an edit has to update it in place and
    // not replace it.
    HotkeyPresetCardViewModel *card = page.additional()->card(0);
    EXPECT_EQ(card->name(), u"Shortcut 1"_s);
    EXPECT_EQ(card->editor()->title(), u"Shortcut 1 shortcut"_s);
    ASSERT_EQ(hotkeys->presets.size(), 2);

    // Names and overrides too: the service hands its own copy to the dictation.
    card->setName(u"Spanish mail"_s);
    card->chooseModel(2);
    card->chooseLanguage(LanguageOption::all().size() - 1);
    card->choosePolish(2);
    card->chooseInsertMode(2);
    // Taken from the service and not from the settings, because the point is that the edits arrive
    // there without any further step.
    const HotkeyPreset live = hotkeys->presets.at(1);
    EXPECT_EQ(live.name, u"Spanish mail"_s);
    EXPECT_EQ(live.model, ModelKind::multilingual);
    EXPECT_EQ(live.language, LanguageOption::all().last().code);
    EXPECT_EQ(live.polish, PolishTone::cleanup);
    EXPECT_EQ(live.insertMode, InsertMode::clipboard);
    EXPECT_EQ(card->editor()->title(), u"Spanish mail shortcut"_s);
    EXPECT_TRUE(card->languageVisible());

    // Inherit hides the language row and keeps the language.
    card->chooseModel(0);
    // The language row shows with the multilingual model chosen and is hidden with Inherit, which
    // is choice 0.
    EXPECT_FALSE(card->languageVisible());
    card->chooseModel(2);
    EXPECT_EQ(card->languageIndex(), LanguageOption::all().size() - 1);

    card->setEnabled(false);
    EXPECT_FALSE(hotkeys->presets.at(1).isEnabled);
    // The card's row goes with the preset, so the pointer is not used after this.
    card->remove();
    EXPECT_EQ(hotkeys->presets.size(), 1);
    EXPECT_FALSE(page.hasAdditional());
}

// Reset gives any shortcut the default Option+Space, which the primary already has here. A new
// preset starts at Option+A, so its reset is available at once.
TEST_F(HotkeysPageTest, ResettingAnAdditionalShortcutToOptionSpaceWarnsOnBothCards)
{
    page.addPreset();
    HotkeyPresetCardViewModel *card = page.additional()->card(0);
    EXPECT_TRUE(card->editor()->resetEnabled());
    card->editor()->reset();
    EXPECT_EQ(card->conflict(), u"Same shortcut as “Dictate”."_s);
    EXPECT_EQ(page.primary()->conflict(), u"Same shortcut as “Shortcut 1”."_s);
    // Disabling one of the pair clears the warning on both cards, although the combinations are
    // still equal.
    card->setEnabled(false);
    EXPECT_TRUE(card->conflict().isEmpty());
    EXPECT_TRUE(page.primary()->conflict().isEmpty());
}

TEST_F(HotkeysPageTest, ATakenShortcutIsNamedWhileItIsEnabled)
{
    // A bare letter as the cancel key earns both notices at once: it is taken, and it is a typing
    // key.
    settings().setCancelCombo({keyA, 0});
    hotkeys->setTaken({{space, option}, {keyA, 0}});
    EXPECT_EQ(app.coordinator().takenCombos().size(), 2);
    // The sentence about the window menu belongs to Alt+Space alone; the notice for A below does
    // without it.
    EXPECT_EQ(page.primary()->taken(), u"Another application already uses Alt+Space, so it can't start dictation. "
                                        "On many desktops Alt+Space opens the window menu."_s);
    EXPECT_EQ(page.cancelTaken(), u"Another application already uses A, so it can't start dictation."_s);
    EXPECT_FALSE(page.cancelCaution().isEmpty());
    page.setCancelEnabled(false);
    EXPECT_TRUE(page.cancelTaken().isEmpty());
    EXPECT_TRUE(page.cancelCaution().isEmpty());

    // The service still reports the shortcut as taken; it is the card that hides the notice while
    // disabled. It is enabled again so that the last check depends only on the emptied report.
    page.primary()->setEnabled(false);
    EXPECT_TRUE(page.primary()->taken().isEmpty());
    page.primary()->setEnabled(true);
    hotkeys->setTaken({});
    EXPECT_TRUE(page.primary()->taken().isEmpty());
}

// The report arrives before this view model exists, so it must read the coordinator's current list
// when connected and not wait for the next change.
TEST_F(HotkeysPageTest, ATakenShortcutReportedBeforeThePageOpenedIsNamedWhenItOpens)
{
    hotkeys->setTaken({{space, option}});
    HotkeysSettingsViewModel opened;
    opened.setCoordinator(&app.coordinator());
    opened.setSettings(&app.settings());
    ASSERT_NE(opened.primary(), nullptr);
    EXPECT_TRUE(opened.primary()->taken().contains(u"Alt+Space"_s));
}

// The first preset in the list is the primary, so adding to an empty list creates the primary and
// no additional shortcut. Its number is the earlier length, which gives "Shortcut 0".
TEST_F(HotkeysPageTest, WithNoPresetStoredOnlyTheEmptyStatesShow)
{
    settings().setPresets({});
    EXPECT_EQ(page.primary(), nullptr);
    EXPECT_FALSE(page.hasAdditional());
    page.addPreset();
    ASSERT_NE(page.primary(), nullptr);
    EXPECT_EQ(page.primary()->name(), u"Shortcut 0"_s);
    EXPECT_FALSE(page.hasAdditional());
}
