// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Settings/SettingsStore.h"
#include "Core/Settings/ThemeCurrent.h"
#include "Support/LogCapture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QSettings>
#include <QTest>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Runs a settings store against a private file for each test and compares three views of it: the
// values in memory, the raw stored bytes and the change signals. Values are stored as JSON bytes
// under their property names, and saves are delayed, so a test calls flush() or destroys the store
// before it reads the file. Opening a second store on the same path plays the part of a relaunch.
// The theme holder is shared by the whole process and is reset before each test. This list must
// stay in property declaration order, as one test compares it unsorted.
const QStringList allKeys{
    u"launchAtLogin"_s, u"showDockIcon"_s, u"showMenuBarExtra"_s, u"soundsEnabled"_s, u"menuBarIconAnimates"_s,
    u"appearance"_s, u"appTheme"_s, u"uiLanguage"_s, u"hudPosition"_s, u"hudShowWaveform"_s,
    u"defaultInsertMode"_s, u"defaultLatency"_s, u"primaryModel"_s, u"multilingualLanguage"_s,
    u"warmUpOnLaunch"_s, u"unloadWhenIdle"_s, u"idleUnloadMinutes"_s, u"presets"_s, u"cancelCombo"_s,
    u"cancelKeyEnabled"_s, u"formatting"_s, u"polishEnabled"_s, u"vocabulary"_s, u"snippets"_s, u"profiles"_s,
    u"historyEnabled"_s, u"historyRetentionDays"_s, u"excludedBundleIDs"_s, u"keepAudioForDebug"_s,
    u"vadEnabled"_s, u"vadThreshold"_s, u"trailingSilenceAutoStop"_s, u"trailingSilenceSeconds"_s,
    u"loggingLevel"_s, u"preferredMicID"_s, u"hasCompletedOnboarding"_s};

// Stored beside the settings but not one of them, so it is missing from allKeys and has to be
// taken out before key lists are compared.
const QString flag = u"presetInheritanceMigrated_v1"_s;

// A private settings file per test; stores and raw readers open it by path.
class SettingsStoreTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(u"settings.conf"_s); }
    // Returns a new object on each call, so no test keeps a reader open across a save by the
    // store.
    std::unique_ptr<QSettings> raw() const { return std::make_unique<QSettings>(path(), QSettings::NativeFormat); }
    std::unique_ptr<SettingsStore> open() const { return std::make_unique<SettingsStore>(raw()); }
    // The local QSettings writes its pending changes when it is destroyed, so the value is in the
    // file once this returns. An open store does not pick it up; tests open a new one afterwards.
    void store(const QString &key, const QVariant &value) const
    {
        auto settings = raw();
        settings->setValue(key, value);
    }
    // A key that is not stored gives an empty array, which differs from a stored JSON null, read
    // as the four bytes "null".
    QByteArray stored(const QString &key) const { return raw()->value(key).toByteArray(); }
    // The holder outlives each fixture, so a theme set by one test would otherwise show up in the
    // next.
    void SetUp() override { ThemeCurrent::shared().setTheme(AppTheme::violet); }

    QTemporaryDir m_dir;
};

// Splices the extra text in just before the closing brace, so it must be empty or start with a
// comma. Nothing is escaped.
QByteArray presetJson(const char *id, const char *extra)
{
    return QByteArray(R"({"id":")") + id
         + R"(","name":"P","combo":{"keyCode":49,"modifiers":524288},"activation":"holdToTalk","isEnabled":true)"
         + extra + "}";
}

// Counts the NOTIFY emissions of every property of `object`, by property name.
class NotifyCounter
{
public:
    // Starts counting at construction, so create it after the setup whose signals should not
    // count. Starting at propertyOffset() leaves out inherited properties such as objectName.
    explicit NotifyCounter(QObject *object)
    {
        const QMetaObject *meta = object->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // Held by shared pointer because a QSignalSpy cannot be copied, while the values of a
            // QHash must be.
            auto spy = std::make_shared<QSignalSpy>(object, property.notifySignal());
            m_spies.insert(QString::fromLatin1(property.name()), spy);
        }
    }
    // Gives the names of the properties that have fired since construction; nothing is cleared
    // between calls. The hash has no fixed order, hence the sort, and expected lists must be
    // alphabetical.
    QStringList fired() const
    {
        QStringList names;
        for (auto it = m_spies.begin(); it != m_spies.end(); ++it)
            if (!it.value()->isEmpty())
                names.append(it.key());
        names.sort();
        return names;
    }

private:
    QHash<QString, std::shared_ptr<QSignalSpy>> m_spies;
};

} // namespace

TEST_F(SettingsStoreTest, FirstLaunchWritesOnlyThePresetsAndTheFlagAndARelaunchKeepsTheId)
{
    auto settings = open();
    settings->flush(); // the store's changes reach other QSettings of the file through its writer
    EXPECT_TRUE(settings->launchAtLogin() == false && settings->showDockIcon() && settings->soundsEnabled());
    EXPECT_EQ(settings->appTheme(), AppTheme::violet);
    EXPECT_EQ(settings->uiLanguage(), u"system"_s);
    EXPECT_EQ(settings->multilingualLanguage(), u"auto"_s);
    EXPECT_EQ(settings->idleUnloadMinutes(), 30);
    EXPECT_EQ(settings->cancelCombo(), (KeyCombo{53, 0}));
    EXPECT_EQ(settings->formatting(), (FormattingOptions{true, true, false, false}));
    EXPECT_EQ(settings->vadThreshold(), 0.5);
    EXPECT_EQ(settings->trailingSilenceSeconds(), 1.5);
    EXPECT_EQ(settings->loggingLevel(), u"info"_s);
    EXPECT_FALSE(settings->preferredMicID().has_value());
    ASSERT_EQ(settings->presets().size(), 1);
    EXPECT_EQ(settings->presets().first(), HotkeyPreset::primaryDefault());

    // Defaults live in memory only, so a key appears in the file once it has been assigned.
    QStringList written = raw()->allKeys();
    written.sort();
    EXPECT_EQ(written, (QStringList{flag, u"presets"_s}));
    EXPECT_TRUE(raw()->value(flag).toBool());
    EXPECT_TRUE(stored(u"presets"_s).contains(HotkeyPreset::primaryDefault().id.toString(QUuid::WithoutBraces).toUtf8()));

    // Closes the first store before the second opens, so the id below comes from the file as it
    // would after a restart.
    settings.reset();
    EXPECT_EQ(open()->primaryPreset().id, HotkeyPreset::primaryDefault().id);
}

TEST_F(SettingsStoreTest, MigrationDropsDefaultOverridesOnceOnly)
{
    // In the first preset the model, polish and insert mode equal the defaults, which the
    // migration turns into "inherit" by clearing them. The second preset holds other values and
    // must come through unchanged, and the language is kept in both.
    const QByteArray presets = "[" + presetJson("11111111-1111-1111-1111-111111111111",
                                                R"(,"model":"english","polish":"raw","insertMode":"directInsert","language":"de")")
                             + "," + presetJson("22222222-2222-2222-2222-222222222222",
                                                R"(,"model":"multilingual","polish":"cleanup","insertMode":"clipboard","language":"fr")")
                             + "]";
    store(u"presets"_s, presets);
    {
        // The store is a temporary that closes at the end of this statement and saves the migrated
        // presets, so the stored bytes can be read below.
        const QList<HotkeyPreset> migrated = open()->presets();
        ASSERT_EQ(migrated.size(), 2);
        EXPECT_FALSE(migrated[0].model || migrated[0].polish || migrated[0].insertMode);
        EXPECT_EQ(migrated[0].language, u"de"_s);
        EXPECT_EQ(migrated[1].model, ModelKind::multilingual);
        EXPECT_EQ(migrated[1].polish, PolishTone::cleanup);
        EXPECT_EQ(migrated[1].insertMode, InsertMode::clipboard);
        EXPECT_EQ(migrated[1].language, u"fr"_s);
        EXPECT_FALSE(stored(u"presets"_s).contains("english"));
    }
    // With the flag already set, the same stored presets stay as they are.
    store(u"presets"_s, presets);
    // The first open left the flag in the file, so this one skips the migration, and "english"
    // counts as a deliberate override.
    const QList<HotkeyPreset> untouched = open()->presets();
    EXPECT_EQ(untouched[0].model, ModelKind::english);
    EXPECT_EQ(untouched[0].insertMode, InsertMode::directInsert);
    EXPECT_EQ(stored(u"presets"_s), presets);
}

TEST_F(SettingsStoreTest, UnreadableValuesLoadDefaultsWithoutLosingStoredData)
{
    const QByteArray goodTerm = R"({"id":"33333333-3333-3333-3333-333333333333","term":"Quenvo","isEnabled":true})";
    // One good element and one whose term has the wrong type: the list is read element by element,
    // so the good one survives.
    const QByteArray vocabulary = "[" + goodTerm + R"(,{"term":42}])";
    const QByteArray presets = "[" + presetJson("44444444-4444-4444-4444-444444444444", R"(,"model":"english")")
                             + R"(,{"id":"not a uuid"}])";
    store(u"vocabulary"_s, vocabulary);
    store(u"presets"_s, presets);
    store(u"soundsEnabled"_s, u"false"_s);             // a plain string, not JSON bytes
    store(u"historyEnabled"_s, 0);                     // a plain number
    store(u"snippets"_s, QByteArray("[{oops"));        // malformed JSON
    store(u"profiles"_s, QByteArray(R"([{"x":1}])"));  // no element decodes
    store(u"appTheme"_s, QByteArray(R"("Ocean")"));    // no case name (case-sensitive)
    store(u"keepAudioForDebug"_s, QByteArray("true"));

    // Must exist before the store is opened, because the messages are written while loading.
    LogCapture log;
    auto settings = open();
    // The name is searched with its quotation marks and must turn up exactly once, so a key
    // reported twice fails as well.
    for (const char *key : {"vocabulary", "presets", "soundsEnabled", "historyEnabled", "snippets", "profiles", "appTheme"})
        EXPECT_EQ(log.messages().filter(u"\"%1\""_s.arg(QLatin1StringView(key))).size(), 1) << key << " is named in the log";
    EXPECT_TRUE(log.messages().filter(u"keepAudioForDebug"_s).isEmpty());
    ASSERT_EQ(settings->vocabulary().size(), 1);
    EXPECT_EQ(settings->vocabulary().first().term, u"Quenvo"_s);
    ASSERT_EQ(settings->presets().size(), 1) << "the good preset stays; the bad one alone is dropped";
    EXPECT_EQ(settings->presets().first().id, QUuid(u"44444444-4444-4444-4444-444444444444"_s));
    EXPECT_FALSE(settings->presets().first().model) << "migrated in memory";
    EXPECT_TRUE(settings->soundsEnabled());
    EXPECT_TRUE(settings->historyEnabled());
    EXPECT_TRUE(settings->snippets().isEmpty());
    EXPECT_TRUE(settings->profiles().isEmpty());
    EXPECT_EQ(settings->appTheme(), AppTheme::violet);
    EXPECT_TRUE(settings->keepAudioForDebug());

    // Loading and the migration wrote nothing over what they could not read whole.
    EXPECT_EQ(stored(u"presets"_s), presets);
    EXPECT_EQ(stored(u"vocabulary"_s), vocabulary);
    EXPECT_EQ(stored(u"snippets"_s), QByteArray("[{oops"));

    // The migration is not marked done before it is stored: after a reopen
    // the stored "english" still means "inherit", not an override.
    EXPECT_FALSE(raw()->value(flag).toBool());
    settings.reset();
    settings = open();
    EXPECT_FALSE(settings->presets().first().model) << "migrated again after a reopen";

    // An assignment is the user's own write: it replaces the stored value.
    settings->setVocabulary(settings->vocabulary());
    settings->flush();
    EXPECT_EQ(stored(u"vocabulary"_s), "[" + goodTerm + "]");
    HotkeyPreset chosen = settings->presets().first();
    // Sets the very value the migration would clear. It survives the next open only because saving
    // the presets also sets the flag.
    chosen.model = ModelKind::english;
    settings->setPresets({chosen});
    settings->flush();
    EXPECT_TRUE(raw()->value(flag).toBool()) << "saved presets carry the migrated form";
    settings.reset();
    EXPECT_EQ(open()->presets().first().model, ModelKind::english) << "a chosen override stays one";
}

TEST_F(SettingsStoreTest, HandEditedNumbersAreClamped)
{
    // The upper limit for minutes is 2147483647 / 60000 = 35791, the largest count whose
    // milliseconds still fit an int. Days stop at 36500 but have no lower limit beyond that of
    // int, so -99999999999 becomes the smallest int, whereas -5 minutes becomes 0. A whole number
    // written as 45.0 is accepted without a message.
    const struct {
        QByteArray minutes;
        QByteArray days;
        int expectedMinutes;
        int expectedDays;
        qsizetype logged; // how many of the two are logged as unreadable
    } cases[] = {
        {"99999999999999", "1e300", std::numeric_limits<int>::max() / 60000, 36500, 2},
        {"1e23", "36501", std::numeric_limits<int>::max() / 60000, 36500, 2},
        {"-5", "-99999999999", 0, std::numeric_limits<int>::min(), 2},
        {"45.0", "7", 45, 7, 0},
        {"12.5", "\"7\"", 30, 0, 2}, // not whole numbers: the defaults
    };
    for (const auto &c : cases) {
        store(u"idleUnloadMinutes"_s, c.minutes);
        store(u"historyRetentionDays"_s, c.days);
        // A new capture for each row, so the count covers this row's load alone.
        LogCapture log;
        auto settings = open();
        EXPECT_EQ(settings->idleUnloadMinutes(), c.expectedMinutes) << c.minutes.constData();
        EXPECT_EQ(settings->historyRetentionDays(), c.expectedDays) << c.days.constData();
        EXPECT_EQ(log.messages().filter(u"could not be read"_s).size(), c.logged) << log.messages().join(u'\n').toStdString();
    }
}

TEST_F(SettingsStoreTest, EveryAssignmentWritesButOnlyAChangeNotifies)
{
    auto settings = open();
    NotifyCounter counter(settings.get());
    // Assigning the default is silent but still stored, which keeps the user's choice even if the
    // default were to change later.
    settings->setSoundsEnabled(true); // equal to the default
    EXPECT_TRUE(counter.fired().isEmpty());
    settings->flush();
    EXPECT_EQ(stored(u"soundsEnabled"_s), QByteArray("true"));

    settings->setIdleUnloadMinutes(45);
    EXPECT_EQ(counter.fired(), QStringList{u"idleUnloadMinutes"_s});
    settings->flush();
    EXPECT_EQ(stored(u"idleUnloadMinutes"_s), QByteArray("45"));

    settings->setPreferredMicID(u"mic-1"_s);
    settings->flush();
    EXPECT_EQ(stored(u"preferredMicID"_s), QByteArray(R"("mic-1")"));
    // Clearing the value stores a JSON null under the key and does not remove the key.
    settings->setPreferredMicID(std::nullopt);
    settings->flush();
    EXPECT_EQ(stored(u"preferredMicID"_s), QByteArray("null"));

    settings->setFormatting({true, false, true, false});
    settings->flush();
    // Compares the exact bytes, so the order of the fields and the compact form without spaces are
    // part of the stored format.
    EXPECT_EQ(stored(u"formatting"_s),
              QByteArray(R"({"smartCapitalization":true,"punctuationCleanup":false,"numberFormatting":true,"fillerWordRemoval":false})"));
    EXPECT_EQ(open()->formatting(), (FormattingOptions{true, false, true, false}));
}

TEST_F(SettingsStoreTest, NonFiniteNumberStaysInMemoryOnly)
{
    auto settings = open();
    settings->setVadThreshold(0.7);
    // JSON has no form for NaN, so this assignment changes the memory but cannot be saved, and the
    // file keeps the earlier 0.7.
    settings->setVadThreshold(std::nan(""));
    // NaN is not equal to itself, so an ordinary comparison would fail here.
    EXPECT_TRUE(std::isnan(settings->vadThreshold()));
    settings->flush();
    EXPECT_EQ(stored(u"vadThreshold"_s), QByteArray("0.7"));
}

TEST_F(SettingsStoreTest, AppThemeDrivesTheThemeHolder)
{
    auto settings = open();
    // Attached after the store is open, so aligning the holder during loading is not counted.
    QSignalSpy themeSpy(&ThemeCurrent::shared(), &ThemeCurrent::themeChanged);
    settings->setAppTheme(AppTheme::ocean);
    EXPECT_EQ(ThemeCurrent::shared().theme(), AppTheme::ocean);
    EXPECT_EQ(themeSpy.count(), 1);
    settings->setAppTheme(AppTheme::ocean);
    EXPECT_EQ(themeSpy.count(), 1);
    EXPECT_EQ(ThemeCurrent::shared().themeName(), u"ocean"_s);

    // A store created over a stored theme aligns the holder at once.
    ThemeCurrent::shared().setTheme(AppTheme::violet);
    settings->flush(); // its own save of the theme lands before the file is edited
    store(u"appTheme"_s, QByteArray(R"("forest")"));
    open();
    EXPECT_EQ(ThemeCurrent::shared().theme(), AppTheme::forest);
}

TEST_F(SettingsStoreTest, ResetRestoresThirtyFourKeysAndLeavesLanguageOnboardingAndFlag)
{
    auto settings = open();
    settings->setUiLanguage(u"de"_s);
    settings->setHasCompletedOnboarding(true);
    settings->setAppTheme(AppTheme::rose);
    settings->setPresets({});
    settings->setLoggingLevel(u"debug"_s);
    settings->setPreferredMicID(u"usb"_s);
    // Created after the assignments above, so it records only what the reset itself changes.
    NotifyCounter counter(settings.get());

    settings->resetToDefaults();
    settings->flush();

    EXPECT_EQ(settings->uiLanguage(), u"de"_s);
    EXPECT_TRUE(settings->hasCompletedOnboarding());
    EXPECT_TRUE(raw()->value(flag).toBool());
    EXPECT_EQ(ThemeCurrent::shared().theme(), AppTheme::violet);
    // The reset writes 34 keys but notifies just for the values that differed from their defaults.
    // primaryPreset has no key of its own; it is derived from presets and fires along with it.
    EXPECT_EQ(counter.fired(), (QStringList{u"appTheme"_s, u"loggingLevel"_s, u"preferredMicID"_s, u"presets"_s, u"primaryPreset"_s}));
    QStringList written = raw()->allKeys();
    written.removeOne(flag);
    written.sort();
    QStringList expected = allKeys;
    expected.sort();
    EXPECT_EQ(written, expected) << "all 36 stored: 34 reset plus the two left alone";

    // The stored values are the defaults: a fresh store reads the same.
    auto reopened = open();
    EXPECT_EQ(reopened->presets(), QList<HotkeyPreset>{HotkeyPreset::primaryDefault()});
    EXPECT_EQ(reopened->loggingLevel(), u"info"_s);
    EXPECT_EQ(reopened->appTheme(), AppTheme::violet);
    EXPECT_EQ(stored(u"preferredMicID"_s), QByteArray("null"));
}

TEST_F(SettingsStoreTest, PrimaryPresetAndProfileLookup)
{
    auto settings = open();
    // With no presets at all, primaryPreset() still answers with the built-in default, so callers
    // need not handle an empty list.
    settings->setPresets({});
    EXPECT_EQ(settings->primaryPreset(), HotkeyPreset::primaryDefault());
    HotkeyPreset disabled;
    disabled.isEnabled = false;
    settings->setPresets({disabled, HotkeyPreset{}});
    // The first preset in the list wins even when it is disabled.
    EXPECT_EQ(settings->primaryPreset(), disabled);

    AppProfile first;
    first.bundleID = u"org.kde.kate"_s;
    AppProfile second = first;
    // The copy shares the bundle id, so a fresh id is what shows that the lookup returns the first
    // match.
    second.id = QUuid::createUuid();
    settings->setProfiles({first, second});
    EXPECT_FALSE(settings->profile(std::nullopt));
    // Differs from the stored id only in the capital K: the lookup is case-sensitive.
    EXPECT_FALSE(settings->profile(u"org.kde.Kate"_s));
    EXPECT_EQ(settings->profile(u"org.kde.kate"_s)->id, first.id);
}

TEST_F(SettingsStoreTest, WritesReplaceTheFileAtomically)
{
    auto settings = open();
    // Makes sure the file exists before its inode is read for the first time.
    settings->flush();
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &before), 0);
    settings->setVadEnabled(false);
    settings->flush();
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &after), 0);
    // A new inode: the file was written aside and renamed over the old one,
    // so a crash mid-write leaves the previous file whole.
    EXPECT_NE(before.st_ino, after.st_ino);
    // The temporary file used for the save must be gone, leaving the settings file alone in the
    // directory.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"settings.conf"_s});
    EXPECT_EQ(stored(u"vadEnabled"_s), QByteArray("false"));
}

TEST_F(SettingsStoreTest, AChangeReachesTheFileByItselfAndAtTheLatestWhenTheStoreCloses)
{
    // Reads the bytes directly, because QSettings objects in one process can share values in
    // memory and would not prove that anything reached the disk.
    const auto onDisk = [&] {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    auto settings = open();
    settings->setIdleUnloadMinutes(45);
    // Waiting this way keeps the event loop running, so the delayed save can happen without a
    // flush. @ByteArray(...) is how QSettings writes a byte array as text.
    EXPECT_TRUE(QTest::qWaitFor([&] { return onDisk().contains("idleUnloadMinutes=@ByteArray(45)"); }, 5000));
    settings->setIdleUnloadMinutes(46);
    settings.reset(); // closing at once: nothing pending is lost
    EXPECT_TRUE(onDisk().contains("idleUnloadMinutes=@ByteArray(46)")) << onDisk().constData();
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"settings.conf"_s});
}

TEST_F(SettingsStoreTest, EveryPropertyIsObservable)
{
    auto settings = open();
    const QMetaObject *meta = settings->metaObject();
    QStringList names;
    // Begins after the inherited properties, so objectName is not expected in the list.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        EXPECT_TRUE(meta->property(i).hasNotifySignal()) << meta->property(i).name();
        names.append(QString::fromLatin1(meta->property(i).name()));
    }
    // Derived from presets and not stored, so it has no entry among the keys.
    names.removeOne(u"primaryPreset"_s);
    EXPECT_EQ(names, allKeys) << "one property per key, in table order";
}

TEST_F(SettingsStoreTest, AFileThatCannotBeParsedIsKeptAsideUnderADatedNameAndTold)
{
    QByteArray noise(4096, Qt::Uninitialized);
    // Fills the buffer with a repeatable pattern of values from 0 to 250, starting 13, 151, so a
    // failure can be reproduced. Every byte has to be set, as the array starts uninitialized.
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    // An existing but empty file is treated as damaged too, unlike a missing one, which is a
    // normal first launch.
    for (const QByteArray &damaged : {noise, QByteArray()}) {
        QFile::remove(path());
        {
            QFile file(path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        LogCapture log;
        auto settings = open();
        EXPECT_FALSE(settings->hasCompletedOnboarding());
        // The 2 in the pattern is the first digit of the year, so the name must carry a date after
        // the fixed part.
        const QStringList aside = QDir(m_dir.path()).entryList({u"settings.conf.unreadable-2*"_s});
        ASSERT_EQ(aside.size(), 1) << "kept under a dated name";
        QFile kept(m_dir.filePath(aside.first()));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged) << "kept byte for byte";
        ASSERT_TRUE(settings->damageNotice());
        EXPECT_TRUE(settings->damageNotice()->contains(kept.fileName()));
        EXPECT_EQ(log.messages().filter(kept.fileName()).size(), 1);

        // The next save starts a fresh file, and the kept one is told once.
        settings->setHasCompletedOnboarding(true);
        // Closing the store saves the pending change, and the reopened one then finds a readable
        // file.
        settings.reset();
        settings = open();
        EXPECT_TRUE(settings->hasCompletedOnboarding());
        EXPECT_FALSE(settings->damageNotice());
        // Clears the directory for the next round, which again expects exactly one kept file.
        kept.remove();
    }
}

TEST_F(SettingsStoreTest, APartlyDamagedFileIsCopiedAsideAndItsReadableKeysStay)
{
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The second section header lacks its closing bracket, while the key before it is well
        // formed and must still load.
        file.write("[General]\nhasCompletedOnboarding=@ByteArray(true)\n[broken section\nsoundsEnabled=@ByteArray(false)\n");
    }
    auto settings = open();
    EXPECT_TRUE(settings->hasCompletedOnboarding());
    ASSERT_TRUE(settings->damageNotice());
    EXPECT_EQ(QDir(m_dir.path()).entryList({u"settings.conf.unreadable-2*"_s}).size(), 1);
    // The damaged file was copied, not moved, so the original stays in place for the keys that
    // could be read.
    EXPECT_TRUE(QFileInfo::exists(path()));
}

TEST_F(SettingsStoreTest, StaleUnfinishedSavesAreRemovedAtStart)
{
    // Creates a proper settings file first, so the later open has nothing to report except the
    // leftovers.
    open();
    // Sets the modification time back by the given number of seconds, so a leftover can look old
    // without waiting.
    const auto write = [this](const QString &name, int ageSeconds) {
        QFile file(m_dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\n");
        file.flush(); // before the time is set, or the write sets it again
        file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
    };
    write(u"settings.conf.aB3dE9"_s, 600);  // left by a killed save
    write(u"settings.conf.Zz9Yy8"_s, 0);    // a save still writing
    // This ending has six characters as well, so a check of the length alone would remove the
    // user's own copy.
    write(u"settings.conf.backup"_s, 600);  // not a save's name
    write(u"other.conf.aB3dE9"_s, 600);     // another file's
    auto settings = open();
    QStringList left = QDir(m_dir.path()).entryList(QDir::Files);
    left.sort();
    // Only the ten-minute-old leftover of this very file is gone: age, base name and the form of
    // the ending all have to match.
    EXPECT_EQ(left, (QStringList{u"other.conf.aB3dE9"_s, u"settings.conf"_s, u"settings.conf.Zz9Yy8"_s,
                                 u"settings.conf.backup"_s}));
    // Removing leftovers is routine cleaning and must not be reported to the user as damage.
    EXPECT_FALSE(settings->damageNotice());
}
