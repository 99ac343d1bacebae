// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Xdg/LaunchAtLoginManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Switches the start at login on and off and checks the desktop entry on disk at the path the
// manager itself reports. The tests share that path, so the fixture clears it after each one. This
// helper returns an empty string for a file it cannot open, so a missing entry shows up as a
// failed content check.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// TearDown deletes the whole autostart folder, not just the entry, so the tests need a
// configuration folder of their own.
class LaunchAtLoginManagerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        const QString dir = QFileInfo(LaunchAtLoginManager::autostartPath()).absolutePath();
        // Handles the case where a test put a plain file in the folder's place; on a real folder
        // it fails harmlessly and the next line does the work.
        QFile::remove(dir);
        QDir(dir).removeRecursively();
    }
};

TEST_F(LaunchAtLoginManagerTest, EnableWritesAValidEntryAndDisableRemovesIt)
{
    const QString path = LaunchAtLoginManager::autostartPath();
    EXPECT_TRUE(path.endsWith(u"/autostart/quenvo.desktop"_qs));
    EXPECT_FALSE(LaunchAtLoginManager::isEnabled());

    // A path with a blank, a quote, a dollar, a backslash and a percent sign.
    const QString program = uR"(/opt/My Apps/quen"vo$1\%x)"_qs;
    const auto enabled = LaunchAtLoginManager::setEnabled(true, program);
    EXPECT_TRUE(enabled.enabled);
    EXPECT_TRUE(enabled.error.isEmpty());
    EXPECT_TRUE(LaunchAtLoginManager::isEnabled());
    const QString entry = readFile(path);
    // Two layers of escaping: quoting puts a backslash before the quote, the dollar and the
    // backslash, then the entry format doubles each backslash. So a quote gets two backslashes in
    // front, one backslash becomes four, and a percent sign is doubled.
    EXPECT_TRUE(entry.contains(uR"(Exec="/opt/My Apps/quen\\"vo\\$1\\\\%%x")"_qs)) << entry.toStdString();

    if (!QStandardPaths::findExecutable(u"desktop-file-validate"_qs).isEmpty()) {
        QProcess validate;
        validate.start(u"desktop-file-validate"_qs, {path});
        ASSERT_TRUE(validate.waitForFinished());
        EXPECT_EQ(validate.exitCode(), 0) << validate.readAllStandardOutput().toStdString();
        // The validator may print warnings and still exit with 0.
        EXPECT_TRUE(validate.readAllStandardOutput().isEmpty());
    }

    // Enabling again leaves the entry alone.
    const QDateTime written = QFileInfo(path).lastModified();
    EXPECT_TRUE(LaunchAtLoginManager::setEnabled(true, program).enabled);
    EXPECT_EQ(QFileInfo(path).lastModified(), written);

    const auto disabled = LaunchAtLoginManager::setEnabled(false);
    EXPECT_FALSE(disabled.enabled);
    EXPECT_TRUE(disabled.error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(LaunchAtLoginManager::isEnabled());
    // Disabling without an entry simply reports the disabled state.
    EXPECT_FALSE(LaunchAtLoginManager::setEnabled(false).enabled);
}

TEST_F(LaunchAtLoginManagerTest, FailureKeepsTheOldStateAndSaysWhy)
{
    // A file where the autostart folder should be.
    const QString dir = QFileInfo(LaunchAtLoginManager::autostartPath()).absolutePath();
    // Opening the blocker does not create folders, so its parent must exist first.
    QDir().mkpath(QFileInfo(dir).absolutePath());
    QFile blocker(dir);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const auto result = LaunchAtLoginManager::setEnabled(true, u"/usr/bin/quenvo"_qs);
    EXPECT_FALSE(result.enabled);
    EXPECT_TRUE(result.error.startsWith(u"Couldn't change the start at login: "_qs)) << result.error.toStdString();
}

TEST_F(LaunchAtLoginManagerTest, PathWithALineBreakIsRefused)
{
    // The line break would end the Exec line and let the rest of the path stand as a key of its
    // own.
    const auto result = LaunchAtLoginManager::setEnabled(true, u"/tmp/evil\nExec=rm"_qs);
    EXPECT_FALSE(result.enabled);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(LaunchAtLoginManager::autostartPath()));
}

} // namespace
