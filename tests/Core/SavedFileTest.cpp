// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Support/SavedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Writes text to a chosen URL and checks the answer, which is empty on success and an explanation
// on failure. A symbolic link, an overlong name and a URL that is not local are refused, and a
// plain path is written.
TEST(SavedFileTest, WritesOnlyAtTheNameChosenOrSaysWhyNot)
{
    QTemporaryDir root;
    QDir dir(root.path());
    ASSERT_TRUE(dir.mkdir(u"picked"_s));
    const QString outside = dir.filePath(u"outside.txt"_s);
    const QString link = dir.filePath(u"picked/export.txt"_s);
    // The link dangles: its target does not exist yet, so a write that followed the link would
    // create it and be noticed below.
    ASSERT_TRUE(QFile::link(outside, link));

    const std::optional<QString> refused = SavedFile::write(QUrl::fromLocalFile(link), "text");
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->contains(outside)) << refused->toStdString();
    EXPECT_FALSE(QFileInfo::exists(outside)) << "nothing lands at the link's target";
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    const std::optional<QString> tooLong = SavedFile::write(QUrl::fromLocalFile(dir.filePath(QString(300, u'n'))), "text");
    // 300 characters exceed the 255-byte limit for a file name on common Linux file systems.
    ASSERT_TRUE(tooLong);
    EXPECT_TRUE(tooLong->contains(u"too long"_s)) << tooLong->toStdString();

    EXPECT_TRUE(SavedFile::write(QUrl(u"https://example.org/x.txt"_s), "text"));

    const QString plain = dir.filePath(u"picked/plain.txt"_s);
    EXPECT_FALSE(SavedFile::write(QUrl::fromLocalFile(plain), "text"));
    QFile written(plain);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "text");
}
