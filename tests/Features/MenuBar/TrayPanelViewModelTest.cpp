// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Settings/SettingsStore.h"
#include "Core/Settings/ThemeCurrent.h"
#include "DesignSystem/Theme.h"
#include "Features/MenuBar/TrayPanelViewModel.h"
#include "Support/MockAppContext.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the tray panel's view model on two levels: its static functions against tables of inputs,
// and a live instance wired to a mock application. In the live tests an action goes in through the
// view model and is checked by its effect on the coordinator or the settings, and by what the view
// model reports afterwards. Member order matters: the coordinator and settings are references into
// the application, and the view model holds on to the theme, so the application is built first and
// the view model is destroyed first.
struct PanelFixture : ::testing::Test
{
    PanelFixture()
    {
        vm.setTheme(&theme);
        vm.setSettings(&settings);
        vm.setCoordinator(&coordinator);
        vm.setCommands(&app.commands());
    }

    MockAppContext app;
    AppCoordinator &coordinator = app.coordinator();
    SettingsStore &settings = app.settings();
    Theme theme{ThemeCurrent::shared(), nullptr};
    TrayPanelViewModel vm;
};

} // namespace

// The rows are ordered by precedence: a download fraction beats warm-up, and warm-up beats the
// dictation status. The status alone decides the text once neither of the other two applies.
TEST(TrayPanelStatus, TextTakesTheFirstRowThatHolds)
{
    const struct
    {
        DictationStatus status;
        // Having a value is what counts as a download, not the value itself: 1.0 still reads as
        // downloading, and NaN reads as 0%. Converting NaN to an integer is undefined in C++, so
        // that row holds the function to handling it beforehand. The percentage is cut, not
        // rounded: 0.999 gives 99%.
        std::optional<double> progress;
        bool warming;
        QString text;
    } cases[] = {
        {DictationStatus::idle(), std::nullopt, false, u"Ready to dictate"_s},
        {DictationStatus::listening(), 0.999, true, u"Downloading model… 99%"_s}, // the download wins over all
        {DictationStatus::processing(), 1.0, false, u"Downloading model… 100%"_s},
        {DictationStatus::listening(), std::nullopt, true, u"Warming up…"_s},
        {DictationStatus::listening(), std::nullopt, false, u"Listening…"_s},
        {DictationStatus::processing(), std::nullopt, false, u"Transcribing…"_s},
        {DictationStatus::inserting(), std::nullopt, false, u"Inserting…"_s},
        {DictationStatus::paused(), std::nullopt, false, u"Paused"_s},
        {DictationStatus::error(u"Microphone unavailable"_s), std::nullopt, false, u"Needs attention"_s},
        {DictationStatus::idle(), std::numeric_limits<double>::quiet_NaN(), false, u"Downloading model… 0%"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TrayPanelViewModel::statusTextFor(c.status, c.progress, c.warming), c.text)
            << c.text.toStdString();
}

// Warm-up is looked at before the status, so idle and paused, which have different colours at
// rest, both turn to the accent colour. Download progress is no input here: during a download the
// text changes, but the colour still follows these two.
TEST(TrayPanelStatus, ColourFollowsWarmUpThenStatus)
{
    Theme theme(ThemeCurrent::shared(), nullptr);
    // Expected colours come from the same theme object that is passed to the function, so the
    // table holds in whichever appearance is current.
    const PaletteColors palette = theme.palette();
    const QColor accent = theme.current().accent;
    const struct
    {
        DictationStatus status;
        bool warming;
        QColor color;
    } cases[] = {
        {DictationStatus::idle(), true, accent},           {DictationStatus::paused(), true, accent},
        {DictationStatus::idle(), false, palette.success}, {DictationStatus::listening(), false, palette.signal},
        {DictationStatus::inserting(), false, accent},     {DictationStatus::paused(), false, palette.inkTertiary},
        {DictationStatus::error(u"x"_s), false, palette.danger},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TrayPanelViewModel::statusColorFor(c.status, c.warming, theme), c.color) << int(c.status.kind);
}

TEST(TrayPanelControls, EnableRules)
{
    EXPECT_TRUE(TrayPanelViewModel::startStopEnabledFor(false, false));
    // Either flag alone is enough to disable the button.
    EXPECT_FALSE(TrayPanelViewModel::startStopEnabledFor(true, false));
    EXPECT_FALSE(TrayPanelViewModel::startStopEnabledFor(false, true));
    EXPECT_FALSE(TrayPanelViewModel::pauseEnabledFor(DictationStatus::listening()));
    // Paused has to be among the enabled ones, since the same button resumes; disabling it there
    // would leave no way back from the panel.
    for (const auto &status : {DictationStatus::idle(), DictationStatus::processing(), DictationStatus::inserting(),
                               DictationStatus::paused(), DictationStatus::error(u""_s)})
        EXPECT_TRUE(TrayPanelViewModel::pauseEnabledFor(status)) << int(status.kind);
}

TEST_F(PanelFixture, PauseTurnsTheControlsAround)
{
    EXPECT_EQ(vm.startStopTitle(), u"Start Dictation"_s);
    EXPECT_EQ(vm.startStopSymbol(), u"mic.fill"_s);
    EXPECT_EQ(vm.startStopTint(), theme.current().accent);
    EXPECT_EQ(vm.startStopAccessibleName(), u"Start dictation"_s);
    // Compared with the stored preset instead of a fixed text, so the hint is tied to the setting
    // and a changed default combination doesn't break the test.
    EXPECT_EQ(vm.shortcutHint(), settings.primaryPreset().combo.displayString());
    EXPECT_TRUE(vm.startStopEnabled());
    EXPECT_EQ(vm.pauseTitle(), u"Pause Quenvo"_s);

    // One call both pauses and resumes, depending on the coordinator's state. The start button
    // goes dead while paused, but the pause button stays live and takes on the resume wording.
    vm.togglePause();
    EXPECT_TRUE(coordinator.isPaused());
    EXPECT_FALSE(vm.startStopEnabled());
    EXPECT_TRUE(vm.pauseEnabled());
    EXPECT_EQ(vm.pauseTitle(), u"Resume Quenvo"_s);
    EXPECT_EQ(vm.pauseSymbol(), u"play.fill"_s);
    EXPECT_EQ(vm.pauseToolTip(), u"Re-enable the hotkey and tray dictation"_s);
    EXPECT_EQ(vm.statusText(), u"Paused"_s);
    vm.togglePause();
    EXPECT_FALSE(coordinator.isPaused());
}

TEST_F(PanelFixture, EnglishModelFixesTheLanguage)
{
    ASSERT_EQ(coordinator.activeModel(), ModelKind::english);
    EXPECT_EQ(vm.modelNames(), (QStringList{u"English"_s, u"Multilingual"_s}));
    EXPECT_EQ(vm.modelIndex(), 0);
    EXPECT_FALSE(vm.multilingual());
    EXPECT_EQ(vm.languageNames(), QStringList{u"English (US)"_s});
    EXPECT_EQ(vm.languageLabelColor(), theme.palette().inkTertiary);
    EXPECT_EQ(vm.languageToolTip(), u"English-only model"_s);
    // Read beforehand, so the check below holds for whatever language the store starts with.
    const QString stored = settings.multilingualLanguage();
    // Index 3 lies past the end of the one-entry list, so the call must be turned away before the
    // index is used to look up a language.
    vm.selectLanguage(3); // the fixed picker stores nothing
    EXPECT_EQ(settings.multilingualLanguage(), stored);
    vm.selectModel(0); // already active: nothing starts
    EXPECT_FALSE(coordinator.isWarmingUp());
}

TEST_F(PanelFixture, LatencyStoresAndOnlyANewOneWarmsWhileIdle)
{
    // Puts the picker on a known row: balanced is index 1 and turbo is index 0.
    settings.setDefaultLatency(LatencyPreset::balanced);
    EXPECT_EQ(vm.latencyNames().size(), 3);
    EXPECT_EQ(vm.latencyIndex(), 1);
    // Attached after the setup, so that just the two picks below are counted.
    QSignalSpy warming(&coordinator, &AppCoordinator::isWarmingUpChanged);
    vm.selectLatency(1);
    EXPECT_EQ(warming.count(), 0);
    // A different preset is stored and also starts a warm-up. The count is checked as at least
    // one, because the flag can change again when the warm-up ends.
    vm.selectLatency(0);
    EXPECT_EQ(settings.defaultLatency(), LatencyPreset::turbo);
    EXPECT_EQ(vm.latencyIndex(), 0);
    EXPECT_GE(warming.count(), 1); // the active model is prepared again at the new latency
}

TEST_F(PanelFixture, QuickLinksOrderHintsAndActions)
{
    QuickLinksModel *links = vm.quickLinks();
    // Checks the model against Qt's rules for item models for as long as it lives, and aborts the
    // test program on a violation.
    QAbstractItemModelTester tester(links, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QStringList titles, hints;
    for (int i = 0; i < links->rowCount(); ++i) {
        titles << links->index(i).data(QuickLinksModel::TitleRole).toString();
        hints << links->index(i).data(QuickLinksModel::ShortcutRole).toString();
    }
    EXPECT_EQ(titles, (QStringList{u"Open Quenvo"_s, u"Transcribe File…"_s, u"History…"_s, u"Settings…"_s,
                                   u"About Quenvo"_s, u"Quit Quenvo"_s}));
    EXPECT_EQ(hints, (QStringList{{}, {}, {}, u"Ctrl+,"_s, {}, u"Ctrl+Q"_s}));
    const QColor quitHighlight = links->index(5).data(QuickLinksModel::HighlightColorRole).value<QColor>();
    // rgb() leaves the alpha out, so this compares the hue of the tint with the opaque danger
    // colour; the alpha is checked on its own below.
    EXPECT_EQ(quitHighlight.rgb(), theme.palette().danger.rgb());
    // The tolerance leaves room for colour channels being stored as integers: 0.12 kept in 8 bits
    // becomes 31/255, about 0.1216.
    EXPECT_NEAR(quitHighlight.alphaF(), 0.12, 0.005);
    EXPECT_EQ(links->index(5).data(QuickLinksModel::TitleColorRole).value<QColor>(), theme.palette().danger);
    // The second flag alone gives a partial highlight; with both set the first one wins and the
    // highlight is full.
    EXPECT_DOUBLE_EQ(QuickLinksModel::highlightOpacity(false, true), 0.6);
    EXPECT_DOUBLE_EQ(QuickLinksModel::highlightOpacity(true, true), 1.0);
    EXPECT_DOUBLE_EQ(QuickLinksModel::highlightOpacity(false, false), 0.0);

    QStringList opened;
    coordinator.setOpenWindowAction([&](const QString &id) { opened << id; });
    // Starts on another section, so that landing on General takes a real change.
    coordinator.setSelectedSection(AppSection::hotkeys);
    links->activate(3); // Settings… lands on General even from another settings page
    EXPECT_EQ(coordinator.selectedSection(), AppSection::general);
    links->activate(3); // already there: the window still comes forward
    links->activate(0); // Open Quenvo keeps the section
    EXPECT_EQ(coordinator.selectedSection(), AppSection::general);
    // Three activations give three requests for the same window: opening it doesn't depend on
    // whether the section changed.
    EXPECT_EQ(opened, (QStringList{u"main"_s, u"main"_s, u"main"_s}));
}
