// SPDX-License-Identifier: GPL-3.0-or-later
// Which layer decides each field of a dictation's configuration.
#include "Core/Settings/SettingsStore.h"
#include "Services/System/LiveProfileService.h"

#include <QTemporaryDir>
#include <QSettings>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs a table of cases through LiveProfileService::resolveConfig and checks which layer supplied
// each field: the hotkey preset, the application's profile or the stored settings. Each Case
// writes its Globals and profiles to a SettingsStore, passes the preset and the application as
// arguments, and compares the result with Expected. In the expected values an override in the
// preset beats the profile, and the profile beats the settings. The last test changes the settings
// under a living service, so a service that read them only when built would fail.
const FormattingOptions globalFormatting{true, true, false, false};
// Differs from globalFormatting in every flag, so a result that mixed the two layers flag by flag
// would match neither.
const FormattingOptions profileFormatting{false, false, true, true};

// The global settings that take part; the rest of the store keeps its defaults.
struct Globals {
    ModelKind primaryModel = ModelKind::english;
    // Shows up in a result only when the multilingual model is chosen; the English rows expect no
    // language at all.
    QString multilingualLanguage = u"auto"_s;
    bool polishEnabled = false;
};

struct Expected {
    ModelKind model;
    // Empty optional and empty string are different answers: English gives no language, while an
    // empty language in a preset is passed on as a value.
    std::optional<QString> language;
    InsertMode insertMode;
    PolishTone polish;
    FormattingOptions formatting;
    HotkeyActivationMode activation;
};

struct Case {
    // Also becomes the test's name once everything but letters and digits is stripped, so two rows
    // must differ in more than punctuation or spaces.
    const char *name;
    Globals globals;
    // Without a preset the rows expect hold-to-talk, because neither the profiles nor the Globals
    // here carry an activation mode.
    std::optional<HotkeyPreset> preset;
    QList<AppProfile> profiles;
    std::optional<QString> bundleID;
    Expected expected;
};

// Arguments left out stay empty and mean "no override", so the next layer decides that field.
// Polish comes before insert mode here, the reverse of profile() below.
HotkeyPreset preset(HotkeyActivationMode activation, std::optional<ModelKind> model = {},
                    std::optional<QString> language = {}, std::optional<PolishTone> polish = {},
                    std::optional<InsertMode> insertMode = {})
{
    HotkeyPreset p;
    p.name = u"Test"_s;
    p.activation = activation;
    p.model = model;
    p.language = std::move(language);
    p.polish = polish;
    p.insertMode = insertMode;
    return p;
}

AppProfile profile(const QString &bundleID, std::optional<ModelKind> model = {}, std::optional<QString> language = {},
                   std::optional<InsertMode> insertMode = {}, std::optional<PolishTone> polish = {},
                   std::optional<FormattingOptions> formatting = {})
{
    AppProfile p;
    p.bundleID = bundleID;
    // The name merely repeats the identifier; the test passes a different application name, so a
    // row can find its profile only through bundleID.
    p.appName = bundleID;
    p.model = model;
    p.language = std::move(language);
    p.insertMode = insertMode;
    p.polish = polish;
    p.formatting = formatting;
    return p;
}

constexpr auto hold = HotkeyActivationMode::holdToTalk;
constexpr auto toggle = HotkeyActivationMode::toggle;
constexpr auto en = ModelKind::english;
constexpr auto ml = ModelKind::multilingual;
const std::optional<QString> noLanguage;
// Must stay above the table: objects in one file are initialised in order of definition, and the
// rows copy this string.
const QString editor = u"org.kde.kate"_s;

// The model is settled first, then the language, each from its own highest layer. In "a profile's
// multilingual brings in the preset's language" the settings say English and the preset names no
// model, so the profile's multilingual wins; the language then comes from the preset (es-ES), not
// from the profile (fr-FR). In "a preset's English silences its own language" the preset's de-DE
// is dropped because the model ends up English.
const Case cases[] = {
    {"nothing but the settings, English", {}, {}, {}, editor,
     {en, noLanguage, InsertMode::directInsert, PolishTone::raw, globalFormatting, hold}},
    {"nothing but the settings, multilingual with polish", {ml, u"auto"_s, true}, {}, {}, std::nullopt,
     {ml, u"auto"_s, InsertMode::directInsert, PolishTone::cleanup, globalFormatting, hold}},
    {"a preset's English silences its own language", {ml, u"it-IT"_s, false}, preset(toggle, en, u"de-DE"_s), {}, editor,
     {en, noLanguage, InsertMode::directInsert, PolishTone::raw, globalFormatting, toggle}},
    {"a preset without overrides leaves the profile in charge", {}, preset(toggle),
     {profile(editor, ml, u"fr-FR"_s, InsertMode::clipboard)}, editor,
     {ml, u"fr-FR"_s, InsertMode::clipboard, PolishTone::raw, globalFormatting, toggle}},
    {"a profile without a language falls through to the settings", {ml, u"auto"_s, false}, {},
     {profile(editor, std::nullopt, std::nullopt, std::nullopt, std::nullopt, profileFormatting)}, editor,
     {ml, u"auto"_s, InsertMode::directInsert, PolishTone::raw, profileFormatting, hold}},
    {"an empty preset language is a value", {ml, u"auto"_s, false}, preset(hold, std::nullopt, u""_s),
     {profile(editor, std::nullopt, u"fr-FR"_s)}, editor,
     {ml, u""_s, InsertMode::directInsert, PolishTone::raw, globalFormatting, hold}},
    {"a profile's multilingual brings in the preset's language", {}, preset(hold, std::nullopt, u"es-ES"_s),
     {profile(editor, ml, u"fr-FR"_s)}, editor,
     {ml, u"es-ES"_s, InsertMode::directInsert, PolishTone::raw, globalFormatting, hold}},
    {"only the first profile of an application counts", {}, {},
     {profile(editor, std::nullopt, std::nullopt, InsertMode::both), profile(editor, ml, std::nullopt, InsertMode::clipboard)},
     editor, {en, noLanguage, InsertMode::both, PolishTone::raw, globalFormatting, hold}},
    {"identifiers that differ in case do not match", {}, {}, {profile(u"Org.KDE.Kate"_s, ml)}, editor,
     {en, noLanguage, InsertMode::directInsert, PolishTone::raw, globalFormatting, hold}},
    {"an application without identifier has no profile", {}, {}, {profile(u""_s, ml)}, std::nullopt,
     {en, noLanguage, InsertMode::directInsert, PolishTone::raw, globalFormatting, hold}},
    {"a profile's raw turns polish off", {en, u"auto"_s, true}, {},
     {profile(editor, std::nullopt, std::nullopt, std::nullopt, PolishTone::raw)}, editor,
     {en, noLanguage, InsertMode::directInsert, PolishTone::raw, globalFormatting, hold}},
    {"a preset's cleanup beats the profile's raw", {en, u"auto"_s, false},
     preset(hold, std::nullopt, std::nullopt, PolishTone::cleanup, InsertMode::clipboard),
     {profile(editor, std::nullopt, std::nullopt, InsertMode::both, PolishTone::raw)}, editor,
     {en, noLanguage, InsertMode::clipboard, PolishTone::cleanup, globalFormatting, hold}},
};

// GoogleTest builds a new fixture for each row, so no row sees settings written by another.
class LiveProfileServiceTest : public ::testing::TestWithParam<Case>
{
protected:
    // Declared first because the store's file lies inside it; members are destroyed in reverse, so
    // the directory outlives the store.
    QTemporaryDir m_dir;
    SettingsStore m_settings{std::make_unique<QSettings>(m_dir.filePath(u"settings.ini"_s), QSettings::IniFormat)};
    // Built while the store still holds its defaults. The test body writes the row's settings
    // afterwards, and they must still take effect.
    LiveProfileService m_service{m_settings};
};

} // namespace

TEST_P(LiveProfileServiceTest, ResolvesEachFieldFromTheRightLayer)
{
    const Case &c = GetParam();
    m_settings.setPrimaryModel(c.globals.primaryModel);
    m_settings.setMultilingualLanguage(c.globals.multilingualLanguage);
    m_settings.setPolishEnabled(c.globals.polishEnabled);
    m_settings.setFormatting(globalFormatting);
    m_settings.setDefaultLatency(LatencyPreset::accurate);
    m_settings.setProfiles(c.profiles);

    const ResolvedDictationConfig config = m_service.resolveConfig({c.bundleID, u"Kate"_s}, c.preset);
    EXPECT_EQ(config.model, c.expected.model);
    // Compares optionals, so a missing language and an empty one do not pass for each other.
    EXPECT_EQ(config.language, c.expected.language);
    EXPECT_EQ(config.latency, LatencyPreset::accurate); // always the setting
    EXPECT_EQ(config.insertMode, c.expected.insertMode);
    EXPECT_EQ(config.polish, c.expected.polish);
    EXPECT_EQ(config.formatting, c.expected.formatting);
    EXPECT_EQ(config.activation, c.expected.activation);
}

INSTANTIATE_TEST_SUITE_P(Precedence, LiveProfileServiceTest, ::testing::ValuesIn(cases),
                         [](const auto &info) {
                             std::string name;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name. The cast matters because std::isalnum is undefined
                             // for negative char values.
                             for (const char *p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

TEST(LiveProfileService, ChangedSettingsApplyToTheNextCall)
{
    QTemporaryDir dir;
    SettingsStore settings(std::make_unique<QSettings>(dir.filePath(u"s.ini"_s), QSettings::IniFormat));
    LiveProfileService service(settings);
    settings.setDefaultInsertMode(InsertMode::clipboard);
    EXPECT_EQ(service.resolveConfig({}, std::nullopt).insertMode, InsertMode::clipboard);
    settings.setProfiles({profile(editor, std::nullopt, std::nullopt, InsertMode::both)});
    // The profile now beats the clipboard mode set above, and it is found by identifier alone
    // since no application name is given.
    EXPECT_EQ(service.resolveConfig({editor, std::nullopt}, std::nullopt).insertMode, InsertMode::both);
}
