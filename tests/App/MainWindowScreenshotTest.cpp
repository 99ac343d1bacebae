// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/ApplicationWindowLoader.h"
#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/Main/SectionRouter.h"
#include "Support/CoroTest.h"
#include "Support/FakeAudioCaptureService.h"
#include "Support/MockAppContext.h"
#include "Support/PageScreenshot.h"

#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

// Loads the main window from QML with a mock application behind it, and checks its title, pages,
// banner, quit shortcut and rendering. The macro links in the statically built QML plugin, which
// would otherwise not be registered. Fixture tests use a real exposed window and change the
// coordinator, then read the result from QML objects found by name. The screenshot tests render
// the view by itself and bring the coordinator into the wanted state before each picture.
Q_IMPORT_QML_PLUGIN(Quenvo_AppPlugin)

using namespace Qt::StringLiterals;

namespace {
struct MainWindowTest : ::testing::Test
{
    // Declared before the engine, so it is destroyed after it: the QML objects go first while the
    // coordinator they are bound to still exists.
    MockAppContext app;
    QQmlApplicationEngine engine;
    QQuickWindow *window = nullptr;

    // Loads the window and waits until it is exposed, since grabbing and key events need one that
    // is on screen. A fatal failure here keeps the test body from running with a null window.
    void SetUp() override
    {
        window = ApplicationWindowLoader::loadMainWindow(engine);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
};
} // namespace

TEST_F(MainWindowTest, TitleFollowsTheSelectedSection)
{
    EXPECT_EQ(window->title(), u"Dictate"_s);
    app.coordinator().setSelectedSection(AppSection::general);
    EXPECT_EQ(window->title(), u"General"_s);
}

TEST_F(MainWindowTest, ASectionWithoutItsPageShowsAnEmptyStateAndTheBannerShowsOverIt)
{
    auto *page = window->findChild<QObject *>(u"page"_s);
    ASSERT_NE(page, nullptr);
    // Goes through each section so that a newly added one is covered too; the streamed raw value
    // names the section that failed.
    for (AppSection section : allCases<AppSection>()) {
        app.coordinator().setSelectedSection(section);
        EXPECT_EQ(page->property("source").toUrl(), SectionRouter::pageUrl(section)) << rawValue(section).toStdString();
    }
    app.coordinator().setErrorBanner(u"Something went wrong"_s);
    auto *banner = window->findChild<QQuickItem *>(u"banner"_s);
    ASSERT_NE(banner, nullptr);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->property("message").toString(), u"Something went wrong"_s);
    // Invokes the dismissal on the QML item by name, as its button would, to show that it reaches
    // the coordinator and clears the error there.
    QMetaObject::invokeMethod(banner, "dismiss");
    EXPECT_FALSE(app.coordinator().errorBanner().has_value());

    const QImage shot = window->grabWindow();
    ASSERT_FALSE(shot.isNull());
    // The grabbed image is in device pixels and the window size in logical ones: at a ratio of 2,
    // a 100 by 50 window gives a 200 by 100 image.
    EXPECT_EQ(shot.size(), window->size() * window->devicePixelRatio());
}

// The shortcut is sent as a key press to the window and observed as the engine's quit signal, so
// the whole way from key to QML to engine is covered.
TEST_F(MainWindowTest, CtrlQQuits)
{
    QSignalSpy quit(&engine, &QQmlApplicationEngine::quit);
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quit.count(), 1);
}

TEST(MainWindowViewScreenshotTest, RendersInBothAppearances)
{
    MockAppContext app;
    app.coordinator().setErrorBanner(u"Couldn't reach the microphone."_s);
    EXPECT_TRUE(PageScreenshot::save(u"MainWindow"_s, u"banner"_s, "import Quenvo.Features.Main\nMainWindowView {}",
                                     QSize(1020, 680)));
    // One save yields two pictures, and the flag picks between them: false for light, true for
    // dark.
    const QImage light(PageScreenshot::path(u"MainWindow"_s, u"banner"_s, false));
    const QImage dark(PageScreenshot::path(u"MainWindow"_s, u"banner"_s, true));
    ASSERT_FALSE(light.isNull());
    ASSERT_FALSE(dark.isNull());
    // The page background follows the appearance.
    EXPECT_GT(qGray(light.pixel(600, 600)), qGray(dark.pixel(600, 600)));
}

// The window with each status in its footer: idle, listening and failed.
TEST(MainWindowViewScreenshotTest, IdleListeningAndError)
{
    // Shared with the environment so that the test can still change how the capture behaves after
    // the application has been built.
    auto audio = std::make_shared<FakeAudioCaptureService>();
    MockAppContext app([audio](std::shared_ptr<SettingsStore> settings) {
        return MockAppContext::withAudio(*MockEnvironment::make(settings, true), audio);
    });
    AppCoordinator &coordinator = app.coordinator();
    coordinator.startStreamRouters();
    coordinator.refreshPermissions();
    CoroTest::run(coordinator.refreshDownloadStates());
    const QByteArray window = "import Quenvo.Features.Main\nMainWindowView {}";
    EXPECT_TRUE(PageScreenshot::save(u"MainWindow"_s, u"idle"_s, window, QSize(1020, 680)));

    coordinator.setSelectedSection(AppSection::vocabulary);
    CoroTest::run(coordinator.startDictation());
    // Asserted before the picture is taken, so that an image named "listening" cannot show another
    // state.
    ASSERT_EQ(coordinator.status(), DictationStatus::listening());
    EXPECT_TRUE(PageScreenshot::save(u"MainWindow"_s, u"listening"_s, window, QSize(1020, 680)));

    CoroTest::run(coordinator.cancelDictation());
    // Set after the first dictation was cancelled, so the listening picture comes from a start
    // that worked and the error picture from the next start, which fails.
    audio->startError = AudioCaptureError::deviceInUse();
    CoroTest::run(coordinator.startDictation());
    ASSERT_EQ(coordinator.status().kind, DictationStatus::Kind::error);
    EXPECT_TRUE(PageScreenshot::save(u"MainWindow"_s, u"error"_s, window, QSize(1020, 680)));
    audio.reset();
}
