// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the History & Privacy page in the states a person checks,
// light and dark: as first opened, with excluded applications, debug audio
// and a failure banner, with history off, and with the picker open.
#include "Support/MockAppContext.h"
#include "Support/PageScreenshot.h"

#include "Core/Settings/SettingsStore.h"
#include "Features/Main/AppContext.h"
#include "Features/Main/RunningAppsSource.h"
#include "Platform/Desktop/FakeRunningApplications.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray page = "import Quenvo.Features.Settings\nHistoryPrivacySettingsView {}\n";
const QSize tall{788, 1200};
// Longer than the status note's fade-in.
constexpr int fadeInMs = 400;

class HistoryPrivacyPictures : public ::testing::Test
{
protected:
    HistoryPrivacyPictures() { app.context().setRunningApps(&source); }
    ~HistoryPrivacyPictures() override { app.context().setRunningApps(nullptr); }

    MockAppContext app;
    FakeRunningApplications running;
    RunningAppsSource source{running};
};

} // namespace

TEST_F(HistoryPrivacyPictures, FirstOpened)
{
    EXPECT_TRUE(PageScreenshot::save(u"HistoryPrivacySettingsView"_s, u"default"_s, page, tall));
}

TEST_F(HistoryPrivacyPictures, ExclusionsDebugAudioAndAFailedExport)
{
    app.settings().setExcludedBundleIDs(
        {u"org.example.PasswordSafe"_s, u"org.example.a-very-long-identifier.that-goes-on-and-on.Messenger"_s,
         u"Tk"_s});
    app.settings().setKeepAudioForDebug(true);
    app.settings().setHistoryRetentionDays(45);
    // An export of the empty history fails at once with its banner, which
    // fades in: the picture waits for the fade to end.
    const QByteArray failed = "import Quenvo.Features.Settings\n"
                              "HistoryPrivacySettingsView { Component.onCompleted: viewModel.beginExport() }\n";
    EXPECT_TRUE(PageScreenshot::save(u"HistoryPrivacySettingsView"_s, u"excluded-failed-export"_s, failed, tall, {},
                                     fadeInMs));
}

TEST_F(HistoryPrivacyPictures, HistoryOffAndCleared)
{
    app.settings().setExcludedBundleIDs({u"org.example.PasswordSafe"_s});
    app.settings().setHistoryEnabled(false);
    const QByteArray cleared = "import Quenvo.Features.Settings\n"
                               "HistoryPrivacySettingsView { Component.onCompleted: viewModel.clearAll() }\n";
    EXPECT_TRUE(PageScreenshot::save(u"HistoryPrivacySettingsView"_s, u"history-off-cleared"_s, cleared, tall, {},
                                     fadeInMs));
}

TEST_F(HistoryPrivacyPictures, PickerWithAppsAndEmpty)
{
    app.settings().setExcludedBundleIDs({u"Tk"_s});
    running.apps = {{u"org.gnome.TextEditor"_s, u"Text Editor"_s, {}}, {u"Tk"_s, u"Tk"_s, {}},
                    {u"alacritty"_s, u"alacritty"_s, {}}};
    const QByteArray picking = "import Quenvo.Features.Settings\n"
                               "HistoryPrivacySettingsView { Component.onCompleted: Qt.callLater(viewModel.presentAppPicker) }\n";
    EXPECT_TRUE(PageScreenshot::save(u"HistoryPrivacySettingsView"_s, u"picker"_s, picking));
    running.apps.clear();
    EXPECT_TRUE(PageScreenshot::save(u"HistoryPrivacySettingsView"_s, u"picker-empty"_s, picking));
}

TEST_F(HistoryPrivacyPictures, OpeningThePageWritesNoSetting)
{
    app.settings().setHistoryRetentionDays(5000); // beyond what the page offers
    QSignalSpy retention(&app.settings(), &SettingsStore::historyRetentionDaysChanged);
    QSignalSpy excluded(&app.settings(), &SettingsStore::excludedBundleIDsChanged);
    EXPECT_FALSE(PageScreenshot::render(page, false).isNull());
    EXPECT_EQ(retention.size() + excluded.size(), 0);
    EXPECT_EQ(app.settings().historyRetentionDays(), 5000);
}
