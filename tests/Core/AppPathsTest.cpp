// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Support/AppPaths.h"

#include <gtest/gtest.h>

// Checks how the data folder follows XDG_DATA_HOME, where a relative value gives way to the
// .local/share default, and which file names count as a single path component.
TEST(AppPathsTest, FollowsXdgDataHome)
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/tmp/q-data");
    EXPECT_EQ(AppPaths::appDataFolder(), QStringLiteral("/tmp/q-data/Quenvo"));
    qputenv("XDG_DATA_HOME", "relative/ignored");
    EXPECT_TRUE(AppPaths::dataHome().endsWith(QStringLiteral("/.local/share")));
    qputenv("XDG_DATA_HOME", saved);
}

TEST(AppPathsTest, SafeFileNamesAreSingleComponents)
{
    const struct { const char *name; bool safe; } cases[] = {
        {"a.caf", true}, {"", false}, {".", false}, {"..", false},
        {"../x.caf", false}, {"sub/x.caf", false}, {"/etc/passwd", false}, {"..x", true},
    };
    // "..x" passes because its dots only begin a longer name; ".." alone does not.
    for (const auto &c : cases)
        EXPECT_EQ(AppPaths::isSafeFileName(QString::fromUtf8(c.name)), c.safe) << c.name;
}
