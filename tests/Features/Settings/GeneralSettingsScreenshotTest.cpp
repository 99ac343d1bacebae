// SPDX-License-Identifier: GPL-3.0-or-later
// The General and Advanced pages rendered offscreen for a person to look at: the
// defaults, another theme and appearance chosen, and the Arabic layout
// direction, light and dark.
#include "Support/MockAppContext.h"
#include "Support/PageScreenshot.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockUpdateService.h"
#include "Core/Settings/SettingsStore.h"

#include <QGuiApplication>
#include <QLocale>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Renders the General and Advanced settings pages from short QML sources and saves each picture
// under a page name and a variant name. A test builds a MockAppContext, changes the settings that
// the picture should show, and then calls PageScreenshot::save(). It fails only when saving fails;
// how the page looks is left to a person. The plugin imports make the linker keep the statically
// linked QML modules, without which the QML imports would not resolve.
Q_IMPORT_QML_PLUGIN(Quenvo_Features_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_Features_MainPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_DesignSystemPlugin)

using namespace Qt::StringLiterals;

namespace {

const QByteArray page = "import Quenvo.Features.Settings\nGeneralSettingsView {}";
/// Tall enough for every section of the page.
constexpr QSize tall(788, 1260);

} // namespace

TEST(GeneralSettingsScreenshot, Defaults)
{
    MockAppContext app;
    ASSERT_TRUE(PageScreenshot::save(u"GeneralSettings"_s, u"defaults"_s, page, tall));
}

TEST(GeneralSettingsScreenshot, RoseThemeAndChangedSwitches)
{
    MockAppContext app;
    app.settings().setAppTheme(AppTheme::rose);
    app.settings().setLaunchAtLogin(true);
    app.settings().setSoundsEnabled(false);
    app.settings().setHudPosition(HUDPosition::topCenter);
    app.settings().setUiLanguage(u"ja"_s);
    ASSERT_TRUE(PageScreenshot::save(u"GeneralSettings"_s, u"rose-changed"_s, page, tall));
    // The current theme is shared by the whole process and outlives this app, so it is put back or
    // later pictures would come out in rose.
    app.settings().setAppTheme(AppTheme::violet);
}

TEST(GeneralSettingsScreenshot, RightToLeft)
{
    MockAppContext app;
    app.settings().setUiLanguage(u"ar"_s);
    // The application's layout direction does not mirror QML anchors. LayoutMirroring does, and
    // childrenInherit carries it from the wrapper into the page.
    const QByteArray mirrored = R"(
import QtQuick
import Quenvo.Features.Settings
Item {
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    GeneralSettingsView { anchors.fill: parent }
}
)";
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // The result is kept and checked last, because a failing ASSERT leaves the test at once and
    // would leave the right-to-left direction set for later tests.
    const bool saved = PageScreenshot::save(u"GeneralSettings"_s, u"right-to-left"_s, mirrored, tall);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    ASSERT_TRUE(saved);
}

TEST(GeneralSettingsScreenshot, BuildWithoutAReleaseFeed)
{
    MockAppContext app;
    // The cast is unchecked: it relies on the default MockAppContext holding a MockUpdateService.
    static_cast<MockUpdateService &>(*app.coordinator().env()->updates).setHasReleaseFeed(false);
    ASSERT_TRUE(PageScreenshot::save(u"GeneralSettings"_s, u"no-release-feed"_s, page, tall));
}

TEST(AdvancedSettingsScreenshot, DefaultsAndAutoStopWithVoiceDetectionOff)
{
    const QByteArray advanced = "import Quenvo.Features.Settings\nAdvancedSettingsView {}";
    MockAppContext app;
    ASSERT_TRUE(PageScreenshot::save(u"AdvancedSettings"_s, u"defaults"_s, advanced, QSize(788, 900)));
    // The same app goes on from the first picture, so the second shows all three changes together,
    // in a taller window.
    app.settings().setTrailingSilenceAutoStop(true);
    app.settings().setVadEnabled(false);
    app.settings().setPreferredMicID(u"gone"_s);
    ASSERT_TRUE(PageScreenshot::save(u"AdvancedSettings"_s, u"auto-stop-vad-off"_s, advanced, QSize(788, 960)));
}
