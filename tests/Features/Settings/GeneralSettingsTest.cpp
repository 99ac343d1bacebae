// SPDX-License-Identifier: GPL-3.0-or-later
// The General page's logic: appearance and theme choices, the interface
// language with its relaunch question, the pickers and the update controls.
#include "Support/MockAppContext.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockUpdateService.h"
#include "Core/Settings/SettingsStore.h"
#include "Core/Settings/ThemeCurrent.h"
#include "Features/Settings/GeneralSettingsViewModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Tests the General settings page's view model on a mock application, with the relaunch replaced
// by a counter. The page reads and writes the application's SettingsStore and reaches the update
// service through the coordinator, so a test acts on the page and then looks at the store or
// service behind it. The relaunch function returns relaunchStarts, which lets a test play a failed
// start. The app is declared before the page, so it is destroyed after it and the pointers given
// to the page stay valid for the page's whole life.
class GeneralSettingsTest : public ::testing::Test
{
protected:
    GeneralSettingsTest()
        : page([this] {
            // Counts the call instead of starting a process. The returned value tells the page
            // whether the new process started.
            ++relaunches;
            return relaunchStarts;
        })
    {
        page.setCoordinator(&app.coordinator());
        page.setSettings(&app.settings());
    }

    MockAppContext app;
    int relaunches = 0;
    bool relaunchStarts = true;
    GeneralSettingsViewModel page;
};

// Unpacks one entry of an option list. The index must be in range, so callers check the list's
// size with ASSERT first.
QVariantMap option(const QVariantList &options, int i)
{
    return options.at(i).toMap();
}

} // namespace

TEST_F(GeneralSettingsTest, AppearanceCardsFollowTheStoredChoice)
{
    QVariantList cards = page.appearanceOptions();
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(option(cards, 0).value(u"title"_s), u"Auto"_s);
    EXPECT_EQ(option(cards, 2).value(u"symbol"_s), u"moon"_s);
    EXPECT_EQ(option(cards, 1).value(u"accessibleName"_s), u"Light appearance"_s);
    EXPECT_TRUE(option(cards, 0).value(u"selected"_s).toBool());

    QSignalSpy changed(&page, &GeneralSettingsViewModel::changed);
    page.selectAppearance(u"dark"_s);
    EXPECT_EQ(app.settings().appearance(), AppearancePreference::dark);
    // One choice gives exactly one change signal, so the cards are not rebuilt several times for a
    // single click.
    EXPECT_EQ(changed.count(), 1);
    cards = page.appearanceOptions();
    EXPECT_FALSE(option(cards, 0).value(u"selected"_s).toBool());
    // The options are built from the store when asked for, so the list has to be fetched again to
    // see the new selection.
    EXPECT_TRUE(option(cards, 2).value(u"selected"_s).toBool());

    page.selectAppearance(u"Dark"_s); // not a raw value
    EXPECT_EQ(app.settings().appearance(), AppearancePreference::dark);
}

TEST_F(GeneralSettingsTest, ChoosingAThemeRetintsTheWholeInterface)
{
    const QVariantList tiles = page.themeOptions();
    ASSERT_EQ(tiles.size(), 6);
    EXPECT_EQ(option(tiles, 4).value(u"name"_s), u"Rose"_s);
    EXPECT_EQ(option(tiles, 4).value(u"accessibleName"_s), u"Rose theme"_s);
    EXPECT_TRUE(option(tiles, 0).value(u"selected"_s).toBool());

    page.selectTheme(u"rose"_s);
    EXPECT_EQ(app.settings().appTheme(), AppTheme::rose);
    // The choice goes past the store to the process-wide ThemeCurrent, which is what recolours the
    // interface.
    EXPECT_EQ(ThemeCurrent::shared().theme(), AppTheme::rose);
    EXPECT_TRUE(option(page.themeOptions(), 4).value(u"selected"_s).toBool());
    // ThemeCurrent outlives this test's app, so the theme is put back for the tests that follow.
    page.selectTheme(u"violet"_s);
}

TEST_F(GeneralSettingsTest, LanguagePickerOffersTheDesktopThenEachLanguageByItsOwnName)
{
    const QStringList names = page.languageNames();
    // One entry for the desktop's language and ten languages. Later tests choose by these
    // positions; index 2, for example, is Deutsch.
    ASSERT_EQ(names.size(), 11);
    EXPECT_EQ(names.first(), u"Match your desktop"_s);
    EXPECT_EQ(names.at(1), u"العربية"_s);
    EXPECT_EQ(names.at(2), u"Deutsch"_s);
    EXPECT_EQ(names.last(), u"简体中文"_s);
    EXPECT_EQ(page.languageIndex(), 0);
}

TEST_F(GeneralSettingsTest, ANewLanguageIsStoredAndAsksToRelaunchTheSameOneDoesNothing)
{
    QSignalSpy stored(&app.settings(), &SettingsStore::uiLanguageChanged);
    page.chooseLanguage(0); // "system" is already stored
    EXPECT_FALSE(page.relaunchPromptVisible());
    EXPECT_EQ(stored.count(), 0);

    // The language is stored at once, before the question is answered; the relaunch only decides
    // when it takes effect.
    page.chooseLanguage(2);
    EXPECT_EQ(app.settings().uiLanguage(), u"de"_s);
    EXPECT_EQ(page.languageIndex(), 2);
    EXPECT_TRUE(page.relaunchPromptVisible());

    // Putting the relaunch off closes the question and keeps the new language.
    page.relaunchLater();
    EXPECT_FALSE(page.relaunchPromptVisible());
    EXPECT_EQ(app.settings().uiLanguage(), u"de"_s);
    EXPECT_EQ(relaunches, 0);

    // German is already stored, so no question appears, even though the application has not been
    // relaunched since the change.
    page.chooseLanguage(2);
    EXPECT_FALSE(page.relaunchPromptVisible());
    // With 11 entries the last valid index is 10, so 99 must leave the stored language alone.
    page.chooseLanguage(99);
    EXPECT_EQ(app.settings().uiLanguage(), u"de"_s);
}

TEST_F(GeneralSettingsTest, RelaunchNowRelaunchesAndAFailedStartIsShown)
{
    page.chooseLanguage(1);
    page.relaunchNow();
    EXPECT_EQ(relaunches, 1);
    EXPECT_FALSE(page.relaunchPromptVisible());
    EXPECT_TRUE(page.relaunchError().isEmpty());

    relaunchStarts = false;
    // Has to be a different language from the one chosen above: picking the stored one again would
    // not bring up the question.
    page.chooseLanguage(0);
    page.relaunchNow();
    EXPECT_EQ(relaunches, 2);
    // The question closes even when the start fails, and the error takes its place.
    EXPECT_FALSE(page.relaunchPromptVisible());
    EXPECT_FALSE(page.relaunchError().isEmpty());
    // Besides closing the question, relaunchLater() dismisses the error of a failed start.
    page.relaunchLater();
    EXPECT_TRUE(page.relaunchError().isEmpty());
}

TEST_F(GeneralSettingsTest, PickersWriteTheirSettingAndIgnoreIndicesOutOfRange)
{
    EXPECT_EQ(page.hudPositionNames(),
              (QStringList{u"Bottom center"_s, u"Bottom left"_s, u"Bottom right"_s, u"Top center"_s, u"Near cursor"_s}));
    EXPECT_EQ(page.insertModeNames(), (QStringList{u"Insert at cursor"_s, u"Copy to clipboard"_s, u"Insert & copy"_s}));
    // 4 is the last of five positions, which makes 5 below the first index out of range.
    page.setHudPositionIndex(4);
    page.setInsertModeIndex(2);
    EXPECT_EQ(app.settings().hudPosition(), HUDPosition::nearCursor);
    EXPECT_EQ(app.settings().defaultInsertMode(), InsertMode::both);
    EXPECT_EQ(page.hudPositionIndex(), 4);
    page.setHudPositionIndex(5);
    // -1 is the index a Qt combo box reports when nothing is selected, so it must not be written
    // as a choice.
    page.setInsertModeIndex(-1);
    EXPECT_EQ(app.settings().hudPosition(), HUDPosition::nearCursor);
    EXPECT_EQ(app.settings().defaultInsertMode(), InsertMode::both);
}

TEST_F(GeneralSettingsTest, UpdateControlsTalkToTheUpdateService)
{
    // This is the same service object the page reaches through the coordinator, so both sides can
    // be compared directly.
    auto &updates = *app.coordinator().env()->updates;
    EXPECT_EQ(page.automaticUpdates(), updates.automaticUpdatesEnabled());
    // Flips whatever the service starts with, so the test doesn't depend on the mock's default.
    page.setAutomaticUpdates(!updates.automaticUpdatesEnabled());
    EXPECT_EQ(page.automaticUpdates(), updates.automaticUpdatesEnabled());
    EXPECT_EQ(page.updateVersionHelp(), u"You're on version %1."_s.arg(updates.currentVersionDisplay()));
}

TEST_F(GeneralSettingsTest, AutomaticUpdatesSayTheyCheckAndTellOrThatThisBuildNeverChecks)
{
    auto &updates = static_cast<MockUpdateService &>(*app.coordinator().env()->updates);
    EXPECT_TRUE(page.automaticUpdatesAvailable());
    // The help text may promise to tell the user about an update, but not to install it.
    EXPECT_TRUE(page.automaticUpdatesHelp().contains(u"tell you"_s));
    EXPECT_FALSE(page.automaticUpdatesHelp().contains(u"install them"_s));
    // Changed while the page exists: its next answers must follow the service, not a value
    // remembered from the calls above.
    updates.setHasReleaseFeed(false);
    EXPECT_FALSE(page.automaticUpdatesAvailable());
    EXPECT_EQ(page.automaticUpdatesHelp(), u"This build of Quenvo doesn't check for updates: it has no release feed."_s);
}
