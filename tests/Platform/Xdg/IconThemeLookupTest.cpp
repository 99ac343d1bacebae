// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Xdg/IconThemeLookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Lays out small icon folders in a temporary directory and checks which path the lookup picks. The
// files are empty, because only their paths matter to these checks. This helper creates the parent
// folders first, since opening a QFile does not, and returns the path for later comparison.
QString touch(const QString &path)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path;
}

} // namespace

TEST(IconThemeLookup, PrefersTheThemeAndSizeThenFallsBackToHicolorAndPixmaps)
{
    QTemporaryDir root;
    const QString icons = root.filePath(u"icons"_s);
    const QString pixmaps = root.filePath(u"pixmaps"_s);
    const QString themed = touch(icons + u"/Mine/48x48/apps/editor.png"_s);
    touch(icons + u"/hicolor/48x48/apps/editor.png"_s);
    const QString scalable = touch(icons + u"/hicolor/scalable/apps/mail.svg"_s);
    touch(icons + u"/hicolor/16x16/apps/mail.png"_s);
    const QString small = touch(icons + u"/hicolor/16x16/apps/chat.png"_s);
    const QString legacy = touch(pixmaps + u"/old.xpm"_s);
    const QString absolute = touch(root.filePath(u"elsewhere/app.png"_s));
    // The theme Mine beats hicolor for editor, scalable beats 16x16 for mail, and chat takes 16x16
    // as nothing else exists.
    const IconThemeLookup lookup({icons}, {pixmaps}, u"Mine"_s);

    EXPECT_EQ(lookup.find(u"editor"_s), themed);
    EXPECT_EQ(lookup.find(u"mail"_s), scalable);
    EXPECT_EQ(lookup.find(u"chat"_s), small);
    EXPECT_EQ(lookup.find(u"old"_s), legacy);
    EXPECT_EQ(lookup.find(absolute), absolute);
    EXPECT_EQ(lookup.find(u""_s), QString());
    EXPECT_EQ(lookup.find(u"missing"_s), QString());
    // An absolute path is returned as it is, but only if the file exists.
    EXPECT_EQ(lookup.find(root.filePath(u"missing.png"_s)), QString());
    // A relative path would leave the icon folders.
    EXPECT_EQ(lookup.find(u"../elsewhere/app"_s), QString());
}
