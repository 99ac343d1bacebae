// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFixture.h"

#include "Features/Settings/SnippetRow.h"
#include "Features/Settings/VocabularyComposer.h"
#include "Features/Settings/VocabularySnippetsViewModel.h"
#include "Features/Settings/VocabularyTermRow.h"
#include "Services/Text/VocabularyFile.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Checks the form that adds vocabulary terms and snippets, and the page that lists, edits, imports
// and exports them, against a real settings store. Both fixtures hand their object the same store
// the test holds, so a test can act through the form or the page and look at the store, or change
// the store and look at the rows. Drafts live in the composer until commit() writes them, while a
// row writes each edit straight through. Many results are read through open() as well as settings.
// Row objects are fetched by position, and some tests hold on to one to see that it outlives
// changes to the list.
VocabularyTerm term(const QString &text, std::optional<QString> replacement = std::nullopt, bool enabled = true)
{
    VocabularyTerm t;
    t.term = text;
    // No replacement and an empty one are different values here, and nothing is trimmed. Passing
    // {} gives nullopt, while u""_s gives an optional that holds an empty string, which the export
    // test uses.
    t.replacement = std::move(replacement);
    t.isEnabled = enabled;
    return t;
}

// Sets the two texts only; whatever else a Snippet holds keeps its default.
Snippet snippet(const QString &trigger, const QString &expansion)
{
    Snippet s;
    s.trigger = trigger;
    s.expansion = expansion;
    return s;
}

class VocabularyComposerTest : public SettingsFixture
{
protected:
    // Runs before any SetUp(), so the base class constructor must already have made settings. The
    // composer is destroyed before the base's members, so it does not outlive the store it points
    // to.
    VocabularyComposerTest() { composer.setSettings(settings.get()); }

    VocabularyComposer composer;
};

class VocabularyPageTest : public SettingsFixture
{
protected:
    VocabularyPageTest() { page.setSettings(settings.get()); }

    // Creates or overwrites a file in the test's directory and returns its full path. A failed
    // write is reported without ending the test, because the ASSERT macros cannot be used in a
    // function that returns a value.
    QString writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(dir.filePath(name));
        // write() returns -1 on error and a smaller count on a partial write, so comparing with
        // the size catches both.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            ADD_FAILURE() << "could not write " << name.toStdString();
        return file.fileName();
    }

    // The row is looked up by its position at the time of the call, so the same number can mean
    // another item after a removal. A wrong type gives null.
    VocabularyTermRow *termRow(int row) const { return qobject_cast<VocabularyTermRow *>(page.terms()->rowObject(row)); }
    SnippetRow *snippetRow(int row) const { return qobject_cast<SnippetRow *>(page.snippets()->rowObject(row)); }

    VocabularySnippetsViewModel page;
};

} // namespace

TEST_F(VocabularyComposerTest, TheAddButtonFollowsTheTrimmedInput)
{
    // For a word, first and second are the term and its replacement; for a snippet, the trigger
    // and its expansion.
    struct Case { const char *kind; QString first; QString second; bool valid; };
    const Case cases[] = {
        {"word", u""_s, u""_s, false},
        {"word", u"  \t\u00a0"_s, u"replacement alone"_s, false},
        {"word", u"a"_s, u""_s, true},
        {"word", u"\n"_s, u""_s, true}, // line breaks are not trimmed
        {"snippet", u"sig"_s, u""_s, false},
        {"snippet", u"sig"_s, u" \t "_s, false},
        {"snippet", u"  "_s, u"Best, Ann"_s, false},
        {"snippet", u"sig"_s, u"\n\n"_s, true},
        {"snippet", u"sig"_s, u"Best, Ann"_s, true},
    };
    // A word needs only its term, so a replacement alone is not enough, while a snippet needs both
    // texts. One composer serves all the cases, so each pass sets both fields of its kind and
    // nothing from the case before can decide the result.
    for (const Case &c : cases) {
        composer.setKind(QString::fromLatin1(c.kind));
        if (composer.kind() == u"word") {
            composer.setDraftTerm(c.first);
            composer.setDraftReplacement(c.second);
        } else {
            composer.setDraftTrigger(c.first);
            composer.setDraftExpansion(c.second);
        }
        EXPECT_EQ(composer.isValid(), c.valid) << c.kind << " " << c.first.toStdString() << "|" << c.second.toStdString();
    }
    // An invalid add changes nothing.
    composer.setDraftTrigger(u" "_s);
    // The last case left the form on "snippet" with "sig" and "Best, Ann", so blanking the trigger
    // is all that makes it invalid.
    composer.commit();
    EXPECT_TRUE(settings->snippets().isEmpty());
    // The refused add must also leave the other field alone, or the user would lose the expansion
    // already typed.
    EXPECT_EQ(composer.draftExpansion(), u"Best, Ann"_s);
}

TEST_F(VocabularyComposerTest, AddsATrimmedTermAndEmptiesItsFields)
{
    EXPECT_EQ(composer.kind(), u"word"_s);
    EXPECT_EQ(composer.hint(), u"Leave the replacement blank to just boost recognition of the word."_s);
    EXPECT_EQ(composer.addTitle(), u"Add word"_s);
    EXPECT_EQ(composer.addAccessibleName(), u"Add word to vocabulary"_s);
    EXPECT_FALSE(composer.isValid());
    // One term is there beforehand, so the two additions must land behind it, at indexes 1 and 2.
    settings->setVocabulary({term(u"Quenvo"_s)});
    QSignalSpy focus(&composer, &VocabularyComposer::focusRequested);

    // Only the ends are trimmed: the space inside "kwen vo" has to survive.
    composer.setDraftTerm(u"  kwen vo  "_s);
    composer.setDraftReplacement(u"  Quenvo app \t"_s);
    composer.commit();
    composer.setDraftTerm(u"QUENVO"_s); // a duplicate in another case is a further term
    // A replacement of blanks is stored as nullopt, not as an empty string.
    composer.setDraftReplacement(u"   "_s);
    composer.commit();

    const QList<VocabularyTerm> stored = open()->vocabulary();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[1].term, u"kwen vo"_s);
    EXPECT_EQ(stored[1].replacement, u"Quenvo app"_s);
    EXPECT_TRUE(stored[1].isEnabled);
    EXPECT_EQ(stored[2].term, u"QUENVO"_s);
    EXPECT_EQ(stored[2].replacement, std::nullopt);
    // Terms may share their text, so the id is what tells them apart.
    EXPECT_NE(stored[1].id, stored[2].id);
    EXPECT_EQ(composer.draftTerm(), QString());
    EXPECT_EQ(composer.draftReplacement(), QString());
    EXPECT_FALSE(composer.isValid());
    // Each successful commit asks for the focus once, and names the first field so that the next
    // word can be typed at once.
    EXPECT_EQ(focus.size(), 2);
    EXPECT_EQ(focus.last().first().toString(), u"term"_s);
}

TEST_F(VocabularyComposerTest, AddsASnippetWithItsExpansionAsTypedAndKeepsTheOtherModesTexts)
{
    // Typed before the switch to "snippet". The two kinds have separate drafts, so these must
    // still be there when the kind goes back to "word".
    composer.setDraftTerm(u"kept"_s);
    composer.setDraftReplacement(u"also kept"_s);
    composer.setKind(u"snippet"_s);
    EXPECT_EQ(composer.hint(), u"The trigger is what you say; the expansion is the text it becomes."_s);
    EXPECT_EQ(composer.addTitle(), u"Add snippet"_s);
    EXPECT_EQ(composer.addAccessibleName(), u"Add snippet"_s);
    QSignalSpy focus(&composer, &VocabularyComposer::focusRequested);

    // The trigger loses its outer whitespace, but the expansion keeps its leading spaces and line
    // break because it is text to be inserted.
    composer.setDraftTrigger(u"\tmy address "_s);
    composer.setDraftExpansion(u"  12 Main Street\n"_s);
    composer.commit();

    const QList<Snippet> stored = open()->snippets();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].trigger, u"my address"_s);
    EXPECT_EQ(stored[0].expansion, u"  12 Main Street\n"_s);
    EXPECT_TRUE(stored[0].isEnabled);
    EXPECT_EQ(composer.draftTrigger(), QString());
    EXPECT_EQ(composer.draftExpansion(), QString());
    // value() gives an invalid QVariant if the signal never came, so the comparison fails instead
    // of the test crashing.
    EXPECT_EQ(focus.value(0).value(0).toString(), u"trigger"_s);
    // The word drafts were valid all along; committing a snippet must not add them too.
    EXPECT_TRUE(settings->vocabulary().isEmpty());

    composer.setKind(u"word"_s);
    composer.setKind(u"sentence"_s); // unknown: ignored
    EXPECT_EQ(composer.kind(), u"word"_s);
    EXPECT_EQ(composer.draftTerm(), u"kept"_s);
    EXPECT_EQ(composer.draftReplacement(), u"also kept"_s);
    EXPECT_EQ(VocabularyComposer::wordAccessibleName(), u"Word. Spell a term or replace one phrase with another."_s);
}

// fieldAfterReturn() is static and needs no store, hence no fixture. The second field of each pair
// has no successor and gives an empty name.
TEST(VocabularyComposerReturn, MovesFocusOnlyFromTheFirstField)
{
    EXPECT_EQ(VocabularyComposer::fieldAfterReturn(u"term"_s), u"replacement"_s);
    EXPECT_EQ(VocabularyComposer::fieldAfterReturn(u"trigger"_s), u"expansion"_s);
    EXPECT_EQ(VocabularyComposer::fieldAfterReturn(u"replacement"_s), QString());
    EXPECT_EQ(VocabularyComposer::fieldAfterReturn(u"expansion"_s), QString());
}

TEST_F(VocabularyPageTest, ListsCountEveryItemAndOfferExportOnlyWithTerms)
{
    EXPECT_TRUE(page.vocabularyEmpty());
    EXPECT_TRUE(page.snippetsEmpty());
    EXPECT_FALSE(page.canExport());
    // Attached before both assignments below, so a count of 1 also shows that setting the snippets
    // does not announce a vocabulary change.
    QSignalSpy vocabularyChanged(&page, &VocabularySnippetsViewModel::vocabularyChanged);

    settings->setVocabulary({term(u"a"_s), term(u"b"_s, {}, false), term(u"c"_s)});
    settings->setSnippets({snippet(u"sig"_s, u"Best"_s)});
    EXPECT_EQ(vocabularyChanged.size(), 1);
    EXPECT_TRUE(page.canExport());
    // The switched-off "b" is counted as well: the number is of items, not of active ones.
    EXPECT_EQ(page.vocabularyCount(), u"3"_s);
    EXPECT_EQ(page.vocabularyCountAccessibleName(), u"3 terms"_s);
    EXPECT_EQ(page.snippetsCount(), u"1"_s);
    EXPECT_EQ(page.snippetsCountAccessibleName(), u"1 snippet"_s);
    // Dividers under every row but the last; a switched-off row is dimmed.
    EXPECT_TRUE(termRow(0)->showsDivider());
    EXPECT_TRUE(termRow(1)->showsDivider());
    EXPECT_FALSE(termRow(2)->showsDivider());
    EXPECT_FALSE(snippetRow(0)->showsDivider());
    EXPECT_EQ(termRow(1)->rowOpacity(), 0.55);
    EXPECT_EQ(termRow(0)->rowOpacity(), 1.0);

    // Row 1 becomes the last row, so it has to lose its divider although its own item did not
    // change.
    termRow(2)->remove();
    EXPECT_FALSE(termRow(1)->showsDivider());
    snippetRow(0)->remove();
    EXPECT_TRUE(page.snippetsEmpty());
}

TEST_F(VocabularyPageTest, RowsEditTheirOwnItemWithoutRebuildingTheList)
{
    settings->setVocabulary({term(u"one"_s), term(u"two"_s, u"2"_s), term(u"three"_s)});
    // Checks the model's signals and indexes during every change below; in Fatal mode an
    // inconsistency aborts the run.
    QAbstractItemModelTester tester(page.terms(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(page.terms(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(page.terms(), &QAbstractItemModel::rowsRemoved);
    // Kept to compare addresses after the removal: a rebuilt list would hold other objects, and a
    // field being edited would lose its row.
    VocabularyTermRow *first = termRow(0);
    VocabularyTermRow *third = termRow(2);

    // With an empty term, the names fall back to the plain word "term".
    first->setTerm(u""_s);
    EXPECT_EQ(first->enableAccessibleName(), u"Enable term"_s);
    EXPECT_EQ(first->removeAccessibleName(), u"Remove term"_s);
    first->setTerm(u"One "_s); // stored as typed
    EXPECT_EQ(first->enableAccessibleName(), u"Enable One "_s);
    EXPECT_EQ(first->replacementAccessibleName(), u"Replacement for One "_s);
    first->setEnabled(false);
    // Two edits of the text and one of the switch have gone to the store by now, and none may
    // reset the model.
    EXPECT_EQ(resets.size(), 0);

    // Deleting the middle one keeps the others, their order and their rows.
    termRow(1)->remove();
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(termRow(0), first);
    // The third row moved up to index 1 but is still the same object.
    EXPECT_EQ(termRow(1), third);
    const QList<VocabularyTerm> stored = open()->vocabulary();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].term, u"One "_s);
    EXPECT_FALSE(stored[0].isEnabled);
    EXPECT_EQ(stored[1].term, u"three"_s);

    // An id no longer there writes the list back unchanged.
    VocabularyTermRow::removeTerm(*settings, QUuid::createUuid());
    // The random id matches no term, so contents and order must equal the list read before.
    EXPECT_EQ(settings->vocabulary(), stored);

    // Snippets store what is typed, and an empty trigger names the switch as it is.
    settings->setSnippets({snippet(u"sig"_s, u"Best"_s)});
    snippetRow(0)->setTrigger(u""_s);
    snippetRow(0)->setExpansion(u"Line one\nLine two "_s);
    EXPECT_EQ(snippetRow(0)->enableAccessibleName(), u"Enable snippet "_s);
    EXPECT_EQ(snippetRow(0)->removeAccessibleName(), u"Remove snippet "_s);
    EXPECT_EQ(open()->snippets().value(0).expansion, u"Line one\nLine two "_s);
}

TEST_F(VocabularyPageTest, TheReplacementFieldKeepsWhatIsTypedWhileTheStoreKeepsItTrimmed)
{
    settings->setVocabulary({term(u"kwen vo"_s)});
    // This one row object is used to the end, so it must also survive the list being assigned
    // anew.
    VocabularyTermRow *row = termRow(0);
    const struct { QString typed; std::optional<QString> stored; } steps[] = {
        {u"Q"_s, u"Q"_s},
        {u"Quen "_s, u"Quen"_s},
        {u"Quen vo"_s, u"Quen vo"_s},
        {u" \t "_s, std::nullopt},
        {u""_s, std::nullopt},
        {u"  Quenvo  "_s, u"Quenvo"_s},
    };
    // After "Quen " the store holds "Quen" while the field still shows the space. If the field
    // took its text back from the store, the space would vanish as it is typed and "Quen vo" could
    // never be entered.
    for (const auto &step : steps) {
        row->setReplacement(step.typed);
        EXPECT_EQ(settings->vocabulary().value(0).replacement, step.stored) << step.typed.toStdString();
        EXPECT_EQ(row->replacementText(), step.typed);
    }
    // A change made elsewhere shows as stored.
    QList<VocabularyTerm> changed = settings->vocabulary();
    changed[0].replacement = u"Kwenvo"_s;
    // The changed list is a copy, so the term keeps its id and only its replacement differs.
    settings->setVocabulary(changed);
    EXPECT_EQ(row->replacementText(), u"Kwenvo"_s);
}

TEST_F(VocabularyPageTest, ImportMergesTheFileInOneAssignment)
{
    // Switched off, to show that an import fills in the replacement without enabling the term
    // again.
    const VocabularyTerm existing = term(u"Quenvo"_s, std::nullopt, false);
    settings->setVocabulary({existing});
    // A byte order mark, a comment, CRLF line ends and both separators in one file. Its three term
    // lines and the one existing term end up as two: "quenvo" matches "Quenvo" despite its case,
    // and "nemotron -> Nemo" adds its replacement to the "Nemotron" line before it.
    const QString path = writeFile(u"list.txt"_s, "\xEF\xBB\xBF# mine\r\nquenvo = Kwenvo\r\nNemotron\r\nnemotron -> Nemo\r\n");
    // Attached after the set-up assignment, so it counts only what the import does.
    QSignalSpy stored(settings.get(), &SettingsStore::vocabularyChanged);

    page.importFrom(QUrl::fromLocalFile(path));

    EXPECT_EQ(stored.size(), 1);
    EXPECT_EQ(page.fileError(), QString());
    const QList<VocabularyTerm> terms = open()->vocabulary();
    ASSERT_EQ(terms.size(), 2);
    EXPECT_EQ(terms[0].id, existing.id);
    EXPECT_EQ(terms[0].replacement, u"Kwenvo"_s);
    EXPECT_FALSE(terms[0].isEnabled);
    // The first spelling stays; the later line contributes only the replacement.
    EXPECT_EQ(terms[1].term, u"Nemotron"_s);
    EXPECT_EQ(terms[1].replacement, u"Nemo"_s);
}

TEST_F(VocabularyPageTest, AFailedImportChangesNothingAndSaysWhy)
{
    settings->setVocabulary({term(u"kept"_s)});
    const QList<VocabularyTerm> before = settings->vocabulary();
    struct Case { QString path; QString message; };
    const Case cases[] = {
        {writeFile(u"comments.txt"_s, "# only\n\n   \n#more\n"), u"That file didn’t contain any usable terms."_s},
        {writeFile(u"empty.txt"_s, ""), u"That file didn’t contain any usable terms."_s},
        {writeFile(u"latin1.txt"_s, "caf\xE9\n"), u"Couldn’t read that file: The file isn’t UTF-8 text."_s},
        {writeFile(u"big.txt"_s, QByteArray(VocabularyFile::maxFileSize + 1, 'a')),
         u"Couldn’t read that file: The file is larger than 1 MB."_s},
    };
    for (const Case &c : cases) {
        // The first two cases expect the same message, so without this the second could pass on
        // the text left by the first.
        page.dismissFileError();
        page.importFrom(QUrl::fromLocalFile(c.path));
        EXPECT_EQ(page.fileError(), c.message) << c.path.toStdString();
        EXPECT_EQ(settings->vocabulary(), before);
    }
    // The reason for a missing file is not fixed text, so only the start of the message is
    // compared.
    page.importFrom(QUrl::fromLocalFile(dir.filePath(u"missing.txt"_s)));
    EXPECT_TRUE(page.fileError().startsWith(u"Couldn’t read that file: "_s)) << page.fileError().toStdString();
    // strlen() counts the curly apostrophe as three UTF-8 bytes, QString as one unit, so the
    // prefix is 27 long here but 25 in the message. A size above 29 therefore leaves at least five
    // characters for the reason.
    EXPECT_GT(page.fileError().size(), qsizetype(strlen("Couldn’t read that file: ")) + 2);
    EXPECT_EQ(settings->vocabulary(), before);
}

TEST_F(VocabularyPageTest, ExportWritesTheFileOrSaysWhyNot)
{
    // The second term has an empty replacement and is switched off; it is written as the bare line
    // "off", with no separator and no mark of its state.
    settings->setVocabulary({term(u"kwen vo"_s, u"Quenvo"_s), term(u"off"_s, u""_s, false)});
    // The name has no extension, so the file is expected as "mine.txt"; "list.text" further down
    // keeps its own.
    page.exportTo(QUrl::fromLocalFile(dir.filePath(u"mine"_s)));
    QFile written(dir.filePath(u"mine.txt"_s));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), VocabularyFile::header + u"\nkwen vo = Quenvo\noff\n"_s);
    EXPECT_EQ(page.fileError(), QString());
    EXPECT_EQ(VocabularySnippetsViewModel::exportPath(QUrl::fromLocalFile(u"/tmp/list.text"_s)), u"/tmp/list.text"_s);
    EXPECT_TRUE(VocabularySnippetsViewModel::proposedExportFile().toLocalFile().endsWith(u"/Quenvo Vocabulary.txt"_s));

    // Into a folder that does not exist: the message, then dismissed, then again.
    const QUrl nowhere = QUrl::fromLocalFile(dir.filePath(u"missing/list.txt"_s));
    page.exportTo(nowhere);
    EXPECT_TRUE(page.fileError().startsWith(u"Couldn’t save that file: "_s)) << page.fileError().toStdString();
    page.dismissFileError();
    EXPECT_EQ(page.fileError(), QString());
    // Attached after the dismissal, so the one signal belongs to the second failure: the same
    // message must be announced again once it was dismissed.
    QSignalSpy shown(&page, &VocabularySnippetsViewModel::fileErrorChanged);
    page.exportTo(nowhere);
    EXPECT_EQ(shown.size(), 1);
    // A failed export must not leave a newly made folder behind.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(u"missing"_s)));
}
