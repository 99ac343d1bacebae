// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFixture.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Runtime/VirtualClock.h"
#include "Core/Models/LanguageOption.h"
#include "Features/Settings/PerAppProfilesViewModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Checks per-application profiles at two levels: the static rule that adds or renames a profile in
// a plain list, and the page whose cards write to the settings store. The page tests use a
// coordinator over a mock environment that shares the fixture's store, so an edit on a card can be
// read back from the settings at once. Cards are tied to profile ids instead of rows, and the
// tests hold on to card pointers across edits, removals and reordering to prove it.
AppProfile profileFor(const QString &bundleID, const QString &name)
{
    AppProfile profile;
    profile.bundleID = bundleID;
    profile.appName = name;
    return profile;
}

// Both parts are optional so that tests can tell a missing value from an empty one; the add rule
// treats the two differently for names.
FrontmostApp app(std::optional<QString> bundleID, std::optional<QString> name)
{
    return FrontmostApp{std::move(bundleID), std::move(name)};
}

} // namespace

TEST(PerAppProfilesAdd, RefusesWithoutAnotherApplication)
{
    // The last field is this application's own identifier, which may be unknown. The empty
    // identifier case leaves it out, so that refusal cannot come from a match with it.
    struct Case { const char *label; std::optional<FrontmostApp> last; std::optional<QString> own; };
    const Case cases[] = {
        {"nothing came to the front yet", std::nullopt, u"com.dovrel.quenvo"_s},
        {"no identifier", app(std::nullopt, u"Editor"_s), u"com.dovrel.quenvo"_s},
        {"empty identifier", app(u""_s, u"Editor"_s), std::nullopt},
        {"this application", app(u"com.dovrel.quenvo"_s, u"Quenvo"_s), u"com.dovrel.quenvo"_s},
    };
    for (const Case &c : cases) {
        // Starts with one profile, so a refusal that cleared or changed the list would show as
        // well as one that appended.
        QList<AppProfile> profiles{profileFor(u"org.example.Mail"_s, u"Mail"_s)};
        const QList<AppProfile> before = profiles;
        EXPECT_FALSE(PerAppProfilesViewModel::addProfile(profiles, c.last, c.own)) << c.label;
        EXPECT_EQ(profiles, before) << c.label;
    }
    // Compared exactly: another case is another application; no own identifier never refuses.
    QList<AppProfile> profiles;
    // The two identifiers differ only in the case of one letter. The second call adds a new
    // profile instead of renaming the first, so the search for an existing profile is exact too,
    // and the size ends at 2.
    EXPECT_TRUE(PerAppProfilesViewModel::addProfile(profiles, app(u"com.dovrel.Quenvo"_s, {}), u"com.dovrel.quenvo"_s));
    EXPECT_TRUE(PerAppProfilesViewModel::addProfile(profiles, app(u"com.dovrel.quenvo"_s, {}), std::nullopt));
    EXPECT_EQ(profiles.size(), 2);
}

TEST(PerAppProfilesAdd, AppendsOnceThenRenamesInPlace)
{
    AppProfile mail = profileFor(u"org.example.Mail"_s, u"Mail"_s);
    QList<AppProfile> profiles{mail};
    // The empty last argument means that no own identifier is known, so that check cannot refuse
    // the application.
    ASSERT_TRUE(PerAppProfilesViewModel::addProfile(profiles, app(u"org.gnome.TextEditor"_s, u"Text Editor"_s), {}));
    ASSERT_EQ(profiles.size(), 2);
    const AppProfile added = profiles.last();
    EXPECT_EQ(added.bundleID, u"org.gnome.TextEditor"_s);
    EXPECT_EQ(added.appName, u"Text Editor"_s);
    // A new profile carries no overrides, and it gets its own id, by which the page later finds
    // it.
    EXPECT_FALSE(added.model || added.language || added.insertMode || added.polish || added.formatting);
    EXPECT_NE(added.id, mail.id);

    // The same application again: no second profile; the typed name goes back
    // to the application's, the overrides and the place stay.
    profiles[0].appName = u"My mail"_s;
    // Sets an override before the repeat, so that replacing the profile instead of renaming it
    // would be noticed.
    profiles[0].insertMode = InsertMode::clipboard;
    // Renaming in place also counts as success, so true does not mean that the list grew.
    ASSERT_TRUE(PerAppProfilesViewModel::addProfile(profiles, app(u"org.example.Mail"_s, u"Mail"_s), {}));
    ASSERT_EQ(profiles.size(), 2);
    EXPECT_EQ(profiles[0].appName, u"Mail"_s);
    EXPECT_EQ(profiles[0].insertMode, InsertMode::clipboard);
    EXPECT_EQ(profiles[0].id, mail.id);

    // Without a name the identifier is the name; an empty name stays empty.
    ASSERT_TRUE(PerAppProfilesViewModel::addProfile(profiles, app(u"xterm"_s, std::nullopt), {}));
    EXPECT_EQ(profiles.last().appName, u"xterm"_s);
    // The second xterm call finds the profile just made and renames it. Only a missing name falls
    // back to the identifier, so the empty one replaces "xterm".
    ASSERT_TRUE(PerAppProfilesViewModel::addProfile(profiles, app(u"xterm"_s, u""_s), {}));
    EXPECT_EQ(profiles.last().appName, u""_s);
}

// The base fixture owns the store and is destroyed after these members. Among them the page goes
// first, then the coordinator, the environment and the clock, so users go before what they use.
class PerAppProfilesPage : public SettingsFixture
{
protected:
    PerAppProfilesPage()
    {
        // The deleter does nothing because the fixture already owns the store. An ordinary shared
        // pointer would delete it a second time.
        env = MockEnvironment::make(std::shared_ptr<SettingsStore>(settings.get(), [](SettingsStore *) {}));
        coordinator = std::make_unique<AppCoordinator>(env, clock);
        // The lookup is set before the settings reach the page, so cards can find it when they are
        // built. It knows one application and returns an empty URL for others, which covers the
        // card without an icon.
        page.setIconLookup([](const QString &bundleID) {
            return bundleID == u"org.example.Mail" ? QUrl(u"file:///icons/mail.png"_s) : QUrl();
        });
        page.setCoordinator(coordinator.get());
        page.setSettings(settings.get());
    }

    // Reads the names from the store, not from the rows, so a check on them proves that an edit
    // was written.
    QStringList names() const
    {
        QStringList result;
        for (const AppProfile &profile : settings->profiles())
            result << profile.appName;
        return result;
    }

    VirtualClock clock;
    std::shared_ptr<AppEnvironment> env;
    std::unique_ptr<AppCoordinator> coordinator;
    PerAppProfilesViewModel page;
};

TEST_F(PerAppProfilesPage, AddWithoutAnotherApplicationShowsTheBannerAndAddsNothing)
{
    // No application has come to the front in this test, so adding has nothing to work with. The
    // message goes to the coordinator's banner, while the store and the list stay empty.
    EXPECT_TRUE(page.isEmpty());
    page.addCurrentApp();
    EXPECT_EQ(coordinator->errorBanner(), PerAppProfilesViewModel::switchFirstBanner);
    EXPECT_TRUE(settings->profiles().isEmpty());
    EXPECT_TRUE(page.isEmpty());
}

TEST_F(PerAppProfilesPage, EditsReachTheStoreWithoutRebuildingRows)
{
    // The middle profile has an empty identifier, for the fallback text and the missing icon. The
    // list is filled before the spies exist, so the initial rows are not counted.
    settings->setProfiles({profileFor(u"org.example.Mail"_s, u"Mail"_s), profileFor(u""_s, u"Notes"_s),
                           profileFor(u"org.example.Chat"_s, u"Chat"_s)});
    ProfileListModel *list = page.profiles();
    // Watches the model's signals and row counts through the rest of the test and aborts at the
    // first inconsistency.
    QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(list, &QAbstractItemModel::modelReset);
    QSignalSpy removed(list, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(list, &QAbstractItemModel::rowsInserted);
    ASSERT_EQ(list->rowCount(), 3);
    // These pointers are kept to check later that the same card objects survive edits and the
    // removal of another row.
    ProfileCardViewModel *mail = list->card(0);
    ProfileCardViewModel *chat = list->card(2);
    EXPECT_EQ(mail->iconSource(), QUrl(u"file:///icons/mail.png"_s));
    EXPECT_EQ(list->card(1)->bundleIDText(), u"Unknown app ID"_s);
    EXPECT_TRUE(list->card(1)->iconSource().isEmpty());

    // Typing a name and picking overrides change the profile, not the rows.
    QSignalSpy mailChanged(mail, &ProfileCardViewModel::changed);
    mail->setAppName(u""_s);
    mail->chooseInsertMode(2);
    EXPECT_EQ(settings->profiles().at(0).appName, u""_s);
    EXPECT_EQ(settings->profiles().at(0).insertMode, InsertMode::clipboard);
    EXPECT_EQ(mail->removeAccessibleName(), u"Remove profile for "_s);
    EXPECT_EQ(mail->chips(), QStringList{u"Insert mode"_s});
    // One signal for the name and one for the insert mode: a card must not announce an edit twice.
    EXPECT_EQ(mailChanged.size(), 2);
    EXPECT_EQ(resets.size() + removed.size() + inserted.size(), 0);

    // Removing the middle profile keeps the others, their order and their cards.
    page.removeProfile(list->card(1)->profileId());
    EXPECT_EQ(names(), (QStringList{u""_s, u"Chat"_s}));
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(list->card(0), mail);
    // Chat moved from row 2 to row 1 but is still the same object; a rebuilt list would give a new
    // one.
    EXPECT_EQ(list->card(1), chat);

    // A card edits its own profile wherever it now stands.
    QList<AppProfile> swapped = settings->profiles();
    swapped.swapItemsAt(0, 1);
    settings->setProfiles(swapped);
    // After the swap Chat is at row 0 and Mail at row 1. Mail's card must find its profile by id,
    // as a row remembered from before would rename Chat.
    list->card(1)->setAppName(u"Mail again"_s);
    EXPECT_EQ(names(), (QStringList{u"Chat"_s, u"Mail again"_s}));

    // An unknown id writes the list back unchanged; removing the rest empties the page.
    page.removeProfile(QUuid::createUuid().toString());
    // Row 0 is removed twice because the second profile moves up once the first is gone.
    page.removeProfile(list->card(0)->profileId());
    page.removeProfile(list->card(0)->profileId());
    EXPECT_TRUE(settings->profiles().isEmpty());
    EXPECT_TRUE(page.isEmpty());
    EXPECT_TRUE(open()->profiles().isEmpty());
}

TEST_F(PerAppProfilesPage, CardFollowsTheGlobalModelAndSavesEachChange)
{
    // With no override on the card, the global model decides whether the language row shows:
    // hidden for English, shown for multilingual. The card is not rebuilt between the two checks.
    settings->setPrimaryModel(ModelKind::english);
    settings->setProfiles({profileFor(u"org.example.Mail"_s, u"Mail"_s)});
    ProfileCardViewModel *card = page.profiles()->card(0);
    EXPECT_FALSE(card->languageVisible());
    settings->setPrimaryModel(ModelKind::multilingual);
    EXPECT_TRUE(card->languageVisible());
    card->chooseModel(1); // English: the row hides, a stored language stays
    // The index counts into LanguageOption::all(), as the saved code is compared with entry 3
    // below. The choice is stored although the row is hidden.
    card->chooseLanguage(3);
    EXPECT_FALSE(card->languageVisible());
    card->setCustomFormatting(true);
    // Switches on the fourth option. The values become on, on, off, on, and the summary names just
    // the three that are on.
    card->setFormattingValue(3, true);
    EXPECT_EQ(card->formattingValues(), (QVariantList{true, true, false, true}));
    EXPECT_EQ(card->formattingSummary(), u"Custom — Caps · Punctuation · Filler"_s);
    EXPECT_EQ(card->customFormattingAccessibleName(), u"Use custom formatting for Mail"_s);

    // value(0) gives a default profile if nothing was saved, so a lost write fails the checks
    // below instead of reading past the end of the list.
    const AppProfile saved = open()->profiles().value(0);
    EXPECT_EQ(saved.model, ModelKind::english);
    EXPECT_EQ(saved.language, LanguageOption::all().at(3).code);
    EXPECT_EQ(saved.formatting, (FormattingOptions{true, true, false, true}));
}
