// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the main window, the General page, the floating display, the
// tray panel and the first steps of onboarding in
// German (long words), Arabic (mirrored) and Japanese (CJK glyphs), with the
// language applied as at launch: translations, locale and layout direction.
#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Settings/AppLanguage.h"
#include "Core/Settings/SettingsStore.h"
#include "Support/CoroTest.h"
#include "Support/FakeAudioCaptureService.h"
#include "Support/MockAppContext.h"
#include "Support/PageScreenshot.h"

#include <QImage>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray mainWindow = "import Quenvo.Features.Main\nMainWindowView {}";
// Mirrored as inside the main window.
const QByteArray generalPage = R"(
import QtQuick
import Quenvo.Features.Settings
Item {
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    GeneralSettingsView { anchors.fill: parent }
}
)";
const QByteArray hud = "import Quenvo.Features.HUD\nHUDView {}";
const QByteArray trayPanel = "import Quenvo.Features.MenuBar\nTrayPanelView {}";
const QByteArray welcome = "import Quenvo.Features.Onboarding\nOnboardingView {}";
const QByteArray microphoneStep = "import Quenvo.Features.Onboarding\nOnboardingView { Component.onCompleted: flow.goNext() }";
constexpr QSize windowSize(1020, 680);
constexpr QSize pageSize(788, 1260);
constexpr QSize hudSize(448, 230);
constexpr QSize trayPanelSize(320, 560);
constexpr QSize onboardingSize(680, 600);

/// The interface language `code` for the guard's life, then the desktop's again.
struct InterfaceLanguage {
    explicit InterfaceLanguage(const QString &code) { AppLanguage::apply(code); }
    ~InterfaceLanguage() { AppLanguage::apply(u"system"_s); }
};

/// Saves the three pictures of language `code`; the main window's light picture.
QImage saveAll(const QString &code)
{
    const InterfaceLanguage language(code);
    auto audio = std::make_shared<FakeAudioCaptureService>();
    MockAppContext app([audio](std::shared_ptr<SettingsStore> settings) {
        return MockAppContext::withAudio(*MockEnvironment::make(settings, true), audio);
    });
    app.settings().setUiLanguage(code);
    AppCoordinator &coordinator = app.coordinator();
    coordinator.startStreamRouters();
    coordinator.refreshPermissions();
    CoroTest::run(coordinator.refreshDownloadStates());

    const QString page = u"InterfaceLanguage"_s;
    EXPECT_TRUE(PageScreenshot::save(page, code + u"-main-window"_s, mainWindow, windowSize));
    EXPECT_TRUE(PageScreenshot::save(page, code + u"-general"_s, generalPage, pageSize));
    CoroTest::run(coordinator.startDictation());
    EXPECT_TRUE(PageScreenshot::save(page, code + u"-hud"_s, hud, hudSize,
                                     {{u"coordinator"_s, QVariant::fromValue<QObject *>(&coordinator)},
                                      {u"settings"_s, QVariant::fromValue<QObject *>(&app.settings())}}));
    EXPECT_TRUE(PageScreenshot::save(page, code + u"-tray-panel"_s, trayPanel, trayPanelSize));
    CoroTest::run(coordinator.cancelDictation());
    // Long enough for the steps' slide to end.
    EXPECT_TRUE(PageScreenshot::save(page, code + u"-onboarding-welcome"_s, welcome, onboardingSize, {}, 500));
    EXPECT_TRUE(PageScreenshot::save(page, code + u"-onboarding-microphone"_s, microphoneStep, onboardingSize, {}, 500));
    return QImage(PageScreenshot::path(page, code + u"-main-window"_s, false));
}

/// The mean grey of a column of `image`.
int columnGrey(const QImage &image, int x)
{
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y)
        sum += qGray(image.pixel(x, y));
    return int(sum / image.height());
}

} // namespace

TEST(InterfaceLanguageScreenshotTest, GermanArabicAndJapanese)
{
    const QImage english = saveAll(u"en"_s);
    const QImage german = saveAll(u"de"_s);
    const QImage arabic = saveAll(u"ar"_s);
    saveAll(u"ja"_s);
    ASSERT_FALSE(english.isNull());
    ASSERT_FALSE(german.isNull());
    ASSERT_FALSE(arabic.isNull());

    // The sidebar's tint sits at the left edge left to right and at the right
    // edge in Arabic: the window is mirrored.
    const int edge = 12;
    const int right = english.width() - 1 - edge;
    EXPECT_NE(columnGrey(english, edge), columnGrey(english, right));
    EXPECT_EQ(columnGrey(german, edge), columnGrey(english, edge));
    EXPECT_EQ(columnGrey(arabic, right), columnGrey(english, edge));
    EXPECT_EQ(columnGrey(arabic, edge), columnGrey(english, right));
}
