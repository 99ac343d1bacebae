// SPDX-License-Identifier: GPL-3.0-or-later
// The tray panel rendered offscreen, idle and listening, in both appearances;
// and its longest status texts in German and Russian.
#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Settings/AppLanguage.h"
#include "Core/Settings/SettingsStore.h"
#include "Support/CoroTest.h"
#include "Support/FakeAudioCaptureService.h"
#include "Support/FakeModelManager.h"
#include "Support/MockAppContext.h"
#include "Support/PageScreenshot.h"

#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Draws the tray panel from two lines of QML and saves a picture of it per state, with an
// application over fakes behind it. A test brings the coordinator into the wanted state, asserts
// that state where the picture depends on it, and then saves. The idle and listening pictures
// share one coordinator, while each language gets a new one. The imports pull in the static QML
// plugins, which the linker has no reason to keep for a QML text alone.
Q_IMPORT_QML_PLUGIN(Quenvo_Features_MenuBarPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_Features_MainPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_DesignSystemPlugin)

using namespace Qt::StringLiterals;

TEST(TrayPanelScreenshotTest, IdleAndListening)
{
    auto audio = std::make_shared<FakeAudioCaptureService>();
    MockAppContext app([audio](std::shared_ptr<SettingsStore> settings) {
        auto mocks = MockEnvironment::make(settings, true);
        return std::make_shared<AppEnvironment>(settings, mocks->engine, audio, mocks->vad, mocks->enhancer,
                                                mocks->insertion, mocks->hotkeys, mocks->history, mocks->profiles,
                                                mocks->permissions, mocks->models, mocks->polishModels,
                                                mocks->updates);
    });
    AppCoordinator &coordinator = app.coordinator();
    coordinator.startStreamRouters();
    coordinator.refreshPermissions();
    CoroTest::run(coordinator.refreshDownloadStates());
    const QByteArray panel = "import Quenvo.Features.MenuBar\nTrayPanelView {}";
    const QSize size(320, 560);
    EXPECT_TRUE(PageScreenshot::save(u"TrayPanel"_s, u"idle"_s, panel, size));
    // The assertion that follows keeps a start that failed from being saved as a second idle
    // picture under the listening name.
    CoroTest::run(coordinator.startDictation());
    ASSERT_EQ(coordinator.status(), DictationStatus::listening());
    EXPECT_TRUE(PageScreenshot::save(u"TrayPanel"_s, u"listening"_s, panel, size));
    CoroTest::run(coordinator.cancelDictation());
    audio.reset();
}

TEST(TrayPanelScreenshotTest, LongestStatusTextsInGermanAndRussian)
{
    const QByteArray panel = "import Quenvo.Features.MenuBar\nTrayPanelView {}";
    const QSize size(320, 560);
    for (const QString &language : {u"de"_s, u"ru"_s}) {
        // Applied before the context and the page are built, so that their texts are made in this
        // language.
        AppLanguage::apply(language);
        auto models = std::make_shared<FakeModelManager>();
        models->states.insert(ModelKind::english, ModelDownloadState::downloading(0.42));
        MockAppContext app([models](std::shared_ptr<SettingsStore> settings) {
            return MockAppContext::withModels(*MockEnvironment::make(std::move(settings)), models);
        });
        // The coordinator reports the states of its last refresh, so the 0.42 put into the fake
        // has to be fetched before the panel can show a download.
        CoroTest::run(app.coordinator().refreshDownloadStates());
        ASSERT_TRUE(app.coordinator().selectedModelDownloadProgress());
        EXPECT_TRUE(PageScreenshot::save(u"TrayPanel"_s, language + u"-downloading"_s, panel, size));
    }
    // The applied language outlives the loop, so it is put back for tests that run later in the
    // same process.
    AppLanguage::apply(u"system"_s);
}
