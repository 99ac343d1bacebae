// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven over the accessibility bus, as a screen-reader user
// would: its sections are reachable by name and open their pages.
#include "Core/Settings/SettingsStore.h"
#include "Support/AtSpiDriver.h"
#include "Support/QuenvoProcess.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(MainWindowNavigationTest, SidebarRowsOpenTheirSections)
{
    if (qEnvironmentVariableIsEmpty("QUENVO_TEST_MIC_SINK"))
        GTEST_SKIP() << "needs the headless desktop (scripts/desktop-session.sh)";
    {
        SettingsStore settings(std::make_unique<QSettings>(
            qEnvironmentVariable("XDG_CONFIG_HOME") + u"/Quenvo/Quenvo.conf"_s, QSettings::NativeFormat));
        settings.setHasCompletedOnboarding(true);
    }
    QTemporaryDir runtime;
    QuenvoProcess quenvo;
    ASSERT_TRUE(quenvo.start(runtime.path()));
    AtSpiDriver app(quenvo.pid());
    ASSERT_TRUE(app.isAvailable());
    ASSERT_TRUE(app.waitFor(u"frame"_s, u"Dictate"_s, 20000))
        << app.describe().join(u'\n').toStdString() << quenvo.log().toStdString();
    ASSERT_TRUE(app.press(u"list item"_s, u"Vocabulary & Snippets"_s)) << app.describe().join(u'\n').toStdString();
    EXPECT_TRUE(app.waitFor(u"frame"_s, u"Vocabulary & Snippets"_s)) << app.describe().join(u'\n').toStdString();
}
