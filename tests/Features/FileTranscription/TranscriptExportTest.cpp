// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/FileTranscription/FileTranscriptionModel.h"

#include <QFile>
#include <QLocale>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

using Job = FileTranscriptionModel::Job;
using M = FileTranscriptionModel;

// A speaker of nullopt means the segment has no label, which differs from an empty label. Members
// not named here keep their defaults.
TranscriptSegment segment(std::optional<QString> speaker, double start, double end, const QString &text)
{
    return {.speaker = std::move(speaker), .start = start, .end = end, .text = text};
}

FileTranscriptionResult result(std::vector<TranscriptSegment> segments, std::optional<QString> language)
{
    FileTranscriptionResult r;
    // Joins the texts with single spaces, adding one only once there is text before it: "a" and
    // "b" give "a b". The segments are moved into the result after this loop because it still
    // reads them.
    for (const TranscriptSegment &s : segments)
        r.text += (r.text.isEmpty() ? QString() : u" "_s) + s.text;
    r.segments = std::move(segments);
    r.duration = 754.5;
    r.rtfx = 31.4;
    r.language = std::move(language);
    return r;
}

// A finished job as the queue leaves it: the result and its composed text.
std::unique_ptr<Job> finishedJob(const QString &fileName, const FileTranscriptionResult &r)
{
    auto job = std::make_unique<Job>(QUrl::fromLocalFile(u"/media/recordings/"_s + fileName));
    job->setResult(r);
    // The edited text is stored apart from the result, and a test can change either one without
    // the other.
    job->setEditedText(M::composeText(r));
    return job;
}

// A file that can't be opened fails the expectation and yields an empty string, so the caller's
// comparison still runs. EXPECT is used because ASSERT can't return from a function that has a
// value to give back.
QString golden(const QString &name)
{
    QFile file(QStringLiteral(QUENVO_TRANSCRIPT_GOLDEN_DIR) + u'/' + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

class TranscriptExportTest : public ::testing::Test
{
protected:
    // Speeds are written with the locale's digit grouping, so the default is pinned to make
    // "1,234.5" come out the same on every machine.
    void SetUp() override { QLocale::setDefault(QLocale(u"en_US"_s)); }
    void TearDown() override { QLocale::setDefault(saved); }

    // Filled when the fixture is constructed, which is before SetUp changes the default, so it
    // holds the locale that TearDown puts back.
    const QLocale saved;
};

// Two segments in a row share a label and the first has spaces around its text, so composing must
// both merge and trim.
const FileTranscriptionResult speakers =
    result({segment(u"Speaker 1"_s, 0, 1.25, u" Hello there. "_s), segment(u"Speaker 1"_s, 1.25, 3, u"How are you?"_s),
            segment(u"Speaker 2"_s, 3, 754.5, u"Fine. See https://example.org/a"_s)},
           u"de-DE"_s);
const FileTranscriptionResult noSpeakers = result({segment(std::nullopt, 0, 754.5, u"Just one voice."_s)}, std::nullopt);

} // namespace

TEST_F(TranscriptExportTest, ComposeTextMakesOneParagraphPerChangeOfSpeaker)
{
    EXPECT_EQ(M::composeText(speakers), u"Speaker 1: Hello there. How are you?\n\nSpeaker 2: Fine. See https://example.org/a"_s);

    FileTranscriptionResult unlabelled =
        result({segment(std::nullopt, 0, 1, u"a"_s), segment(std::nullopt, 1, 2, u"b"_s)}, std::nullopt);
    // With no labels at all, composeText returns the result's own text untouched, outer whitespace
    // included, and does not rebuild it from the segments "a" and "b".
    unlabelled.text = u"  kept as is \n"_s;
    EXPECT_EQ(M::composeText(unlabelled), u"  kept as is \n"_s);

    // One label is enough to switch to paragraphs. A segment without a label counts as a change of
    // speaker, so Speaker 1 gets a new prefix on returning after "Two."
    const auto mixed = result({segment(u"Speaker 1"_s, 0, 1, u"One."_s), segment(std::nullopt, 1, 2, u"Two."_s),
                               segment(u"Speaker 1"_s, 2, 3, u"Three."_s), segment(u""_s, 3, 4, u"Four."_s),
                               segment(u"Speaker 2"_s, 4, 5, u"  "_s)},
                              std::nullopt);
    // An empty label gives no prefix; a label whose text is blank still opens its paragraph.
    EXPECT_EQ(M::composeText(mixed), u"Speaker 1: One.\n\nTwo.\n\nSpeaker 1: Three.\n\nFour.\n\nSpeaker 2: "_s);
}

TEST_F(TranscriptExportTest, DurationAndSpeedTexts)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Seconds are rounded before they are split, so 59.5 becomes 60 and carries over to 1:00, and
    // 754.5 becomes 755, which is 12 minutes and 35 seconds. Minutes are padded to two digits only
    // when there are hours, as in 1:02:05. Negative and non-finite values read as zero.
    const std::pair<double, const char16_t *> durations[] = {
        {0, u"0:00"},  {-5, u"0:00"},      {nan, u"0:00"},   {inf, u"0:00"},      {7.4, u"0:07"},
        {59.5, u"1:00"}, {754.5, u"12:35"}, {3600, u"1:00:00"}, {3725, u"1:02:05"},
    };
    for (const auto &[seconds, text] : durations)
        EXPECT_EQ(M::durationString(seconds), QString::fromUtf16(text)) << seconds;

    // Zero, negative and non-finite speeds have no meaningful figure and give a dash. Others are
    // rounded to one decimal, so 31.44 shows as 31.4.
    const std::pair<double, const char16_t *> speeds[] = {
        {0, u"\u2014"}, {-1, u"\u2014"}, {nan, u"\u2014"}, {inf, u"\u2014"}, {31.44, u"31.4\u00d7 real-time"},
        {1234.5, u"1,234.5\u00d7 real-time"},
    };
    for (const auto &[rtfx, text] : speeds)
        EXPECT_EQ(M::rtfxString(rtfx), QString::fromUtf16(text)) << rtfx;

    EXPECT_EQ(M::stageName(M::Stage::diarizing), u"Identifying speakers"_s);
}

TEST_F(TranscriptExportTest, ExportsMatchTheGoldenFiles)
{
    // One job has labels and a language, the other neither, so each format is compared both with
    // and without the optional parts. The comparison is exact, so a change in spacing or line ends
    // also needs new golden files.
    const auto withSpeakers = finishedJob(u"interview.m4a"_s, speakers);
    const auto plain = finishedJob(u"memo.wav"_s, noSpeakers);
    EXPECT_EQ(M::plainText(*withSpeakers), golden(u"speakers.txt"_s));
    EXPECT_EQ(M::markdown(*withSpeakers), golden(u"speakers.md"_s));
    EXPECT_EQ(M::json(*withSpeakers), golden(u"speakers.json"_s));
    EXPECT_EQ(M::plainText(*plain), golden(u"plain.txt"_s));
    EXPECT_EQ(M::markdown(*plain), golden(u"plain.md"_s));
    EXPECT_EQ(M::json(*plain), golden(u"plain.json"_s));
}

TEST_F(TranscriptExportTest, JobWithoutResultStillExports)
{
    // No result is set, so the exporters have only the file name and the edited text to work from.
    Job job(QUrl::fromLocalFile(u"/media/notes.mp3"_s));
    job.setEditedText(u"Typed by hand."_s);
    EXPECT_EQ(M::markdown(job), u"# notes.mp3\n\nTyped by hand.\n"_s);
    EXPECT_EQ(M::json(job), golden(u"no-result.json"_s));
}

TEST_F(TranscriptExportTest, MarkdownBoldsOnlySpeakerLabels)
{
    // A label is bolded only when it is the exact word "Speaker", a number, a colon and a space;
    // later colons in the line stay plain. The last two rows cover whitespace: the ends are
    // trimmed, a single line break is kept, and a run of blank lines, even one holding a space,
    // shrinks to one paragraph break.
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"Speaker 3: Hi: there", u"**Speaker 3:** Hi: there"},
        {u"Note: not a speaker", u"Note: not a speaker"},
        {u"Sprecher 1: übersetzt", u"Sprecher 1: übersetzt"},
        {u"speaker 1: lower case", u"speaker 1: lower case"},
        {u"Speaker 1:no space", u"Speaker 1:no space"},
        {u"  line one\nline two  ", u"line one\nline two"},
        {u"a\n\n\n\n \n\nb\n\n\n", u"a\n\nb"},
    };
    Job job(QUrl::fromLocalFile(u"/x.wav"_s));
    for (const auto &[edited, body] : cases) {
        job.setEditedText(QString::fromUtf16(edited));
        EXPECT_EQ(M::markdown(job), u"# x.wav\n\n"_s + QString::fromUtf16(body) + u'\n')
            << QString::fromUtf16(edited).toStdString();
    }
}

TEST_F(TranscriptExportTest, JsonTakesEditsAndNeverLosesTheExportToABadNumber)
{
    auto job = finishedJob(u"memo.wav"_s, noSpeakers);
    job->setEditedText(u"Edited / by me"_s);
    const QString edited = M::json(*job);
    // The edit replaces the text of the whole transcript, while the segment keeps what was
    // transcribed. The slash must also appear unescaped.
    EXPECT_TRUE(edited.contains(u"\"text\": \"Edited / by me\""_s));
    EXPECT_TRUE(edited.contains(u"\"text\": \"Just one voice.\""_s));

    // Numbers are written so that they read back as the same double.
    FileTranscriptionResult precise = noSpeakers;
    // This sum is 0.30000000000000004 as a double, so an export rounded to 0.3 would read back as
    // a different number. Likewise 1e-7 would become 0 if written with a few fixed decimals.
    precise.duration = 0.1 + 0.2;
    precise.segments[0].start = 1e-7;
    job->setResult(precise);
    const nlohmann::json parsed = nlohmann::json::parse(M::json(*job).toStdString());
    EXPECT_EQ(parsed["duration"].get<double>(), 0.1 + 0.2);
    EXPECT_EQ(parsed["segments"][0]["start"].get<double>(), 1e-7);

    // JSON has no form for NaN or infinity. Each such number is to be written as 0 while the rest
    // of the export survives, rather than the whole document shrinking to an empty object.
    FileTranscriptionResult broken = noSpeakers;
    broken.duration = std::numeric_limits<double>::quiet_NaN();
    broken.rtfx = std::numeric_limits<double>::infinity();
    broken.segments[0].end = -std::numeric_limits<double>::infinity();
    job->setResult(broken);
    const QString exported = M::json(*job);
    EXPECT_NE(exported, u"{}"_s);
    // The comma is part of the search so that a value merely starting with 0, such as 0.5, does
    // not match.
    EXPECT_TRUE(exported.contains(u"\"duration\": 0,"_s));
    EXPECT_TRUE(exported.contains(u"\"rtfx\": 0,"_s));
    EXPECT_TRUE(exported.contains(u"\"end\": 0,"_s));
    // Setting a new result twice has not touched the edited text.
    EXPECT_TRUE(exported.contains(u"\"text\": \"Edited / by me\""_s));
}
