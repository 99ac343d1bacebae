// SPDX-License-Identifier: GPL-3.0-or-later
// The onboarding window rendered offscreen at each of its seven steps, in
// the states a person should look at, light and dark.
#include "OnboardingFixture.h"

#include "Support/PageScreenshot.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Quenvo_Features_OnboardingPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_Features_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_Features_MainPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_DesignSystemPlugin)

namespace {

/// The window's default size.
constexpr QSize window(680, 600);

class OnboardingScreenshotTest : public OnboardingFixture
{
protected:
    /// Saves the window moved on to `step` (0 to 6) as `state`.
    static bool shoot(int step, const QString &state, QSize size = window)
    {
        const QByteArray qml = "import Quenvo.Features.Onboarding\n"
                               "OnboardingView { Component.onCompleted: { for (let i = 0; i < "
            + QByteArray::number(step) + "; ++i) flow.goNext() } }";
        // Long enough for the pages' slide to end.
        return PageScreenshot::save(u"Onboarding"_s, state, qml, size, {}, 500);
    }

    void modelState(const ModelDownloadState &state)
    {
        models->states.insert(ModelKind::english, state);
        CoroTest::run(coordinator().refreshDownloadStates());
    }
};

} // namespace

TEST_F(OnboardingScreenshotTest, WelcomeAndPermissions)
{
    EXPECT_TRUE(shoot(0, u"1-welcome"_s));
    EXPECT_TRUE(shoot(0, u"1-welcome-smallest-window"_s, QSize(520, 480)));
    EXPECT_TRUE(shoot(1, u"2-microphone-unknown"_s));
    grant(PermissionKind::microphone, PermissionStatus::denied);
    EXPECT_TRUE(shoot(1, u"2-microphone-no-sound-server"_s));
    grant(PermissionKind::microphone, PermissionStatus::restricted);
    EXPECT_TRUE(shoot(1, u"2-microphone-no-microphone"_s));
    grant(PermissionKind::microphone, PermissionStatus::granted);
    EXPECT_TRUE(shoot(1, u"2-microphone-granted"_s));
    grant(PermissionKind::accessibility, PermissionStatus::denied);
    grant(PermissionKind::inputMonitoring, PermissionStatus::denied);
    EXPECT_TRUE(shoot(2, u"3-accessibility-off-no-x11"_s));
    grant(PermissionKind::accessibility, PermissionStatus::granted);
    grant(PermissionKind::inputMonitoring, PermissionStatus::granted);
    EXPECT_TRUE(shoot(2, u"3-accessibility-granted"_s));
}

TEST_F(OnboardingScreenshotTest, LanguageAndShortcut)
{
    EXPECT_TRUE(shoot(3, u"4-language-english"_s));
    settings().setPrimaryModel(ModelKind::multilingual);
    settings().setMultilingualLanguage(u"fr-FR"_s);
    EXPECT_TRUE(shoot(3, u"4-language-french"_s));
    EXPECT_TRUE(shoot(4, u"5-hotkey"_s));
    hotkeys->setTaken({HotkeyPreset::primaryDefault().combo});
    EXPECT_TRUE(shoot(4, u"5-hotkey-taken"_s));
}

TEST_F(OnboardingScreenshotTest, ModelDownloadStates)
{
    EXPECT_TRUE(shoot(5, u"6-download-not-downloaded"_s));
    modelState(ModelDownloadState::downloading(0.42));
    EXPECT_TRUE(shoot(5, u"6-download-downloading"_s));
    modelState(ModelDownloadState::compiling());
    EXPECT_TRUE(shoot(5, u"6-download-preparing"_s));
    modelState(ModelDownloadState::failed(
        u"Model download failed: Couldn't connect to server. Check your internet connection and try again; the "
        "download resumes where it stopped."_s));
    EXPECT_TRUE(shoot(5, u"6-download-failed"_s));
    modelState(ModelDownloadState::ready());
    EXPECT_TRUE(shoot(5, u"6-download-ready"_s));
}

TEST_F(OnboardingScreenshotTest, TryIt)
{
    EXPECT_TRUE(shoot(6, u"7-try-it"_s));
}
