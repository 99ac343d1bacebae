// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/Settings/ProfileOverrides.h"

#include "Core/Models/LanguageOption.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Field = ProfileOverrides::FormattingField;

namespace {

// Checks the functions that translate between a profile's optional overrides and what the profile
// editor shows: picker indexes, switches, chips and summaries. An absent value means that the
// global setting applies, and the pickers show it as index 0. Tests start from a profile with just
// an identity, change it through the setters or directly, and read it back both as an index and as
// the stored value. That way a wrong mapping can't hide behind a setter and a getter that agree
// with each other.
AppProfile newProfile()
{
    AppProfile profile;
    profile.bundleID = u"org.example.Editor"_s;
    profile.appName = u"Editor"_s;
    return profile;
}

// The order is capitalization, punctuation, numbers, filler words; the expected lists rely on it,
// so {true, true, false, false} means the first two are on.
QList<bool> switches(const AppProfile &profile)
{
    return {ProfileOverrides::formattingField(profile, Field::smartCapitalization),
            ProfileOverrides::formattingField(profile, Field::punctuationCleanup),
            ProfileOverrides::formattingField(profile, Field::numberFormatting),
            ProfileOverrides::formattingField(profile, Field::fillerWordRemoval)};
}

} // namespace

TEST(ProfileOverrides, NewProfileInheritsEverything)
{
    const AppProfile profile = newProfile();
    EXPECT_TRUE(ProfileOverrides::overrideChips(profile).isEmpty());
    EXPECT_EQ(ProfileOverrides::overridesAccessibleLabel(profile), u"Inherits all global settings"_s);
    EXPECT_EQ(ProfileOverrides::modelIndex(profile), 0);
    EXPECT_EQ(ProfileOverrides::languageIndex(profile), 0);
    EXPECT_EQ(ProfileOverrides::insertModeIndex(profile), 0);
    EXPECT_EQ(ProfileOverrides::polishIndex(profile), 0);
    EXPECT_EQ(ProfileOverrides::formattingSummary(profile.formatting), u"Off — uses the global formatting settings."_s);
    // The profile has no model of its own, so the global model passed in decides whether the
    // language row shows.
    EXPECT_FALSE(ProfileOverrides::showsLanguageRow(profile, ModelKind::english));
    EXPECT_TRUE(ProfileOverrides::showsLanguageRow(profile, ModelKind::multilingual));
}

TEST(ProfileOverrides, PickerChoicesStartWithInheritAndFollowTheCases)
{
    // The setters take positions in these lists, so the order is part of the behavior: inserting a
    // choice in the middle would shift the meaning of the indexes after it.
    EXPECT_EQ(ProfileOverrides::modelChoices(),
              (QStringList{u"Inherit"_s, u"English (fast)"_s, u"Multilingual (28 languages)"_s}));
    EXPECT_EQ(ProfileOverrides::insertModeChoices(),
              (QStringList{u"Inherit"_s, u"Insert at cursor"_s, u"Copy to clipboard"_s, u"Insert & copy"_s}));
    EXPECT_EQ(ProfileOverrides::polishChoices(), (QStringList{u"Inherit"_s, u"Off"_s, u"On"_s}));
    const QStringList languages = ProfileOverrides::languageChoices();
    EXPECT_EQ(languages.size(), 33); // "Inherit" and every language but "Auto-detect"
    EXPECT_EQ(languages.at(1), u"English (US)"_s);
    EXPECT_FALSE(languages.contains(u"Auto-detect"_s));
}

TEST(ProfileOverrides, EveryPickerChoiceReadsBackAndInheritStoresAbsent)
{
    AppProfile profile = newProfile();
    // Counting down ends at 0, so each loop leaves its picker on Inherit after real values were
    // stored; the check for absent values below depends on that.
    for (int i = 2; i >= 0; --i) {
        ProfileOverrides::setModelIndex(profile, i);
        EXPECT_EQ(ProfileOverrides::modelIndex(profile), i);
    }
    for (int i = 3; i >= 0; --i) {
        ProfileOverrides::setInsertModeIndex(profile, i);
        EXPECT_EQ(ProfileOverrides::insertModeIndex(profile), i);
    }
    for (int i = 2; i >= 0; --i) {
        ProfileOverrides::setPolishIndex(profile, i);
        EXPECT_EQ(ProfileOverrides::polishIndex(profile), i);
    }
    EXPECT_FALSE(profile.model || profile.insertMode || profile.polish);

    ProfileOverrides::setInsertModeIndex(profile, 2);
    EXPECT_EQ(profile.insertMode, InsertMode::clipboard);
    // Valid indexes run from 0 to 3. The clipboard mode stored just before must be cleared too,
    // not kept.
    ProfileOverrides::setInsertModeIndex(profile, 9); // out of range: never invents a value
    EXPECT_FALSE(profile.insertMode);
}

TEST(ProfileOverrides, LanguagePickerStoresCodesAndTreatsAutoAsInherit)
{
    AppProfile profile = newProfile();
    // Looked up by name, so the test does not depend on where German stands in the list.
    const int german = int(ProfileOverrides::languageChoices().indexOf(u"German"_s));
    ProfileOverrides::setLanguageIndex(profile, german);
    EXPECT_EQ(profile.language, u"de-DE"_s);
    EXPECT_EQ(ProfileOverrides::languageIndex(profile), german);
    EXPECT_EQ(ProfileOverrides::overrideChips(profile), QStringList{u"Language"_s});

    ProfileOverrides::setLanguageIndex(profile, 0);
    EXPECT_FALSE(profile.language);
    EXPECT_TRUE(ProfileOverrides::overrideChips(profile).isEmpty());

    // A stored "auto" shows as Inherit but still counts as an override.
    profile.language = u"auto"_s;
    EXPECT_EQ(ProfileOverrides::languageIndex(profile), 0);
    EXPECT_EQ(ProfileOverrides::overrideChips(profile), QStringList{u"Language"_s});

    // An unknown code gives -1, no selection at all, so that it can't be mistaken for Inherit at
    // 0.
    profile.language = u"xx-XX"_s;
    EXPECT_EQ(ProfileOverrides::languageIndex(profile), -1);
}

TEST(ProfileOverrides, LanguageRowFollowsTheEffectiveModelAndKeepsAStoredLanguage)
{
    struct Case { std::optional<ModelKind> profileModel; ModelKind primary; bool shown; };
    // The profile's own model wins and the global one counts only when it is absent: a
    // multilingual profile shows the row over a global English model, and an English profile hides
    // it over a global multilingual one.
    const Case cases[] = {
        {std::nullopt, ModelKind::english, false}, {std::nullopt, ModelKind::multilingual, true},
        {ModelKind::multilingual, ModelKind::english, true}, {ModelKind::english, ModelKind::multilingual, false},
    };
    for (const Case &c : cases) {
        AppProfile profile = newProfile();
        profile.model = c.profileModel;
        profile.language = u"fr-FR"_s;
        EXPECT_EQ(ProfileOverrides::showsLanguageRow(profile, c.primary), c.shown);
        // Hiding the row does not drop the stored language, so its chip remains in each case.
        EXPECT_TRUE(ProfileOverrides::overrideChips(profile).contains(u"Language"_s));
    }
}

TEST(ProfileOverrides, CustomFormattingStartsFromFixedDefaultsEveryTime)
{
    AppProfile profile = newProfile();
    EXPECT_EQ(switches(profile), (QList<bool>{true, true, false, false})); // shown while absent
    ProfileOverrides::setCustomFormatting(profile, true);
    EXPECT_EQ(switches(profile), (QList<bool>{true, true, false, false}));
    EXPECT_EQ(ProfileOverrides::overrideChips(profile), QStringList{u"Formatting"_s});
    EXPECT_EQ(ProfileOverrides::formattingSummary(profile.formatting), u"Custom — Caps · Punctuation"_s);

    // From capitalization and punctuation, adding numbers and dropping capitalization leaves
    // "Punctuation · Numbers".
    ProfileOverrides::setFormattingField(profile, Field::numberFormatting, true);
    ProfileOverrides::setFormattingField(profile, Field::smartCapitalization, false);
    EXPECT_EQ(ProfileOverrides::formattingSummary(profile.formatting), u"Custom — Punctuation · Numbers"_s);
    for (Field field : {Field::punctuationCleanup, Field::numberFormatting})
        ProfileOverrides::setFormattingField(profile, field, false);
    // All switches off is still an override: the options must stay present, or the profile would
    // fall back to the global formatting.
    ASSERT_TRUE(profile.formatting);
    EXPECT_EQ(ProfileOverrides::formattingSummary(profile.formatting), u"Custom — all passes off."_s);

    // Turning custom formatting off discards the edited switches, so turning it on again gives the
    // defaults and not the last edits.
    ProfileOverrides::setCustomFormatting(profile, false);
    EXPECT_FALSE(profile.formatting);
    ProfileOverrides::setCustomFormatting(profile, true);
    EXPECT_EQ(profile.formatting, ProfileOverrides::customFormattingDefaults());

    // A switch flipped while custom formatting is off turns it on from the defaults.
    AppProfile fresh = newProfile();
    ProfileOverrides::setFormattingField(fresh, Field::fillerWordRemoval, true);
    EXPECT_EQ(switches(fresh), (QList<bool>{true, true, false, true}));
}

TEST(ProfileOverrides, ChipsOfAProfileThatOverridesEverythingKeepTheirOrder)
{
    AppProfile profile = newProfile();
    // Presence alone makes an override, so default options and the raw tone each get a chip. The
    // model's chip shows its name, while the others just name the setting.
    profile.formatting = FormattingOptions{};
    profile.polish = PolishTone::raw;
    profile.insertMode = InsertMode::both;
    profile.language = u"de-DE"_s;
    profile.model = ModelKind::multilingual;
    const QStringList chips{u"Multilingual (28 languages)"_s, u"Language"_s, u"Insert mode"_s, u"Polish"_s,
                            u"Formatting"_s};
    EXPECT_EQ(ProfileOverrides::overrideChips(profile), chips);
    EXPECT_EQ(ProfileOverrides::overridesAccessibleLabel(profile), u"Overrides: "_s + chips.join(u", "_s));
}
