// SPDX-License-Identifier: GPL-3.0-or-later
#include "Core/Coordinator/AppCoordinator.h"
#include "Core/Mocks/MockEnvironment.h"
#include "Core/Runtime/VirtualClock.h"
#include "Core/Settings/SettingsStore.h"
#include "Core/Settings/ThemeCurrent.h"
#include "DesignSystem/Theme.h"
#include "Features/Main/MainWindowViewModel.h"
#include "Features/Main/PresenceGuard.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;
using Kind = DictationStatus::Kind;

namespace {

// Checks the main window's footer, section routing, sidebar, banner and warning about hiding both
// icons. The footer tests pass tables of values to static functions, while the fixture tests put a
// real coordinator with a mock environment under the view model and write on one side to read on
// the other. The current theme is shared by the whole process, so whatever changes it has to set
// violet again, or later tests would see other colours.
struct MainWindowFixture : ::testing::Test
{
    MainWindowFixture()
    {
        vm.setTheme(&theme);
        vm.setCoordinator(coordinator.get());
    }
    // Runs after a failed check as well, so a test that switches the theme cannot leave it behind
    // for the next one.
    ~MainWindowFixture() override { ThemeCurrent::shared().setTheme(AppTheme::violet); }

    QVariant row(int row, SidebarModel::Role role) { return vm.sidebar()->index(row).data(role); }

    // Members are built in this order and destroyed in reverse: the directory has to exist before
    // the settings file in it is opened, and it goes last.
    QTemporaryDir dir;
    VirtualClock clock;
    std::shared_ptr<SettingsStore> settings = std::make_shared<SettingsStore>(
        std::make_unique<QSettings>(dir.filePath(u"s.conf"_s), QSettings::NativeFormat));
    // Takes the settings and the clock, so both have to be declared above it.
    std::unique_ptr<AppCoordinator> coordinator =
        std::make_unique<AppCoordinator>(MockEnvironment::make(settings), clock);
    Theme theme{ThemeCurrent::shared(), nullptr};
    // Declared last so that it is destroyed first, while the coordinator and the theme it was
    // given still exist.
    MainWindowViewModel vm;
};

} // namespace

TEST(MainWindowFooter, TextFollowsStatusDownloadAndWarmUp)
{
    // Converting a value that is not finite to an integer is undefined in C++, so both nan and
    // infinity have to be caught and read as 0%.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The order of precedence is a status other than idle, then a download, then warming up, then
    // ready. The percentage is cut off, not rounded: 0.426 gives 42 and 0.999 gives 99, so 100%
    // appears only for a full 1.0.
    const struct
    {
        DictationStatus status;
        std::optional<double> progress;
        bool warming;
        QString text;
    } cases[] = {
        {DictationStatus::idle(), std::nullopt, false, u"Ready · on-device"_s},
        {DictationStatus::idle(), std::nullopt, true, u"Warming up…"_s},
        {DictationStatus::idle(), 0.426, true, u"Downloading model… 42%"_s}, // the download wins
        {DictationStatus::idle(), 0.999, false, u"Downloading model… 99%"_s},
        {DictationStatus::idle(), 1.0, false, u"Downloading model… 100%"_s}, // compiling
        {DictationStatus::idle(), nan, false, u"Downloading model… 0%"_s},
        {DictationStatus::idle(), inf, false, u"Downloading model… 0%"_s},
        {DictationStatus::listening(), 0.5, true, u"Listening…"_s}, // only idle shows the download
        {DictationStatus::processing(), std::nullopt, false, u"Transcribing…"_s},
        {DictationStatus::inserting(), std::nullopt, false, u"Inserting…"_s},
        {DictationStatus::paused(), std::nullopt, false, u"Paused"_s},
        {DictationStatus::error(u"Microphone unavailable"_s), std::nullopt, true, u"Microphone unavailable"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MainWindowViewModel::footerText(c.status, c.progress, c.warming), c.text)
            << c.text.toStdString();
}

TEST(MainWindowFooter, DotColourByStatus)
{
    // A theme other than the usual violet, which shows that the accent comes from the theme passed
    // in and is not a fixed colour.
    ThemeCurrent::shared().setTheme(AppTheme::ocean);
    Theme theme(ThemeCurrent::shared(), nullptr);
    const PaletteColors palette = theme.palette();
    const QColor accent = theme.current().accent;
    const struct
    {
        DictationStatus status;
        QColor color;
    } cases[] = {
        {DictationStatus::idle(), palette.success},       {DictationStatus::listening(), palette.signal},
        {DictationStatus::processing(), accent},          {DictationStatus::inserting(), accent},
        {DictationStatus::paused(), palette.inkTertiary}, {DictationStatus::error(u""_s), palette.danger},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MainWindowViewModel::footerColor(c.status, theme), c.color) << int(c.status.kind);
    // There is no fixture here to restore the shared theme, so the test does it itself.
    ThemeCurrent::shared().setTheme(AppTheme::violet);
}

TEST_F(MainWindowFixture, IdleWindowReadsReadyWithAStillDot)
{
    EXPECT_EQ(vm.statusText(), u"Ready · on-device"_s);
    EXPECT_EQ(vm.statusColor(), theme.palette().success);
    EXPECT_FALSE(vm.statusPulsing());
    // The view model follows the coordinator at once, without the event loop having to run.
    coordinator->togglePause();
    EXPECT_EQ(vm.statusText(), u"Paused"_s);
    EXPECT_EQ(vm.statusColor(), theme.palette().inkTertiary);
}

TEST_F(MainWindowFixture, SectionsRouteBothWays)
{
    // Counts both directions. Two real changes follow, one from the coordinator and one from the
    // view model, and the calls with invalid indexes must add nothing.
    QSignalSpy sectionSpy(&vm, &MainWindowViewModel::sectionChanged);
    EXPECT_EQ(vm.section(), u"dictate"_s);
    EXPECT_EQ(vm.windowTitle(), u"Dictate"_s);

    // A menu command or link elsewhere writes the coordinator's section.
    coordinator->setSelectedSection(AppSection::general);
    EXPECT_EQ(vm.sectionIndex(), int(AppSection::general));
    EXPECT_EQ(vm.windowTitle(), u"General"_s);
    EXPECT_TRUE(row(3, SidebarModel::SelectedRole).toBool());
    EXPECT_FALSE(row(0, SidebarModel::SelectedRole).toBool());
    // The selected row has a white title on its highlight; the other rows use the palette's ink.
    EXPECT_EQ(row(3, SidebarModel::TitleColorRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(row(0, SidebarModel::TitleColorRole).value<QColor>(), theme.palette().ink);

    // A click on a row writes it back.
    vm.setSectionIndex(int(AppSection::historyPrivacy));
    EXPECT_EQ(coordinator->selectedSection(), AppSection::historyPrivacy);
    EXPECT_EQ(vm.windowTitle(), u"History & Privacy"_s);
    // There are twelve sections, 0 to 11, so 12 is the first index past the end. It and -1 are
    // ignored rather than moved to the nearest section.
    vm.setSectionIndex(12);
    vm.setSectionIndex(-1);
    EXPECT_EQ(coordinator->selectedSection(), AppSection::historyPrivacy);
    EXPECT_EQ(sectionSpy.count(), 2);
}

TEST_F(MainWindowFixture, SidebarGroupsSymbolsAndTints)
{
    QAbstractItemModelTester tester(vm.sidebar(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QStringList groups;
    for (int i = 0; i < vm.sidebar()->rowCount(); ++i)
        groups << row(i, SidebarModel::GroupRole).toString();
    // Three, eight and the single About row make twelve, which is why About is row 11 further
    // down.
    EXPECT_EQ(groups.count(u"Quenvo"_s), 3);
    EXPECT_EQ(groups.count(u"Settings"_s), 8);
    EXPECT_EQ(groups.last(), QString()); // About has a group of its own, without a header
    EXPECT_EQ(row(11, SidebarModel::SymbolRole).toString(), u"info.circle"_s);

    const QColor dictate = row(0, SidebarModel::TintRole).value<QColor>();
    const QColor history = row(1, SidebarModel::TintRole).value<QColor>();
    const QColor hotkeys = row(4, SidebarModel::TintRole).value<QColor>();
    EXPECT_EQ(dictate, theme.current().accent);
    // fromRgb ignores the alpha bits, so six hex digits give an opaque colour.
    EXPECT_EQ(history, QColor::fromRgb(0x5B6CE0)); // violet leaves hues as they are
    EXPECT_EQ(row(3, SidebarModel::TintRole).value<QColor>(), QColor(138, 138, 147));
    EXPECT_EQ(row(10, SidebarModel::TintRole).value<QColor>(), QColor(126, 126, 136));

    // The tints come from the current theme, so a theme change has to announce changed data or the
    // view would keep the old colours.
    QSignalSpy changed(vm.sidebar(), &QAbstractItemModel::dataChanged);
    ThemeCurrent::shared().setTheme(AppTheme::forest);
    EXPECT_GE(changed.count(), 1);
    EXPECT_NE(row(0, SidebarModel::TintRole).value<QColor>(), dictate);
    EXPECT_NE(row(1, SidebarModel::TintRole).value<QColor>(), history);
    EXPECT_EQ(row(4, SidebarModel::TintRole).value<QColor>(), hotkeys); // palette colours stay
    EXPECT_EQ(row(3, SidebarModel::TintRole).value<QColor>(), QColor(138, 138, 147));
}

TEST_F(MainWindowFixture, BannerShowsAndDismisses)
{
    EXPECT_FALSE(vm.hasBanner());
    coordinator->setErrorBanner(u"Can't switch models while recording."_s);
    EXPECT_TRUE(vm.hasBanner());
    EXPECT_EQ(vm.bannerText(), u"Can't switch models while recording."_s);
    // Dismissing clears the message in the coordinator, not just in the view, so it cannot come
    // back from there.
    vm.dismissBanner();
    EXPECT_FALSE(coordinator->errorBanner().has_value());
    EXPECT_FALSE(vm.hasBanner());

    // The session's notice shows while no error does, and is dismissed the same way.
    coordinator->setSessionNotice(u"Shortcuts reach only X11 applications."_s);
    // The error is set after the notice and covers it without replacing it. The first dismissal
    // removes only the error, and the second then reaches the notice.
    coordinator->setErrorBanner(u"Microphone unavailable."_s);
    EXPECT_EQ(vm.bannerText(), u"Microphone unavailable."_s);
    vm.dismissBanner();
    EXPECT_EQ(vm.bannerText(), u"Shortcuts reach only X11 applications."_s);
    vm.dismissBanner();
    EXPECT_FALSE(coordinator->sessionNotice().has_value());
    EXPECT_FALSE(vm.hasBanner());
}

TEST_F(MainWindowFixture, TurningOffTheLastWayBackWarnsFirst)
{
    // Both are switched on before the guard is attached, so the test does not depend on the
    // defaults.
    settings->setShowDockIcon(true);
    settings->setShowMenuBarExtra(true);
    PresenceGuard guard;
    guard.setSettings(settings.get());
    settings->setShowDockIcon(false); // the tray icon is still there
    EXPECT_FALSE(guard.warning());
    // The dock icon is already off, so this removes the last way back and the warning appears.
    settings->setShowMenuBarExtra(false);
    EXPECT_TRUE(guard.warning());
    // Takes the change back by turning the tray icon on again, which also ends the warning.
    guard.keepTrayIcon();
    EXPECT_TRUE(settings->showMenuBarExtra());
    EXPECT_FALSE(guard.warning());

    settings->setShowMenuBarExtra(false);
    // The other answer: the warning ends while both settings stay off.
    guard.hideBoth();
    EXPECT_FALSE(guard.warning());
    EXPECT_FALSE(settings->showMenuBarExtra());
    settings->setShowDockIcon(true); // back on: nothing to warn about
    EXPECT_FALSE(guard.warning());
}
