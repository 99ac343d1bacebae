// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the Per-App Profiles and the Text & Formatting
// pages in the states a person checks, light and dark.
#include "ScriptedPolishModels.h"
#include "Support/FakeTextEnhancer.h"
#include "Support/MockAppContext.h"
#include "Support/PageScreenshot.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Runtime/Tasks.h"
#include "Core/Settings/SettingsStore.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Saves pictures of two settings pages while the tests walk the shared settings, polish model and
// enhancer through the states worth looking at. The pages are small QML sources that import the
// settings module by name, and the plugin imports link the static modules in. The fixture's
// application context supplies the settings and coordinator behind them, so a change made between
// two pictures appears in the second. The last test instead checks that merely opening the pages
// leaves the settings alone.
Q_IMPORT_QML_PLUGIN(Quenvo_Features_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_Features_MainPlugin)

using namespace Qt::StringLiterals;

namespace {

// Runs the event loop for a fixed number of passes, so that a detached download gets as far as its
// hold or, once released, to its end.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

AppProfile profile(const QString &bundleID, const QString &name)
{
    AppProfile result;
    result.bundleID = bundleID;
    result.appName = name;
    return result;
}

const QByteArray profilesPage = "import Quenvo.Features.Settings\nPerAppProfilesSettingsView {}\n";
const QByteArray formattingPage = "import Quenvo.Features.Settings\nTextFormattingSettingsView {}\n";

/// The application over inert services, with a polish model and an
/// enhancer the test steers.
class SettingsPages : public ::testing::Test
{
protected:
    // The enhancer and the polish model are declared before the context, because the function
    // handed to it reads both through `this`; declared after it, they could be used before they
    // exist.
    std::shared_ptr<FakeTextEnhancer> enhancer = std::make_shared<FakeTextEnhancer>();
    std::shared_ptr<ScriptedPolishModels> polish = std::make_shared<ScriptedPolishModels>();
    MockAppContext app{[this](std::shared_ptr<SettingsStore> settings) {
        // Built over the context's own store, so the services and the pages work on the same
        // settings.
        const auto mocks = MockEnvironment::make(settings);
        return std::make_shared<AppEnvironment>(settings, mocks->engine, mocks->audio, mocks->vad, enhancer,
                                                mocks->insertion, mocks->hotkeys, mocks->history, mocks->profiles,
                                                mocks->permissions, mocks->models, polish, mocks->updates);
    }};
};

} // namespace

TEST_F(SettingsPages, PerAppProfilesEmptyAndWithCards)
{
    EXPECT_TRUE(PageScreenshot::save(u"PerAppProfilesSettingsView"_s, u"empty"_s, profilesPage));

    AppProfile inherits = profile(u"org.gnome.TextEditor"_s, u"Text Editor"_s);
    // An empty bundle ID and an overlong name show how a card copes with a missing identifier and
    // with text that may not fit.
    AppProfile custom = profile(u""_s, u"Terminal with a long name that goes on and on"_s);
    custom.model = ModelKind::multilingual;
    custom.language = u"de-DE"_s;
    custom.insertMode = InsertMode::clipboard;
    custom.polish = PolishTone::cleanup;
    custom.formatting = FormattingOptions{true, false, true, false};
    app.settings().setProfiles({inherits, custom});
    EXPECT_TRUE(PageScreenshot::save(u"PerAppProfilesSettingsView"_s, u"profiles"_s, profilesPage, {788, 1180}));
}

// The pictures build on one another: each state starts from what the previous one left behind, so
// the order of the steps matters.
TEST_F(SettingsPages, TextFormattingWithPolishInEachModelState)
{
    enhancer->polishAvailable = true;
    EXPECT_TRUE(PageScreenshot::save(u"TextFormattingSettingsView"_s, u"polish-off"_s, formattingPage, {788, 900}));

    app.settings().setPolishEnabled(true);
    // The multilingual model with German brings up the language note for this one picture; the
    // switch back to English afterwards hides it in the rest.
    app.settings().setPrimaryModel(ModelKind::multilingual);
    app.settings().setMultilingualLanguage(u"de-DE"_s);
    EXPECT_TRUE(
        PageScreenshot::save(u"TextFormattingSettingsView"_s, u"not-downloaded"_s, formattingPage, {788, 1100}));
    app.settings().setPrimaryModel(ModelKind::english);

    polish->script = {ModelDownloadState::downloading(0.424)};
    polish->hold = true;
    // Detached because the scripted download stays suspended while held; waiting for it here would
    // never return.
    Tasks::detach(app.coordinator().downloadPolishModel(), u"test download"_s);
    settle();
    EXPECT_TRUE(PageScreenshot::save(u"TextFormattingSettingsView"_s, u"downloading"_s, formattingPage, {788, 1100}));
    // Must come before release(): the download reports the current state when it resumes, and this
    // turns that report into the failure.
    polish->current = ModelDownloadState::failed(u"Couldn't reach the model hub: the connection timed out."_s);
    polish->release();
    settle();
    EXPECT_TRUE(PageScreenshot::save(u"TextFormattingSettingsView"_s, u"failed"_s, formattingPage, {788, 1100}));

    // No download runs and no refresh is called here, so the picture relies on the newly opened
    // page to have the state read.
    polish->current = ModelDownloadState::ready();
    EXPECT_TRUE(PageScreenshot::save(u"TextFormattingSettingsView"_s, u"ready"_s, formattingPage, {788, 1100}));

    enhancer->polishAvailable = false; // loading the model failed
    EXPECT_TRUE(
        PageScreenshot::save(u"TextFormattingSettingsView"_s, u"load-failed"_s, formattingPage, {788, 1100}));
}

TEST_F(SettingsPages, OpeningThePagesWritesNoSetting)
{
    // Values that no picker or switch shows as such: a stored "auto" language
    // (shown as Inherit) and a code the list does not offer.
    AppProfile autoLanguage = profile(u"org.example.Mail"_s, u"Mail"_s);
    autoLanguage.model = ModelKind::multilingual;
    autoLanguage.language = u"auto"_s;
    AppProfile unknownLanguage = profile(u"org.example.Chat"_s, u"Chat"_s);
    unknownLanguage.model = ModelKind::multilingual;
    unknownLanguage.language = u"xx-XX"_s;
    app.settings().setProfiles({autoLanguage, unknownLanguage});
    app.settings().setPolishEnabled(true);
    // The copy and the spies come after the setup, so that its own writes are not counted.
    const QList<AppProfile> before = app.settings().profiles();
    QSignalSpy profileWrites(&app.settings(), &SettingsStore::profilesChanged);
    QSignalSpy formattingWrites(&app.settings(), &SettingsStore::formattingChanged);
    QSignalSpy polishWrites(&app.settings(), &SettingsStore::polishEnabledChanged);

    EXPECT_FALSE(PageScreenshot::render(profilesPage, false).isNull());
    EXPECT_FALSE(PageScreenshot::render(formattingPage, true).isNull());
    // The comparison would catch an altered profile, such as "auto" replaced by an absent
    // language, and the spies a change signal from any of the three settings.
    EXPECT_EQ(app.settings().profiles(), before);
    EXPECT_EQ(profileWrites.size() + formattingWrites.size() + polishWrites.size(), 0);
}
