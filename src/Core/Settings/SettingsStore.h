// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Core/Models/AppProfile.h"
#include "Core/Models/AppTheme.h"
#include "Core/Models/AppearancePreference.h"
#include "Core/Models/FormattingOptions.h"
#include "Core/Models/HUDPosition.h"
#include "Core/Models/HotkeyPreset.h"
#include "Core/Models/InsertMode.h"
#include "Core/Models/KeyCombo.h"
#include "Core/Models/LatencyPreset.h"
#include "Core/Models/ModelKind.h"
#include "Core/Models/Snippet.h"
#include "Core/Models/VocabularyTerm.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class QSettings;
class SettingsWriter;

/// Every user preference as one observable object, one property per
/// preference. Each property is stored under its own name as the compact JSON
/// text of its value (bytes in QSettings); assigning a property is saving it.
///
/// An assignment always writes; it emits the property's NOTIFY signal only
/// when the value differs. The value is stored, and the file replaced, on a
/// thread of its own (SettingsWriter), so that a long vocabulary does not make
/// every change wait for the disk; other QSettings of the file in this process
/// read it once flush() returns. Values are loaded once, at creation: a missing or
/// unreadable stored value gives the default, without writing anything back.
/// Arrays keep the elements that decode and drop only the bad ones, and a
/// stored value that could not be read at all is never overwritten by a
/// default except through an assignment or a reset.
///
/// A settings file that cannot be parsed at all (no key with a plain name can
/// be found in it) is renamed aside under a dated name and every setting starts from
/// its default; a partly damaged one is copied aside and its readable keys
/// stay in use. damageNotice() says so. Unfinished saves older than a minute
/// (a save killed between writing and renaming) are removed.
///
/// Creation also runs a one-time preset migration (guarded by the plain flag
/// "presetInheritanceMigrated_v1") and brings ThemeCurrent in line with
/// `appTheme`. Main thread only.
class SettingsStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application creates the one settings store.")

    /// Register the application to start at login.
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin WRITE setLaunchAtLogin NOTIFY launchAtLoginChanged)
    /// Show the taskbar entry (regular application) or run without it.
    Q_PROPERTY(bool showDockIcon READ showDockIcon WRITE setShowDockIcon NOTIFY showDockIconChanged)
    /// Show the tray menu.
    Q_PROPERTY(bool showMenuBarExtra READ showMenuBarExtra WRITE setShowMenuBarExtra NOTIFY showMenuBarExtraChanged)
    /// Play the cue sounds.
    Q_PROPERTY(bool soundsEnabled READ soundsEnabled WRITE setSoundsEnabled NOTIFY soundsEnabledChanged)
    /// The tray icon pulses while listening.
    Q_PROPERTY(bool menuBarIconAnimates READ menuBarIconAnimates WRITE setMenuBarIconAnimates NOTIFY menuBarIconAnimatesChanged)
    /// Light, dark, or follow the system.
    Q_PROPERTY(AppearancePreference appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)
    /// The colour theme; mirrored into ThemeCurrent.
    Q_PROPERTY(AppTheme appTheme READ appTheme WRITE setAppTheme NOTIFY appThemeChanged)
    /// Interface language: "system" or a language code.
    Q_PROPERTY(QString uiLanguage READ uiLanguage WRITE setUiLanguage NOTIFY uiLanguageChanged)
    /// Where the floating HUD is shown.
    Q_PROPERTY(HUDPosition hudPosition READ hudPosition WRITE setHudPosition NOTIFY hudPositionChanged)
    /// The HUD shows its waveform.
    Q_PROPERTY(bool hudShowWaveform READ hudShowWaveform WRITE setHudShowWaveform NOTIFY hudShowWaveformChanged)
    /// Insert mode when neither preset nor profile sets one.
    Q_PROPERTY(InsertMode defaultInsertMode READ defaultInsertMode WRITE setDefaultInsertMode NOTIFY defaultInsertModeChanged)
    /// Latency variant of the streaming recogniser (always taken from here).
    Q_PROPERTY(LatencyPreset defaultLatency READ defaultLatency WRITE setDefaultLatency NOTIFY defaultLatencyChanged)
    /// Recognition model when neither preset nor profile sets one; warmed at launch.
    Q_PROPERTY(ModelKind primaryModel READ primaryModel WRITE setPrimaryModel NOTIFY primaryModelChanged)
    /// Language of the multilingual model when neither preset nor profile sets one; "auto" detects it.
    Q_PROPERTY(QString multilingualLanguage READ multilingualLanguage WRITE setMultilingualLanguage NOTIFY multilingualLanguageChanged)
    /// Load the active model at launch.
    Q_PROPERTY(bool warmUpOnLaunch READ warmUpOnLaunch WRITE setWarmUpOnLaunch NOTIFY warmUpOnLaunchChanged)
    /// Unload the loaded model after a period without dictation.
    Q_PROPERTY(bool unloadWhenIdle READ unloadWhenIdle WRITE setUnloadWhenIdle NOTIFY unloadWhenIdleChanged)
    /// That period, in minutes.
    Q_PROPERTY(int idleUnloadMinutes READ idleUnloadMinutes WRITE setIdleUnloadMinutes NOTIFY idleUnloadMinutesChanged)
    /// The shortcut presets in display order; the first is the primary one.
    Q_PROPERTY(QList<HotkeyPreset> presets READ presets WRITE setPresets NOTIFY presetsChanged)
    /// The cancel shortcut (Escape by default).
    Q_PROPERTY(KeyCombo cancelCombo READ cancelCombo WRITE setCancelCombo NOTIFY cancelComboChanged)
    /// The cancel shortcut is active.
    Q_PROPERTY(bool cancelKeyEnabled READ cancelKeyEnabled WRITE setCancelKeyEnabled NOTIFY cancelKeyEnabledChanged)
    /// The global text-formatting switches.
    Q_PROPERTY(FormattingOptions formatting READ formatting WRITE setFormatting NOTIFY formattingChanged)
    /// AI Polish is on.
    Q_PROPERTY(bool polishEnabled READ polishEnabled WRITE setPolishEnabled NOTIFY polishEnabledChanged)
    /// Custom vocabulary.
    Q_PROPERTY(QList<VocabularyTerm> vocabulary READ vocabulary WRITE setVocabulary NOTIFY vocabularyChanged)
    /// Text snippets.
    Q_PROPERTY(QList<Snippet> snippets READ snippets WRITE setSnippets NOTIFY snippetsChanged)
    /// Per-application profiles.
    Q_PROPERTY(QList<AppProfile> profiles READ profiles WRITE setProfiles NOTIFY profilesChanged)
    /// Record finished dictations in the history.
    Q_PROPERTY(bool historyEnabled READ historyEnabled WRITE setHistoryEnabled NOTIFY historyEnabledChanged)
    /// Age in days beyond which history is purged at launch; 0 or less keeps everything.
    Q_PROPERTY(int historyRetentionDays READ historyRetentionDays WRITE setHistoryRetentionDays NOTIFY historyRetentionDaysChanged)
    /// Applications whose dictations are not recorded in the history.
    Q_PROPERTY(QStringList excludedBundleIDs READ excludedBundleIDs WRITE setExcludedBundleIDs NOTIFY excludedBundleIDsChanged)
    /// Keep a recording of each session.
    Q_PROPERTY(bool keepAudioForDebug READ keepAudioForDebug WRITE setKeepAudioForDebug NOTIFY keepAudioForDebugChanged)
    /// Voice-activity detection is on.
    Q_PROPERTY(bool vadEnabled READ vadEnabled WRITE setVadEnabled NOTIFY vadEnabledChanged)
    /// Threshold handed to the voice-activity detector.
    Q_PROPERTY(double vadThreshold READ vadThreshold WRITE setVadThreshold NOTIFY vadThresholdChanged)
    /// End a toggle session after trailing silence.
    Q_PROPERTY(bool trailingSilenceAutoStop READ trailingSilenceAutoStop WRITE setTrailingSilenceAutoStop NOTIFY trailingSilenceAutoStopChanged)
    /// That silence, in seconds.
    Q_PROPERTY(double trailingSilenceSeconds READ trailingSilenceSeconds WRITE setTrailingSilenceSeconds NOTIFY trailingSilenceSecondsChanged)
    /// Minimum log level: "debug", "info", "warning" or "error".
    Q_PROPERTY(QString loggingLevel READ loggingLevel WRITE setLoggingLevel NOTIFY loggingLevelChanged)
    /// The preferred microphone's identifier; none means the default input.
    Q_PROPERTY(std::optional<QString> preferredMicID READ preferredMicID WRITE setPreferredMicID NOTIFY preferredMicIDChanged)
    /// The onboarding flow has been finished.
    Q_PROPERTY(bool hasCompletedOnboarding READ hasCompletedOnboarding WRITE setHasCompletedOnboarding NOTIFY hasCompletedOnboardingChanged)
    /// The first preset, or the default preset when there is none.
    Q_PROPERTY(HotkeyPreset primaryPreset READ primaryPreset NOTIFY presetsChanged)

public:
    /// The key of the plain Bool that marks the preset migration as done.
    static constexpr QLatin1StringView migrationFlagKey{"presetInheritanceMigrated_v1"};

    /// A store over the application's standard QSettings.
    explicit SettingsStore(QObject *parent = nullptr);
    /// A store over `storage` (tests give a private file).
    explicit SettingsStore(std::unique_ptr<QSettings> storage, QObject *parent = nullptr);
    ~SettingsStore() override;

    /// Returns once the settings file holds every change made so far.
    void flush();

    bool launchAtLogin() const { return m_launchAtLogin; }
    void setLaunchAtLogin(bool value);

    bool showDockIcon() const { return m_showDockIcon; }
    void setShowDockIcon(bool value);

    bool showMenuBarExtra() const { return m_showMenuBarExtra; }
    void setShowMenuBarExtra(bool value);

    bool soundsEnabled() const { return m_soundsEnabled; }
    void setSoundsEnabled(bool value);

    bool menuBarIconAnimates() const { return m_menuBarIconAnimates; }
    void setMenuBarIconAnimates(bool value);

    AppearancePreference appearance() const { return m_appearance; }
    void setAppearance(AppearancePreference value);

    AppTheme appTheme() const { return m_appTheme; }
    void setAppTheme(AppTheme value);

    QString uiLanguage() const { return m_uiLanguage; }
    void setUiLanguage(const QString &value);

    HUDPosition hudPosition() const { return m_hudPosition; }
    void setHudPosition(HUDPosition value);

    bool hudShowWaveform() const { return m_hudShowWaveform; }
    void setHudShowWaveform(bool value);

    InsertMode defaultInsertMode() const { return m_defaultInsertMode; }
    void setDefaultInsertMode(InsertMode value);

    LatencyPreset defaultLatency() const { return m_defaultLatency; }
    void setDefaultLatency(LatencyPreset value);

    ModelKind primaryModel() const { return m_primaryModel; }
    void setPrimaryModel(ModelKind value);

    QString multilingualLanguage() const { return m_multilingualLanguage; }
    void setMultilingualLanguage(const QString &value);

    bool warmUpOnLaunch() const { return m_warmUpOnLaunch; }
    void setWarmUpOnLaunch(bool value);

    bool unloadWhenIdle() const { return m_unloadWhenIdle; }
    void setUnloadWhenIdle(bool value);

    int idleUnloadMinutes() const { return m_idleUnloadMinutes; }
    void setIdleUnloadMinutes(int value);

    QList<HotkeyPreset> presets() const { return m_presets; }
    void setPresets(const QList<HotkeyPreset> &value);

    KeyCombo cancelCombo() const { return m_cancelCombo; }
    void setCancelCombo(const KeyCombo &value);

    bool cancelKeyEnabled() const { return m_cancelKeyEnabled; }
    void setCancelKeyEnabled(bool value);

    FormattingOptions formatting() const { return m_formatting; }
    void setFormatting(const FormattingOptions &value);

    bool polishEnabled() const { return m_polishEnabled; }
    void setPolishEnabled(bool value);

    QList<VocabularyTerm> vocabulary() const { return m_vocabulary; }
    void setVocabulary(const QList<VocabularyTerm> &value);

    QList<Snippet> snippets() const { return m_snippets; }
    void setSnippets(const QList<Snippet> &value);

    QList<AppProfile> profiles() const { return m_profiles; }
    void setProfiles(const QList<AppProfile> &value);

    bool historyEnabled() const { return m_historyEnabled; }
    void setHistoryEnabled(bool value);

    int historyRetentionDays() const { return m_historyRetentionDays; }
    void setHistoryRetentionDays(int value);

    QStringList excludedBundleIDs() const { return m_excludedBundleIDs; }
    void setExcludedBundleIDs(const QStringList &value);

    bool keepAudioForDebug() const { return m_keepAudioForDebug; }
    void setKeepAudioForDebug(bool value);

    bool vadEnabled() const { return m_vadEnabled; }
    void setVadEnabled(bool value);

    double vadThreshold() const { return m_vadThreshold; }
    void setVadThreshold(double value);

    bool trailingSilenceAutoStop() const { return m_trailingSilenceAutoStop; }
    void setTrailingSilenceAutoStop(bool value);

    double trailingSilenceSeconds() const { return m_trailingSilenceSeconds; }
    void setTrailingSilenceSeconds(double value);

    QString loggingLevel() const { return m_loggingLevel; }
    void setLoggingLevel(const QString &value);

    std::optional<QString> preferredMicID() const { return m_preferredMicID; }
    void setPreferredMicID(const std::optional<QString> &value);

    bool hasCompletedOnboarding() const { return m_hasCompletedOnboarding; }
    void setHasCompletedOnboarding(bool value);

    /// The first element of `presets`, enabled or not; the default preset when
    /// `presets` is empty.
    HotkeyPreset primaryPreset() const;
    /// The first profile whose `bundleID` equals `bundleID` exactly; none for
    /// no argument or no match.
    std::optional<AppProfile> profile(const std::optional<QString> &bundleID) const;
    /// What the user should be told about a settings file found damaged at
    /// creation (where it was kept); none when it was whole or absent.
    std::optional<QString> damageNotice() const { return m_damageNotice; }
    /// Restores the defaults of every property except `uiLanguage` and
    /// `hasCompletedOnboarding`: removes their keys, then assigns each default.
    /// The migration flag stays.
    Q_INVOKABLE void resetToDefaults();

Q_SIGNALS:
    void launchAtLoginChanged();
    void showDockIconChanged();
    void showMenuBarExtraChanged();
    void soundsEnabledChanged();
    void menuBarIconAnimatesChanged();
    void appearanceChanged();
    void appThemeChanged();
    void uiLanguageChanged();
    void hudPositionChanged();
    void hudShowWaveformChanged();
    void defaultInsertModeChanged();
    void defaultLatencyChanged();
    void primaryModelChanged();
    void multilingualLanguageChanged();
    void warmUpOnLaunchChanged();
    void unloadWhenIdleChanged();
    void idleUnloadMinutesChanged();
    void presetsChanged();
    void cancelComboChanged();
    void cancelKeyEnabledChanged();
    void formattingChanged();
    void polishEnabledChanged();
    void vocabularyChanged();
    void snippetsChanged();
    void profilesChanged();
    void historyEnabledChanged();
    void historyRetentionDaysChanged();
    void excludedBundleIDsChanged();
    void keepAudioForDebugChanged();
    void vadEnabledChanged();
    void vadThresholdChanged();
    void trailingSilenceAutoStopChanged();
    void trailingSilenceSecondsChanged();
    void loggingLevelChanged();
    void preferredMicIDChanged();
    void hasCompletedOnboardingChanged();

private:
    void removeStaleSaves();
    bool holdsPlainKeys() const;
    void keepDamagedFileAside();
    void loadAll();
    template<typename T>
    void load(T &member, QLatin1StringView key, T fallback);
    /// Loads an integer and clamps it into [lo, hi].
    void loadNumber(int &member, QLatin1StringView key, int fallback, int lo, int hi);
    void noteUnreadable(QLatin1StringView key, const QString &outcome);
    template<typename T>
    void assign(T &member, const T &value, QLatin1StringView key, void (SettingsStore::*changed)());
    template<typename T>
    void save(QLatin1StringView key, const T &value);
    void migratePresetOverridesIfNeeded();
    void alignTheme();

    std::unique_ptr<QSettings> m_defaults;
    std::unique_ptr<SettingsWriter> m_writer; // after m_defaults: gone first, having written
    std::optional<QString> m_damageNotice;
    bool m_presetsMigrated = false; // the migration flag is stored
    /// Keys whose stored value could not be read whole (it stands at its
    /// default, or bad array elements were dropped) and has not been written since.
    QSet<QString> m_unreadable;

    bool m_launchAtLogin;
    bool m_showDockIcon;
    bool m_showMenuBarExtra;
    bool m_soundsEnabled;
    bool m_menuBarIconAnimates;
    AppearancePreference m_appearance;
    AppTheme m_appTheme;
    QString m_uiLanguage;
    HUDPosition m_hudPosition;
    bool m_hudShowWaveform;
    InsertMode m_defaultInsertMode;
    LatencyPreset m_defaultLatency;
    ModelKind m_primaryModel;
    QString m_multilingualLanguage;
    bool m_warmUpOnLaunch;
    bool m_unloadWhenIdle;
    int m_idleUnloadMinutes;
    QList<HotkeyPreset> m_presets;
    KeyCombo m_cancelCombo;
    bool m_cancelKeyEnabled;
    FormattingOptions m_formatting;
    bool m_polishEnabled;
    QList<VocabularyTerm> m_vocabulary;
    QList<Snippet> m_snippets;
    QList<AppProfile> m_profiles;
    bool m_historyEnabled;
    int m_historyRetentionDays;
    QStringList m_excludedBundleIDs;
    bool m_keepAudioForDebug;
    bool m_vadEnabled;
    double m_vadThreshold;
    bool m_trailingSilenceAutoStop;
    double m_trailingSilenceSeconds;
    QString m_loggingLevel;
    std::optional<QString> m_preferredMicID;
    bool m_hasCompletedOnboarding;
};
