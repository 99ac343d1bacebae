// SPDX-License-Identifier: GPL-3.0-or-later
#include "Features/HUD/HUDState.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Sets the fields of a HUDState by hand and checks the words, colours, flags and directions it
// derives from them, without a coordinator or a clock. The tests are tables: a row gives the input
// fields and the answers expected from them. Much of what they pin down is precedence, such as
// polishing over the status word, a detected language over the chosen one, and a transcript's
// first letter over the interface's direction.
TEST(HUDState, ElapsedTimeReadsMinutesSecondsAndCutTenths)
{
    // Tenths are cut and not rounded: 59.96 stays 0:59.9, where rounding would show a 60th second.
    // Minutes do not roll over into hours, so 3600 reads 60:00.0. Negative and non-finite values
    // read as zero; converting NaN or infinity to an integer would be undefined.
    const std::pair<double, const char *> cases[] = {
        {0, "0:00.0"},       {75.37, "1:15.3"}, {59.96, "0:59.9"},  {600, "10:00.0"},
        {3600, "60:00.0"},   {-4.2, "0:00.0"},  {0.99, "0:00.9"},   {std::numeric_limits<double>::quiet_NaN(), "0:00.0"},
        {std::numeric_limits<double>::infinity(), "0:00.0"},
    };
    for (const auto &[seconds, text] : cases)
        EXPECT_EQ(HUDState::elapsedString(seconds), QString::fromUtf8(text)) << seconds;
}

TEST(HUDState, LanguageChipFollowsTheModelAndTheCodes)
{
    struct Case
    {
        ModelKind model;
        const char *active;
        // Empty while nothing has been detected; the active code then decides.
        std::optional<QString> detected;
        const char *code;
        const char *name;
    };
    // The English model ignores both codes. Otherwise a detected code goes before the active one,
    // and the chip shows its first non-empty part in capitals: zh-Hans-CN gives ZH and -fr gives
    // FR, while a code without such a part is shown as it is. The name needs a match on the full
    // code, so de-DE reads German but a bare de stays de.
    const Case cases[] = {
        {ModelKind::english, "fr-FR", u"de"_s, "EN", "English"},
        {ModelKind::multilingual, "auto", std::nullopt, "AUTO", "Auto-detect"},
        {ModelKind::multilingual, "zh-Hans-CN", std::nullopt, "ZH", "zh-Hans-CN"},
        {ModelKind::multilingual, "pt-BR", std::nullopt, "PT", "Portuguese (Brazil)"},
        {ModelKind::multilingual, "auto", u"de-DE"_s, "DE", "German"},
        {ModelKind::multilingual, "auto", u"de"_s, "DE", "de"},
        {ModelKind::multilingual, "-fr", std::nullopt, "FR", "-fr"},
        {ModelKind::multilingual, "--", std::nullopt, "--", "--"},
    };
    for (const Case &c : cases) {
        HUDState state;
        state.activeModel = c.model;
        state.activeLanguageCode = QString::fromUtf8(c.active);
        state.detectedLanguage = c.detected;
        EXPECT_EQ(state.languageCode(), QString::fromUtf8(c.code)) << c.active;
        EXPECT_EQ(state.languageDisplayName(), QString::fromUtf8(c.name)) << c.active;
    }
}

// What the card shows in each state: word, colour, pulse, meter slot, transcript.
TEST(HUDState, EachStateHasItsWordColourSlotAndText)
{
    struct Case
    {
        const char *name;
        HUDState state;
        const char *word, *tone;
        bool pulsing, waveform, processing, warmUp, caret;
        const char *transcript, *transcriptTone;
    };
    // Builds a state from the status and the two texts that the transcript line can draw on; the
    // other fields keep their defaults.
    const auto make = [](DictationStatus status, const char *partial = "", const char *last = "") {
        HUDState s;
        s.status = status;
        s.partialText = QString::fromUtf8(partial);
        s.lastFinalText = QString::fromUtf8(last);
        return s;
    };
    HUDState warming = make(DictationStatus::listening());
    warming.isWarmingUp = true;
    // The status is processing in spite of the variable's name. Polishing changes the word, the
    // colour and the pulse, while the meter slot and the transcript still follow the status.
    HUDState polishingIdle = make(DictationStatus::processing(), "", "");
    polishingIdle.isPolishing = true;
    // The same flag over a listening status: the waveform, the caret and the partial text stay as
    // they are without it.
    HUDState polishingListening = make(DictationStatus::listening(), "so far");
    polishingListening.isPolishing = true;
    // Turning the setting off empties the meter slot and nothing else; the word, the pulse and the
    // placeholder remain.
    HUDState noWaveform = make(DictationStatus::listening());
    noWaveform.showWaveformSetting = false;
    // Warm-up can be flagged before the status leaves idle. The word changes and the waveform
    // shows, but the dot stays still and grey, and early text takes the place of the warm-up
    // message.
    HUDState warmingIdle = make(DictationStatus::idle(), "early");
    warmingIdle.isWarmingUp = true;

    // The caret needs both a listening status and some text, so the placeholders go without one.
    // An idle or paused display without text gives a single space and not an empty string. An
    // error shows its own message even when partial text is present, and inserting shows the final
    // text when there is one.
    const Case cases[] = {
        {"idle", make(DictationStatus::idle()), "Idle", "inkSecondary", false, false, false, false, false, " ", "inkTertiary"},
        {"idle after a dictation", make(DictationStatus::idle(), "", "Done."), "Idle", "inkSecondary", false, false,
         false, false, false, "Done.", "inkTertiary"},
        {"listening", make(DictationStatus::listening()), "Listening", "signal", true, true, false, false, false,
         "Listening…", "inkSecondary"},
        {"listening with text", make(DictationStatus::listening(), "hello there"), "Listening", "signal", true, true,
         false, false, true, "hello there", "inkSecondary"},
        {"listening without the waveform", noWaveform, "Listening", "signal", true, false, false, false, false,
         "Listening…", "inkSecondary"},
        {"warming up", warming, "Warming up", "signal", true, true, false, true, false, "Warming up the model…",
         "inkSecondary"},
        {"warming up with early text", warmingIdle, "Warming up", "inkSecondary", false, true, false, false, false,
         "early", "inkSecondary"},
        {"processing", make(DictationStatus::processing()), "Transcribing", "inkSecondary", false, false, true, false,
         false, "Transcribing…", "ink"},
        {"inserting", make(DictationStatus::inserting(), "", "Final."), "Inserting", "success", false, false, false,
         false, false, "Final.", "ink"},
        {"inserting without text", make(DictationStatus::inserting()), "Inserting", "success", false, false, false,
         false, false, "Inserting…", "ink"},
        {"paused", make(DictationStatus::paused()), "Paused", "inkSecondary", false, false, false, false, false, " ",
         "inkTertiary"},
        {"error", make(DictationStatus::error(u"No microphone"_s), "partial"), "Error", "danger", false, false, false,
         false, false, "No microphone", "ink"},
        {"polishing", polishingIdle, "Polishing", "accent", true, false, true, false, false, "Transcribing…", "ink"},
        {"polishing while listening", polishingListening, "Polishing", "accent", true, true, false, false, true,
         "so far", "inkSecondary"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const HUDState &s = c.state;
        EXPECT_EQ(s.statusWord(), QString::fromUtf8(c.word));
        EXPECT_EQ(s.statusTone(), QString::fromUtf8(c.tone));
        EXPECT_EQ(s.dotPulsing(), c.pulsing);
        // The waveform and the processing display share one slot, so no row expects both to be
        // true.
        EXPECT_EQ(s.showsWaveform(), c.waveform);
        EXPECT_EQ(s.showsProcessing(), c.processing);
        EXPECT_EQ(s.showsWarmUp(), c.warmUp);
        EXPECT_EQ(s.showsCaret(), c.caret);
        EXPECT_EQ(s.transcriptText(), QString::fromUtf8(c.transcript));
        EXPECT_EQ(s.transcriptTone(), QString::fromUtf8(c.transcriptTone));
    }
}

// The transcript's own script decides its side, not the interface's; text
// without letters goes with the interface.
TEST(HUDState, TranscriptDirectionFollowsItsFirstLetter)
{
    struct Case
    {
        const char *text;
        // Decides the answer just for text without a letter: the two rows with 2026 differ in this
        // field alone and give opposite results.
        Qt::LayoutDirection interface;
        bool rightToLeft;
    };
    // The search skips digits, spaces and punctuation and stops at the first letter; later words
    // in another script change nothing. The last row's letter takes two UTF-16 units. Read one
    // unit at a time it would not count as a letter, and if no later letter were looked at, the
    // interface would wrongly decide.
    const Case cases[] = {
        {"please send the report", Qt::LeftToRight, false},
        {"please send the report", Qt::RightToLeft, false},
        {"أرسل لي التقرير", Qt::LeftToRight, true},
        {"أرسل لي التقرير", Qt::RightToLeft, true},
        {"שלח לי את הדוח", Qt::LeftToRight, true},
        {"3 تقارير", Qt::LeftToRight, true},            // digits first decide nothing
        {"«Quenvo» أرسل", Qt::RightToLeft, false},      // the first letter is Latin
        {"أرسل PDF", Qt::LeftToRight, true},            // the first letter is Arabic
        {"2026, 15:30!", Qt::LeftToRight, false},
        {"2026, 15:30!", Qt::RightToLeft, true},
        {"𝐀 bold", Qt::RightToLeft, false},            // a letter outside the basic plane
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        HUDState state;
        state.status = DictationStatus::listening();
        state.partialText = QString::fromUtf8(c.text);
        state.interfaceDirection = c.interface;
        EXPECT_EQ(state.transcriptRightToLeft(), c.rightToLeft);
    }
    // The placeholder and an error message are transcripts too.
    HUDState failed;
    failed.status = DictationStatus::error(u"تعذر فتح الميكروفون"_s);
    EXPECT_TRUE(failed.transcriptRightToLeft());
    // The transcript of an idle state is a single space, which has no letter, so the interface's
    // direction is used.
    HUDState idle;
    idle.interfaceDirection = Qt::RightToLeft;
    EXPECT_TRUE(idle.transcriptRightToLeft()) << "the blank line of an idle display sits as the interface reads";
}

TEST(HUDState, AccessibleTextsSayEmptyAndSummariseInEnglish)
{
    HUDState state;
    // An error without a message leaves the transcript empty, and the accessible value then says
    // so in a word instead of being blank.
    state.status = DictationStatus::error(QString());
    EXPECT_EQ(state.transcriptAccessibleValue(), u"Empty"_s);
    state.status = DictationStatus::listening();
    // The summary cuts the time as the visible clock does, so 75.37 is read as 1:15.3. The
    // language at its end comes from the default fields.
    state.elapsed = 75.37;
    EXPECT_EQ(state.accessibilitySummary(), u"Listening, 1:15.3 elapsed, English"_s);
    EXPECT_EQ(state.languageTone(), u"signal"_s);
}

} // namespace
