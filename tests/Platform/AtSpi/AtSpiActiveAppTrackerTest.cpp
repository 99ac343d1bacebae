// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/AtSpi/AtSpiActiveAppTracker.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AtSpiActiveAppTracker, TheApplicationIdComesFromTheProcesssScope)
{
    const struct {
        const char *cgroup;
        const char *id;
    } cases[] = {
        // GNOME Shell's launcher, an id with dashes of its own, escaped.
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-org.gnome.TextEditor-4242.scope\n",
         "org.gnome.TextEditor"},
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-gnome-gnome\\x2dterminal-88.scope\n",
         "gnome-terminal"},
        // No launcher named; a D-Bus-activated service.
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-firefox-a1b2c3.scope\n", "firefox"},
        {"0::/user.slice/user-1000.slice/user@1000.service/app.slice/app-org.gnome.Nautilus@autostart.service\n",
         "org.gnome.Nautilus"},
        // Not an application: a terminal's shell, a system service, cgroup v1 lines.
        {"0::/user.slice/user-1000.slice/session-2.scope\n", ""},
        {"0::/system.slice/cron.service\n", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cgroup);
        EXPECT_EQ(AtSpiActiveAppTracker::appIdFromCgroup(c.cgroup), QString::fromUtf8(c.id));
    }
}
