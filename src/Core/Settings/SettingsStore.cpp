// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Settings/SettingsStore.h"

#include "Core/Logging/Log.h"
#include "Core/Settings/SettingValueCoding.h"
#include "Core/Settings/SettingsWriter.h"
#include "Core/Settings/ThemeCurrent.h"
#include "Core/Support/KeptAside.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

namespace Key {
// Keeps the application's settings in members and stores each one as JSON bytes under its own key
// in QSettings. Construction deals with leftover and damaged files, loads every member and then
// migrates the presets; from then on a setter goes through assign(), which updates the member,
// hands the bytes to the writer and emits the change signal. Keys whose stored value could not be
// read in full are remembered in `m_unreadable`, so that nothing overwrites them before that
// setting is saved again.
constexpr QLatin1StringView launchAtLogin{"launchAtLogin"};
// These strings are the names in the stored file. After a rename the old value is no longer found,
// and the setting silently starts from its default.
constexpr QLatin1StringView showDockIcon{"showDockIcon"};
constexpr QLatin1StringView showMenuBarExtra{"showMenuBarExtra"};
constexpr QLatin1StringView soundsEnabled{"soundsEnabled"};
constexpr QLatin1StringView menuBarIconAnimates{"menuBarIconAnimates"};
constexpr QLatin1StringView appearance{"appearance"};
constexpr QLatin1StringView appTheme{"appTheme"};
constexpr QLatin1StringView uiLanguage{"uiLanguage"};
constexpr QLatin1StringView hudPosition{"hudPosition"};
constexpr QLatin1StringView hudShowWaveform{"hudShowWaveform"};
constexpr QLatin1StringView defaultInsertMode{"defaultInsertMode"};
constexpr QLatin1StringView defaultLatency{"defaultLatency"};
constexpr QLatin1StringView primaryModel{"primaryModel"};
constexpr QLatin1StringView multilingualLanguage{"multilingualLanguage"};
constexpr QLatin1StringView warmUpOnLaunch{"warmUpOnLaunch"};
constexpr QLatin1StringView unloadWhenIdle{"unloadWhenIdle"};
constexpr QLatin1StringView idleUnloadMinutes{"idleUnloadMinutes"};
constexpr QLatin1StringView presets{"presets"};
constexpr QLatin1StringView cancelCombo{"cancelCombo"};
constexpr QLatin1StringView cancelKeyEnabled{"cancelKeyEnabled"};
constexpr QLatin1StringView formatting{"formatting"};
constexpr QLatin1StringView polishEnabled{"polishEnabled"};
constexpr QLatin1StringView vocabulary{"vocabulary"};
constexpr QLatin1StringView snippets{"snippets"};
constexpr QLatin1StringView profiles{"profiles"};
constexpr QLatin1StringView historyEnabled{"historyEnabled"};
constexpr QLatin1StringView historyRetentionDays{"historyRetentionDays"};
constexpr QLatin1StringView excludedBundleIDs{"excludedBundleIDs"};
constexpr QLatin1StringView keepAudioForDebug{"keepAudioForDebug"};
constexpr QLatin1StringView vadEnabled{"vadEnabled"};
constexpr QLatin1StringView vadThreshold{"vadThreshold"};
constexpr QLatin1StringView trailingSilenceAutoStop{"trailingSilenceAutoStop"};
constexpr QLatin1StringView trailingSilenceSeconds{"trailingSilenceSeconds"};
constexpr QLatin1StringView loggingLevel{"loggingLevel"};
constexpr QLatin1StringView preferredMicID{"preferredMicID"};
constexpr QLatin1StringView hasCompletedOnboarding{"hasCompletedOnboarding"};
} // namespace Key

namespace Default {
// loadAll() and resetToDefaults() both take their values from these functions, so a first launch
// and a reset agree.
bool launchAtLogin() { return false; }
bool showDockIcon() { return true; }
bool showMenuBarExtra() { return true; }
bool soundsEnabled() { return true; }
bool menuBarIconAnimates() { return true; }
AppearancePreference appearance() { return AppearancePreference::system; }
AppTheme appTheme() { return AppTheme::violet; }
QString uiLanguage() { return u"system"_s; }
HUDPosition hudPosition() { return HUDPosition::bottomCenter; }
bool hudShowWaveform() { return true; }
InsertMode defaultInsertMode() { return InsertMode::directInsert; }
LatencyPreset defaultLatency() { return LatencyPreset::balanced; }
ModelKind primaryModel() { return ModelKind::english; }
QString multilingualLanguage() { return u"auto"_s; }
bool warmUpOnLaunch() { return true; }
bool unloadWhenIdle() { return false; }
int idleUnloadMinutes() { return 30; }
// The same preset that primaryPreset() falls back to when the list is empty.
QList<HotkeyPreset> presets() { return {HotkeyPreset::primaryDefault()}; }
KeyCombo cancelCombo() { return KeyCombo{53, 0}; }
bool cancelKeyEnabled() { return true; }
// The four values are matched by position and are all booleans, so a changed order in
// FormattingOptions would still compile and give other defaults.
FormattingOptions formatting() { return FormattingOptions{true, true, false, false}; }
bool polishEnabled() { return false; }
QList<VocabularyTerm> vocabulary() { return {}; }
QList<Snippet> snippets() { return {}; }
QList<AppProfile> profiles() { return {}; }
bool historyEnabled() { return true; }
int historyRetentionDays() { return 0; }
QStringList excludedBundleIDs() { return {}; }
bool keepAudioForDebug() { return false; }
bool vadEnabled() { return true; }
double vadThreshold() { return 0.5; }
bool trailingSilenceAutoStop() { return false; }
double trailingSilenceSeconds() { return 1.5; }
QString loggingLevel() { return u"info"_s; }
std::optional<QString> preferredMicID() { return std::nullopt; }
bool hasCompletedOnboarding() { return false; }
} // namespace Default

// Beyond these the idle-unload timer (milliseconds in an int) and the history
// purge date would overflow; hand-edited values are clamped into them.
constexpr int maxIdleUnloadMinutes = std::numeric_limits<int>::max() / 60'000;
// About a hundred years.
constexpr int maxHistoryRetentionDays = 36'500;

// Shared by load(), for numbers beyond an int, and loadNumber(), for numbers beyond a setting's
// own range.
QString outOfRange()
{
    return u"it is out of range and was clamped"_s;
}

// Empties each override that equals a fixed value: english, raw or directInsert. It compares with
// these constants and not with the user's current settings; any other override stays as it is.
HotkeyPreset withoutDefaultOverrides(HotkeyPreset preset)
{
    if (preset.model == ModelKind::english)
        preset.model.reset();
    if (preset.polish == PolishTone::raw)
        preset.polish.reset();
    if (preset.insertMode == InsertMode::directInsert)
        preset.insertMode.reset();
    return preset;
}

} // namespace

// A default QSettings finds its file through the organization and application names, so these must
// be set on the application before this constructor runs.
SettingsStore::SettingsStore(QObject *parent)
    : SettingsStore(std::make_unique<QSettings>(), parent)
{
}

// The order of the steps matters, as each relies on the ones before it. `storage` must not be
// null.
SettingsStore::SettingsStore(std::unique_ptr<QSettings> storage, QObject *parent)
    : QObject(parent)
    , m_defaults(std::move(storage))
{
    // Refuse a direct overwrite: a crash mid-write must leave the old file whole.
    m_defaults->setAtomicSyncRequired(true);
    // Made before the steps below, because setting a damaged file aside and migrating the presets
    // both write through it.
    m_writer = std::make_unique<SettingsWriter>(*m_defaults);
    removeStaleSaves();
    // Must come before loadAll(): it may clear the store, and the members must be read from what
    // is left.
    keepDamagedFileAside();
    loadAll();
    // Needs the loaded presets, and also `m_unreadable`, which loadAll() fills.
    migratePresetOverridesIfNeeded();
    alignTheme();
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::flush()
{
    m_writer->flush();
}

void SettingsStore::removeStaleSaves()
{
    // A save writes "<file>.XXXXXX" (six random letters and digits) and
    // renames it over the file; one killed in between leaves it behind. A
    // minute on, no save is still writing it. A lower-case word such as
    // "backup" is more likely the user's own copy: it stays.
    const QFileInfo file(m_defaults->fileName());
    // The file name is escaped so that its dots match only dots. For a file named "app.conf",
    // "app.conf.aB3xYz" matches, while "app.conf.backup" is refused by the lookahead and
    // "app.conf.old" by its length.
    const QRegularExpression temporary(u"^"_s + QRegularExpression::escape(file.fileName())
                                       + u"\\.(?![a-z]{6}$)[A-Za-z0-9]{6}$"_s);
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-60);
    // Hidden files are listed too, since a settings file whose name starts with a dot has
    // temporary files that do the same.
    for (const QFileInfo &candidate : file.dir().entryInfoList(QDir::Files | QDir::Hidden)) {
        // A candidate changed 30 seconds ago is later than `stale` and stays; one changed two
        // minutes ago goes.
        if (!temporary.match(candidate.fileName()).hasMatch() || candidate.lastModified().toUTC() > stale)
            continue;
        // A failed removal is not reported; the file is simply a candidate again the next time a
        // store is constructed.
        if (QFile::remove(candidate.filePath()))
            Log::app().notice(u"Removed the unfinished settings save "_s + candidate.filePath());
    }
}

// One plain key is enough for true, so a file that is damaged only in part still counts as
// readable. With no keys at all the result is false.
bool SettingsStore::holdsPlainKeys() const
{
    // Every key a part of Quenvo stores is a plain name; what a parser makes
    // of random bytes is not.
    static const QRegularExpression plain(u"^[A-Za-z0-9_./-]+$"_s);
    const QStringList stored = m_defaults->allKeys();
    return std::any_of(stored.begin(), stored.end(), [](const QString &key) { return plain.match(key).hasMatch(); });
}

// Tells two degrees of damage apart. Without a single plain key the file is moved away and the
// store emptied; with some plain keys but a format error reported by QSettings, the file is copied
// and what was parsed stays in use.
void SettingsStore::keepDamagedFileAside()
{
    const QString path = m_defaults->fileName();
    const bool unparsable = !holdsPlainKeys();
    // A file that does not exist, as on a first launch, also yields no plain keys, but it is not
    // damage. The isFile() test keeps it from being reported.
    if (!QFileInfo(path).isFile() || (!unparsable && m_defaults->status() != QSettings::FormatError))
        return;
    // What could be read stays in use; a file with nothing readable is
    // replaced by a fresh one at the next save.
    const QString aside = unparsable ? KeptAside::move(path) : KeptAside::copy(path);
    // An empty path means that nothing was kept. Returning here skips the clear() below, so this
    // method does not empty the store when no copy of the file exists.
    if (aside.isEmpty()) {
        Log::app().error(u"The settings file "_s + path + u" could not be read and could not be kept aside."_s);
        m_damageNotice = tr("Quenvo couldn't read its settings file %1, so it uses the default settings.").arg(path);
        return;
    }
    if (unparsable) {
        // Drops the keys the parser made out of unreadable bytes, which would otherwise be written
        // back with the next save.
        m_defaults->clear();
        // No value is set here, so the writer has to be told that the store changed.
        m_writer->schedule();
    }
    Log::app().error(u"The settings file "_s + path + (unparsable ? u" could not be read at all"_s : u" is partly damaged"_s)
                     + u"; it was kept as "_s + aside + u'.');
    // The notice is translated for the user, while the log line above stays in English.
    m_damageNotice = unparsable
        ? tr("Quenvo couldn't read its settings file, so it uses the default settings. The damaged file was kept as %1.")
              .arg(aside)
        : tr("Part of Quenvo's settings file couldn't be read; the rest is in use. A copy of the damaged file was kept as "
             "%1.")
              .arg(aside);
}

// Fills the members directly and emits no change signals. A new setting needs a line here besides
// its key, its default and its setter; without it the member would not pick up the stored value.
void SettingsStore::loadAll()
{
    load(m_launchAtLogin, Key::launchAtLogin, Default::launchAtLogin());
    load(m_showDockIcon, Key::showDockIcon, Default::showDockIcon());
    load(m_showMenuBarExtra, Key::showMenuBarExtra, Default::showMenuBarExtra());
    load(m_soundsEnabled, Key::soundsEnabled, Default::soundsEnabled());
    load(m_menuBarIconAnimates, Key::menuBarIconAnimates, Default::menuBarIconAnimates());
    load(m_appearance, Key::appearance, Default::appearance());
    load(m_appTheme, Key::appTheme, Default::appTheme());
    load(m_uiLanguage, Key::uiLanguage, Default::uiLanguage());
    load(m_hudPosition, Key::hudPosition, Default::hudPosition());
    load(m_hudShowWaveform, Key::hudShowWaveform, Default::hudShowWaveform());
    load(m_defaultInsertMode, Key::defaultInsertMode, Default::defaultInsertMode());
    load(m_defaultLatency, Key::defaultLatency, Default::defaultLatency());
    load(m_primaryModel, Key::primaryModel, Default::primaryModel());
    load(m_multilingualLanguage, Key::multilingualLanguage, Default::multilingualLanguage());
    load(m_warmUpOnLaunch, Key::warmUpOnLaunch, Default::warmUpOnLaunch());
    load(m_unloadWhenIdle, Key::unloadWhenIdle, Default::unloadWhenIdle());
    // The upper limit is 2147483647 / 60000 = 35791 minutes, the largest count whose milliseconds
    // still fit an int.
    loadNumber(m_idleUnloadMinutes, Key::idleUnloadMinutes, Default::idleUnloadMinutes(), 0, maxIdleUnloadMinutes);
    load(m_presets, Key::presets, Default::presets());
    load(m_cancelCombo, Key::cancelCombo, Default::cancelCombo());
    load(m_cancelKeyEnabled, Key::cancelKeyEnabled, Default::cancelKeyEnabled());
    load(m_formatting, Key::formatting, Default::formatting());
    load(m_polishEnabled, Key::polishEnabled, Default::polishEnabled());
    load(m_vocabulary, Key::vocabulary, Default::vocabulary());
    load(m_snippets, Key::snippets, Default::snippets());
    load(m_profiles, Key::profiles, Default::profiles());
    load(m_historyEnabled, Key::historyEnabled, Default::historyEnabled());
    // Only the upper end is limited: the lower bound is the smallest int, so a negative number is
    // loaded as stored.
    loadNumber(m_historyRetentionDays, Key::historyRetentionDays, Default::historyRetentionDays(),
               std::numeric_limits<int>::min(), maxHistoryRetentionDays);
    load(m_excludedBundleIDs, Key::excludedBundleIDs, Default::excludedBundleIDs());
    load(m_keepAudioForDebug, Key::keepAudioForDebug, Default::keepAudioForDebug());
    load(m_vadEnabled, Key::vadEnabled, Default::vadEnabled());
    load(m_vadThreshold, Key::vadThreshold, Default::vadThreshold());
    load(m_trailingSilenceAutoStop, Key::trailingSilenceAutoStop, Default::trailingSilenceAutoStop());
    load(m_trailingSilenceSeconds, Key::trailingSilenceSeconds, Default::trailingSilenceSeconds());
    load(m_loggingLevel, Key::loggingLevel, Default::loggingLevel());
    load(m_preferredMicID, Key::preferredMicID, Default::preferredMicID());
    load(m_hasCompletedOnboarding, Key::hasCompletedOnboarding, Default::hasCompletedOnboarding());
}

// Reads one setting with three outcomes: a missing key gives the default quietly, an unreadable
// value gives the default and is noted, and a value readable in part is used as far as it decodes
// and is noted too.
template<typename T>
void SettingsStore::load(T &member, QLatin1StringView key, T fallback)
{
    // Set first, so that the member holds a valid value whichever way the method ends.
    member = std::move(fallback);
    const QVariant stored = m_defaults->value(key);
    // An absent key is normal and is not entered in `m_unreadable`.
    if (!stored.isValid())
        return;
    // Only JSON bytes count; a plain string or number under the key reads as missing.
    std::optional<T> decoded;
    if (stored.typeId() == QMetaType::QByteArray)
        decoded = SettingValueCoding::decode<T>(stored.toByteArray());
    // isWhole() parses the bytes again without catching errors. That holds because it is reached
    // only after decode() has parsed the same bytes successfully.
    if (!decoded)
        noteUnreadable(key, u"its default is used"_s);
    else if (!SettingValueCoding::isWhole(stored.toByteArray(), *decoded))
        noteUnreadable(key, std::is_same_v<T, int> ? outOfRange() : u"its unreadable elements are left out"_s);
    // Also taken when the value was not whole: of a stored array of three presets with one
    // unreadable, the other two are used. For an optional setting, a stored null decodes to an
    // empty optional and counts as read.
    if (decoded)
        member = std::move(*decoded);
}

// Clamps twice: load() brings the number into the range of an int, then this method into [lo, hi].
// For the idle minutes, a stored 100000 becomes 35791 and a stored -5 becomes 0. Only the member
// changes, not the stored number.
void SettingsStore::loadNumber(int &member, QLatin1StringView key, int fallback, int lo, int hi)
{
    load(member, key, fallback);
    const int clamped = std::clamp(member, lo, hi);
    // load() has already noted a number beyond an int, such as 5000000000, so the same key is not
    // logged a second time.
    if (clamped != member && !m_unreadable.contains(key))
        noteUnreadable(key, outOfRange());
    member = clamped;
}

// The mark outlives loading: migratePresetOverridesIfNeeded() and setPresets() consult it, and
// save() takes it away once a new value replaces the stored one.
void SettingsStore::noteUnreadable(QLatin1StringView key, const QString &outcome)
{
    m_unreadable.insert(key);
    Log::app().error(
        u"The stored setting \"%1\" could not be read (%2); the stored value is kept as it is."_s.arg(key, outcome));
}

// Encodes completely before anything is handed to the writer, so a failure leaves the stored value
// untouched.
template<typename T>
void SettingsStore::save(QLatin1StringView key, const T &value)
{
    QByteArray bytes;
    try {
        bytes = SettingValueCoding::encode(value);
    } catch (const Json::EncodeError &) {
        // The mark in `m_unreadable` also stays, since the stored value was not replaced. The
        // member already holds the new value, which then lasts only as long as this object.
        return; // the value has no JSON form: keep what is stored
    }
    m_writer->setValue(key, bytes); // the file is replaced atomically, off this thread
    // The unreadable value has now been replaced, so there is nothing left to protect under this
    // key.
    m_unreadable.remove(key);
}

// The common path of all setters. The signal comes last, so a directly connected slot that reads
// the setting gets the new value.
template<typename T>
void SettingsStore::assign(T &member, const T &value, QLatin1StringView key, void (SettingsStore::*changed)())
{
    // Compared before the member is overwritten; afterwards the two would be equal and no signal
    // would be sent.
    const bool differs = !(member == value);
    member = value;
    // Saved even when the value is the same. A member can equal its default while the file holds
    // something unreadable or nothing, and resetToDefaults() relies on this to write back the keys
    // it removed.
    save(key, value);
    if (differs)
        Q_EMIT(this->*changed)();
}

// The setters below follow this one pattern: member, value, key and signal must belong to the same
// setting. Only setPresets() and setAppTheme() do more than call assign().
void SettingsStore::setLaunchAtLogin(bool value)
{
    assign(m_launchAtLogin, value, Key::launchAtLogin, &SettingsStore::launchAtLoginChanged);
}

void SettingsStore::setShowDockIcon(bool value)
{
    assign(m_showDockIcon, value, Key::showDockIcon, &SettingsStore::showDockIconChanged);
}

void SettingsStore::setShowMenuBarExtra(bool value)
{
    assign(m_showMenuBarExtra, value, Key::showMenuBarExtra, &SettingsStore::showMenuBarExtraChanged);
}

void SettingsStore::setSoundsEnabled(bool value)
{
    assign(m_soundsEnabled, value, Key::soundsEnabled, &SettingsStore::soundsEnabledChanged);
}

void SettingsStore::setMenuBarIconAnimates(bool value)
{
    assign(m_menuBarIconAnimates, value, Key::menuBarIconAnimates, &SettingsStore::menuBarIconAnimatesChanged);
}

void SettingsStore::setAppearance(AppearancePreference value)
{
    assign(m_appearance, value, Key::appearance, &SettingsStore::appearanceChanged);
}

void SettingsStore::setUiLanguage(const QString &value)
{
    assign(m_uiLanguage, value, Key::uiLanguage, &SettingsStore::uiLanguageChanged);
}

void SettingsStore::setHudPosition(HUDPosition value)
{
    assign(m_hudPosition, value, Key::hudPosition, &SettingsStore::hudPositionChanged);
}

void SettingsStore::setHudShowWaveform(bool value)
{
    assign(m_hudShowWaveform, value, Key::hudShowWaveform, &SettingsStore::hudShowWaveformChanged);
}

void SettingsStore::setDefaultInsertMode(InsertMode value)
{
    assign(m_defaultInsertMode, value, Key::defaultInsertMode, &SettingsStore::defaultInsertModeChanged);
}

void SettingsStore::setDefaultLatency(LatencyPreset value)
{
    assign(m_defaultLatency, value, Key::defaultLatency, &SettingsStore::defaultLatencyChanged);
}

void SettingsStore::setPrimaryModel(ModelKind value)
{
    assign(m_primaryModel, value, Key::primaryModel, &SettingsStore::primaryModelChanged);
}

void SettingsStore::setMultilingualLanguage(const QString &value)
{
    assign(m_multilingualLanguage, value, Key::multilingualLanguage, &SettingsStore::multilingualLanguageChanged);
}

void SettingsStore::setWarmUpOnLaunch(bool value)
{
    assign(m_warmUpOnLaunch, value, Key::warmUpOnLaunch, &SettingsStore::warmUpOnLaunchChanged);
}

void SettingsStore::setUnloadWhenIdle(bool value)
{
    assign(m_unloadWhenIdle, value, Key::unloadWhenIdle, &SettingsStore::unloadWhenIdleChanged);
}

void SettingsStore::setIdleUnloadMinutes(int value)
{
    assign(m_idleUnloadMinutes, value, Key::idleUnloadMinutes, &SettingsStore::idleUnloadMinutesChanged);
}

// Besides saving, this completes the preset migration, whether the call comes from the migration
// itself or from a later edit.
void SettingsStore::setPresets(const QList<HotkeyPreset> &value)
{
    assign(m_presets, value, Key::presets, &SettingsStore::presetsChanged);
    // The stored presets now have the migrated form.
    if (!m_unreadable.contains(Key::presets) && !m_presetsMigrated) {
        // Stored as a plain boolean and not as JSON bytes, because
        // migratePresetOverridesIfNeeded() reads it straight from QSettings. It is set after the
        // presets, and not while they are still marked unreadable, so the flag does not vouch for
        // a value that was never replaced.
        m_writer->setValue(migrationFlagKey, true);
        m_presetsMigrated = true;
    }
}

void SettingsStore::setCancelCombo(const KeyCombo &value)
{
    assign(m_cancelCombo, value, Key::cancelCombo, &SettingsStore::cancelComboChanged);
}

void SettingsStore::setCancelKeyEnabled(bool value)
{
    assign(m_cancelKeyEnabled, value, Key::cancelKeyEnabled, &SettingsStore::cancelKeyEnabledChanged);
}

void SettingsStore::setFormatting(const FormattingOptions &value)
{
    assign(m_formatting, value, Key::formatting, &SettingsStore::formattingChanged);
}

void SettingsStore::setPolishEnabled(bool value)
{
    assign(m_polishEnabled, value, Key::polishEnabled, &SettingsStore::polishEnabledChanged);
}

void SettingsStore::setVocabulary(const QList<VocabularyTerm> &value)
{
    assign(m_vocabulary, value, Key::vocabulary, &SettingsStore::vocabularyChanged);
}

void SettingsStore::setSnippets(const QList<Snippet> &value)
{
    assign(m_snippets, value, Key::snippets, &SettingsStore::snippetsChanged);
}

void SettingsStore::setProfiles(const QList<AppProfile> &value)
{
    assign(m_profiles, value, Key::profiles, &SettingsStore::profilesChanged);
}

void SettingsStore::setHistoryEnabled(bool value)
{
    assign(m_historyEnabled, value, Key::historyEnabled, &SettingsStore::historyEnabledChanged);
}

void SettingsStore::setHistoryRetentionDays(int value)
{
    assign(m_historyRetentionDays, value, Key::historyRetentionDays, &SettingsStore::historyRetentionDaysChanged);
}

void SettingsStore::setExcludedBundleIDs(const QStringList &value)
{
    assign(m_excludedBundleIDs, value, Key::excludedBundleIDs, &SettingsStore::excludedBundleIDsChanged);
}

void SettingsStore::setKeepAudioForDebug(bool value)
{
    assign(m_keepAudioForDebug, value, Key::keepAudioForDebug, &SettingsStore::keepAudioForDebugChanged);
}

void SettingsStore::setVadEnabled(bool value)
{
    assign(m_vadEnabled, value, Key::vadEnabled, &SettingsStore::vadEnabledChanged);
}

void SettingsStore::setVadThreshold(double value)
{
    assign(m_vadThreshold, value, Key::vadThreshold, &SettingsStore::vadThresholdChanged);
}

void SettingsStore::setTrailingSilenceAutoStop(bool value)
{
    assign(m_trailingSilenceAutoStop, value, Key::trailingSilenceAutoStop, &SettingsStore::trailingSilenceAutoStopChanged);
}

void SettingsStore::setTrailingSilenceSeconds(double value)
{
    assign(m_trailingSilenceSeconds, value, Key::trailingSilenceSeconds, &SettingsStore::trailingSilenceSecondsChanged);
}

void SettingsStore::setLoggingLevel(const QString &value)
{
    assign(m_loggingLevel, value, Key::loggingLevel, &SettingsStore::loggingLevelChanged);
}

// An empty optional is stored as JSON null instead of removing the key, and it loads back as empty
// without being noted as unreadable.
void SettingsStore::setPreferredMicID(const std::optional<QString> &value)
{
    assign(m_preferredMicID, value, Key::preferredMicID, &SettingsStore::preferredMicIDChanged);
}

void SettingsStore::setHasCompletedOnboarding(bool value)
{
    assign(m_hasCompletedOnboarding, value, Key::hasCompletedOnboarding, &SettingsStore::hasCompletedOnboardingChanged);
}

void SettingsStore::setAppTheme(AppTheme value)
{
    assign(m_appTheme, value, Key::appTheme, &SettingsStore::appThemeChanged);
    // Has to follow assign(), because alignTheme() takes the theme from the member.
    alignTheme();
}

// Copies the loaded or newly set theme into the shared ThemeCurrent object. The constructor calls
// it once, and after that each setAppTheme() does.
void SettingsStore::alignTheme()
{
    ThemeCurrent::shared().setTheme(m_appTheme);
}

// The first preset in the list is the primary one, so reordering the list changes the result. The
// list can be empty, since a stored empty array loads as such; the built-in preset then stands in.
HotkeyPreset SettingsStore::primaryPreset() const
{
    return m_presets.isEmpty() ? HotkeyPreset::primaryDefault() : m_presets.first();
}

// Compares the identifier exactly, case included. If two profiles share an identifier, the earlier
// one in the list wins. No identifier and no match both give an empty result.
std::optional<AppProfile> SettingsStore::profile(const std::optional<QString> &bundleID) const
{
    if (!bundleID)
        return std::nullopt;
    for (const AppProfile &candidate : m_profiles)
        if (candidate.bundleID == *bundleID)
            return candidate;
    return std::nullopt;
}

void SettingsStore::migratePresetOverridesIfNeeded()
{
    // False when the flag was never stored, which includes a first launch and a store just cleared
    // as unreadable. The migration then runs on the default presets.
    m_presetsMigrated = m_defaults->value(migrationFlagKey, false).toBool();
    if (m_presetsMigrated)
        return;
    QList<HotkeyPreset> migrated;
    // as_const keeps the loop from detaching the implicitly shared list.
    for (const HotkeyPreset &preset : std::as_const(m_presets))
        migrated.append(withoutDefaultOverrides(preset));
    if (m_unreadable.contains(Key::presets)) {
        // Writing would lose the presets that could not be read, so the
        // migration runs in memory at each launch until the presets are saved.
        m_presets = migrated;
        // `m_presetsMigrated` stays false here, so the next setPresets() that replaces the stored
        // value also records the flag.
        return;
    }
    // Writes the presets and the flag even if no override was removed, so the loop does not run
    // again at the next launch.
    setPresets(migrated);
}

// Puts back every setting except two: the interface language and the completed onboarding are
// neither removed nor set, so both survive a reset.
void SettingsStore::resetToDefaults()
{
    // This list and the setter calls below name the same settings; a new setting that should be
    // reset belongs in both.
    const QLatin1StringView keys[] = {
        Key::launchAtLogin,
        Key::showDockIcon,
        Key::showMenuBarExtra,
        Key::soundsEnabled,
        Key::menuBarIconAnimates,
        Key::appearance,
        Key::appTheme,
        Key::hudPosition,
        Key::hudShowWaveform,
        Key::defaultInsertMode,
        Key::defaultLatency,
        Key::primaryModel,
        Key::multilingualLanguage,
        Key::warmUpOnLaunch,
        Key::unloadWhenIdle,
        Key::idleUnloadMinutes,
        Key::presets,
        Key::cancelCombo,
        Key::cancelKeyEnabled,
        Key::formatting,
        Key::polishEnabled,
        Key::vocabulary,
        Key::snippets,
        Key::profiles,
        Key::historyEnabled,
        Key::historyRetentionDays,
        Key::excludedBundleIDs,
        Key::keepAudioForDebug,
        Key::vadEnabled,
        Key::vadThreshold,
        Key::trailingSilenceAutoStop,
        Key::trailingSilenceSeconds,
        Key::loggingLevel,
        Key::preferredMicID,
    };
    // Removal covers the stored side only. Members and listeners learn of the reset through the
    // setters that follow, which also write the defaults back under these keys.
    for (QLatin1StringView key : keys)
        m_writer->remove(key);
    // Signals go out one setting at a time, and only for values that change. A slot that reads
    // several settings during the reset can therefore see some already at their defaults and
    // others not yet.
    setLaunchAtLogin(Default::launchAtLogin());
    setShowDockIcon(Default::showDockIcon());
    setShowMenuBarExtra(Default::showMenuBarExtra());
    setSoundsEnabled(Default::soundsEnabled());
    setMenuBarIconAnimates(Default::menuBarIconAnimates());
    setAppearance(Default::appearance());
    // Also passes the default theme on to ThemeCurrent.
    setAppTheme(Default::appTheme());
    setHudPosition(Default::hudPosition());
    setHudShowWaveform(Default::hudShowWaveform());
    setDefaultInsertMode(Default::defaultInsertMode());
    setDefaultLatency(Default::defaultLatency());
    setPrimaryModel(Default::primaryModel());
    setMultilingualLanguage(Default::multilingualLanguage());
    setWarmUpOnLaunch(Default::warmUpOnLaunch());
    setUnloadWhenIdle(Default::unloadWhenIdle());
    setIdleUnloadMinutes(Default::idleUnloadMinutes());
    // Replaces presets that could not be read as well: the save clears their mark, after which the
    // migration flag can be recorded if it was still missing.
    setPresets(Default::presets());
    setCancelCombo(Default::cancelCombo());
    setCancelKeyEnabled(Default::cancelKeyEnabled());
    setFormatting(Default::formatting());
    setPolishEnabled(Default::polishEnabled());
    setVocabulary(Default::vocabulary());
    setSnippets(Default::snippets());
    setProfiles(Default::profiles());
    setHistoryEnabled(Default::historyEnabled());
    setHistoryRetentionDays(Default::historyRetentionDays());
    setExcludedBundleIDs(Default::excludedBundleIDs());
    setKeepAudioForDebug(Default::keepAudioForDebug());
    setVadEnabled(Default::vadEnabled());
    setVadThreshold(Default::vadThreshold());
    setTrailingSilenceAutoStop(Default::trailingSilenceAutoStop());
    setTrailingSilenceSeconds(Default::trailingSilenceSeconds());
    setLoggingLevel(Default::loggingLevel());
    setPreferredMicID(Default::preferredMicID());
}
