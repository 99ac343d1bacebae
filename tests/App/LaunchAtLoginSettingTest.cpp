// SPDX-License-Identifier: GPL-3.0-or-later
#include "App/LaunchAtLoginSetting.h"
#include "Core/Settings/SettingsStore.h"
#include "Platform/Xdg/LaunchAtLoginManager.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Checks that the launch-at-login switch follows what the system accepted: a change that cannot be
// written is undone and reported once, and a later one that succeeds stays on without a message.
// The configuration folder is redirected through the environment, first to a plain file and then
// to a usable path.
TEST(LaunchAtLoginSettingTest, ARefusedChangePutsTheSwitchBackAndTellsTheUser)
{
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    SettingsStore settings(std::make_unique<QSettings>(dir.filePath(u"settings.conf"_s), QSettings::IniFormat));
    QStringList told;
    LaunchAtLoginSetting sync(settings, [&](const QString &problem) { told.append(problem); });

    // A file where the configuration folder should be: no entry can be written.
    const QString blocker = dir.filePath(u"not-a-folder"_s);
    QFile(blocker).open(QIODevice::WriteOnly);
    qputenv("XDG_CONFIG_HOME", blocker.toUtf8());
    settings.setLaunchAtLogin(true);
    // Read straight after the setter, so the switch must be put back during the call itself, not
    // on a later event.
    EXPECT_FALSE(settings.launchAtLogin()) << "the switch shows what is true";
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(u"Couldn't change the start at login"_s)) << qPrintable(told[0]);

    qputenv("XDG_CONFIG_HOME", dir.filePath(u"config"_s).toUtf8());
    settings.setLaunchAtLogin(true);
    EXPECT_TRUE(settings.launchAtLogin());
    EXPECT_TRUE(LaunchAtLoginManager::isEnabled());
    // Still the one message from the refused change: success is silent.
    EXPECT_EQ(told.size(), 1);
    qputenv("XDG_CONFIG_HOME", saved);
}
