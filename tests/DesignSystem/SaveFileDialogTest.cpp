// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesignSystem/SaveFileDialogModel.h"
#include "Support/PageScreenshot.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives the save dialog's model against real files in a temporary folder, without any user
// interface, and ends by taking pictures of the dialog itself. Each model test first proposes a
// file or folder with a filter, then types names or changes folder, and reads back the target, the
// problem text and whether saving would replace a file. Two separate checks cover the suffix taken
// from a filter and the rendered dialog. The fixture builds a new folder and model for each test,
// so files and links made in one never reach another.
const QString markdown = u"Markdown (*.md)"_s;

// A folder with two subfolders and files of two types.
class SaveFileDialogTest : public ::testing::Test
{
protected:
    // The folders come before the files because opening talks/a.md for writing does not create
    // talks. A failed assertion here makes GoogleTest skip the test body, so the tests can rely on
    // the whole tree being there.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        QDir dir(root.path());
        ASSERT_TRUE(dir.mkpath(u"talks/2026"_s) && dir.mkpath(u"Archive"_s));
        // Opening for writing is enough to create an empty file, and each QFile closes itself at
        // the end of its turn. The names cover a file of another type, a suffix in capitals and a
        // file that must not show up in the parent's listing.
        for (const QString &name : {u"interview.m4a"_s, u"notes.md"_s, u"Older.MD"_s, u"talks/a.md"_s}) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    // Joins the name to the temporary folder without looking at the disk, so it also serves for
    // files that must not exist.
    QString path(const QString &name) const { return QDir(root.path()).filePath(name); }
    QUrl url(const QString &name) const { return QUrl::fromLocalFile(path(name)); }

    QTemporaryDir root;
    SaveFileDialogModel model;
};

} // namespace

TEST_F(SaveFileDialogTest, StartsInTheProposedFilesFolderWithItsName)
{
    // Only interview.m4a exists, not interview.md, so this proposal replaces nothing.
    model.propose(url(u"interview.md"_s), markdown);
    EXPECT_EQ(model.folder(), QUrl::fromLocalFile(root.path()));
    EXPECT_EQ(model.fileName(), u"interview.md"_s);
    EXPECT_EQ(model.target(), url(u"interview.md"_s));
    EXPECT_FALSE(model.replaces());

    // Folders first, then only the files of the wanted type, in any case.
    QStringList shown;
    // A slash marks folders, so one list comparison checks kind, order and filtering together. It
    // also fixes an order that ignores case: by character code, Older.MD would come before
    // notes.md.
    for (const QVariant &entry : model.entries())
        shown << entry.toMap()[u"name"_s].toString() + (entry.toMap()[u"isFolder"_s].toBool() ? u"/"_s : u""_s);
    EXPECT_EQ(shown, (QStringList{u"Archive/"_s, u"talks/"_s, u"notes.md"_s, u"Older.MD"_s}));
}

TEST_F(SaveFileDialogTest, AMissingFolderFallsBackToTheNearestOneThatExists)
{
    // Neither gone nor gone/deeper exists, so the model has to climb two levels to reach the
    // temporary folder, and it still keeps the file name.
    model.propose(url(u"gone/deeper/History.md"_s), markdown);
    EXPECT_EQ(model.folder(), QUrl::fromLocalFile(root.path()));
    EXPECT_EQ(model.fileName(), u"History.md"_s);

    // With an empty file URL the third argument decides the folder. No name comes with it, so
    // saving stays off until one is typed.
    model.propose({}, markdown, url(u"talks"_s));
    EXPECT_EQ(model.folder(), url(u"talks"_s));
    EXPECT_EQ(model.fileName(), QString());
    EXPECT_FALSE(model.canSave());
}

TEST_F(SaveFileDialogTest, AddsTheSuffixWhenTheNameLacksIt)
{
    model.propose(url(u"interview.md"_s), markdown);
    // Outer spaces are dropped and an existing suffix counts in any case. Any other ending is part
    // of the name: v1.2 becomes v1.2.md, since 2 is not the wanted suffix.
    const struct
    {
        QString typed, saved;
    } cases[] = {
        {u"summary"_s, u"summary.md"_s},
        {u"  summary  "_s, u"summary.md"_s},
        {u"summary.MD"_s, u"summary.MD"_s},
        {u"summary.txt"_s, u"summary.txt.md"_s},
        {u"v1.2"_s, u"v1.2.md"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        model.setFileName(c.typed);
        EXPECT_EQ(model.target(), url(c.saved));
        EXPECT_TRUE(model.problem().isEmpty());
    }
    // A blank name blocks saving but gives no problem text, unlike the names refused in the tests
    // below.
    model.setFileName(u"   "_s);
    EXPECT_FALSE(model.canSave());
    EXPECT_TRUE(model.problem().isEmpty());
}

TEST_F(SaveFileDialogTest, AsksBeforeReplacingAndRefusesNamesItCannotSave)
{
    model.propose(url(u"notes.md"_s), markdown);
    EXPECT_TRUE(model.replaces());
    EXPECT_TRUE(model.replaceQuestion().contains(u"notes.md"_s)) << model.replaceQuestion().toStdString();

    model.setFileName(u"notes"_s); // the same file once the suffix is added
    EXPECT_TRUE(model.replaces());

    // Two kinds of bad name: one with a path separator, and one that belongs to a folder. Both
    // must leave the target empty and must not count as a replacement.
    for (const QString &bad : {u"talks/x"_s, u"Archive.md"_s}) {
        SCOPED_TRACE(bad.toStdString());
        if (bad.startsWith(u"Archive"_s)) {
            // The folder appears after the proposal was made, so the model cannot rely on what the
            // disk held at that time.
            ASSERT_TRUE(QDir(root.path()).mkdir(bad));
        }
        model.setFileName(bad);
        EXPECT_FALSE(model.canSave());
        EXPECT_TRUE(model.target().isEmpty());
        EXPECT_FALSE(model.problem().isEmpty());
        EXPECT_FALSE(model.replaces());
    }
}

TEST_F(SaveFileDialogTest, RefusesALinkNamingWhereItPointsAndAnOverlongName)
{
    // Nothing here creates elsewhere.md, so the first link points nowhere. Its path still contains
    // "..", while the problem text is expected to show the cleaned path.
    const QString outside = QDir(root.path()).filePath(u"../elsewhere.md"_s);
    ASSERT_TRUE(QFile::link(outside, path(u"dangling.md"_s)));
    ASSERT_TRUE(QFile::link(path(u"notes.md"_s), path(u"shortcut.md"_s)));
    model.propose(url(u"interview.md"_s), markdown);
    // The names are typed without a suffix, so the link is only found once .md has been added.
    // Even shortcut.md, whose destination exists, is refused rather than offered for replacement.
    for (const auto &[name, target] : {std::pair{u"dangling"_s, QDir::cleanPath(outside)}, {u"shortcut"_s, path(u"notes.md"_s)}}) {
        model.setFileName(name);
        EXPECT_FALSE(model.canSave()) << name.toStdString();
        EXPECT_TRUE(model.problem().contains(target)) << model.problem().toStdString();
        EXPECT_FALSE(model.replaces());
    }
    // With .md added this makes 303 characters, above the 255 bytes that common file systems allow
    // for a name. The 200 letters below make 203 and fit.
    model.setFileName(QString(300, u'a'));
    EXPECT_FALSE(model.canSave());
    EXPECT_TRUE(model.problem().contains(u"too long"_s)) << model.problem().toStdString();
    model.setFileName(QString(200, u'a'));
    EXPECT_TRUE(model.canSave());
}

TEST_F(SaveFileDialogTest, MovesBetweenFoldersKeepingTheName)
{
    model.propose(url(u"interview.md"_s), markdown);
    model.enter(u"talks"_s);
    EXPECT_EQ(model.folder(), url(u"talks"_s));
    EXPECT_EQ(model.target(), url(u"talks/interview.md"_s));
    model.enter(u"../.."_s); // not a subfolder: stays
    EXPECT_EQ(model.folder(), url(u"talks"_s));
    model.goUp();
    EXPECT_EQ(model.folder(), QUrl::fromLocalFile(root.path()));

    // The proposed file lies directly in the file system's root, which has no parent to go up to.
    model.propose(QUrl::fromLocalFile(u"/x.md"_s), markdown);
    EXPECT_FALSE(model.canGoUp());
}

TEST(SaveFileDialogFilterTest, TakesTheSuffixOfASingleTypeFilter)
{
    // A suffix can be added only when the filter leaves one choice, so two patterns, a bare star
    // and an empty filter each give an empty string.
    const struct
    {
        QString filter, suffix;
    } cases[] = {
        {u"Markdown (*.md)"_s, u"md"_s},
        {u"Texte brut (*.txt)"_s, u"txt"_s},
        {u"JSON (*.json)"_s, u"json"_s},
        {u"Text files (*.txt *.text)"_s, QString()},
        {u"All files (*)"_s, QString()},
        {QString(), QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SaveFileDialogModel::suffixOf(c.filter), c.suffix) << c.filter.toStdString();
}

TEST_F(SaveFileDialogTest, Pictures)
{
    // The timer opens the dialog from the event loop, after the document has loaded. Saving comes
    // after opening, and with a name that exists it brings up the question instead of writing.
    const QByteArray qml = R"qml(
import QtQuick
import QtQuick.Controls
import Quenvo.DesignSystem
Item {
    id: root
    property url proposal
    property bool askToReplace: false
    SaveFileDialog {
        id: dialog
        title: "Export Transcript"
        nameFilters: ["Markdown (*.md)"]
        selectedFile: root.proposal
    }
    Timer {
        interval: 0
        running: true
        onTriggered: {
            dialog.open()
            if (root.askToReplace)
                dialog.save()
        }
    }
})qml";
    EXPECT_TRUE(PageScreenshot::save(u"SaveFileDialog"_s, u"proposed-name"_s, qml, {720, 560},
                                     {{u"proposal"_s, url(u"interview.md"_s)}}, 300));
    EXPECT_TRUE(PageScreenshot::save(u"SaveFileDialog"_s, u"replace-question"_s, qml, {720, 560},
                                     {{u"proposal"_s, url(u"notes.md"_s)}, {u"askToReplace"_s, true}}, 300));
    // The direction belongs to the whole application, so it is set back afterwards or later tests
    // would be laid out mirrored. EXPECT rather than ASSERT lets a failed picture still reach that
    // reset.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    EXPECT_TRUE(PageScreenshot::save(u"SaveFileDialog"_s, u"right-to-left"_s, qml, {720, 560},
                                     {{u"proposal"_s, url(u"interview.md"_s)}}, 300));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}
