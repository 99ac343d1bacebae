// SPDX-License-Identifier: GPL-3.0-or-later
// The Advanced page's logic and the diagnostics report: the report byte for
// byte against a golden file, the state words, paths kept out, the export
// and its failure, the microphone picker, the sliders and the reset that
// applies the shortcuts and the microphone at once.
#include "Support/CoroTest.h"
#include "Support/FakeAudioCaptureService.h"
#include "Support/FakeHotkeyService.h"
#include "Support/MockAppContext.h"

#include "Core/AppEnvironment.h"
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Settings/SettingsStore.h"
#include "Features/Settings/AdvancedSettingsViewModel.h"
#include "Features/Settings/DiagnosticsReport.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the Advanced settings page and the diagnostics report against fakes for audio capture and
// shortcuts. Settings changed through the page go to the SettingsStore, and the microphone and
// shortcuts also go through the coordinator to the fakes, where the tests read them back. The
// report is built from the coordinator, the store and a context; fixedContext() pins the parts
// that would differ between runs or machines. A page needs setCoordinator() and setSettings()
// before it can report or apply devices, and refreshDevices() after the device list changes.
QString golden(const QString &name)
{
    QFile file(QStringLiteral(QUENVO_SETTINGS_GOLDEN_DIR) + u'/' + name);
    // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile here.
    // After a failed open the text is empty, so the caller's comparison fails as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

// Pins the time, versions, system line and home folder, so the report text can be compared
// exactly. The 890 milliseconds are there to be dropped: the report says 05:06:07Z, neither
// rounded up nor with a fraction.
DiagnosticsReport::Context fixedContext()
{
    return {.now = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 890), Qt::UTC),
            .shortVersion = u"1.2.0"_s,
            .buildVersion = u"42"_s,
            .system = u"Debian GNU/Linux 12 (bookworm), linux 6.1.0-18-amd64"_s,
            .home = u"/home/ada"_s};
}

// Fixture that can put its own audio and hotkey fakes into the application. Only tests that pass
// makeEnv() to MockAppContext use them; a plain MockAppContext leaves both fakes untouched.
class AdvancedSettingsTest : public ::testing::Test
{
protected:
    // The default locale belongs to the whole process, so a fixed one is set for each test and the
    // earlier one is put back afterwards.
    void SetUp() override { QLocale::setDefault(QLocale(u"en_US"_s)); }
    void TearDown() override { QLocale::setDefault(saved); }

    // The returned function captures this, so it must not outlive the fixture. It shares audio and
    // hotkeys with the environment, which is why a test can script and inspect the same objects
    // the application uses.
    std::function<std::shared_ptr<AppEnvironment>(std::shared_ptr<SettingsStore>)> makeEnv()
    {
        return [this](std::shared_ptr<SettingsStore> settings) {
            auto mocks = MockEnvironment::make(settings, true);
            return std::make_shared<AppEnvironment>(settings, mocks->engine, audio, mocks->vad, mocks->enhancer,
                                                    mocks->insertion, hotkeys, mocks->history, mocks->profiles,
                                                    mocks->permissions, mocks->models, mocks->polishModels,
                                                    mocks->updates);
        };
    }

    // A default-constructed QLocale takes the current default. As a member it is built before
    // SetUp() changes that default, so it holds the value to restore.
    const QLocale saved;
    std::shared_ptr<FakeAudioCaptureService> audio = std::make_shared<FakeAudioCaptureService>();
    std::shared_ptr<FakeHotkeyService> hotkeys = std::make_shared<FakeHotkeyService>();
};

} // namespace

TEST_F(AdvancedSettingsTest, TheReportMatchesItsLayoutByteForByte)
{
    MockAppContext app(makeEnv());
    audio->devices = {{u"usb"_s, u"USB Mic"_s, false}, {u"builtin"_s, u"Built-in"_s, true}};
    SettingsStore &settings = app.settings();
    settings.setDefaultLatency(LatencyPreset::accurate);
    settings.setTrailingSilenceSeconds(2.0);
    settings.setHistoryRetentionDays(30);
    settings.setVocabulary({VocabularyTerm{.term = u"Quenvo"_s}});
    // The permission states must be in the coordinator before the report is made, as the report
    // reads them from there.
    app.coordinator().refreshPermissions();
    AdvancedSettingsViewModel page(&fixedContext);
    page.setCoordinator(&app.coordinator());
    page.setSettings(&settings);
    page.refreshDevices();

    // Any change of wording, order or white space in the report needs the same change in the
    // golden file.
    EXPECT_EQ(page.report(), golden(u"diagnostics.txt"_s));
}

TEST_F(AdvancedSettingsTest, StatesRetentionAndVersionsAreWordedAsTheReportSays)
{
    EXPECT_EQ(DiagnosticsReport::describe(std::nullopt), u"unknown"_s);
    EXPECT_EQ(DiagnosticsReport::describe(ModelDownloadState::notDownloaded()), u"not downloaded"_s);
    // Percentages are rounded, not cut: 0.426 is 42.6 percent and reads 43, and 0.005 is 0.5
    // percent and reads 1, not 0.
    EXPECT_EQ(DiagnosticsReport::describe(ModelDownloadState::downloading(0.426)), u"downloading 43%"_s);
    EXPECT_EQ(DiagnosticsReport::describe(ModelDownloadState::downloading(0.005)), u"downloading 1%"_s);
    EXPECT_EQ(DiagnosticsReport::describe(ModelDownloadState::failed(u"disk full"_s)), u"failed (disk full)"_s);

    MockAppContext app;
    auto context = fixedContext();
    // An empty version gives a dash, while the build number in brackets stays: "— (42)".
    context.shortVersion.clear();
    // Zero days means that history is kept without limit, which the report words as Forever.
    app.settings().setHistoryRetentionDays(0);
    app.settings().setTrailingSilenceSeconds(1.5);
    const QString report = DiagnosticsReport::summary(app.coordinator(), app.settings(), context);
    EXPECT_TRUE(report.contains(u"\nApp version: — (42)\n"_s));
    EXPECT_TRUE(report.contains(u"\n  History retention (days): Forever\n"_s));
    EXPECT_TRUE(report.contains(u"(1.5s)\n"_s));
    EXPECT_TRUE(report.contains(u"\n  VAD threshold: 0.50\n"_s));
    EXPECT_TRUE(report.contains(u"Generated: 2026-03-04T05:06:07Z\n"_s));
    EXPECT_FALSE(report.endsWith(u'\n'));

    // The desktop layer's choice, when given, has its own section.
    context.desktop = {u"Session: Wayland without XWayland (sway)"_s, u"Paste: virtual keyboard (zwp_virtual_keyboard_manager_v1 v1)"_s};
    EXPECT_TRUE(DiagnosticsReport::summary(app.coordinator(), app.settings(), context)
                    .contains(u"\nDesktop\n-------\n  Session: Wayland without XWayland (sway)\n  Paste: virtual keyboard"_s));
}

TEST_F(AdvancedSettingsTest, PathsInTheReportAreReplaced)
{
    // The home folder becomes ~ and other absolute paths become <path>. /home/adam begins with the
    // same letters as /home/ada but is a different folder, so it must give <path>, not "~m". The
    // slash inside "GNU/Linux" and those of a URL start no path and stay as they are.
    const struct {
        const char16_t *text;
        const char16_t *expected;
    } cases[] = {
        {u"failed (cannot write /home/ada/.local/share/Quenvo/m.bin)", u"failed (cannot write ~/.local/share/Quenvo/m.bin)"},
        {u"failed (no space on /var/tmp/x)", u"failed (no space on <path>)"},
        {u"in /home/adam/x", u"in <path>"},
        {u"at /home/ada", u"at ~"},
        {u"Debian GNU/Linux 12", u"Debian GNU/Linux 12"},
        {u"HTTP 404 https://example.org/a/b", u"HTTP 404 https://example.org/a/b"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DiagnosticsReport::withoutPaths(QString::fromUtf16(c.text), u"/home/ada"_s),
                  QString::fromUtf16(c.expected));
}

TEST_F(AdvancedSettingsTest, ExportWritesTheSnapshotAndShowsAFailure)
{
    MockAppContext app;
    AdvancedSettingsViewModel page(&fixedContext);
    page.setCoordinator(&app.coordinator());
    page.setSettings(&app.settings());
    QTemporaryDir dir;

    // An export has two halves: beginExport() fixes the text, and finishExport() writes it once a
    // destination is known. The page counts as exporting in between.
    page.beginExport();
    EXPECT_TRUE(page.isExporting());
    const QString snapshot = page.report();
    app.settings().setLoggingLevel(u"debug"_s); // after the snapshot: not in the file
    page.finishExport(QUrl::fromLocalFile(dir.filePath(u"Quenvo-Diagnostics.txt"_s)));
    EXPECT_FALSE(page.isExporting());
    QFile written(dir.filePath(u"Quenvo-Diagnostics.txt"_s));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), snapshot);
    EXPECT_TRUE(page.exportError().isEmpty());

    page.beginExport();
    page.finishExport(QUrl()); // cancelled
    EXPECT_FALSE(page.isExporting());
    EXPECT_TRUE(page.exportError().isEmpty());

    // The folders in this destination do not exist, so the file cannot be created. The export must
    // still end, with an error to show.
    page.beginExport();
    page.finishExport(QUrl::fromLocalFile(dir.filePath(u"missing/folder/report.txt"_s)));
    EXPECT_FALSE(page.isExporting());
    EXPECT_FALSE(page.exportError().isEmpty());
}

TEST_F(AdvancedSettingsTest, MicrophonePickerMarksTheDefaultAndKeepsADisconnectedChoice)
{
    MockAppContext app(makeEnv());
    audio->devices = {{u"usb"_s, u"USB Mic"_s, false}, {u"builtin"_s, u"Built-in"_s, true}};
    AdvancedSettingsViewModel page;
    page.setCoordinator(&app.coordinator());
    page.setSettings(&app.settings());
    page.refreshDevices();
    // Row 0 is always the system default, so the devices start at row 1. The suffix marks the
    // device that the system itself would pick.
    EXPECT_EQ(page.micNames(), (QStringList{u"System default"_s, u"USB Mic"_s, u"Built-in (default)"_s}));
    EXPECT_EQ(page.micIndex(), 0);

    // A choice is saved in the settings and handed to the capture service in the same call.
    page.chooseMic(1);
    EXPECT_EQ(app.settings().preferredMicID(), u"usb"_s);
    EXPECT_EQ(audio->preferredDevice, u"usb"_s);

    audio->devices.removeFirst(); // unplugged
    // The saved id "usb" now matches no device. The picker adds a row for it at the end, after
    // System default and Built-in, and keeps that row selected at index 2.
    page.refreshDevices();
    EXPECT_EQ(page.micNames().size(), 3);
    EXPECT_EQ(page.micNames().last(), u"Saved microphone (disconnected — using system default)"_s);
    EXPECT_EQ(page.micIndex(), 2);

    // Row 0 clears the saved id instead of storing one. The disconnected row then has no reason to
    // exist and goes without another refreshDevices(), from three rows to two.
    page.chooseMic(0);
    EXPECT_EQ(app.settings().preferredMicID(), std::nullopt);
    EXPECT_EQ(audio->preferredDevice, std::nullopt);
    EXPECT_EQ(page.micNames().size(), 2);
}

TEST_F(AdvancedSettingsTest, SlidersSnapToTheirStepsAndWordTheirValues)
{
    MockAppContext app;
    AdvancedSettingsViewModel page;
    page.setSettings(&app.settings());
    // The stored value is the snapped one: 0.62 becomes 0.6, and 1.3 below is held at the upper
    // end, 1.0.
    page.setVadThreshold(0.62);
    EXPECT_DOUBLE_EQ(app.settings().vadThreshold(), 0.6);
    EXPECT_EQ(page.vadThresholdText(), u"0.60"_s);
    EXPECT_EQ(page.vadThresholdAccessibleValue(), u"60 percent"_s);
    page.setVadThreshold(1.3);
    EXPECT_DOUBLE_EQ(app.settings().vadThreshold(), 1.0);

    // 2.1 snaps to 2, and whole seconds are shown without decimals. 0.1 comes out as 0.5, so the
    // pause can't be set to zero.
    page.setSilenceSeconds(2.1);
    EXPECT_EQ(page.silenceText(), u"2s"_s);
    page.setSilenceSeconds(0.1);
    EXPECT_EQ(page.silenceText(), u"0.5s"_s);
    EXPECT_EQ(page.silenceAccessibleValue(), u"0.5 seconds"_s);

    EXPECT_EQ(page.loggingLevelNames(), (QStringList{u"Error"_s, u"Warning"_s, u"Info"_s, u"Debug"_s}));
    // The index counts the names above, while the store gets the raw lower-case word and not the
    // displayed name.
    page.setLoggingLevelIndex(3);
    EXPECT_EQ(app.settings().loggingLevel(), u"debug"_s);
    EXPECT_EQ(page.repairHelp(), u"Re-verify and re-download the active model, “English (fast)”, if it became corrupted."_s);
}

TEST_F(AdvancedSettingsTest, ResetKeepsTheLanguageAndAppliesShortcutsAndMicrophoneAtOnce)
{
    MockAppContext app(makeEnv());
    SettingsStore &settings = app.settings();
    // Each value differs from what the reset should leave behind, except the language, which has
    // to survive it.
    settings.setUiLanguage(u"de"_s);
    settings.setPreferredMicID(u"usb"_s);
    settings.setVadEnabled(false);
    // Set on the service directly as well, so the empty value expected later shows that the reset
    // reached the service and not just the store.
    audio->setPreferredDevice(u"usb"_s);
    // Taken after the application is built, so bindings made at startup don't count as the work of
    // the reset.
    const int bindingsBefore = hotkeys->bindingUpdates;

    AdvancedSettingsViewModel page;
    page.setCoordinator(&app.coordinator());
    page.setSettings(&settings);
    page.resetToDefaults();

    EXPECT_EQ(settings.uiLanguage(), u"de"_s);
    EXPECT_TRUE(settings.vadEnabled());
    EXPECT_EQ(settings.preferredMicID(), std::nullopt);
    EXPECT_EQ(audio->preferredDevice, std::nullopt);
    // Only growth is required, not an exact number of updates; the next check covers what was
    // sent.
    EXPECT_GT(hotkeys->bindingUpdates, bindingsBefore);
    EXPECT_EQ(hotkeys->presets, settings.presets());
}
