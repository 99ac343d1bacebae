// SPDX-License-Identifier: GPL-3.0-or-later
// The home page rendered offscreen for a person to look at, on a fresh
// installation and over a populated history, in both appearances.
#include "Support/CoroTest.h"
#include "Support/FakeAudioCaptureService.h"
#include "Support/MockAppContext.h"
#include "Support/PageScreenshot.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Mocks/MockHistoryStore.h"
#include "Core/Settings/SettingsStore.h"

#include <QImage>
#include <QLocale>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <functional>

#include <gtest/gtest.h>

// Builds a mock application in a chosen state and has PageScreenshot write the page to an image.
// Nothing compares the pixels: a test passes when the states it asserts hold and the image is
// saved. Each test therefore brings the coordinator into its state before saving, because the
// picture shows whatever the page reads at that moment. The plugins are imported by name so that
// statically linked QML modules are registered and the `import` in `page` can be resolved.
Q_IMPORT_QML_PLUGIN(Quenvo_Features_HomePlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_Features_MainPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_DesignSystemPlugin)

using namespace Qt::StringLiterals;

namespace {

const QByteArray page = "import Quenvo.Features.Home\nDictateHomeView {}";
/// Tall enough for every section of the page.
constexpr QSize tall(788, 1060);

/// Ten dictations over two days, the newest first, with one long text.
QList<HistoryEntry> populatedHistory()
{
    const QStringList texts{
        u"Can you send me the slides from this morning's meeting before lunch? I'd like to go over the "
        "numbers with the team and check the forecast for the next quarter once more."_s,
        u"Remember to water the plants."_s,
        u"The train leaves the station at seven in the morning."_s,
    };
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<HistoryEntry> entries;
    // Entries lie five hours apart, so the last is 45 hours old. The texts repeat every three
    // entries, which puts the long one at 0, 3, 6 and 9, and only entry 1 uses the multilingual
    // model. Times count back from now, so the dates in the image change from run to run.
    for (int i = 0; i < 10; ++i)
        entries.append(HistoryEntry::make({.date = now.addSecs(-3600 * 5 * i),
                                           .text = texts.at(i % texts.size()),
                                           .modelKind = i == 1 ? ModelKind::multilingual : ModelKind::english,
                                           .durationSeconds = 9.5}));
    return entries;
}

class HomePageScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(u"en_US"_s)); }
    void TearDown() override { QLocale::setDefault(saved); }

    // Initialised when the fixture is constructed, before SetUp() replaces the default, so
    // TearDown() restores the earlier locale.
    const QLocale saved;
};

} // namespace

TEST_F(HomePageScreenshotTest, FreshInstall)
{
    MockAppContext app; // nothing granted, nothing stored
    ASSERT_TRUE(PageScreenshot::save(u"DictateHome"_s, u"fresh-install"_s, page, tall));
}

TEST_F(HomePageScreenshotTest, PopulatedHistory)
{
    const std::function makeEnv = [](std::shared_ptr<SettingsStore> settings) {
        auto env = MockEnvironment::make(std::move(settings), true);
        // The entries go in before the environment is handed over, so the history is full from the
        // start. The cast relies on MockEnvironment supplying a MockHistoryStore.
        std::dynamic_pointer_cast<MockHistoryStore>(env->history)->entries = populatedHistory();
        return env;
    };
    MockAppContext app(makeEnv);
    // The coordinator takes up the mocks' permissions and model states only when asked, so both
    // refreshes come before the picture.
    app.coordinator().refreshPermissions();
    CoroTest::run(app.coordinator().refreshDownloadStates());
    ASSERT_TRUE(PageScreenshot::save(u"DictateHome"_s, u"populated"_s, page, tall));
}

// A dictation listening while the page shows, and the microphone test card
// with its level bar (a test that a dictation did not end).
TEST_F(HomePageScreenshotTest, ListeningAndTestingTheMicrophone)
{
    // Created outside the factory and captured by it, so the test can push levels into the same
    // service the coordinator listens to.
    auto audio = std::make_shared<FakeAudioCaptureService>();
    const std::function makeEnv = [audio](std::shared_ptr<SettingsStore> settings) {
        auto mocks = MockEnvironment::make(settings, true);
        // The environment is assembled again from the mocks, with only the audio service replaced.
        // `settings` is used twice here, so it is copied and not moved.
        return std::make_shared<AppEnvironment>(settings, mocks->engine, audio, mocks->vad, mocks->enhancer,
                                                mocks->insertion, mocks->hotkeys, mocks->history, mocks->profiles,
                                                mocks->permissions, mocks->models, mocks->polishModels,
                                                mocks->updates);
    };
    MockAppContext app(makeEnv);
    AppCoordinator &coordinator = app.coordinator();
    // Needed for the level pushed further down to travel from the audio service to the page.
    coordinator.startStreamRouters();
    coordinator.refreshPermissions();
    CoroTest::run(coordinator.refreshDownloadStates());

    CoroTest::run(coordinator.startDictation());
    // Without this check a failed start would still save an image, under a name that does not
    // match it.
    ASSERT_EQ(coordinator.status(), DictationStatus::listening());
    ASSERT_TRUE(PageScreenshot::save(u"DictateHome"_s, u"listening"_s, page));

    // The dictation is ended first, so the microphone test begins with no session running.
    CoroTest::run(coordinator.cancelDictation());
    CoroTest::run(coordinator.startMicTest());
    ASSERT_TRUE(coordinator.isMicTesting());
    // By MicTestCardModel::fillFraction a peak of 0.25 fills 0.625 of the bar, so the picture
    // shows it partly filled.
    audio->pushLevel({0.25f, 0.1f});
    // Keeps the event loop running for 50 ms so the level is delivered before the page is saved.
    QTest::qWait(50);
    ASSERT_TRUE(PageScreenshot::save(u"DictateHome"_s, u"microphone-test"_s, page));
    // Gives up only the test's own reference; the factory still holds one.
    audio.reset();
}
