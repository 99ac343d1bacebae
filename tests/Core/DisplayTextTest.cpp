// SPDX-License-Identifier: GPL-3.0-or-later
// Display texts, the key and language tables, and the small computed values.
#include "Core/Models/AppSection.h"
#include "Core/Models/AppTheme.h"
#include "Core/Models/HUDPosition.h"
#include "Core/Models/HistoryEntry.h"
#include "Core/Models/HotkeyPreset.h"
#include "Core/Models/InsertMode.h"
#include "Core/Models/KeyCombo.h"
#include "Core/Models/LanguageOption.h"
#include "Core/Models/LatencyPreset.h"
#include "Core/Models/ModelKind.h"
#include "Core/Models/PermissionKind.h"
#include "Core/Models/PolishTone.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Answers every lookup with its context, key and comment, so a test sees
// exactly what the string table is asked for.
class EchoTranslator : public QTranslator
{
public:
    // The parts are decoded as UTF-8 because the sources and comments hold characters such as the
    // middle dot and the long dash. A lookup without a comment passes a null pointer, which
    // fromUtf8() turns into an empty last part. The plural count is ignored.
    QString translate(const char *context, const char *source, const char *comment, int) const override
    {
        return QString::fromUtf8(context) + u'|' + QString::fromUtf8(source) + u'|' + QString::fromUtf8(comment);
    }
    // The base class judges emptiness by loaded translation data, and this class has none.
    // installTranslator() reports failure for a translator that says it is empty.
    bool isEmpty() const override { return false; }
};

} // namespace

// Without an installed translator a lookup gives back its English source text, so these rows hold
// only while none is active.
TEST(DisplayTextTest, EnglishTextsAsTabled)
{
    const struct { QString actual; const char16_t *expected; } cases[] = {
        {displayName(ModelKind::english), u"English (fast)"},
        {displayName(ModelKind::multilingual), u"Multilingual (28 languages)"},
        {shortName(ModelKind::multilingual), u"ML"},
        {blurb(ModelKind::english), u"English only · lower latency · smaller download"},
        {displayName(LatencyPreset::turbo), u"Turbo"},
        {detail(LatencyPreset::accurate), u"Most accurate · slightly laggier"},
        {displayName(InsertMode::both), u"Insert & copy"},
        {displayName(PolishTone::raw), u"Off"},
        {displayName(PolishTone::cleanup), u"On"},
        {displayName(PermissionKind::inputMonitoring), u"Input Monitoring"},
        {displayName(HotkeyActivationMode::holdToTalk), u"Hold to talk"},
        {title(AppSection::vocabulary), u"Vocabulary & Snippets"},
        {title(AppSection::transcribeFile), u"Transcribe File"},
        {displayName(HUDPosition::bottomLeading), u"Bottom left"},
        {displayName(HUDPosition::bottomTrailing), u"Bottom right"},
        {displayName(AppTheme::graphite), u"Graphite"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.actual, QString::fromUtf16(c.expected));
}

TEST(DisplayTextTest, TextsAreLookedUpAtEveryReadWithTheirComment)
{
    EchoTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // EXPECT_EQ carries on after a mismatch, so the translator is removed even when a check fails
    // and later tests do not read echoed texts. An ASSERT here could return early.
    EXPECT_EQ(displayName(LatencyPreset::balanced), u"Quenvo|Balanced|Latency preset — middle"_s);
    EXPECT_EQ(displayName(ModelKind::multilingual),
              u"Quenvo|Multilingual (28 languages)|ASR model picker option — multilingual model"_s);
    EXPECT_EQ(displayName(HUDPosition::nearCursor), u"Quenvo|Near cursor|HUD position"_s);
    QCoreApplication::removeTranslator(&translator);
    // The same preset was read through the translator a moment ago. Plain English now shows that
    // the earlier text was not kept.
    EXPECT_EQ(displayName(LatencyPreset::balanced), u"Balanced"_s);
}

// The index is rounded first and then matched: 0.49 gives 0 and turbo, 0.5 gives 1 and balanced,
// 1.5 gives 2 and accurate. Rounding halves to even would send 0.5 to turbo. Results other than 0
// and 1 are expected as accurate, below zero too: -0.4 still rounds to 0, but -0.5 becomes -1. NaN
// has no nearest index and is expected as balanced.
TEST(LatencyPresetTest, SliderIndexRoundsHalfAwayFromZero)
{
    const struct { double index; LatencyPreset preset; } cases[] = {
        {0.0, LatencyPreset::turbo},     {0.49, LatencyPreset::turbo},     {-0.4, LatencyPreset::turbo},
        {0.5, LatencyPreset::balanced},  {1.0, LatencyPreset::balanced},   {1.49, LatencyPreset::balanced},
        {1.5, LatencyPreset::accurate},  {2.0, LatencyPreset::accurate},   {7.0, LatencyPreset::accurate},
        {-0.5, LatencyPreset::accurate}, {-3.0, LatencyPreset::accurate},
        {std::numeric_limits<double>::quiet_NaN(), LatencyPreset::balanced},
    };
    for (const auto &c : cases)
        EXPECT_EQ(latencyPresetFromSliderIndex(c.index), c.preset) << c.index;
}

TEST(KeyComboTest, DisplayStringUsesFixedModifierOrderAndKeyNames)
{
    const quint64 all = KeyCombo::command | KeyCombo::shift | KeyCombo::option | KeyCombo::control;
    // Modifiers come out as Ctrl, Alt, Shift, Super, whatever order the flags were combined in.
    // The bit 0x1 is none of the four and adds no text. A key that is itself a modifier swallows
    // its own flag but keeps the others: 54 with command and control reads "Ctrl+Right Super".
    // Codes without a name fall back to "Key" and the number.
    const struct { KeyCombo combo; const char16_t *text; } cases[] = {
        {{49, KeyCombo::option}, u"Alt+Space"},
        {{53, 0}, u"Esc"},
        {{49, all}, u"Ctrl+Alt+Shift+Super+Space"},
        {{0, KeyCombo::shift | KeyCombo::control}, u"Ctrl+Shift+A"},
        {{49, KeyCombo::option | 0x1}, u"Alt+Space"},
        {{65535, 0}, u"Key65535"},
        {{105, 0}, u"Key105"},
        {{10, 0}, u"§"},
        {{61, KeyCombo::option}, u"Right Alt"},
        {{56, KeyCombo::shift}, u"Shift"},
        {{54, KeyCombo::command | KeyCombo::control}, u"Ctrl+Right Super"},
        {{63, 0}, u"Fn"},
        {{36, KeyCombo::command}, u"Super+↩"},
        {{111, 0}, u"F12"},
        {{39, 0}, u"'"},
        {{42, 0}, u"\\"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.combo.displayString(), QString::fromUtf16(c.text)) << c.combo.keyCode;
    // Equality compares the raw modifier bits, so two combos that display the same text can still
    // differ. The extra parentheses keep the macro from splitting its arguments at the commas
    // inside the braces.
    EXPECT_NE((KeyCombo{49, KeyCombo::option | 0x1}), (KeyCombo{49, KeyCombo::option}));
}

TEST(KeyComboTest, KeyCapsListOneCapPerModifierThenTheKey)
{
    const quint64 all = KeyCombo::command | KeyCombo::shift | KeyCombo::option | KeyCombo::control;
    EXPECT_EQ((KeyCombo{49, all | 0x1}).keyCaps(), (QStringList{u"Ctrl"_s, u"Alt"_s, u"Shift"_s, u"Super"_s, u"Space"_s}));
    EXPECT_EQ((KeyCombo{53, 0}).keyCaps(), QStringList{u"Esc"_s});
    // Neither the stray bit nor the option flag that belongs to key 61 itself may add a second
    // cap.
    EXPECT_EQ((KeyCombo{61, 0x1}).keyCaps(), QStringList{u"Right Alt"_s});
    EXPECT_EQ((KeyCombo{61, KeyCombo::option}).keyCaps(), QStringList{u"Right Alt"_s});
}

// A code found in both tables would have two possible labels. The sizes are fixed here, so adding
// or removing a key means changing these numbers too.
TEST(KeyComboTest, KeyTablesAreDisjointAndComplete)
{
    EXPECT_EQ(KeyCombo::namedKeys().size(), 22);
    EXPECT_EQ(KeyCombo::printableKeys().size(), 48);
    for (const quint16 code : KeyCombo::namedKeys().keys())
        EXPECT_FALSE(KeyCombo::printableKeys().contains(code)) << code;
    // The set drops duplicates, so a size of 48 proves that no two printable keys share a label.
    const QList<QString> printable = KeyCombo::printableKeys().values();
    EXPECT_EQ(QSet<QString>(printable.begin(), printable.end()).size(), 48);
}

TEST(HotkeyPresetTest, PrimaryDefaultIsMadeOnce)
{
    const HotkeyPreset &first = HotkeyPreset::primaryDefault();
    EXPECT_EQ(first, HotkeyPreset::primaryDefault());
    EXPECT_FALSE(first.id.isNull());
    EXPECT_EQ(first.name, u"Dictate"_s);
    EXPECT_EQ(first.combo.displayString(), u"Alt+Space"_s);
    EXPECT_EQ(first.activation, HotkeyActivationMode::holdToTalk);
    EXPECT_TRUE(first.isEnabled);
    // Each of these four tests true once it is set, so the default preset must leave all of them
    // unset.
    EXPECT_FALSE(first.model || first.language || first.polish || first.insertMode);
}

TEST(LanguageOptionTest, TableAndLookup)
{
    const QList<LanguageOption> &all = LanguageOption::all();
    // This must be an ASSERT: first() and last() below may not be called on an empty list. The 33
    // rows are auto-detect plus the 32 counted further down.
    ASSERT_EQ(all.size(), 33);
    EXPECT_EQ(all.first(), LanguageOption::autoDetect());
    EXPECT_EQ(all.last(), (LanguageOption{u"et-EE"_s, u"Estonian"_s}));
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto &o) { return o.code != u"auto"; }), 32);
    QSet<QString> codes;
    for (const LanguageOption &option : all)
        codes.insert(option.code);
    // Repeated codes would collapse in the set and make it smaller than the table.
    EXPECT_EQ(codes.size(), 33);

    // Codes are matched exactly, and one that is not found comes back unchanged as its own name.
    // Case and separator count, so "en-us" and "en_US" are returned as written, and so is the
    // empty code.
    const struct { const char16_t *code; const char16_t *name; } cases[] = {
        {u"auto", u"Auto-detect"}, {u"pl-PL", u"Polish"}, {u"ar-AR", u"Arabic"},
        {u"zh-CN", u"Chinese (Mandarin)"}, {u"en-us", u"en-us"}, {u"en_US", u"en_US"},
        {u"", u""}, {u"fr", u"fr"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LanguageOption::displayNameFor(QString::fromUtf16(c.code)), QString::fromUtf16(c.name));
}

TEST(HistoryEntryTest, WordsAreSplitAtBlanksAndLineFeedsOnly)
{
    // Runs of blanks yield no empty words, so leading and trailing ones add nothing. Tabs and the
    // no-break space do not split. In "one\r\ntwo" the split happens at the line feed alone, which
    // still makes two words.
    const struct { const char16_t *text; qint64 words; } cases[] = {
        {u"one two\nthree", 3}, {u"one\ttwo\tthree", 1}, {u"   ", 0}, {u"", 0},
        {u"  lead and trail  \n\n", 3}, {u"one\r\ntwo", 2}, {u"a\u00A0b", 1},
    };
    for (const auto &c : cases) {
        // The count of 99 is deliberately false: make() has to work out the number from the text
        // and disregard the one passed in.
        const HistoryEntry entry = HistoryEntry::make({.text = QString::fromUtf16(c.text), .wordCount = 99});
        EXPECT_EQ(entry.wordCount, c.words) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(HistoryEntryTest, EqualityAndHashCoverEveryField)
{
    const HistoryEntry a = HistoryEntry::make({.text = u"x"_s, .audioFileName = u"a.caf"_s});
    // Copying keeps all other fields identical, so the reset below is the only difference the
    // comparison can find.
    HistoryEntry b = a;
    EXPECT_EQ(a, b);
    // Equal entries must hash alike or hashed containers would miss them. Unequal hashes are not
    // demanded after the change, since collisions are allowed.
    EXPECT_EQ(qHash(a), qHash(b));
    b.audioFileName.reset();
    EXPECT_NE(a, b);
}
