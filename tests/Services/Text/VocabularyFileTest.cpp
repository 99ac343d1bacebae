// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services/Text/VocabularyFile.h"

#include "TextTestHelpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// "term" or "term => replacement", to compare parsed lists at a glance.
QStringList shown(const QList<VocabularyTerm> &terms)
{
    QStringList out;
    // A replacement that is present but empty would show as "term => ", so the expected strings
    // also prove that a line such as "term =" leaves it unset.
    for (const VocabularyTerm &t : terms)
        out << (t.replacement ? t.term + u" => "_s + *t.replacement : t.term);
    return out;
}

// Reads with QFile instead of VocabularyFile::readText, so that what write() left on disk is
// checked independently. The marker keeps a file that can't be opened from passing as an empty
// one.
QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : u"<unreadable>"_s;
}

} // namespace

// An equals sign is tried before an arrow, so "a -> b=c" splits at the equals sign although the
// arrow comes first. In "=a->b" nothing stands before the equals sign, so the arrow is used and
// the term is "=a".
TEST(VocabularyFileTest, ParsesOneLine)
{
    const struct { const char *line; const char *expected; } cases[] = {
        {"Nemotron", "Nemotron"},
        {"  \t Nemotron \u00a0", "Nemotron"},
        {"kwen vo = Quenvo", "kwen vo => Quenvo"},
        {"kwen vo=Quenvo", "kwen vo => Quenvo"},
        {"kwen vo -> Quenvo", "kwen vo => Quenvo"},
        {"kwen vo->Quenvo", "kwen vo => Quenvo"},
        {"kwen vo\tQuenvo", "kwen vo => Quenvo"},
        {"  a  =   b  ", "a => b"},
        // Every further piece stays in the replacement, joined by the same separator.
        {"a = b = c", "a => b = c"},
        {"a=b=c", "a => b=c"},
        // The first separator of the order wins, wherever it stands in the line.
        {"a -> b = c", "a -> b => c"},
        {"a -> b=c", "a -> b => c"},
        {"x=y -> z", "x => y -> z"},
        // Nothing after the separator: no replacement.
        {"term =", "term"},
        {"term=", "term"},
        {"term ->  ", "term"},
        // Nothing before it: the next separator is tried, else the whole line.
        {"= orphan", "= orphan"},
        {"=a->b", "=a => b"},
        {"-> x", "-> x"},
        {"100%", "100%"},
    };
    for (const auto &c : cases) {
        const std::optional<VocabularyTerm> parsed = VocabularyFile::parseLine(u8(c.line));
        // The lines below dereference the result, so an empty one has to end the test here.
        ASSERT_TRUE(parsed) << c.line;
        EXPECT_EQ(shown({*parsed}), QStringList{u8(c.expected)}) << c.line;
        EXPECT_TRUE(parsed->isEnabled);
    }
    // Blank lines and comments give no term at all, rather than a term with empty text.
    for (const char *nothing : {"", "   \t ", "# comment", "   # indented comment", "#"})
        EXPECT_FALSE(VocabularyFile::parseLine(u8(nothing))) << nothing;
}

TEST(VocabularyFileTest, SplitsAtEveryKindOfLineBreak)
{
    // The three texts hold the same terms behind different line breaks. Blank lines are dropped,
    // so neighbouring breaks, such as the line separator and vertical tab in the mixed text, add
    // nothing to the list.
    const QString lf = u"one\ntwo = 2\n\n   \nthree\n"_s;
    const QString crlf = u"one\r\ntwo = 2\r\n\r\n   \r\nthree\r\n"_s;
    const QString mixed = u"one\rtwo = 2\u2028\vthree\f\u0085\u2029"_s;
    for (const QString &text : {lf, crlf, mixed})
        EXPECT_EQ(shown(VocabularyFile::parse(text)), (QStringList{u"one"_s, u"two => 2"_s, u"three"_s}))
            << text.toStdString();
    EXPECT_TRUE(VocabularyFile::parse(u""_s).isEmpty());
    EXPECT_TRUE(VocabularyFile::parse(u"# only\n\n  # comments\n"_s).isEmpty());
    // Duplicates stay; each term gets its own id.
    const QList<VocabularyTerm> twice = VocabularyFile::parse(u"same\nsame"_s);
    // Stops before the indexing below if a term is lacking.
    ASSERT_EQ(twice.size(), 2);
    EXPECT_NE(twice[0].id, twice[1].id);
}

// The text is the header, a line break, the term lines joined by line breaks, and a final line
// break. Terms and replacements are written untrimmed, an empty replacement is left out with its
// separator, and nothing marks a disabled term.
TEST(VocabularyFileTest, SerializesTheHeaderAndOneLineATerm)
{
    const QString header =
        u8("# Quenvo custom vocabulary — one term per line. Use \"spoken = written\" for replacements.");
    EXPECT_EQ(VocabularyFile::serialize({term("kwen vo", "Quenvo"), term("Nemotron", std::nullopt, false),
                                         term("empty", ""), term("  kept as is  ", " x ")}),
              header + u"\nkwen vo = Quenvo\nNemotron\nempty\n  kept as is   =  x \n"_s);
    // With no terms the joined part is empty, which leaves the header's line break and the final
    // one next to each other.
    EXPECT_EQ(VocabularyFile::serialize({}), header + u"\n\n"_s);
}

// Parsing skips the header because it starts with "#". The disabled term comes back enabled, since
// the file has no place for the switch; shown() doesn't print it, so the lists still compare
// equal. In the second half "#hashtag" is lost as a comment, and "a = b" with replacement "c" is
// written as "a = b = c" and splits at the first separator.
TEST(VocabularyFileTest, AnExportedListReadsBackTheSame)
{
    const QList<VocabularyTerm> terms = {term("kwen vo", "Quenvo"), term("Nemotron", std::nullopt, false),
                                         term("naïve", "naive"), term("東京")};
    const QList<VocabularyTerm> back = VocabularyFile::parse(VocabularyFile::serialize(terms));
    EXPECT_EQ(shown(back), shown(terms));
    for (const VocabularyTerm &t : back)
        EXPECT_TRUE(t.isEnabled);
    // What a round trip cannot keep: a leading "#", a " = " or a separator inside a term.
    EXPECT_EQ(shown(VocabularyFile::parse(VocabularyFile::serialize(
                  {term("#hashtag"), term("a = b", "c"), term("x->y")}))),
              (QStringList{u"a => b = c"_s, u"x => y"_s}));
}

TEST(VocabularyFileTest, MergesIgnoringCaseWithoutOverwriting)
{
    // Disabled on purpose, to show that a merge doesn't switch a term back on.
    const VocabularyTerm existing = term("Quenvo", std::nullopt, false);
    const VocabularyTerm withReplacement = term("GPU", "graphics card");

    // Six lines come in and two terms are added. "quenvo" fills the gap in the existing term, and
    // "gpu" finds a replacement already there and changes nothing. "new" is appended, "NEW" then
    // gives it a replacement, and the last "new" comes too late to change that. "İstanbul" matches
    // nothing and is appended.
    const QList<VocabularyTerm> merged = VocabularyFile::merge(
        {existing, withReplacement},
        VocabularyFile::parse(u8("quenvo = Kwenvo\ngpu = video card\nnew\nNEW = New!\nnew = ignored\nİstanbul")));

    // Guards the indexing below and prints the merged list when the size is wrong.
    ASSERT_EQ(merged.size(), 4) << shown(merged).join(u" | ").toStdString();
    // The match keeps its written form, id and switch, and gains the replacement.
    EXPECT_EQ(merged[0].id, existing.id);
    EXPECT_EQ(merged[0].term, u"Quenvo");
    EXPECT_EQ(merged[0].replacement, u"Kwenvo");
    EXPECT_FALSE(merged[0].isEnabled);
    // An existing replacement is never replaced.
    EXPECT_EQ(merged[1], withReplacement);
    // A term appended by this import is merged with its later lines too.
    EXPECT_EQ(shown(merged.mid(2)), (QStringList{u"new => New!"_s, u8("İstanbul")}));
    EXPECT_TRUE(merged[2].isEnabled);

    // An empty replacement counts as none.
    EXPECT_EQ(VocabularyFile::merge({term("a", "")}, {term("A", "b")})[0].replacement, u"b");
}

TEST(VocabularyFileTest, DecodesUtf8WithoutItsByteOrderMark)
{
    const auto decoded = [](const QByteArray &bytes) { return VocabularyFile::decode(bytes); };
    // A mark left in place would become part of the first term, as the next check shows through
    // parse().
    EXPECT_EQ(decoded("\xEF\xBB\xBFQuenvo\n").text, u"Quenvo\n"_s);
    EXPECT_EQ(shown(VocabularyFile::parse(*decoded("\xEF\xBB\xBFQuenvo = Q\n").text)), QStringList{u"Quenvo => Q"_s});
    EXPECT_EQ(decoded("caf\xC3\xA9").text, u8("café"));
    // Empty input is valid text. The comparison would fail on an unset optional, so this also
    // proves that no error was reported.
    EXPECT_EQ(decoded("").text, QString());

    // Each entry is malformed in its own way. The last one starts with good text, so a partial
    // decode must not be returned either.
    const QByteArray notUtf8[] = {"caf\xE9", "\xC3", "\xED\xA0\x80", "\xC0\xAF", "ok\xFF"};
    for (const QByteArray &bytes : notUtf8) {
        const auto result = decoded(bytes);
        EXPECT_FALSE(result.text) << bytes.toHex().toStdString();
        EXPECT_EQ(result.error, u8("The file isn’t UTF-8 text."));
    }
    // The limit is inclusive: exactly maxFileSize bytes pass and one more is refused.
    EXPECT_TRUE(decoded(QByteArray(VocabularyFile::maxFileSize, 'a')).text);
    EXPECT_EQ(decoded(QByteArray(VocabularyFile::maxFileSize + 1, 'a')).error, u"The file is larger than 1 MB."_s);
}

TEST(VocabularyFileTest, ReadsAndWritesFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Quenvo Vocabulary.txt"_s);
    // write() returns an error text or nothing, so false means success.
    ASSERT_FALSE(VocabularyFile::write(path, {term("kwen vo", "Quenvo")}));
    EXPECT_EQ(VocabularyFile::readText(path).text, VocabularyFile::serialize({term("kwen vo", "Quenvo")}));
    // Replacing a file replaces it whole.
    ASSERT_FALSE(VocabularyFile::write(path, {term("b")}));
    // The second list is shorter than the first, so leftover bytes of the old content would show
    // up here.
    EXPECT_EQ(fileText(path), VocabularyFile::serialize({term("b")}));

    const auto missing = VocabularyFile::readText(dir.filePath(u"missing.txt"_s));
    EXPECT_FALSE(missing.text);
    // A file that can't be read leaves the text unset and gives a reason, so callers can tell it
    // from an empty file.
    EXPECT_FALSE(missing.error.isEmpty());

    QFile big(dir.filePath(u"big.txt"_s));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(VocabularyFile::maxFileSize + 10, 'a'));
    // Closing flushes the buffered bytes; without it readText() could see a file below the limit.
    big.close();
    EXPECT_EQ(VocabularyFile::readText(big.fileName()).error, u"The file is larger than 1 MB."_s);
}

// Tries three targets that can't be written: an existing folder, a path below a plain file and a
// path in a folder that doesn't exist. Each has to return a reason and leave the directory as it
// was.
TEST(VocabularyFileTest, AFailedWriteLeavesNothingBehind)
{
    QTemporaryDir dir;
    // A folder where the file should go, and a plain file where a folder should be.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"taken.txt"_s));
    QFile plain(dir.filePath(u"plain"_s));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("untouched");
    plain.close();

    for (const QString &path : {dir.filePath(u"taken.txt"_s), dir.filePath(u"plain/inside.txt"_s),
                                dir.filePath(u"missing/inside.txt"_s)}) {
        // The missing parent folder is an error as well, so write() doesn't create folders.
        const std::optional<QString> error = VocabularyFile::write(path, {term("a")});
        ASSERT_TRUE(error) << path.toStdString();
        EXPECT_FALSE(error->isEmpty());
    }
    EXPECT_EQ(fileText(plain.fileName()), u"untouched"_s);
    // Hidden entries are listed too, so that a temporary file with a leading dot would be noticed.
    // The list comes sorted by name, which fixes the expected order.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{u"plain"_s, u"taken.txt"_s}));
    EXPECT_TRUE(QFileInfo(dir.filePath(u"taken.txt"_s)).isDir());
}
