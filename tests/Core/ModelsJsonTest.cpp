// SPDX-License-Identifier: GPL-3.0-or-later
// Stored forms of the shared model: names, round trips and decoding errors.
#include "Core/Models/AppProfile.h"
#include "Core/Models/AppSection.h"
#include "Core/Models/AppTheme.h"
#include "Core/Models/AppearancePreference.h"
#include "Core/Models/FormattingOptions.h"
#include "Core/Models/HUDPosition.h"
#include "Core/Models/HistoryEntry.h"
#include "Core/Models/HistoryExportFormat.h"
#include "Core/Models/HotkeyPreset.h"
#include "Core/Models/InsertMode.h"
#include "Core/Models/LatencyPreset.h"
#include "Core/Models/ModelKind.h"
#include "Core/Models/PermissionKind.h"
#include "Core/Models/PermissionStatus.h"
#include "Core/Models/PolishTone.h"
#include "Core/Models/Snippet.h"
#include "Core/Models/VocabularyTerm.h"

#include <QSet>

#include <gtest/gtest.h>

using Json::DecodeError;
using namespace Qt::StringLiterals;

namespace {

// Guards the JSON forms of the shared model types, since a changed name or key would make stored
// data unreadable. The helpers encode and decode a value, turn a decoding error into a bool, list
// the keys of an object, and fill a fixed UUID into a text template. Tests pair round trips with
// literal JSON, because a round trip alone would miss a rename made on both the writing and the
// reading side. Most fields are strict; the polish tone is the lenient exception.
const char *const someId = "6f1c2a9e-0b7d-4c55-9a3e-2d4b8c7e1f00";

template<typename T>
T roundTrip(const T &value)
{
    return Json::fromBytes<T>(Json::toBytes(value));
}

// Only DecodeError counts as a refusal. Any other exception escapes and fails the test, so a
// decoder that throws the wrong type is noticed.
template<typename T>
bool decodes(const QByteArray &text)
{
    try {
        Json::fromBytes<T>(text);
        return true;
    } catch (const DecodeError &) {
        return false;
    }
}

// Returns the keys in the order they are written. The expected lists, such as id, name, combo, are
// not alphabetical, so Json::Value has to keep insertion order for them to match.
QStringList keysOf(const QByteArray &text)
{
    const Json::Value object = Json::parse(text);
    QStringList keys;
    for (const auto &item : object.items())
        keys.append(QString::fromStdString(item.key()));
    return keys;
}

// A template with %ID% in place of the UUID text.
QByteArray withId(const char *text)
{
    return QByteArray(text).replace("%ID%", someId);
}

// Walks allCases() in its own order, so comparing the list checks the spelling, the order and the
// completeness of an enum at once.
template<NamedEnum E>
QStringList names()
{
    QStringList list;
    for (E value : allCases<E>())
        list.append(rawValue(value));
    return list;
}

} // namespace

TEST(NamedEnumTest, RawValuesAreTheCaseNamesInOrder)
{
    // Joining with spaces is unambiguous because no case name contains one, and a missing or added
    // case changes the joined text.
    const auto expect = [](const QStringList &actual, const char *joined) {
        EXPECT_EQ(actual.join(u' '), QLatin1String(joined));
    };
    expect(names<ModelKind>(), "english multilingual");
    expect(names<LatencyPreset>(), "turbo balanced accurate");
    expect(names<InsertMode>(), "directInsert clipboard both");
    expect(names<PolishTone>(), "raw cleanup");
    expect(names<PermissionKind>(), "microphone accessibility inputMonitoring");
    expect(names<PermissionStatus>(), "granted denied notDetermined restricted");
    expect(names<HotkeyActivationMode>(), "holdToTalk toggle");
    expect(names<AppSection>(), "dictate history transcribeFile general hotkeys languageModel textFormatting "
                                "vocabulary profiles historyPrivacy advanced about");
    expect(names<HUDPosition>(), "bottomCenter bottomLeading bottomTrailing topCenter nearCursor");
    expect(names<AppearancePreference>(), "system light dark");
    expect(names<AppTheme>(), "violet ocean teal forest rose graphite");
    expect(names<HistoryExportFormat>(), "plainText markdown json");
}

TEST(NamedEnumTest, ConstructionNeedsTheExactName)
{
    EXPECT_EQ(fromRaw<PermissionStatus>(u"notDetermined"), PermissionStatus::notDetermined);
    EXPECT_EQ(fromRaw<AppSection>(u"transcribeFile"), AppSection::transcribeFile);
    // Covers a display-style title, wrong case, an empty name and a trailing space: there is no
    // trimming and no case folding.
    for (const char16_t *bad : {u"Transcribe File", u"transcribefile", u"", u"transcribeFile "})
        EXPECT_EQ(fromRaw<AppSection>(QStringView(bad)), std::nullopt);
    EXPECT_EQ(fromRaw<PermissionStatus>(u"NotDetermined"), std::nullopt);
}

TEST(NamedEnumTest, CodedEnumsDecodeOnlyCaseNames)
{
    EXPECT_EQ(Json::fromBytes<ModelKind>(R"("english")"), ModelKind::english);
    EXPECT_EQ(Json::fromBytes<HUDPosition>(R"("bottomLeading")"), HUDPosition::bottomLeading);
    EXPECT_EQ(Json::fromBytes<AppTheme>(R"("violet")"), AppTheme::violet);
    EXPECT_EQ(Json::toBytes(LatencyPreset::balanced), QByteArray(R"("balanced")"));
    // A number is not taken as a case index, and null is not taken as a default.
    for (const char *bad : {R"("English")", R"("")", "0", "null"})
        EXPECT_FALSE(decodes<ModelKind>(bad)) << bad;
    EXPECT_FALSE(decodes<HUDPosition>(R"("bottomLeft")"));
    EXPECT_FALSE(decodes<AppTheme>(R"("purple")"));
    EXPECT_FALSE(decodes<AppearancePreference>(R"("System")"));
}

TEST(NamedEnumTest, PolishToneDecodesLeniently)
{
    // Only the exact text "raw" gives raw. Any other string falls back to cleanup, even "RAW" and
    // the empty one.
    const struct { const char *text; PolishTone tone; } cases[] = {
        {R"("raw")", PolishTone::raw},         {R"("cleanup")", PolishTone::cleanup},
        {R"("RAW")", PolishTone::cleanup},     {R"("Raw")", PolishTone::cleanup},
        {R"("")", PolishTone::cleanup},        {R"("sparkle")", PolishTone::cleanup},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Json::fromBytes<PolishTone>(c.text), c.tone) << c.text;
    // The leniency covers unknown strings only; a value of another JSON type is still refused.
    EXPECT_FALSE(decodes<PolishTone>("1"));
    EXPECT_EQ(Json::toBytes(PolishTone::cleanup), QByteArray(R"("cleanup")"));
}

TEST(KeyComboJsonTest, KeyCodeAndModifiersAreRequiredAndRangeChecked)
{
    // Bit 40 lies beyond 32 bits, so this round trip would fail if the modifiers were narrowed to
    // a 32-bit integer on the way.
    const KeyCombo combo{49, KeyCombo::option | (1ULL << 40)};
    EXPECT_EQ(roundTrip(combo), combo);
    EXPECT_EQ(Json::toBytes(KeyCombo{53, 0}), QByteArray(R"({"keyCode":53,"modifiers":0})"));
    // 70000 is above the 16-bit limit of 65535. Negative numbers, fractions and numeric strings
    // are refused rather than converted, and both keys must be present.
    for (const char *bad : {R"({"keyCode":70000,"modifiers":0})", R"({"keyCode":-1,"modifiers":0})",
                            R"({"keyCode":1,"modifiers":-1})", R"({"keyCode":1})", R"({"modifiers":0})",
                            R"({"keyCode":"1","modifiers":0})", R"({"keyCode":1.5,"modifiers":0})", "[49,0]"})
        EXPECT_FALSE(decodes<KeyCombo>(bad)) << bad;
    // 65535 is the largest key code accepted, and an unknown key is ignored.
    EXPECT_EQ(Json::fromBytes<KeyCombo>(R"({"keyCode":65535,"modifiers":0,"extra":true})"), (KeyCombo{65535, 0}));
}

TEST(HotkeyPresetJsonTest, AbsentOverridesAreLeftOutAndRoundTrip)
{
    const HotkeyPreset &preset = HotkeyPreset::primaryDefault();
    // The default preset has no overrides, so only the five required keys are written; an absent
    // override gets no key, not even a null.
    EXPECT_EQ(keysOf(Json::toBytes(preset)),
              (QStringList{u"id"_s, u"name"_s, u"combo"_s, u"activation"_s, u"isEnabled"_s}));
    EXPECT_EQ(roundTrip(preset), preset);

    HotkeyPreset full{.name = u"Notes"_s, .combo = {2, KeyCombo::control | KeyCombo::shift},
                      .activation = HotkeyActivationMode::toggle, .model = ModelKind::multilingual,
                      .language = u"de-DE"_s, .polish = PolishTone::cleanup,
                      .insertMode = InsertMode::clipboard, .isEnabled = false};
    EXPECT_EQ(roundTrip(full), full);
    // The five required keys plus the four overrides, model, language, polish and insertMode, make
    // nine.
    EXPECT_EQ(keysOf(Json::toBytes(full)).size(), 9);
}

TEST(HotkeyPresetJsonTest, DecodingFollowsTheFieldRules)
{
    // %MORE% follows the last field directly, so its replacement must be empty or begin with a
    // comma for the text to stay valid JSON.
    const char *base = R"({"id":"%ID%","name":"D","combo":{"keyCode":49,"modifiers":524288},
                           "activation":"holdToTalk","isEnabled":true%MORE%})";
    const auto preset = [&](const char *more) { return withId(base).replace("%MORE%", more); };

    // An explicit null reads the same as an absent override.
    EXPECT_EQ(Json::fromBytes<HotkeyPreset>(preset(R"(,"model":null)")).model, std::nullopt);
    EXPECT_EQ(Json::fromBytes<HotkeyPreset>(preset(R"(,"model":"english")")).model, ModelKind::english);
    // The lenient reading of the polish tone also applies inside a preset, while the unknown model
    // and insert mode below are refused.
    EXPECT_EQ(Json::fromBytes<HotkeyPreset>(preset(R"(,"polish":"Raw")")).polish, PolishTone::cleanup);
    EXPECT_EQ(Json::fromBytes<HotkeyPreset>(preset("")).id.toString(QUuid::WithoutBraces), QLatin1String(someId));
    for (const char *bad : {R"(,"model":"English")", R"(,"insertMode":"paste")", R"(,"language":5)"})
        EXPECT_FALSE(decodes<HotkeyPreset>(preset(bad))) << bad;
    // Renaming a key makes the required one missing. The quotes are part of the match, so only the
    // whole key is replaced and not a piece of another word.
    for (const char *key : {"\"id\"", "\"name\"", "\"combo\"", "\"activation\"", "\"isEnabled\""})
        EXPECT_FALSE(decodes<HotkeyPreset>(preset("").replace(key, "\"renamed\""))) << key;
    EXPECT_FALSE(decodes<HotkeyPreset>(preset("").replace("holdToTalk", "hold")));
    // One bad element makes the whole list fail; the valid preset before it is not salvaged.
    EXPECT_FALSE(decodes<QList<HotkeyPreset>>("[" + preset("") + "," + preset(R"(,"model":"x")") + "]"));
}

TEST(RecordJsonTest, VocabularyTermReplacementIsOptional)
{
    const VocabularyTerm term{.term = u"Quenvo"_s};
    EXPECT_EQ(keysOf(Json::toBytes(term)), (QStringList{u"id"_s, u"term"_s, u"isEnabled"_s}));
    EXPECT_EQ(roundTrip(term), term);
    const VocabularyTerm replaced{.term = u"k8s"_s, .replacement = u"Kubernetes"_s, .isEnabled = false};
    EXPECT_EQ(roundTrip(replaced), replaced);
    const auto stored = withId(R"({"id":"%ID%","term":"x","replacement":null,"isEnabled":true})");
    EXPECT_EQ(Json::fromBytes<VocabularyTerm>(stored).replacement, std::nullopt);
    // isEnabled may be omitted when a term is built in C++, but in JSON it is required.
    EXPECT_FALSE(decodes<VocabularyTerm>(withId(R"({"id":"%ID%","term":"x"})")));
}

TEST(RecordJsonTest, SnippetRoundTripsAndNeedsEveryKey)
{
    // The expansion contains a line break, which has to survive the JSON escaping.
    const Snippet snippet{.trigger = u"my address"_s, .expansion = u"1 Main St\nSpringfield"_s};
    EXPECT_EQ(roundTrip(snippet), snippet);
    EXPECT_FALSE(decodes<Snippet>(withId(R"({"id":"%ID%","trigger":"a","isEnabled":true})")));
}

TEST(RecordJsonTest, FormattingOptionsNeedAllFourSwitchesAndIgnoreExtras)
{
    const FormattingOptions options{true, false, true, false};
    EXPECT_EQ(roundTrip(options), options);
    const QByteArray four = R"({"smartCapitalization":true,"punctuationCleanup":true,
                                "numberFormatting":false,"fillerWordRemoval":true,"future":[1]})";
    // The unknown "future" key is skipped even though its value is an array.
    EXPECT_EQ(Json::fromBytes<FormattingOptions>(four), (FormattingOptions{true, true, false, true}));
    EXPECT_FALSE(decodes<FormattingOptions>(R"({"smartCapitalization":true,"punctuationCleanup":true,
                                                "numberFormatting":false})"));
}

TEST(RecordJsonTest, AppProfileOverrides)
{
    const char *base = R"({"id":"%ID%","bundleID":"org.kde.kate","appName":"Kate"%MORE%})";
    const auto profile = [&](const char *more) { return withId(base).replace("%MORE%", more); };

    const AppProfile bare = Json::fromBytes<AppProfile>(profile(""));
    EXPECT_EQ(bare.appName, u"Kate"_s);
    // A profile without overrides writes just its three identifying keys.
    EXPECT_EQ(keysOf(Json::toBytes(bare)), (QStringList{u"id"_s, u"bundleID"_s, u"appName"_s}));
    // An unknown tone becomes cleanup, whereas the misspelled model below makes decoding fail.
    EXPECT_EQ(Json::fromBytes<AppProfile>(profile(R"(,"polish":"tidy")")).polish, PolishTone::cleanup);
    EXPECT_EQ(Json::fromBytes<AppProfile>(profile(R"(,"polish":"raw")")).polish, PolishTone::raw);
    EXPECT_FALSE(decodes<AppProfile>(profile(R"(,"model":"multilingal")")));
    // A formatting override must be complete: the four switches are required here as well, so a
    // profile cannot override just one.
    EXPECT_FALSE(decodes<AppProfile>(profile(R"(,"formatting":{"smartCapitalization":true})")));
    EXPECT_FALSE(decodes<AppProfile>(withId(R"({"id":"%ID%","appName":"Kate"})")));

    const AppProfile full{.bundleID = u"firefox"_s, .appName = u"Firefox"_s, .model = ModelKind::english,
                          .language = u"en-GB"_s, .insertMode = InsertMode::both, .polish = PolishTone::raw,
                          .formatting = FormattingOptions{false, true, false, true}};
    EXPECT_EQ(roundTrip(full), full);
}

TEST(RecordJsonTest, HistoryEntryRoundTripsWithItsStoredWordCount)
{
    // The timestamp ends in 123 milliseconds, so the round trip below fails if the stored date is
    // cut to whole seconds.
    HistoryEntry entry = HistoryEntry::make({
        .date = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC),
        .text = u"hello there\nworld"_s,
        .language = u"en-US"_s,
        .modelKind = ModelKind::multilingual,
        .durationSeconds = 2.75,
        .targetAppName = u"Kate"_s,
        .latency = LatencyPreset::turbo,
        .polished = true,
    });
    // The line break separates words just as the space does: hello, there, world.
    EXPECT_EQ(entry.wordCount, 3);
    EXPECT_EQ(roundTrip(entry), entry);
    // The entry has no audio file, so the key is left out rather than written as null.
    EXPECT_FALSE(keysOf(Json::toBytes(entry)).contains(u"audioFileName"_s));

    Json::Value stored = Json::toJson(entry);
    stored["wordCount"] = 99;
    // The stored count is taken as it is. Recounting the text would give 3, not 99.
    EXPECT_EQ(Json::fromJson<HistoryEntry>(stored).wordCount, 99);
    stored.erase("latency");
    // Latency is required when decoding, so removing its key is an error and not a silent default.
    EXPECT_THROW(Json::fromJson<HistoryEntry>(stored), DecodeError);
}

TEST(NamedEnumTest, CasesServeAsHashKeys)
{
    QSet<ModelKind> kinds{ModelKind::english, ModelKind::multilingual, ModelKind::english};
    // Three values go in but english occurs twice, so the set keeps two.
    EXPECT_EQ(kinds.size(), 2);
    EXPECT_TRUE(kinds.contains(ModelKind::multilingual));
}
