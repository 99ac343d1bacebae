// SPDX-License-Identifier: GPL-3.0-or-later
#include "Platform/Desktop/AppIdentity.h"
#include "Platform/Xdg/DesktopEntryLookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Each row takes away the field preferred so far. Without a desktop id the class "firefox" wins
// over the instance "navigator"; with only an instance, "xclock" is used; with nothing set, the
// identifier is empty.
TEST(AppIdentity, IdentifierPrefersDesktopIdThenClassThenInstance)
{
    struct Case {
        const char *desktopId, *instance, *wmClass, *expected;
    } cases[] = {
        {"org.gnome.TextEditor", "gnome-text-editor", "Gnome-text-editor", "org.gnome.TextEditor"},
        {"", "navigator", "firefox", "firefox"},
        {"", "xclock", "", "xclock"},
        {"", "", "", ""},
    };
    for (const Case &c : cases) {
        AppIdentity app;
        app.desktopFileId = QString::fromUtf8(c.desktopId);
        app.wmInstance = QString::fromUtf8(c.instance);
        app.wmClass = QString::fromUtf8(c.wmClass);
        EXPECT_EQ(app.identifier(), QString::fromUtf8(c.expected)) << c.instance;
    }
}

TEST(AppIdentity, EachTerminalFamilyGetsItsOwnPasteKey)
{
    struct Case {
        const char *desktopId, *instance, *wmClass;
        std::optional<PasteChord> expected;
    } cases[] = {
        {"", "kate", "kate", PasteChord::ctrlV},
        {"", "konsole", "Konsole", PasteChord::ctrlShiftV},
        {"org.gnome.Terminal", "", "", PasteChord::ctrlShiftV},
        {"", "xfce4-terminal", "Xfce4-terminal", PasteChord::ctrlShiftV},
        {"", "xterm", "XTerm", PasteChord::shiftInsert}, // Ctrl+V would type ^V
        {"", "urxvt", "URxvt", PasteChord::shiftInsert},
        {"", "", "", std::nullopt}, // nothing to tell by
    };
    for (const Case &c : cases) {
        AppIdentity app;
        // Set in every row, so in the last one the missing names, not a missing window, lead to no
        // chord.
        app.windowId = 7;
        app.desktopFileId = QString::fromUtf8(c.desktopId);
        app.wmInstance = QString::fromUtf8(c.instance);
        app.wmClass = QString::fromUtf8(c.wmClass);
        EXPECT_EQ(app.pasteChord(), c.expected) << c.instance;
    }
}

namespace {

// Returns void because ASSERT_TRUE leaves the function with a plain return. A failure ends only
// this helper; the calling test carries on.
void writeFile(const QString &path, const QByteArray &contents)
{
    // Drops the file name and creates the folders above it: "/a/vendor/x.desktop" gives
    // "/a/vendor".
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

} // namespace

TEST(DesktopEntryLookup, FindsEntriesByIdLowerCaseIdAndStartupClass)
{
    QTemporaryDir user, system;
    writeFile(user.filePath(u"gimp.desktop"_s), "[Desktop Entry]\nName=GIMP\nName[de]=GIMP-Bildbearbeitung\n");
    // The action's group comes first on purpose: a parser that took the first Name it met would
    // answer "New note".
    writeFile(user.filePath(u"vendor/org.example.Notes.desktop"_s),
              "[Desktop Action new]\nName=New note\n[Desktop Entry]\nName=Notes\nStartupWMClass=notes-bin\n");
    writeFile(system.filePath(u"gimp.desktop"_s), "[Desktop Entry]\nName=Old GIMP\n");
    // The order of the folders is their precedence, so the system's "Old GIMP" stays hidden behind
    // the user's entry of the same id.
    DesktopEntryLookup lookup({user.path(), system.path()});

    // No file is called gimp-2.10, and the class "Gimp" matches only in lower case.
    const auto gimp = lookup.find(u"gimp-2.10"_s, u"Gimp"_s);
    EXPECT_EQ(gimp.id, u"gimp"_s);
    EXPECT_EQ(gimp.name, u"GIMP"_s); // the user's folder comes first
    // No file name matches here; the StartupWMClass line leads to the entry. Its id is the path
    // below the folder with the slash turned into a dash.
    const auto notes = lookup.find(u"notes-bin"_s, u"Notes-bin"_s);
    EXPECT_EQ(notes.id, u"vendor-org.example.Notes"_s);
    EXPECT_EQ(notes.name, u"Notes"_s); // not the action's name
    EXPECT_TRUE(lookup.find(u"unknown"_s, u"Unknown"_s).id.isEmpty());
    // A name that holds a path must not reach outside the folders.
    EXPECT_TRUE(lookup.find(u"../gimp"_s, {}).id.isEmpty());
}

// "pt_BR" has a name of its own, "de_AT" falls back to "de", and "fr_FR" has neither and gets the
// plain Name. Text without a desktop entry group gives an empty name.
TEST(DesktopEntryLookup, NamePrefersTheLocaleThenTheLanguage)
{
    const QByteArray entry = "[Desktop Entry]\nName=Files\nName[de]=Dateien\nName[pt_BR]=Arquivos\n";
    EXPECT_EQ(DesktopEntryLookup::nameFrom(entry, u"pt_BR"_s), u"Arquivos"_s);
    EXPECT_EQ(DesktopEntryLookup::nameFrom(entry, u"de_AT"_s), u"Dateien"_s);
    EXPECT_EQ(DesktopEntryLookup::nameFrom(entry, u"fr_FR"_s), u"Files"_s);
    EXPECT_EQ(DesktopEntryLookup::nameFrom("garbage", u"C"_s), QString());
}
