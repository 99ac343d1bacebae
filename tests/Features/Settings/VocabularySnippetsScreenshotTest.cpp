// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the Vocabulary & Snippets page in the states a person checks,
// light and dark: empty, with lists (a switched-off term, a long expansion),
// the composer in snippet mode, and the alert of a failed import.
#include "Support/MockAppContext.h"
#include "Support/PageScreenshot.h"

#include "Core/Settings/SettingsStore.h"

#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

// Saves pictures of the vocabulary and snippets page, each test with its own application context.
// Lists come from the settings, while the composer and the alert are brought into their state by
// script that runs inside the page once it is complete. The plugin imports link in the static QML
// modules.
Q_IMPORT_QML_PLUGIN(Quenvo_Features_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Quenvo_Features_MainPlugin)

using namespace Qt::StringLiterals;

namespace {

const QString page = u"VocabularySnippetsSettingsView"_s;

// Places the given script inside the page's completion handler, where it can reach the page's own
// names, such as `composer`; the default leaves the handler empty.
QByteArray pageWith(const QByteArray &onCompleted = {})
{
    return "import Quenvo.Features.Settings\nVocabularySnippetsSettingsView {\n    Component.onCompleted: {"
        + onCompleted + "}\n}\n";
}

VocabularyTerm term(const QString &text, std::optional<QString> replacement, bool enabled = true)
{
    VocabularyTerm t;
    t.term = text;
    t.replacement = std::move(replacement);
    t.isEnabled = enabled;
    return t;
}

Snippet snippet(const QString &trigger, const QString &expansion, bool enabled = true)
{
    Snippet s;
    s.trigger = trigger;
    s.expansion = expansion;
    s.isEnabled = enabled;
    return s;
}

} // namespace

TEST(VocabularySnippetsScreenshots, EmptyListsAndComposer)
{
    MockAppContext app;
    EXPECT_TRUE(PageScreenshot::save(page, u"empty"_s, pageWith()));
    // The doubled backslash leaves "\n" for the QML string to turn into a line break; a single one
    // would split the string literal across two lines.
    EXPECT_TRUE(PageScreenshot::save(page, u"snippet-mode"_s,
                                     pageWith("composer.kind = \"snippet\"; composer.draftTrigger = \"my address\";"
                                              "composer.draftExpansion = \"12 Main Street\\nSpringfield\";")));
}

TEST(VocabularySnippetsScreenshots, ListsWithTermsAndSnippets)
{
    MockAppContext app;
    // The second term has no replacement, which differs from an empty one, and the third is
    // switched off with long texts on both sides.
    app.settings().setVocabulary({
        term(u"kwen vo"_s, u"Quenvo"_s),
        term(u"Nemotron"_s, std::nullopt),
        term(u"a switched-off term with a rather long name"_s, u"and its equally long replacement text"_s, false),
    });
    app.settings().setSnippets({
        snippet(u"my address"_s, u"12 Main Street\nSpringfield\nUnited States\nPhone 555-0100\nFax none\nThe end"_s),
        snippet(u"sig"_s, u"Best, Ann"_s, false),
    });
    EXPECT_TRUE(PageScreenshot::save(page, u"lists"_s, pageWith("composer.draftTerm = \"Kubernetes\""), {788, 1100}));
}

TEST(VocabularySnippetsScreenshots, FailedImportAlert)
{
    MockAppContext app;
    // The import is put off until control returns to the event loop, so it runs after the
    // completion handler; the file does not exist, which brings up the alert.
    EXPECT_TRUE(PageScreenshot::save(page, u"import-failed"_s,
                                     pageWith("Qt.callLater(() => viewModel.importFrom(\"file:///nonexistent/list.txt\"))")));
}
