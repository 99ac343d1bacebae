// SPDX-License-Identifier: GPL-3.0-or-later
// Quenvo started over a settings file that a crash left half written: the
// damaged file is kept aside, and the window says where until dismissed.
#include "Support/AtSpiDriver.h"
#include "Support/QuenvoProcess.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(DamagedSettingsTest, TheDamagedFileIsKeptAsideAndTheWindowSaysWhere)
{
    if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK"))
        GTEST_SKIP() << "needs the headless desktop (scripts/desktop-session.sh)";
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo"_s;
    const QString path = folder + u"/Quenvo.conf"_s;
    QDir().mkpath(folder);
    for (const QString &old : QDir(folder).entryList({u"Quenvo.conf*"_s}, QDir::Files))
        QFile::remove(QDir(folder).filePath(old));
    // The settings of someone past the onboarding, cut off in a broken line.
    const QByteArray damaged = "[General]\nhasCompletedOnboarding=@ByteArray(true)\n"
                               "presetInheritanceMigrated_v1=true\n[Gen\x01\xff\xfe";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }

    QTemporaryDir runtime;
    QuenvoProcess quenvo;
    ASSERT_TRUE(quenvo.start(runtime.path()));
    ASSERT_TRUE(quenvo.waitForLog("was kept as", 20000)) << quenvo.log().toStdString();
    const QStringList aside = QDir(folder).entryList({u"Quenvo.conf.unreadable-*"_s}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QDir(folder).filePath(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);

    AtSpiDriver app(quenvo.pid());
    ASSERT_TRUE(app.isAvailable());
    const QString notice = app.waitForNameContaining(u"alert"_s, aside.first(), 20000);
    EXPECT_FALSE(notice.isEmpty()) << app.describe().join(u'\n').toStdString();
    // Still there after a banner's lifetime, for a person to see.
    QTest::qWait(7000);
    EXPECT_FALSE(app.waitForNameContaining(u"alert"_s, aside.first(), 1000).isEmpty());
    QString shots = qEnvironmentVariable("QUENVO_SCREENSHOT_DIR");
    if (shots.isEmpty())
        shots = QDir::tempPath() + u"/quenvo-screenshots"_s;
    QDir().mkpath(shots + u"/DamagedSettings"_s);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(shots + u"/DamagedSettings/notice.png"_s));

    ASSERT_TRUE(app.press(u"push button"_s, u"Dismiss error"_s)) << app.describe().join(u'\n').toStdString();
    EXPECT_TRUE(app.waitForGone(u"alert"_s, notice));
}
